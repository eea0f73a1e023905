#include "projectionPolaire.h"

#include "arrondi.h"
#include "format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plako {

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

double DansIntervalle180(double longitude)
{
    while (longitude > 180.0)
        longitude -= 360.0;
    while (longitude < -180.0)
        longitude += 360.0;
    return longitude;
}

// Distance from the pole (degrees) and direction V (radians) of a position.
struct Polaire {
    double distance;
    double direction;
};

Polaire VersPolaire(double sinPole, double cosPole, int longPole, double latitude, double longitude)
{
    const double phi = latitude * Rad;
    const double dl = (longitude - longPole) * Rad;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double cosDl = std::cos(dl);
    const double cosDistance = std::clamp(cosPole * cosPhi * cosDl + sinPole * sinPhi, -1.0, 1.0);
    const double j = cosPhi * std::sin(dl);
    const double k = sinPole * cosPhi * cosDl - cosPole * sinPhi;
    return {std::acos(cosDistance) / Rad, std::atan2(j, k)};
}

// A position computed on the pole's equator may come out a hair beyond 90 degrees: it stays on the
// rim of the left disc.
constexpr double Equateur = 90.0 + 1e-9;

} // namespace

ProjectionPolaire::ProjectionPolaire(int hauteurSource, int latPole, int longPole)
    : m_hs(std::max(hauteurSource, 0))
    , m_r(m_hs / 2)
    , m_latPole(latPole)
    , m_longPole(longPole)
    , m_sinPole(std::sin(latPole * Rad))
    , m_cosPole(std::cos(latPole * Rad))
{
}

QPoint ProjectionPolaire::ProjeterPolaire(double latitude, double longitude) const
{
    const Polaire p = VersPolaire(m_sinPole, m_cosPole, m_longPole, latitude, longitude);
    const double cosV = std::cos(p.direction);
    const double sinV = std::sin(p.direction);
    if (p.distance <= Equateur) {
        const double w = p.distance / 90.0 * m_r;
        return {ArrondiInt(w * cosV + m_r), ArrondiInt(m_r - w * sinV)};
    }
    const double w = (180.0 - p.distance) / 90.0 * m_r;
    return {ArrondiInt(m_r - w * cosV) + m_hs, ArrondiInt(m_r - w * sinV)};
}

QPointF ProjectionPolaire::ProjeterReel(double latitude, double longitude, bool *droit) const
{
    const Polaire p = VersPolaire(m_sinPole, m_cosPole, m_longPole, latitude, longitude);
    const bool aDroite = p.distance > Equateur;
    if (droit)
        *droit = aDroite;
    const double cosV = std::cos(p.direction);
    const double sinV = std::sin(p.direction);
    if (!aDroite) {
        const double w = p.distance / 90.0 * m_r;
        return {w * cosV + m_r, m_r - w * sinV};
    }
    const double w = (180.0 - p.distance) / 90.0 * m_r;
    return {m_r - w * cosV + m_hs, m_r - w * sinV};
}

PointGeo ProjectionPolaire::PointDepuisPole(double distance, double direction) const
{
    const double d = distance * Rad;
    const double sinD = std::sin(d);
    const double cosD = std::cos(d);
    const double cosV = std::cos(direction);
    const double sinV = std::sin(direction);
    const double sinPhi = std::clamp(cosD * m_sinPole - cosV * sinD * m_cosPole, -1.0, 1.0);
    const double dl = std::atan2(sinV * sinD, cosD * m_cosPole + cosV * sinD * m_sinPole);
    return {std::asin(sinPhi) / Rad, DansIntervalle180(m_longPole + dl / Rad)};
}

std::optional<PointGeo> ProjectionPolaire::PolaireVersGeo(double x, double y, double marge) const
{
    const bool droit = x > m_hs;
    const double dx = droit ? (m_hs + m_r) - x : x - m_r;
    const double dy = m_r - y;
    const double s = std::min(std::hypot(dx, dy), double(m_r));
    if (!(std::hypot(dx, dy) <= m_r + marge))
        return std::nullopt;
    if (s == 0.0) {
        if (!droit)
            return PointGeo{double(m_latPole), double(m_longPole)};
        return PointGeo{-double(m_latPole), DansIntervalle180(m_longPole + 180.0)};
    }
    const double distance = droit ? 180.0 - s / m_r * 90.0 : s / m_r * 90.0;
    return PointDepuisPole(distance, std::atan2(dy, dx));
}

int DegresEntiers(double valeur)
{
    if (!std::isfinite(valeur))
        return 0;
    return static_cast<int>(Tronquer(std::clamp(valeur, -360.0, 360.0)));
}

LecturePolaire LirePolaire(const ProjectionPolaire &projection, QPoint pixel, const Separateurs &seps)
{
    LecturePolaire lecture;
    if (const auto p = projection.PolaireVersGeo(pixel.x(), pixel.y())) {
        const QString image = QStringLiteral("##0.##");
        lecture.latitude = FormatImage(p->latitude, image, seps);
        lecture.longitude = FormatImage(p->longitude, image, seps);
    }
    return lecture;
}

} // namespace plako
