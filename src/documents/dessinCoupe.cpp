#include "dessinCoupe.h"

#include "arrondi.h"
#include "dessinSeismesVolcans.h"
#include "primitives.h"
#include "reglagesCarte.h"
#include "remplissage.h"
#include "traces.h"

#include <algorithm>
#include <cmath>

namespace plako {

void MettreEnPageCoupe(TBitmapSIG &d, int largeur, int hauteur)
{
    if (d.Genre != DocumentCoupe || d.PointsProfil.empty())
        return;
    const double longueur = d.PointsProfil.back().Distance;
    if (!(longueur > 0.0))
        return;
    std::int32_t dmax = 0;
    for (const TPointCoupe &s : d.SeismesProjetes)
        dmax = std::max(dmax, s.Valeur);
    const bool seismes = !d.SeismesProjetes.empty();
    const double exa = d.Exageration;
    d.Echelle = (largeur - d.MargeGauche - d.MargeDroite) / longueur;
    if (d.ReliefAuDessus) {
        d.BasRelief = ArrondiInt(-(AltitudeBasBande - AltitudeHautBande) * d.Echelle * exa / 1000.0) + d.MargeHaut
            + d.MargeBas;
        d.YProfondeurZero = ArrondiInt(AltitudeHautBande * d.Echelle / 1000.0) + d.BasRelief + d.MargeHaut;
        if (seismes && hauteur - d.MargeBas < d.YProfondeurZero + ArrondiInt(dmax * d.Echelle / 1000.0)) {
            if (dmax > 0)
                d.Echelle = double(hauteur - d.YProfondeurZero - d.MargeBas) / dmax * 1000.0;
            d.YProfondeurZero = ArrondiInt(AltitudeHautBande * d.Echelle / 1000.0) + d.BasRelief + d.MargeHaut;
        }
        d.YNiveauMer = ArrondiInt(AltitudeBasBande * d.Echelle * exa / 1000.0) + d.BasRelief - d.MargeBas;
    } else {
        d.BasRelief = 0;
        d.YProfondeurZero = ArrondiInt(AltitudeHautBande * d.Echelle * exa / 1000.0) + d.MargeHaut;
        if (hauteur - d.MargeBas < d.YProfondeurZero + ArrondiInt(d.Echelle * dmax / 1000.0) && dmax > 0) {
            d.Echelle = double(hauteur - d.YProfondeurZero - d.MargeBas) / dmax * 1000.0;
            d.YProfondeurZero = ArrondiInt(AltitudeHautBande * d.Echelle * exa / 1000.0) + d.MargeHaut;
        }
        d.YNiveauMer = d.YProfondeurZero;
    }
}

int XCoupe(const TBitmapSIG &d, double distance)
{
    return ArrondiInt(distance * d.Echelle) + d.MargeGauche;
}

int YRelief(const TBitmapSIG &d, double altitude)
{
    return d.YNiveauMer - ArrondiInt(altitude * d.Exageration * d.Echelle / 1000.0);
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

void DessinerCoupe(TBitmapSIG &d, Bitmap32 &cible)
{
    if (d.MiseEnPage == -1)
        MettreEnPageCoupe(d, cible.Largeur(), cible.Hauteur());
    // A frame too small for the section, or a section without length, shows only its background.
    if (!(d.Echelle > 0.0) || !DansLimites(d.Echelle * 1000.0) || d.PointsProfil.empty())
        return;
    const bool q = !d.SeismesProjetes.empty();
    const bool epais = d.PointsEpais != 0;
    const auto yBande = [&](int valeur) { return YRelief(d, valeur); };
    // The single frame draws its relief exaggerated, as its altitude readout reads it.
    const auto yCadre = [&](int valeur) { return d.ReliefAuDessus ? YProfondeur(d, -valeur) : YRelief(d, valeur); };

    if (d.ReliefAuDessus) {
        const QRect bande(0, 0, cible.Largeur(), d.BasRelief);
        cible.RemplirRect(bande, d.MiseEnPage == -1 ? ReglagesCarte{}.couleurCiel : BlancTransparent);
        if (q) {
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
}

} // namespace plako
