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

// The planisphere's pixel covering a point x pixels from its left edge (0 to 1.5 width: round the
// world) and y from its top (held inside the picture).
inline int Colonne(double x, int ws)
{
    int c = static_cast<int>(x);
    while (c >= ws)
        c -= ws;
    return c;
}
inline qsizetype Rangee(double y, int hs)
{
    return std::clamp(static_cast<qsizetype>(std::floor(y)), qsizetype(0), qsizetype(hs - 1));
}

// Per-ring values of the directions 0..m/2; the other half of the ring mirrors them (direction
// 2 pi - v: same latitude, opposite longitude difference, opposite sine).
struct Tampons {
    std::vector<double> cosV, sinV, ecartLongitude;
    std::vector<const TColor32 *> ligne, ligneAntipode;
};

// The sweep of the rings. Writes go through relaxed atomic stores: two threads may reach the same
// pixel on the boundary of their ring ranges (see CalculerVuePolaire), and on the machines this
// program runs on such a store is a plain one.
class Balayage {
public:
    Balayage(const Bitmap32 &source, const ProjectionPolaire &projection, Bitmap32 &carte)
        : m_source(source.Ligne(0)), m_pasSource(source.Image().bytesPerLine() / qsizetype(sizeof(TColor32))),
          m_ws(source.Largeur()), m_hsSource(source.Hauteur()), m_carte(carte.Ligne(0)),
          m_pasCarte(carte.Image().bytesPerLine() / qsizetype(sizeof(TColor32))), m_largeur(carte.Largeur()),
          m_hauteur(carte.Hauteur()), m_hs(projection.Hs()), m_r(projection.R()),
          m_sinPole(std::sin(projection.LatPole() * Rad)), m_cosPole(std::cos(projection.LatPole() * Rad)),
          m_longPole(projection.LongPole())
    {
    }

    // Ring r; with limite >= 0, only the pixels at most sqrt(limite) from their disc's centre.
    void Anneau(int r, double limite, Tampons &t) const
    {
        const int m = ArrondiInt(4.0 * Pi * r);
        if (r <= 0 || m <= 0)
            return;
        const int moitie = m / 2;
        const double distance = static_cast<double>(r) / m_r * (Pi / 2);
        const double sinD = std::sin(distance);
        const double cosD = std::cos(distance);
        const double yParDegre = m_hsSource / 180.0;
        for (std::vector<double> *v : {&t.cosV, &t.sinV, &t.ecartLongitude})
            v->resize(moitie + 1);
        t.ligne.resize(moitie + 1);
        t.ligneAntipode.resize(moitie + 1);
        // Directions 2 pi j / m, turned step by step (the error stays below 1e-12 over a ring).
        const double cosPas = std::cos(2.0 * Pi / m);
        const double sinPas = std::sin(2.0 * Pi / m);
        double c = 1.0;
        double s = 0.0;
        for (int j = 0; j <= moitie; ++j) {
            if (j > 0) {
                const double suivant = c * cosPas - s * sinPas;
                s = s * cosPas + c * sinPas;
                c = suivant;
            }
            const double sinPhi = std::clamp(cosD * m_sinPole - c * sinD * m_cosPole, -1.0, 1.0);
            const double ecart = std::atan2(s * sinD, cosD * m_cosPole + c * sinD * m_sinPole);
            const double y = (90.0 - std::asin(sinPhi) / Rad) * yParDegre;
            t.cosV[j] = c;
            t.sinV[j] = s;
            t.ecartLongitude[j] = ecart / Rad;
            t.ligne[j] = m_source + Rangee(y, m_hsSource) * m_pasSource;
            t.ligneAntipode[j] = m_source + Rangee(m_hsSource - y, m_hsSource) * m_pasSource;
        }
        const double xParDegre = m_ws / 360.0;
        const double demiTour = m_ws / 2.0;
        for (int k = 0; k < m; ++k) {
            const bool miroir = k > moitie;
            const int j = miroir ? m - k : k;
            const double signe = miroir ? -1.0 : 1.0;
            double longitude = m_longPole + signe * t.ecartLongitude[j];
            if (longitude > 180.0)
                longitude -= 360.0;
            else if (longitude < -180.0)
                longitude += 360.0;
            const double x = (longitude + 180.0) * xParDegre;
            const TColor32 couleur = t.ligne[j][Colonne(x, m_ws)];
            const TColor32 antipode = t.ligneAntipode[j][Colonne(x + demiTour, m_ws)];
            const double rc = r * t.cosV[j];
            const double rs = r * signe * t.sinV[j];
            Ecrire(ArrondiInt(m_r + rc), ArrondiInt(m_r - rs), m_r, couleur, limite);
            Ecrire(m_hs + ArrondiInt(m_r + rc), ArrondiInt(m_r + rs), m_hs + m_r, antipode, limite);
        }
    }

private:
    void Ecrire(int x, int y, int centreX, TColor32 couleur, double limite) const
    {
        if (x < 0 || y < 0 || x >= m_largeur || y >= m_hauteur)
            return;
        if (limite >= 0) {
            const double dx = x - centreX;
            const double dy = y - m_r;
            if (dx * dx + dy * dy > limite)
                return;
        }
        std::atomic_ref<TColor32>(m_carte[y * m_pasCarte + x]).store(couleur, std::memory_order_relaxed);
    }

    const TColor32 *m_source;
    qsizetype m_pasSource;
    int m_ws;
    int m_hsSource;
    TColor32 *m_carte;
    qsizetype m_pasCarte;
    int m_largeur;
    int m_hauteur;
    int m_hs;
    int m_r;
    double m_sinPole;
    double m_cosPole;
    int m_longPole;
};

// Rings one pixel apart miss a pixel here and there, half-way between two rings where the ring
// runs near a diagonal (each coordinate of the nearest point then rounds away from it), and the
// pixels just outside the rim that a rounded position on the rim may designate: such a pixel,
// still transparent black, is given the planisphere's pixel under its own position (the rim's
// nearest point outside the disc).
void BoucherTrous(const Bitmap32 &source, const ProjectionPolaire &projection, Bitmap32 &carte)
{
    const int r = projection.R() + 1;
    const int ws = source.Largeur();
    const int hs = source.Hauteur();
    for (const QPoint centre : {projection.CentreGauche(), projection.CentreDroit()}) {
        for (int dy = -r; dy <= r; ++dy) {
            const int y = centre.y() + dy;
            if (y < 0 || y >= carte.Hauteur())
                continue;
            TColor32 *ligne = carte.Ligne(y);
            for (int dx = -r; dx <= r; ++dx) {
                const int x = centre.x() + dx;
                if (x < 0 || x >= carte.Largeur() || ligne[x] != NoirTransparent || dx * dx + dy * dy > r * r)
                    continue;
                const auto g = projection.PolaireVersGeo(x, y, 1.0);
                if (!g)
                    continue;
                ligne[x] = source.Ligne(int(Rangee((90.0 - g->latitude) * hs / 180.0, hs)))
                    [Colonne((g->longitude + 180.0) * ws / 360.0, ws)];
            }
        }
    }
}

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
    const int r = projection.R();
    int n = fils > 0 ? fils : static_cast<int>(std::thread::hardware_concurrency());
    n = std::clamp(n, 1, std::max(1, std::min(8, r)));
    // Ring ranges of equal work (the number of points grows with r): [bornes[i], bornes[i + 1]).
    std::vector<int> bornes(n + 1, 0);
    for (int i = 1; i < n; ++i)
        bornes[i] = std::max(bornes[i - 1] + 1, ArrondiInt(r * std::sqrt(double(i) / n)));
    bornes[n] = r + 1;
    // A pixel is reached only by rings less than 0.71 pixel from it: at most two rings r and r + 1,
    // and the outer one wins. Where r and r + 1 lie in two ranges, the thread of r, once done,
    // writes ring r + 1 again over the pixels that its own ring r could reach, which ring r + 2
    // cannot: the result is the one of a single sweep.
    const auto travail = [&](int i) {
        Tampons t;
        for (int anneau = bornes[i]; anneau < bornes[i + 1]; ++anneau)
            balayage.Anneau(anneau, -1.0, t);
        if (i + 1 < n) {
            const double portee = bornes[i + 1] - 1 + std::numbers::sqrt2 / 2;
            balayage.Anneau(bornes[i + 1], portee * portee, t);
        }
    };
    std::vector<std::jthread> threads;
    for (int i = 1; i < n; ++i)
        threads.emplace_back(travail, i);
    travail(0);
    threads.clear();
    BoucherTrous(source, projection, carte);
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
