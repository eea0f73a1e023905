#include "traceCoupe.h"

#include "arrondi.h"
#include "traces.h"

#include <cmath>
#include <numbers>

namespace plako {

double BandeCoupe::Long(double latitude, double longitude) const
{
    return longitude * std::cos(alpha) + latitude * std::sin(alpha);
}

double BandeCoupe::Travers(double latitude, double longitude) const
{
    return latitude * std::cos(alpha) - longitude * std::sin(alpha);
}

BandeCoupe CalculerBandeCoupe(double f1, double l1, double f2, double l2, double h)
{
    BandeCoupe b;
    b.alpha = l1 != l2 ? std::atan((f2 - f1) / (l2 - l1)) : std::numbers::pi / 2;
    b.x1 = b.Long(f1, l1);
    b.x2 = b.Long(f2, l2);
    const double centre = b.Travers(f1, l1);
    b.bordMin = centre - h;
    b.bordMax = centre + h;
    const double s = h * std::sin(b.alpha);
    const double c = h * std::cos(b.alpha);
    b.coins = {PointGeo{f1 + c, l1 - s}, PointGeo{f2 + c, l2 - s}, PointGeo{f2 - c, l2 + s},
               PointGeo{f1 - c, l1 + s}};
    return b;
}

namespace {

// Pixel of a point of the map without bringing its longitude round: continuous along a segment.
QPoint PixelContinu(const GeometrieCarte &g, double latitude, double longitude)
{
    const double w = g.Largeur();
    const double h = g.Hauteur();
    return QPoint(ArrondiInt((longitude + g.DecalageDeg()) / 360 * w + w / 2), ArrondiInt(h / 2 - latitude / 180 * h));
}

bool Dessinable(const PointGeo &p)
{
    return std::isfinite(p.latitude) && std::isfinite(p.longitude) && std::fabs(p.latitude) < 1e4
        && std::fabs(p.longitude) < 1e4;
}

// Plain lines through the points, with their copies one picture width away.
template <std::size_t N>
QRect TracerEnLongitude(Bitmap32 &bitmap, const GeometrieCarte &g, const std::array<PointGeo, N> &points,
                        bool ferme, TColor32 couleur)
{
    std::array<QPoint, N> pixels;
    QRect etendue;
    for (std::size_t i = 0; i < N; ++i) {
        if (!Dessinable(points[i]))
            return {};
        pixels[i] = PixelContinu(g, points[i].latitude, points[i].longitude);
        etendue = etendue.united(QRect(pixels[i], QSize(1, 1)));
    }
    QRect dessine;
    for (const int dx : CopiesEnLongitude(etendue, g.Largeur(), bitmap.Rect())) {
        const QPoint d(dx, 0);
        for (std::size_t i = 0; i + 1 < N + (ferme ? 1 : 0); ++i)
            TracerLigne(bitmap, pixels[i] + d, pixels[(i + 1) % N] + d, couleur, true);
        dessine = dessine.united(etendue.translated(dx, 0));
    }
    return dessine & bitmap.Rect();
}

} // namespace

QRect DessinerBandeCoupe(Bitmap32 &bitmap, const GeometrieCarte &geometrie, const BandeCoupe &bande,
                         TColor32 couleur)
{
    return TracerEnLongitude(bitmap, geometrie, bande.coins, true, couleur);
}

QRect DessinerTraceCoupe(const TTraceCoupe &t, Bitmap32 &bitmap, const GeometrieCarte &geometrie,
                         TColor32 couleurBande, TColor32 couleurTrait)
{
    const BandeCoupe bande = CalculerBandeCoupe(t.Lat1, t.Long1, t.Lat2, t.Long2, t.DemiLargeur);
    const QRect zone = DessinerBandeCoupe(bitmap, geometrie, bande, couleurBande);
    const std::array<PointGeo, 2> segment{PointGeo{t.Lat1, t.Long1}, PointGeo{t.Lat2, t.Long2}};
    return zone.united(TracerEnLongitude(bitmap, geometrie, segment, false, couleurTrait));
}

} // namespace plako
