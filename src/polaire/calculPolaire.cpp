#include "calculPolaire.h"

#include "arrondi.h"
#include "primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace plako {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Rad = Pi / 180.0;

// The planisphere's pixel covering a point x pixels from its left edge (0 to 1.5 width: round the
// world) and y from its top (held inside the picture).
inline int Colonne(double x, int ws)
{
    int c = static_cast<int>(x);
    while (c >= ws)
        c -= ws;
    return c;
}
inline qsizetype Ligne(double y, int hs)
{
    return std::clamp(static_cast<qsizetype>(std::floor(y)), qsizetype(0), qsizetype(hs - 1));
}

// The sweep of the discs, row by row. A pixel of the left disc at (dx, dy) from its centre and the
// right disc's pixel at (dx, -dy) from its own centre show antipodal points: one position serves
// both, and the rows of one left row never meet those of another.
class Balayage {
public:
    Balayage(const Bitmap32 &source, const ProjectionPolaire &projection, Bitmap32 &carte)
        : m_source(source), m_carte(carte), m_hs(projection.Hs()), m_r(projection.R()),
          m_sinPole(std::sin(projection.LatPole() * Rad)), m_cosPole(std::cos(projection.LatPole() * Rad)),
          m_longPole(projection.LongPole())
    {
    }

    // Left row y (0..2R) and the right row 2R - y. Pixels up to one pixel past a rim show the rim,
    // so that every pixel a rounded point of the rim designates is filled; columns up to Hs belong
    // to the left disc, the others to the right one, as for the readout.
    void Rangee(int y) const
    {
        const int ws = m_source.Largeur();
        const int hsSource = m_source.Hauteur();
        const double xParDegre = ws / 360.0;
        const double yParDegre = hsSource / 180.0;
        const double demiTour = ws / 2.0;
        const double dy = m_r - y;   // upwards
        const double portee = m_r + 1.0;
        if (std::fabs(dy) > portee)
            return;
        const int demiCorde = static_cast<int>(std::sqrt(portee * portee - dy * dy));
        // With an even Hs the discs touch the bottom edge: their last row lies outside the picture.
        TColor32 *gauche = y < m_carte.Hauteur() ? m_carte.Ligne(y) : nullptr;
        TColor32 *droite = 2 * m_r - y < m_carte.Hauteur() ? m_carte.Ligne(2 * m_r - y) : nullptr;
        for (int dx = -demiCorde; dx <= demiCorde; ++dx) {
            const double s = std::hypot(double(dx), dy);
            double sinPhi = m_sinPole;
            double ecart = 0.0;
            if (s > 0.0) {
                const double distance = std::min(s, double(m_r)) / m_r * (Pi / 2);
                const double sinD = std::sin(distance);
                const double cosD = std::cos(distance);
                const double c = dx / s;
                const double v = dy / s;
                sinPhi = std::clamp(cosD * m_sinPole - c * sinD * m_cosPole, -1.0, 1.0);
                ecart = std::atan2(v * sinD, cosD * m_cosPole + c * sinD * m_sinPole) / Rad;
            }
            double longitude = m_longPole + ecart;
            if (longitude > 180.0)
                longitude -= 360.0;
            else if (longitude < -180.0)
                longitude += 360.0;
            const double yPlan = (90.0 - std::asin(sinPhi) / Rad) * yParDegre;
            const double xPlan = (longitude + 180.0) * xParDegre;
            const int xGauche = m_r + dx;
            const int xDroite = m_hs + m_r + dx;
            if (gauche && xGauche >= 0 && xGauche <= m_hs)
                gauche[xGauche] = m_source.Ligne(int(Ligne(yPlan, hsSource)))[Colonne(xPlan, ws)];
            if (droite && xDroite > m_hs && xDroite < m_carte.Largeur())
                droite[xDroite] = m_source.Ligne(int(Ligne(hsSource - yPlan, hsSource)))[Colonne(xPlan + demiTour, ws)];
        }
    }

private:
    const Bitmap32 &m_source;
    Bitmap32 &m_carte;
    int m_hs;
    int m_r;
    double m_sinPole;
    double m_cosPole;
    int m_longPole;
};

void DessinerEtoile(Bitmap32 &carte, QPoint centre)
{
    for (int i = 0; i < 8; ++i) {
        const double u = i * Pi / 4;
        LigneAA(carte, centre.x(), centre.y(), centre.x() + ArrondiInt(5 * std::cos(u)),
                centre.y() + ArrondiInt(5 * std::sin(u)), 0xFF000000, true);
    }
}

} // namespace

void CalculerVuePolaire(const Bitmap32 &source, const ProjectionPolaire &projection, Bitmap32 &carte, int fils)
{
    carte.Redimensionner(projection.Largeur(), projection.Hs(), NoirTransparent);
    if (source.Vide() || carte.Vide())
        return;
    const Balayage balayage(source, projection, carte);
    const int lignes = 2 * projection.R() + 1;
    int n = fils > 0 ? fils : static_cast<int>(std::thread::hardware_concurrency());
    n = std::clamp(n, 1, std::min(8, lignes));
    // Rows dealt out in turn: the discs are widest in the middle, every thread gets its share of it.
    const auto travail = [&](int i) {
        for (int y = i; y < lignes; y += n)
            balayage.Rangee(y);
    };
    std::vector<std::jthread> threads;
    for (int i = 1; i < n; ++i)
        threads.emplace_back(travail, i);
    travail(0);
    threads.clear();
    DessinerEtoile(carte, projection.CentreGauche());
    DessinerEtoile(carte, projection.CentreDroit());
}

void DessinerCercleRepere(Bitmap32 &couche, const ProjectionPolaire &projection, int p, double echelle)
{
    if (couche.Largeur() != projection.Largeur() || couche.Hauteur() != projection.Hs())
        couche.Redimensionner(projection.Largeur(), projection.Hs());
    else
        couche.Effacer(BlancTransparent);
    p = std::clamp(p, 0, projection.Hs());
    const int r = projection.R();
    const QPoint centre = p <= r ? projection.CentreGauche() : projection.CentreDroit();
    const int rayon = p <= r ? p : projection.Hs() - p;
    const int g = (echelle > 0 && std::isfinite(echelle)) ? std::min(ArrondiInt(1.0 / echelle), 20) : 1;
    const int n = ArrondiInt(2 * Pi * p);
    if (n <= 0)
        return;
    std::vector<QPoint> points(n);
    for (int rho = rayon - g; rho <= rayon + g; ++rho) {
        for (int k = 0; k < n; ++k) {
            const double t = 2 * Pi * k / n;
            points[k] = centre + QPoint(ArrondiInt(std::cos(t) * rho), ArrondiInt(std::sin(t) * rho));
        }
        for (int k = 0; k < n; ++k) {
            const QPoint a = points[k];
            const QPoint b = points[(k + 1) % n];
            LigneAA(couche, a.x(), a.y(), b.x(), b.y(), 0xFFFF0000, true);
        }
    }
}

Bitmap32 DeroulerOblique(const Bitmap32 &polaire, int ws)
{
    const int hs = polaire.Hauteur();
    const int r = hs / 2;
    Bitmap32 oblique(std::max(ws, 0), hs, NoirTransparent);
    if (oblique.Vide() || polaire.Vide())
        return oblique;
    // The rims reach one pixel past the picture's bottom and right edges: they are read on the
    // edge.
    const auto lire = [&polaire](int x, int y) {
        return polaire.Pixel(std::clamp(x, 0, polaire.Largeur() - 1), std::clamp(y, 0, polaire.Hauteur() - 1));
    };
    for (int c = 0; c < ws; ++c) {
        const double a = ws > 1 ? 2 * Pi / (ws - 1) * c - Pi : 0.0;
        const double cosA = std::cos(a);
        const double sinA = std::sin(a);
        for (int rayon = 0; rayon <= r; ++rayon) {
            const int x = r + ArrondiInt(rayon * cosA);
            const int y = r - ArrondiInt(rayon * sinA);
            // The left disc at distance rayon in direction a; the right disc at distance rayon from
            // the antipode in direction -a, which is the direction of the mirrored column. The
            // middle row, 90 degrees from the pole, is the left disc's rim.
            oblique.EcrirePixel(c, rayon, lire(x, y));
            if (hs - rayon > r)
                oblique.EcrirePixel(ws - 1 - c, hs - rayon, lire(2 * hs - x, hs - y));
        }
    }
    return oblique;
}

} // namespace plako
