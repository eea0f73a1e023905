#include "dessinPlaques.h"

#include "arrondi.h"
#include "bitmap32.h"
#include "geometrieCarte.h"
#include "primitives.h"

#include <QRect>

#include <cmath>
#include <vector>

namespace plako {
namespace {

// A line `w` pixels wide: w anti-aliased lines one pixel apart across it.
void TraitEpais(Bitmap32 &couche, QPointF a, QPointF b, int w, TColor32 c)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double longueur = std::hypot(dx, dy);
    const double nx = longueur > 0 ? -dy / longueur : 0.0, ny = longueur > 0 ? dx / longueur : 1.0;
    for (int i = 0; i < w; ++i) {
        const double o = i - (w - 1) / 2.0;
        LigneAA(couche, a.x() + o * nx, a.y() + o * ny, b.x() + o * nx, b.y() + o * ny, c, true);
    }
}

// A filled tooth: base centred on `pied` along the unit direction `d`, apex `hauteur` pixels away
// along the unit normal `n`, drawn as a fan of lines from the apex to the base.
void Dent(Bitmap32 &couche, QPointF pied, QPointF d, QPointF n, double hauteur, TColor32 c)
{
    const QPointF sommet = pied + n * hauteur;
    const int traits = std::max(2, ArrondiInt(2 * hauteur));
    for (int i = 0; i <= traits; ++i) {
        const QPointF base = pied + d * (hauteur * (double(i) / traits - 0.5));
        LigneAA(couche, sommet.x(), sommet.y(), base.x(), base.y(), c, true);
    }
}

} // namespace

TColor32 CouleurLimite(TypeLimite type)
{
    switch (type) {
    case TypeLimite::Dorsale:
    case TypeLimite::Rift: return 0xFFE01010;
    case TypeLimite::Transformante: return 0xFF10A020;
    case TypeLimite::Collision:
    case TypeLimite::Subduction: return 0xFF1030E0;
    }
    return 0xFF000000;
}

int EpaisseurLimites(int largeurImage)
{
    return std::max(1, ArrondiInt(largeurImage / 1200.0));
}

SegmentPixels PixelsDuPas(const PasLimite &pas, const GeometrieCarte &geometrie)
{
    const double w = geometrie.Largeur(), h = geometrie.Hauteur();
    double lon2 = pas.lon2;
    if (lon2 - pas.lon1 > 180)
        lon2 -= 360;
    else if (lon2 - pas.lon1 < -180)
        lon2 += 360;
    return {{pas.lon1 / 360 * w + w / 2, h / 2 - pas.lat1 / 180 * h}, {lon2 / 360 * w + w / 2, h / 2 - pas.lat2 / 180 * h}};
}

TraceurLimites::TraceurLimites(Bitmap32 &couche, int epaisseur)
    : m_couche(couche)
    , m_epaisseur(epaisseur)
    , m_hauteurDent(2.0 * epaisseur + 2)
    , m_ecartDents(4.0 * m_hauteurDent)
    , m_depuisDent(m_ecartDents / 2)
{
}

void TraceurLimites::Pas(const PasLimite &pas, QPointF debut, QPointF fin, const QVarLengthArray<int, 3> &decalages)
{
    const QPointF v = fin - debut;
    const double longueur = std::hypot(v.x(), v.y());
    const QPointF d = longueur > 0 ? v / longueur : QPointF(1, 0);
    // Left of the direction of travel, north up and y down.
    const QPointF gauche(d.y(), -d.x());
    m_dents.clear();
    if (pas.type == TypeLimite::Subduction) {
        const QPointF saut = debut - m_finPrecedente;
        if (std::fabs(saut.x()) + std::fabs(saut.y()) > 1.0)
            m_depuisDent = m_ecartDents / 2;
        double t = m_ecartDents - m_depuisDent;
        for (; t <= longueur; t += m_ecartDents)
            m_dents.push_back(debut + d * t);
        m_depuisDent = longueur - (t - m_ecartDents);
        m_finPrecedente = fin;
    }
    const TColor32 c = CouleurLimite(pas.type);
    const QPointF cote = pas.chevauchanteAGauche ? gauche : -gauche;
    for (int dx : decalages) {
        const QPointF decalage(dx, 0);
        TraitEpais(m_couche, debut + decalage, fin + decalage, m_epaisseur, c);
        for (const QPointF &pied : m_dents)
            Dent(m_couche, pied + decalage, d, cote, m_hauteurDent, c);
    }
}

void DessinerLimites(Bitmap32 &couche, const ModelePlaques &modele, const GeometrieCarte &geometrie)
{
    couche.Effacer(NoirTransparent);
    if (couche.Vide() || geometrie.Largeur() <= 0)
        return;
    TraceurLimites traceur(couche, EpaisseurLimites(geometrie.Largeur()));
    const double marge = traceur.Marge();
    for (const PasLimite &pas : modele.pas) {
        const SegmentPixels s = PixelsDuPas(pas, geometrie);
        const QRect etendue = QRectF(s.debut, s.fin).normalized().adjusted(-marge, -marge, marge, marge).toAlignedRect();
        traceur.Pas(pas, s.debut, s.fin, CopiesEnLongitude(etendue, couche.Largeur(), couche.Rect()));
    }
}

std::optional<int> PasProche(const ModelePlaques &modele, const GeometrieCarte &geometrie, QPointF point,
                             double rayon)
{
    std::optional<int> proche;
    double meilleure = rayon * rayon;
    const double largeur = geometrie.Largeur();
    for (size_t i = 0; i < modele.pas.size(); ++i) {
        const SegmentPixels s = PixelsDuPas(modele.pas[i], geometrie);
        const QPointF v = s.fin - s.debut;
        const double l2 = QPointF::dotProduct(v, v);
        for (double dx : {0.0, -largeur, largeur}) {
            const QPointF p = point - QPointF(dx, 0) - s.debut;
            const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p, v) / l2, 0.0, 1.0) : 0.0;
            const QPointF e = p - v * t;
            const double d2 = QPointF::dotProduct(e, e);
            if (d2 <= meilleure) {
                meilleure = d2;
                proche = int(i);
            }
        }
    }
    return proche;
}

} // namespace plako
