#include "remplissage.h"

#include "arrondi.h"
#include "primitives.h"

#include <cmath>
#include <vector>

namespace plako {

QString LegendeRemplissage(int style)
{
    switch (style) {
    case RemplissageVide: return QStringLiteral("&Vide");
    case RemplissagePlein: return QStringLiteral("&Plein");
    case RayuresVerticales: return QStringLiteral("Rayures &Verticales");
    case RayuresHorizontales: return QStringLiteral("Rayures &Horizontales");
    case Quadrillage: return QStringLiteral("&Quadrillage");
    case RayuresObliques1: return QStringLiteral("Rayures &Obliques 1");
    case RayuresObliques2: return QStringLiteral("Rayures O&bliques 2");
    case QuadrillageOblique: return QStringLiteral("Q&uadrillage oblique");
    default: return {};
    }
}

int EcartStyle(int style, int ecartMotif)
{
    if (style >= RayuresObliques1)
        return ArrondiInt(ecartMotif * std::sqrt(2.0));
    return ecartMotif;
}

bool EstEncre(int x, int y, int style, int e)
{
    if (e == 0)
        return style == RemplissagePlein;
    // C++ % keeps the sign of the dividend, so v % e == 0 exactly when e divides v, negative or not.
    const auto divise = [e](long long v) { return v % e == 0; };
    const long long lx = x, ly = y;
    switch (style) {
    case RemplissagePlein: return true;
    case RayuresVerticales: return divise(lx);
    case RayuresHorizontales: return divise(ly);
    case Quadrillage: return divise(lx) || divise(ly);
    case RayuresObliques1: return divise(lx - ly);
    case RayuresObliques2: return divise(lx + ly);
    case QuadrillageOblique: return divise(lx - ly) || divise(lx + ly);
    default: return false;
    }
}

namespace {

struct Point {
    int x, y;
};

// A fill written with a fully transparent colour would leave its pixels empty and the flood would
// never end: the ink keeps at least alpha 1.
TColor32 Encre(TColor32 c)
{
    return Alpha(c) == 0 ? (c | 0x01000000u) : c;
}

// Breadth-first flood with two frontiers. accepter(x, y) tests one pixel inside the bitmap and, when
// it accepts it, paints it so that it is never accepted again.
template <typename Accepter>
int Inonder(int x, int y, int largeur, int hauteur, Accepter accepter)
{
    if (x < 0 || y < 0 || x >= largeur || y >= hauteur)
        return 0;
    int compte = 0;
    std::vector<Point> courante;
    std::vector<Point> suivante;
    if (accepter(x, y))
        ++compte;
    courante.push_back({x, y});
    const auto essayer = [&](int px, int py) {
        if (accepter(px, py)) {
            ++compte;
            suivante.push_back({px, py});
        }
    };
    while (!courante.empty()) {
        for (const Point p : courante) {
            if (p.x > 0)
                essayer(p.x - 1, p.y);
            if (p.y > 0)
                essayer(p.x, p.y - 1);
            if (p.x < largeur - 1)
                essayer(p.x + 1, p.y);
            if (p.y < hauteur - 1)
                essayer(p.x, p.y + 1);
        }
        courante.swap(suivante);
        suivante.clear();
    }
    return compte;
}

} // namespace

int RemplirZone(int x, int y, TColor32 couleur, Bitmap32 &cible, const Bitmap32 &reference,
                const TPlageCouleur &plage, int style, int ecartMotif)
{
    const int e = EcartStyle(style, ecartMotif);
    const TColor32 encre = Encre(couleur);
    const TColor32 trou = CouleurTrou(couleur);
    const bool memeBitmap = &cible == &reference;
    if (cible.Vide())
        return 0;
    const TPixels pixels(cible);
    const int wRef = reference.Largeur();
    const int hRef = reference.Hauteur();
    return Inonder(x, y, cible.Largeur(), cible.Hauteur(), [&](int px, int py) {
        TColor32 &pixel = pixels(px, py);
        if (Alpha(pixel) != 0)
            return false;
        if (memeBitmap) {
            if (!plage.Contient(pixel))
                return false;
        } else if (px >= wRef || py >= hRef || !plage.Contient(reference.Ligne(py)[px])) {
            return false;
        }
        pixel = EstEncre(px, py, style, e) ? encre : trou;
        return true;
    });
}

int RemplirZoneBlanche(int x, int y, TColor32 couleur, Bitmap32 &cible, int style, int ecartMotif)
{
    const int e = EcartStyle(style, ecartMotif);
    const TColor32 encre = Encre(couleur);
    const TColor32 trou = CouleurTrou(couleur);
    if (cible.Vide())
        return 0;
    const TPixels pixels(cible);
    return Inonder(x, y, cible.Largeur(), cible.Hauteur(), [&](int px, int py) {
        TColor32 &pixel = pixels(px, py);
        if (pixel != BlancTransparent)
            return false;
        pixel = Over(pixel, EstEncre(px, py, style, e) ? encre : trou);
        return true;
    });
}

} // namespace plako
