#include "constructionCoupe.h"

#include "altitudes.h"
#include "arrondi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plako {

namespace {

double Cosinus(double degres)
{
    return std::cos(degres * std::numbers::pi / 180);
}

} // namespace

bool CoupeTropCourte(const BoutCoupe &a, const BoutCoupe &b)
{
    return std::abs(a.longitude - b.longitude) < LongueurMinCoupe && std::abs(a.latitude - b.latitude) < LongueurMinCoupe;
}

void OrdonnerBoutsCoupe(BoutCoupe &a, BoutCoupe &b, int u)
{
    if (b.longitude < a.longitude)
        std::swap(a, b);
    if (b.longitude > 90 * u && a.longitude < -90 * u) {
        std::swap(a, b);
        b.longitude += 360 * u;
    }
}

double DansFenetre(double longitude, const GeometrieCarte &g)
{
    if (longitude > g.LongEst())
        return longitude - 360;
    if (longitude < g.LongOuest())
        return longitude + 360;
    return longitude;
}

int NombrePasCoupe(int phi1, int phi2, double delta, int u)
{
    double n;
    const int s = std::abs(phi1) + std::abs(phi2);
    if (phi1 * phi2 > 0 || s == 0) {
        const double m = (phi1 + phi2) / (2.0 * u);
        n = std::hypot(Cosinus(m) * delta, phi2 - phi1);
    } else {
        const double x1 = Cosinus(phi1 / (2.0 * u)) * delta * std::abs(phi1) / s;
        const double x2 = Cosinus(phi2 / (2.0 * u)) * delta * std::abs(phi2) / s;
        n = std::hypot(x1, phi1) + std::hypot(x2, phi2);
    }
    return std::max(1, ArrondiInt(n));
}

double PasKmGrille(int u)
{
    return 60.0 / u * 1.85185;
}

int PasCoupe(const BoutCoupe &a, const BoutCoupe &b, const GeometrieCarte &g)
{
    const int u = g.UnitesParDegre();
    const double l1 = DansFenetre(double(a.longitude) / u, g);
    const double l2 = DansFenetre(double(b.longitude) / u, g);
    return NombrePasCoupe(a.latitude, b.latitude, std::fabs(l2 - l1) * u, u);
}

double LongueurCoupeKm(BoutCoupe appui, BoutCoupe relache, const GeometrieCarte &g)
{
    OrdonnerBoutsCoupe(appui, relache, g.UnitesParDegre());
    return PasCoupe(appui, relache, g) * PasKmGrille(g.UnitesParDegre());
}

std::optional<std::pair<QPointF, QPointF>> SegmentSurCarte(QPointF a, QPointF b, QSize carte)
{
    // Liang and Barsky: the part of a + t (b - a), 0 <= t <= 1, inside every edge of the picture.
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0, t1 = 1.0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x(), carte.width() - 1 - a.x(), a.y(), carte.height() - 1 - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;   // parallel to this edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1 || carte.isEmpty())
        return std::nullopt;
    // An end on the picture stays exactly where it was.
    return std::pair{t0 == 0.0 ? a : QPointF(a.x() + t0 * dx, a.y() + t0 * dy),
                     t1 == 1.0 ? b : QPointF(a.x() + t1 * dx, a.y() + t1 * dy)};
}

int AltitudePixel(const GrilleAltitudes &grille, const GeometrieCarte &geometrie, QPoint pixelImage)
{
    const Maille m = geometrie.PixelVersMaille(pixelImage.x(), pixelImage.y());
    return geometrie.DansGrille(m) ? grille.Altitude(m.ligne, m.colonne).value_or(0) : 0;
}

// The span of a band along its line, where the section starts, and km per unit along the line.
struct Axe {
    double lo, hi, depart, kmParUnite;
};

Axe AxeCoupe(const BandeCoupe &bande, int n, bool departBout1, const GeometrieCarte &g)
{
    const double depart = departBout1 ? bande.x1 : bande.x2;
    const double arrivee = departBout1 ? bande.x2 : bande.x1;
    const double longueur = n * PasKmGrille(g.UnitesParDegre());
    return {std::min(bande.x1, bande.x2), std::max(bande.x1, bande.x2), depart,
            arrivee != depart ? longueur / (arrivee - depart) : 0.0};
}

std::vector<TPointCoupe> Projetes(const ProjectionSeismes &p, const std::vector<TSeisme> &seismes)
{
    const Axe a = AxeCoupe(p.bande, p.pas, p.departBout1, p.geometrie);
    std::vector<TPointCoupe> projetes;
    for (const TSeisme &s : seismes) {
        if (!(s.Magnitude > p.magnitudeMini))
            continue;
        const double l = DansFenetre(s.Longitude, p.geometrie);
        const double x = p.bande.Long(s.Latitude, l);
        const double y = p.bande.Travers(s.Latitude, l);
        if (x >= a.lo && x <= a.hi && y >= p.bande.bordMin && y <= p.bande.bordMax && std::isfinite(s.Profondeur))
            projetes.push_back(
                {DistanceSurGrille((x - a.depart) * a.kmParUnite), ArrondiInt(std::clamp(s.Profondeur * 1000.0, -1e9, 1e9))});
    }
    return projetes;
}

void ProjeterSeismesVolcans(TBitmapSIG &document, const DonneesCoupe &donnees, const BandeCoupe &bande, int n,
                            bool departBout1)
{
    const GeometrieCarte &g = donnees.geometrie;
    const Axe a = AxeCoupe(bande, n, departBout1, g);
    const double centre = (bande.bordMin + bande.bordMax) / 2;

    document.SeismesProjetes.clear();
    if (donnees.seismes)
        document.SeismesProjetes = Projetes({bande, g, n, departBout1, donnees.magnitudeMini}, *donnees.seismes);
    document.VolcansProjetes.clear();
    if (donnees.volcans) {
        for (const TVolcan &v : *donnees.volcans) {
            const double l = DansFenetre(v.Longitude, g);
            const double x = bande.Long(v.Latitude, l);
            const double y = bande.Travers(v.Latitude, l);
            if (x >= a.lo && x <= a.hi && std::fabs(y - centre) <= 1.0 && std::isfinite(v.Altitude))
                document.VolcansProjetes.push_back({DistanceSurGrille((x - a.depart) * a.kmParUnite), ArrondiInt(v.Altitude)});
        }
    }
}

BandeCoupe ConstruireCoupe(const DonneesCoupe &donnees, TBitmapSIG &document)
{
    const GeometrieCarte &g = donnees.geometrie;
    const int u = g.UnitesParDegre();
    const BoutCoupe &a = donnees.a;
    const BoutCoupe &b = donnees.b;
    const double l1 = DansFenetre(double(a.longitude) / u, g);
    const double l2 = DansFenetre(double(b.longitude) / u, g);
    const double f1 = double(a.latitude) / u;
    const double f2 = double(b.latitude) / u;
    const int n = PasCoupe(a, b, g);
    const BandeCoupe bande = CalculerBandeCoupe(f1, l1, f2, l2, donnees.demiLargeur);

    // The section starts at the left end on screen (the southern one on a vertical line).
    const bool departA = a.controle.x() < b.controle.x()
        || (a.controle.x() == b.controle.x() && a.controle.y() >= b.controle.y());
    ProjeterSeismesVolcans(document, donnees, bande, n, departA);
    document.Projection = donnees.seismes
        ? std::make_shared<const ProjectionSeismes>(ProjectionSeismes{bande, g, n, departA, donnees.magnitudeMini})
        : nullptr;
    document.Inversee = false;

    const QPoint gauche = departA ? a.controle : b.controle;
    const QPoint droite = departA ? b.controle : a.controle;
    const double pas = PasKmGrille(u);
    document.PointsProfil.clear();
    document.PointsProfil.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const QPoint p(gauche.x() + ArrondiInt(double(i) * (droite.x() - gauche.x()) / n),
                       gauche.y() + ArrondiInt(double(i) * (droite.y() - gauche.y()) / n));
        document.PointsProfil.push_back({DistanceSurGrille(i * pas), donnees.altitude ? donnees.altitude(p) : 0});
    }
    return bande;
}

void ReprojeterSeismes(TBitmapSIG &document, const std::vector<TSeisme> &seismes)
{
    if (!document.Projection || document.PointsProfil.empty())
        return;
    document.SeismesProjetes = Projetes(*document.Projection, seismes);
    if (document.Inversee) {
        // As InverserCoupe turns them: the list reversed, each distance d become D - d.
        const double longueur = DistanceSurGrille(document.PointsProfil.back().Distance);
        std::reverse(document.SeismesProjetes.begin(), document.SeismesProjetes.end());
        for (TPointCoupe &p : document.SeismesProjetes)
            p.Distance = longueur - DistanceSurGrille(p.Distance);
    }
}

} // namespace plako
