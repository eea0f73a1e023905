#include "calculPolaire.h"

#include "arrondi.h"
#include "primitives.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace plako {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Rad = Pi / 180.0;

// The sweep of the discs, by pairs of rows. A pixel of the left disc at (dx, dy) from its centre
// and the right disc's pixel at (dx, -dy) from its own centre show antipodal points: one position
// serves both. The left rows at dy and -dy are swept together: the four pixels (+-dx, +-dy) are at
// the same distance from the centre, so they share its sine and cosine, and the two at (dx, +-dy)
// share their latitude and have opposite bearings (atan2 is odd in its first argument). Every value
// is the one each pixel would get alone, bit for bit.
class Balayage {
public:
    Balayage(const Bitmap32 &source, const ProjectionPolaire &projection, Bitmap32 &carte)
        : m_source(source.Ligne(0)), m_pasSource(source.Image().bytesPerLine() / qsizetype(sizeof(TColor32))),
          m_ws(source.Largeur()), m_hsSource(source.Hauteur()), m_carte(carte), m_hs(projection.Hs()),
          m_r(projection.R()), m_sinPole(std::sin(projection.LatPole() * Rad)),
          m_cosPole(std::cos(projection.LatPole() * Rad)), m_longPole(projection.LongPole())
    {
    }

    // The columns R + ax (ax from axDebut to axFin - 1) and R - ax of both discs, row after row: a
    // narrow band of the picture reads a compact part of the planisphere, which stays in the cache
    // from one row to the next. For each row y (0..R) the left rows y and 2R - y are done with the
    // right rows 2R - y and y. Pixels up to one pixel past a rim show the rim, so that every pixel a
    // rounded point of the rim designates is filled; columns up to Hs belong to the left disc, the
    // others to the right one, as for the readout.
    void Bande(int axDebut, int axFin) const
    {
        const double portee = m_r + 1.0;
        for (int y = 0; y <= m_r; ++y) {
            const double dy = m_r - y;   // upwards, >= 0
            const int demiCorde = static_cast<int>(std::sqrt(portee * portee - dy * dy));
            const int yBas = 2 * m_r - y;
            // With an even Hs the discs touch the bottom edge: their last row lies outside the picture.
            TColor32 *const haut = Rangee(y);
            TColor32 *const bas = Rangee(yBas);
            for (int ax = axDebut; ax < axFin && ax <= demiCorde; ++ax) {
                const double s = std::hypot(double(ax), dy);
                double sinD = 0.0;
                double cosD = 1.0;
                if (s > 0.0) {
                    const double distance = std::min(s, double(m_r)) / m_r * (Pi / 2);
                    sinD = std::sin(distance);
                    cosD = std::cos(distance);
                }
                for (int dx = ax;; dx = -ax) {
                    double sinPhi = m_sinPole;
                    double ecart = 0.0;
                    if (s > 0.0) {
                        const double c = dx / s;
                        const double v = dy / s;
                        sinPhi = std::clamp(cosD * m_sinPole - c * sinD * m_cosPole, -1.0, 1.0);
                        ecart = std::atan2(v * sinD, cosD * m_cosPole + c * sinD * m_sinPole) / Rad;
                    }
                    const double yPlan = (90.0 - std::asin(sinPhi) / Rad) * (m_hsSource / 180.0);
                    Ecrire(haut, bas, dx, yPlan, ecart);
                    if (yBas != y)
                        Ecrire(bas, haut, dx, yPlan, -ecart);
                    if (dx <= 0)
                        break;
                }
            }
        }
    }

private:
    TColor32 *Rangee(int y) const { return y < m_carte.Hauteur() ? m_carte.Ligne(y) : nullptr; }

    TColor32 Source(double x, double y) const
    {
        int colonne = static_cast<int>(x);
        while (colonne >= m_ws)
            colonne -= m_ws;
        const qsizetype ligne = std::clamp(static_cast<qsizetype>(std::floor(y)), qsizetype(0), qsizetype(m_hsSource - 1));
        return m_source[ligne * m_pasSource + colonne];
    }

    // The pixel of the left row `gauche` at dx from the centre, at planisphere row yPlan and
    // bearing ecart from the pole's meridian, and its antipode on the right row `droite`.
    void Ecrire(TColor32 *gauche, TColor32 *droite, int dx, double yPlan, double ecart) const
    {
        double longitude = m_longPole + ecart;
        if (longitude > 180.0)
            longitude -= 360.0;
        else if (longitude < -180.0)
            longitude += 360.0;
        const double xPlan = (longitude + 180.0) * (m_ws / 360.0);
        const int xGauche = m_r + dx;
        const int xDroite = m_hs + m_r + dx;
        if (gauche && xGauche >= 0 && xGauche <= m_hs)
            gauche[xGauche] = Source(xPlan, yPlan);
        if (droite && xDroite > m_hs && xDroite < m_carte.Largeur())
            droite[xDroite] = Source(xPlan + m_ws / 2.0, m_hsSource - yPlan);
    }

    const TColor32 *m_source;
    qsizetype m_pasSource;
    int m_ws;
    int m_hsSource;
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
    // Bands of columns from the middle outwards (the middle ones are the longest), each taken by
    // the next thread free.
    constexpr int LargeurBande = 32;
    const int bandes = (projection.R() + 1) / LargeurBande + 1;
    int n = fils > 0 ? fils : static_cast<int>(std::thread::hardware_concurrency());
    n = std::clamp(n, 1, std::min(8, bandes));
    std::atomic<int> suivante = 0;
    const auto travail = [&] {
        for (int b; (b = suivante++) < bandes;)
            balayage.Bande(b * LargeurBande, (b + 1) * LargeurBande);
    };
    std::vector<std::jthread> threads;
    for (int i = 1; i < n; ++i)
        threads.emplace_back(travail);
    travail();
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
