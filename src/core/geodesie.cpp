#include "geodesie.h"

#include "arrondi.h"

#include <cmath>
#include <numbers>

namespace plako {

namespace {

constexpr double RadiansParDegre = std::numbers::pi / 180.0;

// Below this length the normal of a plane through two points carries no direction (the points
// are the same or antipodes, to within 1e-12 radian, some micrometres on the Earth); below this
// height of the unit normal the circle passes within 1e-10 degree of the poles: a meridian.
constexpr double SeuilPlan = 1e-12;

// Sine and cosine of an angle in degrees, exact at the multiples of 90°: the great-circle plane
// tests a coefficient against 0, and cos(90°) through radians is 6e-17, not 0.
double SinDeg(double degres)
{
    const double r = std::fmod(degres, 360.0);
    if (r == 0.0)
        return 0.0;
    if (r == 90.0 || r == -270.0)
        return 1.0;
    if (r == 180.0 || r == -180.0)
        return 0.0;
    if (r == 270.0 || r == -90.0)
        return -1.0;
    return std::sin(degres * RadiansParDegre);
}

double CosDeg(double degres)
{
    const double r = std::fmod(degres, 360.0);
    if (r == 0.0)
        return 1.0;
    if (r == 90.0 || r == -90.0 || r == 270.0 || r == -270.0)
        return 0.0;
    if (r == 180.0 || r == -180.0)
        return -1.0;
    return std::cos(degres * RadiansParDegre);
}

} // namespace

std::int64_t DistanceKm(double lat1, double long1, double lat2, double long2)
{
    const double p1 = lat1 * RadiansParDegre;
    const double p2 = lat2 * RadiansParDegre;
    const double dl = (long2 - long1) * RadiansParDegre;
    const double c = std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dl);
    double angle;
    if (c >= 1.0)
        angle = 0.0;
    else if (c <= -1.0)
        angle = std::numbers::pi;
    else
        angle = std::acos(c);
    return Arrondi(angle * RayonTerreKm);
}

PlanCercle PlanGrandCercle(double lat1, double long1, double lat2, double long2)
{
    // Unit vectors of the two points.
    const double a[3] = {CosDeg(lat1) * CosDeg(long1), CosDeg(lat1) * SinDeg(long1), SinDeg(lat1)};
    const double b[3] = {CosDeg(lat2) * CosDeg(long2), CosDeg(lat2) * SinDeg(long2), SinDeg(lat2)};
    // The normal of the circle, a x b, computed as (a - b) x (a + b) / 2: the same vector, but each
    // factor is exact for points close together or close to antipodes, where a x b loses its
    // digits.
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    const double s[3] = {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
    double n[3] = {(d[1] * s[2] - d[2] * s[1]) / 2, (d[2] * s[0] - d[0] * s[2]) / 2, (d[0] * s[1] - d[1] * s[0]) / 2};
    const double norme = std::hypot(n[0], n[1], n[2]);

    PlanCercle plan;
    if (!(norme > SeuilPlan)) {
        // The same point twice or two antipodes: every circle through the first point goes
        // through the second; its meridian is the one to draw.
        plan.meridien = true;
        plan.N = -SinDeg(long1);
        plan.M = CosDeg(long1);
        return plan;
    }
    for (double &c : n)
        c /= norme;
    if (std::fabs(n[2]) <= SeuilPlan) {
        // The normal lies in the equatorial plane: the circle runs through both poles.
        plan.meridien = true;
        plan.N = n[0];
        plan.M = n[1];
        return plan;
    }
    plan.N = n[0] / n[2];
    plan.M = n[1] / n[2];
    return plan;
}

double LatitudeSurCercle(const PlanCercle &plan, double longitude)
{
    // tan(latitude) = -(N cos + M sin) / K with K = 1, or 0 for a meridian: atan2 gives ±90° away
    // from the meridian, never a division.
    const double l = longitude * RadiansParDegre;
    const double y = -plan.N * std::cos(l) - plan.M * std::sin(l);
    return std::atan2(y, plan.meridien ? 0.0 : 1.0) / RadiansParDegre;
}

const TablesMailles &Mailles()
{
    static const TablesMailles tables = [] {
        TablesMailles t;
        constexpr long double facteur = 18.518518518518519L;
        constexpr long double pi = std::numbers::pi_v<long double>;
        for (int i = 0; i <= 540; ++i) {
            t.largeur[i] = static_cast<float>(std::cos(i * pi / 1080.0L) * facteur);
            t.surface[i] = static_cast<float>(static_cast<long double>(t.largeur[i]) * facteur);
        }
        return t;
    }();
    return tables;
}

} // namespace plako
