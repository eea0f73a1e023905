#include "geodesie.h"

#include "arrondi.h"

#include <cmath>
#include <numbers>

namespace plako {

namespace {

constexpr double RadiansParDegre = std::numbers::pi / 180.0;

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
    // Unit vectors of the two points: (F, I, h) and (J, L, v).
    const double F = CosDeg(lat1) * CosDeg(long1);
    const double I = CosDeg(lat1) * SinDeg(long1);
    const double h = SinDeg(lat1);
    const double J = CosDeg(lat2) * CosDeg(long2);
    const double L = CosDeg(lat2) * SinDeg(long2);
    const double v = SinDeg(lat2);

    PlanCercle plan;
    if (F != 0.0) {
        plan.M = (h * J - F * v) / (F * L - I * J);
        plan.N = -(h + I * plan.M) / F;
    } else {
        plan.M = -h / I;
        plan.N = -(plan.M * L + v) / J;
    }
    return plan;
}

double LatitudeSurCercle(const PlanCercle &plan, double longitude)
{
    const double l = longitude * RadiansParDegre;
    return std::atan(-plan.N * std::cos(l) - plan.M * std::sin(l)) / RadiansParDegre;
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
