#include "etatCoupes.h"

#include "arrondi.h"
#include "dessinCoupe.h"
#include "habillageCoupe.h"

#include <algorithm>

namespace plako {

EtatCoupes::EtatCoupes()
{
    for (int i = 0; i < NombreLegendes; ++i) {
        auto legende = std::make_unique<TBitmapSIG>();
        legende->Genre = DocumentLegende;
        legende->Titre = QStringLiteral("Légende %1").arg(i + 1);
        legende->Echelle = 1.0;
        legende->YProfondeurZero = 0;
        legende->Rang = i;
        DocumentsCoupe.push_back(std::move(legende));
    }
}

bool EtatCoupes::EstSection(int document) const
{
    return document >= NombreLegendes && document < int(DocumentsCoupe.size())
        && DocumentsCoupe[std::size_t(document)]->Genre == DocumentCoupe;
}

TBitmapSIG &EtatCoupes::NouvelleCoupe(const QString &titre, bool pointsEpais)
{
    auto d = std::make_unique<TBitmapSIG>();
    d->Genre = DocumentCoupe;
    d->Rang = int(DocumentsCoupe.size());
    d->MargeGauche = MargeGauche;
    d->MargeDroite = MargeDroite;
    d->PointsEpais = pointsEpais;
    d->Titre = titre;
    d->CouleurSeismes = CouleurSeismes;
    d->CouleurVolcans = CouleurVolcans;
    d->CouleurProfil = CouleurProfil;
    d->CouleurNiveauZero = CouleurNiveauZero;
    d->Exageration = Exageration;
    d->ColorationsVisibles = 1;
    d->ReliefAuDessus = ReliefAuDessus;
    d->Habillage = Habillage;
    DocumentsCoupe.push_back(std::move(d));
    return *DocumentsCoupe.back();
}

void EtatCoupes::AjouterCoupe(int p)
{
    if (p >= 4 && p <= 6)
        NbCadres = std::array{1, 2, 4}[std::size_t(p - 4)];
    const int m = Superposer ? 2 : NbCadres;
    for (int i = m - 1; i >= 1; --i)
        Cadres[std::size_t(i)] = Cadres[std::size_t(i - 1)];
    if (Superposer)
        NbCadres = 1;
    Cadres[0] = p;
    SansCoupe = false;
}

void EtatCoupes::Disposer(bool superposer, int nbCadres)
{
    Superposer = superposer;
    if (!superposer) {
        NbCadres = nbCadres;
        return;
    }
    std::vector<int> trouvees;
    for (int i = 0; i < NbCadres && trouvees.size() < 2; ++i)
        if (Cadres[std::size_t(i)] >= NombreLegendes)
            trouvees.push_back(Cadres[std::size_t(i)]);
    if (!trouvees.empty()) {
        Cadres[0] = trouvees[0];
        Cadres[1] = trouvees.size() > 1 ? trouvees[1] : 1;
    }
    NbCadres = 1;
}

std::vector<QRect> EtatCoupes::RectanglesCadres(QSize image) const
{
    const int w = image.width();
    const int h = image.height();
    if (Superposition())
        return {QRect(0, 0, w, h), QRect(0, 0, w, h)};
    switch (NbCadres) {
    case 2:
        return {QRect(0, 0, w / 2, h), QRect(w / 2, 0, w / 2, h)};
    case 4: {
        std::vector<QRect> r;
        for (int i = 0; i < 4; ++i)
            r.push_back(QRect((i % 2) * (w / 2), (i / 2) * (h / 2), w / 2, h / 2));
        return r;
    }
    default:
        return {QRect(0, 0, w, h)};
    }
}

namespace {

// The window's margins and exaggeration, and its choices of layout (relief band above or single
// frame) and of scales and legend, given to a document before it is laid out.
void Preparer(const EtatCoupes &etat, TBitmapSIG &d)
{
    d.MargeGauche = etat.MargeGauche;
    d.MargeDroite = etat.MargeDroite;
    d.MargeHaut = etat.MargeHaut;
    d.MargeBas = etat.MargeBas;
    d.Exageration = etat.Exageration;
    if (d.Genre == DocumentCoupe) {
        d.ReliefAuDessus = etat.ReliefAuDessus;
        d.Habillage = etat.Habillage;
    }
}

} // namespace

bool EtatCoupes::ExagerationPossible(int exageration, QSize image) const
{
    const std::vector<QRect> rects = RectanglesCadres(image);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const TBitmapSIG &d = *DocumentsCoupe[std::size_t(Cadres[i])];
        if (d.Genre != DocumentCoupe)
            continue;
        TBitmapSIG essai;
        essai.CopierDocument(d);
        Preparer(*this, essai);
        essai.Exageration = exageration;
        if (!CoupeTientDans(essai, rects[i].width(), rects[i].height()))
            return false;
    }
    return true;
}

std::vector<QRect> EtatCoupes::Dessiner(QSize image, std::array<Bitmap32, 4> &bitmaps)
{
    const std::vector<QRect> rects = RectanglesCadres(image);
    for (std::size_t i = rects.size(); i < bitmaps.size(); ++i)
        bitmaps[i].Redimensionner(0, 0);
    if (Superposition()) {
        TBitmapSIG &dessous = *DocumentsCoupe[std::size_t(Cadres[0])];
        TBitmapSIG &dessus = *DocumentsCoupe[std::size_t(Cadres[1])];
        dessous.Fond = CouleurVoile;
        dessus.Fond = BlancTransparent;
        double echelle = 10000.0;
        int yZero = 0, basRelief = 0, yMer = 0;
        for (TBitmapSIG *d : {&dessous, &dessus}) {
            Preparer(*this, *d);
            MettreEnPageCoupe(*d, image.width(), image.height());
            if (d->Genre == DocumentCoupe && d->Echelle < echelle) {
                echelle = d->Echelle;
                yZero = d->YProfondeurZero;
                basRelief = d->BasRelief;
                yMer = d->YNiveauMer;
            }
        }
        // The depth frame reaches the deeper of the two, at the common scale.
        int yBas = basRelief - 1;
        for (const TBitmapSIG *d : {&dessous, &dessus})
            if (d->Genre == DocumentCoupe && (!d->SeismesProjetes.empty() || !d->ReliefAuDessus))
                yBas = std::max(yBas, yZero + ArrondiInt(ProfondeurEchelleKm(*d) * echelle));
        for (TBitmapSIG *d : {&dessous, &dessus}) {
            d->Echelle = echelle;
            d->YProfondeurZero = yZero;
            d->BasRelief = basRelief;
            d->YNiveauMer = yMer;
            d->YBasCadre = yBas;
            d->MiseEnPage = 0;
        }
        // One title, scales and legend for the two: the lower section's, naming both.
        dessus.Habillage = 0;
        const QString titre = dessous.Titre + QStringLiteral(" / ") + dessus.Titre;
        for (int i = 0; i < 2; ++i) {
            bitmaps[std::size_t(i)].Redimensionner(image.width(), image.height());
            DessinerDocument(*DocumentsCoupe[std::size_t(Cadres[std::size_t(i)])], bitmaps[std::size_t(i)],
                             i == 0 ? titre : QString());
        }
        return rects;
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        TBitmapSIG &d = *DocumentsCoupe[std::size_t(Cadres[i])];
        Preparer(*this, d);
        d.MiseEnPage = -1;
        d.Fond = BlancTransparent;
        bitmaps[i].Redimensionner(rects[i].width(), rects[i].height());
        DessinerDocument(d, bitmaps[i]);
    }
    return rects;
}

int EtatCoupes::CadreSous(QPoint point, QSize image, QPoint *decalage) const
{
    if (Superposition()) {
        if (decalage)
            *decalage = QPoint(0, 0);
        return 0;
    }
    const QRect premier = RectanglesCadres(image).front();
    const int w0 = premier.width();
    const int h0 = premier.height();
    const int colonne = point.x() > w0 ? 1 : 0;
    const int ligne = point.y() > h0 ? 1 : 0;
    if (decalage)
        *decalage = QPoint(colonne ? w0 + 1 : 0, ligne ? h0 + 1 : 0);
    return std::min(colonne + 2 * ligne, NbCadres - 1);
}

void EtatCoupes::AjouterDessin(int document, std::unique_ptr<TDessin> dessin, const QString &nomGenre)
{
    TBitmapSIG &d = *DocumentsCoupe[std::size_t(document)];
    ++CompteurTraces;
    const QString nom = (nomGenre + QString::number(CompteurTraces)).left(LongueurNomDessin);
    d.AjouterDessin(std::move(dessin), nom);
    Annulations.push_back({document, int(d.Dessins.size()) - 1, false, d.Titre + QStringLiteral(" - ") + nom});
}

void EtatCoupes::AjouterColoration(int document, const TColorationCroute &coloration)
{
    TBitmapSIG &d = *DocumentsCoupe[std::size_t(document)];
    d.Colorations.push_back(coloration);
    ++CompteurTraces;
    Annulations.push_back({document, int(d.Colorations.size()) - 1, true,
                           d.Titre + QStringLiteral(" - coloration ") + QString::number(CompteurTraces)});
}

void EtatCoupes::RetirerEntree(int i)
{
    if (i < 0 || i >= int(Annulations.size()))
        return;
    const TAnnulation e = Annulations[std::size_t(i)];
    Annulations.erase(Annulations.begin() + i);
    if (e.Document < 0 || e.Document >= int(DocumentsCoupe.size()))
        return;
    TBitmapSIG &d = *DocumentsCoupe[std::size_t(e.Document)];
    if (e.EstColoration) {
        if (e.Objet < 0 || e.Objet >= int(d.Colorations.size()))
            return;
        d.Colorations.erase(d.Colorations.begin() + e.Objet);
    } else {
        if (e.Objet < 0 || e.Objet >= int(d.Dessins.size()))
            return;
        d.Dessins.erase(d.Dessins.begin() + e.Objet);
        if (e.Objet < d.NomsDessins.size())
            d.NomsDessins.removeAt(e.Objet);
    }
    for (TAnnulation &a : Annulations)
        if (a.Document == e.Document && a.EstColoration == e.EstColoration && a.Objet > e.Objet)
            --a.Objet;
}

void EtatCoupes::OublierDocument(int d)
{
    std::erase_if(Annulations, [d](const TAnnulation &a) { return a.Document == d; });
    for (TAnnulation &a : Annulations)
        if (a.Document > d)
            --a.Document;
}

bool EtatCoupes::SupprimerDocument(int d, int cadreActif)
{
    if (d < 0 || d >= int(DocumentsCoupe.size()))
        return NombreSections() > 0;
    if (d < NombreLegendes) {
        TBitmapSIG &legende = *DocumentsCoupe[std::size_t(d)];
        legende.Dessins.clear();
        legende.NomsDessins.clear();
        std::erase_if(Annulations, [d](const TAnnulation &a) { return a.Document == d && !a.EstColoration; });
        return true;
    }
    OublierDocument(d);
    DocumentsCoupe.erase(DocumentsCoupe.begin() + d);
    for (std::size_t i = 0; i < DocumentsCoupe.size(); ++i)
        DocumentsCoupe[i]->Rang = int(i);
    for (std::size_t j = 0; j < Cadres.size(); ++j) {
        if (Cadres[j] > d)
            --Cadres[j];
        if (Cadres[j] >= int(DocumentsCoupe.size()))
            Cadres[j] = int(j);
    }
    if (NombreSections() == 0) {
        SansCoupe = true;
        return false;
    }
    const std::size_t actif = std::size_t(std::clamp(cadreActif, 0, 3));
    // One frame, superposed or not, shows the last section; side by side, the frame shows its legend.
    if (NbCadres == 1)
        Cadres[actif] = int(DocumentsCoupe.size()) - 1;
    else
        Cadres[actif] = int(actif);
    RemettreSuperposition();
    return true;
}

bool EtatCoupes::SupprimerDerniereCoupe()
{
    const int dernier = int(DocumentsCoupe.size()) - 1;
    if (dernier < NombreLegendes)
        return NombreSections() > 0;
    OublierDocument(dernier);
    DocumentsCoupe.pop_back();
    for (std::size_t j = 0; j < Cadres.size(); ++j)
        if (Cadres[j] == dernier)
            Cadres[j] = int(j);
    if (NombreSections() == 0) {
        SansCoupe = true;
        return false;
    }
    RemettreSuperposition();
    return true;
}

void EtatCoupes::RemettreSuperposition()
{
    if (!Superposer)
        return;
    const int derniere = int(DocumentsCoupe.size()) - 1;
    if (!EstSection(Cadres[0]))
        Cadres[0] = derniere;
    if (EstSection(Cadres[1]) && Cadres[1] != Cadres[0])
        return;
    // The other section shown above it: the latest one that is not below.
    Cadres[1] = 1;
    for (int d = derniere; d >= NombreLegendes; --d)
        if (d != Cadres[0]) {
            Cadres[1] = d;
            break;
        }
}

} // namespace plako
