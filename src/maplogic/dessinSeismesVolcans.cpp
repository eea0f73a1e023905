#include "dessinSeismesVolcans.h"

#include "arrondi.h"

#include <algorithm>
#include <cmath>

namespace plako {

namespace {

// Positions far outside the map are clipped anyway; this bound keeps the pixel conversion
// within the range of an int.
bool PositionDessinable(double latitude, double longitude)
{
    return std::fabs(latitude) < 1e6 && std::fabs(longitude) < 1e6;   // false for NaN
}

// TracerPoint with the bitmap's rows taken once: the layer receives up to millions of points, and
// a call per pixel would cost more than the writes themselves. Same rule: a plain write, clipped,
// the eight neighbours too when epais.
class Traceur {
public:
    explicit Traceur(Bitmap32 &b)
        : m_base(b.Vide() ? nullptr : b.Ligne(0)), m_pas(b.Vide() ? 0 : b.Image().bytesPerLine() / 4),
          m_largeur(b.Largeur()), m_hauteur(b.Hauteur())
    {
    }

    void Point(int x, int y, bool epais, TColor32 couleur) const
    {
        const int r = epais ? 1 : 0;
        if (x + r < 0 || y + r < 0 || x - r >= m_largeur || y - r >= m_hauteur)
            return;
        const int x0 = std::max(x - r, 0), x1 = std::min(x + r, m_largeur - 1);
        const int y0 = std::max(y - r, 0), y1 = std::min(y + r, m_hauteur - 1);
        for (int yy = y0; yy <= y1; ++yy) {
            TColor32 *ligne = m_base + static_cast<qsizetype>(yy) * m_pas;
            for (int xx = x0; xx <= x1; ++xx)
                ligne[xx] = couleur;
        }
    }

private:
    TColor32 *m_base;
    qsizetype m_pas;
    int m_largeur;
    int m_hauteur;
};

} // namespace

TColor32 CouleurProfondeur(TColor32 couleur, double profondeur, double profLimite)
{
    const double f = (profLimite - profondeur) / profLimite;
    int w = 0;
    if (f >= 1.0)
        w = 255;
    else if (f > 0.0)
        w = ArrondiInt(f * 255.0);   // NaN (a zero limit at zero depth) falls to 0
    auto canal = [w](unsigned c) {
        // w/255 of the channel and (255 - w)/255 of black's 0, alpha mixed with black's 255.
        return static_cast<unsigned>((c * static_cast<unsigned>(w) + 127) / 255);
    };
    const unsigned a = (Alpha(couleur) * static_cast<unsigned>(w) + 255u * (255u - static_cast<unsigned>(w)) + 127) / 255;
    return Argb(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(canal(Rouge(couleur))),
                static_cast<std::uint8_t>(canal(Vert(couleur))), static_cast<std::uint8_t>(canal(Bleu(couleur))));
}

int GroupeVolcan(int typeVolcan)
{
    if (typeVolcan <= 5)
        return 0;
    if (typeVolcan <= 9)
        return 1;
    if (typeVolcan <= 19)
        return 2;
    if (typeVolcan <= 29)
        return 3;
    return 4;
}

TColor32 CouleurVolcan(int typeVolcan, const ReglagesCarte &r)
{
    switch (GroupeVolcan(typeVolcan)) {
    case 0: return r.couleurVolcanLaveFluide;
    case 1: return r.couleurVolcanSousMarin;
    case 2: return r.couleurVolcanLaveVisqueuse;
    case 3: return r.couleurVolcanCone;
    default: return r.couleurVolcanAutre;
    }
}

void DessinerSeismes(Bitmap32 &couche, const std::vector<TSeisme> &seismes, const ProjectionPoint &projeter,
                     const ReglagesCarte &reglages)
{
    couche.Effacer(NoirTransparent);
    const Traceur traceur(couche);
    const float magnitudeMini = static_cast<float>(reglages.magnitudeMini);
    // The colour depends on the depth only: keep the last one, events often share depths.
    float derniereProfondeur = std::nanf("");
    TColor32 couleur = 0;
    for (const TSeisme &s : seismes) {
        if (!(s.Magnitude >= magnitudeMini) || !PositionDessinable(s.Latitude, s.Longitude))
            continue;
        if (!(s.Profondeur == derniereProfondeur)) {
            couleur = CouleurProfondeur(reglages.couleurBaseSeismes, s.Profondeur, reglages.profLimite);
            derniereProfondeur = s.Profondeur;
        }
        const QPoint p = projeter(s.Latitude, s.Longitude);
        traceur.Point(p.x(), p.y(), reglages.pointsEpais, couleur);
    }
}

void DessinerVolcans(Bitmap32 &couche, const std::vector<TVolcan> &volcans, const ProjectionPoint &projeter,
                     const ReglagesCarte &reglages)
{
    couche.Effacer(NoirTransparent);
    const Traceur traceur(couche);
    for (const TVolcan &v : volcans) {
        if (!PositionDessinable(v.Latitude, v.Longitude))
            continue;
        const QPoint p = projeter(v.Latitude, v.Longitude);
        traceur.Point(p.x(), p.y(), reglages.pointsEpais, CouleurVolcan(v.TypeVolcan, reglages));
    }
}

} // namespace plako
