#include "dessinCoupe.h"

#include "arrondi.h"
#include "dessinSeismesVolcans.h"
#include "habillageCoupe.h"
#include "primitives.h"
#include "reglagesCarte.h"
#include "remplissage.h"
#include "traces.h"

#include <algorithm>
#include <cmath>

namespace plako {

int ExagerationRelief(const TBitmapSIG &d)
{
    return d.ReliefAuDessus ? d.Exageration : 1;
}

namespace {

// The layout at scale e, without any shrinking.
void Placer(TBitmapSIG &d, double e)
{
    const double exa = ExagerationRelief(d);
    d.Echelle = e;
    if (d.ReliefAuDessus) {
        d.BasRelief = ArrondiInt(-(AltitudeBasBande - AltitudeHautBande) * e * exa / 1000.0) + d.MargeHaut + d.MargeBas;
        d.YProfondeurZero = ArrondiInt(AltitudeHautBande * e / 1000.0) + d.BasRelief + d.MargeHaut;
        d.YNiveauMer = ArrondiInt(AltitudeBasBande * e * exa / 1000.0) + d.BasRelief - d.MargeBas;
    } else {
        d.BasRelief = 0;
        d.YProfondeurZero = ArrondiInt(AltitudeHautBande * e * exa / 1000.0) + d.MargeHaut;
        d.YNiveauMer = d.YProfondeurZero;
    }
}

// Last row of the drawing: the relief band's when it is drawn alone, otherwise the row of the depth
// `profondeur` (m) that the frame keeps room for below its zero line.
int BasDessin(const TBitmapSIG &d, bool seismes, double profondeur)
{
    if (d.ReliefAuDessus && !seismes)
        return d.BasRelief - 1;
    return d.YProfondeurZero + ArrondiInt(profondeur * d.Echelle / 1000.0);
}

// Whether the drawing fits a frame h pixels high: the band holds its own bottom margin, the depth
// frame is followed by it.
bool DessinTient(const TBitmapSIG &d, bool seismes, double profondeur, int h)
{
    if (d.ReliefAuDessus && !seismes)
        return d.BasRelief <= h;
    return BasDessin(d, seismes, profondeur) + d.MargeBas <= h;
}

} // namespace

void MettreEnPageCoupe(TBitmapSIG &d, int largeur, int hauteur)
{
    if (d.Genre != DocumentCoupe || d.PointsProfil.empty())
        return;
    const double longueur = d.PointsProfil.back().Distance;
    if (!(longueur > 0.0))
        return;
    const int titre = d.Habillage ? HauteurTitreCoupe() : 0;
    if (d.Habillage)
        d.MargeGauche = std::max(d.MargeGauche, LargeurEchellesCoupe());
    // The height left to the section itself, below its title and above its scales.
    const int h = hauteur - titre - (d.Habillage ? HauteurPiedCoupe(d) : 0);
    std::int32_t dmax = 0;
    for (const TPointCoupe &s : d.SeismesProjetes)
        dmax = std::max(dmax, s.Valeur);
    std::int32_t fond = 0;   // deepest point of the profile below sea level
    for (const TPointCoupe &p : d.PointsProfil)
        fond = std::max(fond, -p.Valeur);
    const bool seismes = !d.SeismesProjetes.empty();
    // With its scales, the depth frame reaches the end of the depth scale.
    if (d.Habillage && (seismes || !d.ReliefAuDessus))
        dmax = ProfondeurEchelleKm(d) * 1000;
    const double exa = ExagerationRelief(d);
    const double largeurSeule = (largeur - d.MargeGauche - d.MargeDroite) / longueur;

    Placer(d, largeurSeule);
    if (d.ReliefAuDessus) {
        if (seismes && h - d.MargeBas < d.YProfondeurZero + ArrondiInt(dmax * d.Echelle / 1000.0)) {
            if (dmax > 0)
                d.Echelle = double(h - d.YProfondeurZero - d.MargeBas) / dmax * 1000.0;
            d.YProfondeurZero = ArrondiInt(AltitudeHautBande * d.Echelle / 1000.0) + d.BasRelief + d.MargeHaut;
        }
        d.YNiveauMer = ArrondiInt(AltitudeBasBande * d.Echelle * exa / 1000.0) + d.BasRelief - d.MargeBas;
    } else if (h - d.MargeBas < d.YProfondeurZero + ArrondiInt(d.Echelle * dmax / 1000.0) && dmax > 0) {
        d.Echelle = double(h - d.YProfondeurZero - d.MargeBas) / dmax * 1000.0;
        d.YProfondeurZero = ArrondiInt(AltitudeHautBande * d.Echelle * exa / 1000.0) + d.MargeHaut;
        d.YNiveauMer = d.YProfondeurZero;
    }
    const double bas = d.ReliefAuDessus ? dmax : std::max(dmax, fond);
    // When the relief band alone is taller than the frame (a strong exaggeration), or the frame
    // too low for what the shrinking above kept, the whole section, band included, is scaled down.
    if (!(d.Echelle > 0.0) || !std::isfinite(d.Echelle) || !DessinTient(d, seismes, bas, h)) {
        const double bande = (AltitudeHautBande - AltitudeBasBande) / 1000.0 * exa;
        double e;
        if (d.ReliefAuDessus && seismes)
            e = (h - 2 * (d.MargeHaut + d.MargeBas) - 3) / (bande + AltitudeHautBande / 1000.0 + dmax / 1000.0);
        else if (d.ReliefAuDessus)
            e = (h - d.MargeHaut - d.MargeBas - 1) / bande;
        else
            e = (h - d.MargeHaut - d.MargeBas - 2) / (AltitudeHautBande / 1000.0 + std::max(bas, 11000.0) / 1000.0);
        e = std::min(e, largeurSeule);
        if (!(e > 0.0) || !std::isfinite(e)) {
            d.Echelle = 0.0;
            return;
        }
        Placer(d, e);
    }
    d.YProfondeurZero += titre;
    d.YNiveauMer += titre;
    if (d.ReliefAuDessus)
        d.BasRelief += titre;
    d.YBasCadre = BasDessin(d, seismes, bas);
}

int HauteurUtileCoupe(const TBitmapSIG &d, int hauteur)
{
    if (d.Genre != DocumentCoupe || !(d.Echelle > 0.0) || d.PointsProfil.empty())
        return hauteur;
    const int bas = d.YBasCadre + (d.Habillage ? HauteurPiedCoupe(d) : 0) + d.MargeBas + 1;
    return std::clamp(bas, 1, hauteur);
}

bool CoupeTientDans(const TBitmapSIG &document, int largeur, int hauteur)
{
    TBitmapSIG essai;
    essai.CopierDocument(document);
    MettreEnPageCoupe(essai, largeur, hauteur);
    return essai.Genre == DocumentCoupe && !essai.PointsProfil.empty() && essai.Echelle > 0.0
        && essai.PointsProfil.back().Distance * essai.Echelle >= LargeurMinCoupe;
}

int XCoupe(const TBitmapSIG &d, double distance)
{
    return ArrondiInt(distance * d.Echelle) + d.MargeGauche;
}

int YRelief(const TBitmapSIG &d, double altitude)
{
    return d.YNiveauMer - ArrondiInt(altitude * ExagerationRelief(d) * d.Echelle / 1000.0);
}

int YProfondeur(const TBitmapSIG &d, double profondeur)
{
    return ArrondiInt(profondeur * d.Echelle / 1000.0) + d.YProfondeurZero;
}

namespace {

// The profile as a polyline, one plain segment a sample, the last pixel drawn at the end.
template <typename Y>
void TracerProfil(Bitmap32 &cible, const TBitmapSIG &d, int decalageX, Y y)
{
    const auto &p = d.PointsProfil;
    for (std::size_t i = 1; i < p.size(); ++i)
        TracerLigne(cible, QPoint(XCoupe(d, p[i - 1].Distance) - decalageX, y(p[i - 1].Valeur)),
                    QPoint(XCoupe(d, p[i].Distance) - decalageX, y(p[i].Valeur)), d.CouleurProfil,
                    i + 1 == p.size());
    if (p.size() == 1)
        cible.EcrirePixel(XCoupe(d, p[0].Distance) - decalageX, y(p[0].Valeur), d.CouleurProfil);
}

void DessinerColoration(Bitmap32 &cible, const TBitmapSIG &d, const TColorationCroute &c)
{
    const int xa = XCoupe(d, c.X1);
    const int xb = XCoupe(d, c.X2);
    int yc = YRelief(d, c.Altitude);
    if (yc >= d.BasRelief)
        yc = d.BasRelief - 1;
    const int largeur = xb - xa;
    const int hauteur = d.BasRelief - 1;
    // A colouring never reaches wider than its frame; anything else is damage, not drawn.
    if (largeur <= 0 || hauteur <= 0 || yc <= 0 || largeur > cible.Largeur() + 1)
        return;
    Bitmap32 travail(largeur, hauteur, BlancTransparent);
    TracerProfil(travail, d, xa, [&](int v) { return YRelief(d, v); });
    RemplirZoneBlanche(largeur / 2, d.BasRelief - 2, c.Couleur, travail, c.Motif);
    Bitmap32 partie(travail.Image().copy(0, 0, largeur, std::min(yc, hauteur)));
    Incruster(cible, partie, xa, 0);
}

} // namespace

void DessinerCoupe(TBitmapSIG &d, Bitmap32 &cible, const QString &titre)
{
    if (d.MiseEnPage == -1)
        MettreEnPageCoupe(d, cible.Largeur(), cible.Hauteur());
    // A frame too small for the section, or a section without length, shows only its background.
    if (!(d.Echelle > 0.0) || !DansLimites(d.Echelle * 1000.0) || d.PointsProfil.empty())
        return;
    const bool q = !d.SeismesProjetes.empty();
    const bool epais = d.PointsEpais != 0;
    const auto yBande = [&](int valeur) { return YRelief(d, valeur); };
    // The depth frame, and the single frame, draw the relief at the scale of the depths.
    const auto yCadre = [&](int valeur) { return YProfondeur(d, -valeur); };

    if (d.ReliefAuDessus) {
        // With its scales the band spans the section only, below the title, and is always framed.
        const QRect bande = d.Habillage
            ? QRect(QPoint(d.MargeGauche, HauteurTitreCoupe()),
                    QPoint(XCoupe(d, d.PointsProfil.back().Distance), d.BasRelief - 1))
            : QRect(0, 0, cible.Largeur(), d.BasRelief);
        cible.RemplirRect(bande, d.MiseEnPage == -1 ? ReglagesCarte{}.couleurCiel : BlancTransparent);
        if (q || d.Habillage) {
            TracerLigne(cible, bande.topLeft(), bande.topRight(), 0xFF000000, true);
            TracerLigne(cible, bande.topRight(), bande.bottomRight(), 0xFF000000, true);
            TracerLigne(cible, bande.bottomRight(), bande.bottomLeft(), 0xFF000000, true);
            TracerLigne(cible, bande.bottomLeft(), bande.topLeft(), 0xFF000000, true);
        }
        TracerProfil(cible, d, 0, yBande);
        for (std::size_t i = 1; i < d.PointsProfil.size(); ++i)
            if (d.PointsProfil[i].Valeur < 0)
                cible.EcrirePixel(XCoupe(d, d.PointsProfil[i].Distance), d.YNiveauMer, d.CouleurNiveauZero);
    }
    if (q || !d.ReliefAuDessus)
        TracerProfil(cible, d, 0, yCadre);

    if (d.ReliefAuDessus && d.ColorationsVisibles)
        for (const TColorationCroute &c : d.Colorations)
            DessinerColoration(cible, d, c);

    for (const TPointCoupe &s : d.SeismesProjetes)
        TracerPoint(cible, XCoupe(d, s.Distance), YProfondeur(d, s.Valeur), epais,
                    CouleurProfondeur(d.CouleurSeismes, s.Valeur / 1000.0, ProfLimiteCoupe));

    const auto &p = d.PointsProfil;
    for (const TPointCoupe &v : d.VolcansProjetes) {
        const int x = XCoupe(d, v.Distance);
        if (q)
            TracerPoint(cible, x, yCadre(v.Valeur), epais, d.CouleurVolcans);
        if (d.ReliefAuDessus || !q) {
            const int yv = YRelief(d, v.Valeur);
            TracerPoint(cible, x, yv, epais, d.CouleurVolcans);
            for (std::size_t j = 0; j + 1 < p.size(); ++j) {
                if (p[j].Distance <= v.Distance && v.Distance < p[j + 1].Distance) {
                    TracerLigne(cible, QPoint(XCoupe(d, p[j].Distance), yBande(p[j].Valeur)), QPoint(x, yv),
                                d.CouleurVolcans, true);
                    TracerLigne(cible, QPoint(x, yv), QPoint(XCoupe(d, p[j + 1].Distance), yBande(p[j + 1].Valeur)),
                                d.CouleurVolcans, true);
                    break;
                }
            }
        }
    }
    if (d.Habillage)
        DessinerHabillageCoupe(d, cible, titre.isEmpty() ? d.Titre : titre);
}

} // namespace plako
