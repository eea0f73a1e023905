#include "document.h"

#include "dessinCoupe.h"

#include <QPainter>

namespace plako {

void TBitmapSIG::CopierDocument(const TBitmapSIG &source)
{
    if (&source == this)
        return;
    Genre = source.Genre;
    MargeGauche = source.MargeGauche;
    MargeHaut = source.MargeHaut;
    MargeBas = source.MargeBas;
    MargeDroite = source.MargeDroite;
    PointsEpais = source.PointsEpais;
    Cadre = source.Cadre;
    Rang = source.Rang;
    Titre = source.Titre;
    Dessins.clear();
    NomsDessins.clear();
    for (qsizetype i = 0; i < qsizetype(source.Dessins.size()); ++i) {
        std::unique_ptr<TDessin> copie;
        if (source.Dessins[i]) {
            copie = std::make_unique<TDessin>();
            copie->CopierDessin(source.Dessins[i].get());
        }
        Dessins.push_back(std::move(copie));
        NomsDessins.append(source.NomsDessins.value(i).left(LongueurNomDessin));
    }
    CouleurSeismes = source.CouleurSeismes;
    CouleurVolcans = source.CouleurVolcans;
    CouleurCadre = source.CouleurCadre;
    Fond = source.Fond;
    PointsProfil = source.PointsProfil;
    SeismesProjetes = source.SeismesProjetes;
    VolcansProjetes = source.VolcansProjetes;
    Colorations = source.Colorations;
    BasRelief = source.BasRelief;
    YProfondeurZero = source.YProfondeurZero;
    YNiveauMer = source.YNiveauMer;
    CouleurProfil = source.CouleurProfil;
    CouleurNiveauZero = source.CouleurNiveauZero;
    Exageration = source.Exageration;
    Echelle = source.Echelle;
    ColorationsVisibles = source.ColorationsVisibles;
    ReliefAuDessus = source.ReliefAuDessus;
    MiseEnPage = source.MiseEnPage;
    Habillage = source.Habillage;
    YBasCadre = source.YBasCadre;
    ImageCarte = source.ImageCarte;
    Projection = source.Projection;
    Inversee = source.Inversee;
}

void TBitmapSIG::AjouterDessin(std::unique_ptr<TDessin> dessin, const QString &nom)
{
    Dessins.push_back(std::move(dessin));
    NomsDessins.append(nom.left(LongueurNomDessin));
}

namespace {

void DessinerBordure(Bitmap32 &cible, TColor32 couleur)
{
    const int w = cible.Largeur();
    const int h = cible.Hauteur();
    cible.RemplirRect(QRect(0, 0, w, 1), couleur);
    cible.RemplirRect(QRect(0, h - 1, w, 1), couleur);
    cible.RemplirRect(QRect(0, 0, 1, h), couleur);
    cible.RemplirRect(QRect(w - 1, 0, 1, h), couleur);
}

// The map picture stretched over the whole target, blended; as in every rectangle of the drawing
// library, the right column and the bottom row are left out of both rectangles.
void DessinerImageCarte(const Bitmap32 &image, Bitmap32 &cible)
{
    if (image.Vide() || cible.Largeur() < 2 || cible.Hauteur() < 2)
        return;
    QPainter peintre(&cible.Image());
    peintre.setCompositionMode(QPainter::CompositionMode_SourceOver);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, true);
    peintre.drawImage(QRect(0, 0, cible.Largeur() - 1, cible.Hauteur() - 1), image.Image(),
                      QRect(0, 0, image.Largeur() - 1, image.Hauteur() - 1));
}

} // namespace

void DessinerDocument(TBitmapSIG &documentDessine, Bitmap32 &cible, const QString &titre)
{
    TBitmapSIG &d = documentDessine;
    if (cible.Vide())
        return;
    cible.Effacer(d.Fond);
    if (d.Cadre)
        DessinerBordure(cible, d.CouleurCadre);
    if (d.Genre == DocumentCarte && d.ImageCarte)
        DessinerImageCarte(*d.ImageCarte, cible);
    else if (d.Genre == DocumentCoupe)
        DessinerCoupe(d, cible, titre);
    for (std::size_t i = 0; i < d.Dessins.size(); ++i) {
        if (!d.Dessins[i]) {
            d.Dessins.resize(i);
            if (d.NomsDessins.size() > qsizetype(i))
                d.NomsDessins.resize(qsizetype(i));
            break;
        }
        d.Dessins[i]->Dessiner(cible, d.MargeGauche, d.YProfondeurZero, d.Echelle);
    }
}

} // namespace plako
