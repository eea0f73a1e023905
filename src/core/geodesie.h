#pragma once
// Sphere geodesy of the map: great-circle distance, the plane of the great circle through two
// points, and the size of a grid cell by latitude.
#include <array>
#include <cstdint>

namespace plako {

constexpr double RayonTerreKm = 6371.0;
constexpr double FacteurMaille = 500.0 / 27.0;   // 18.518518518518519 km

// Great-circle distance in whole kilometres (halves to even), independent of the point order.
std::int64_t DistanceKm(double lat1, double long1, double lat2, double long2);

// Coefficients of the great circle through two points (degrees): every point of the circle has
// tan(latitude) = -N cos(longitude) - M sin(longitude), i.e. z + M y + N x = 0 for its unit vector.
// The sines and cosines are exact at multiples of 90°, so a first point on the meridian 90° E or
// 90° W takes the branch meant for it (x1 = 0) instead of dividing by a rounding residue.
// A circle through a pole (both points on one meridian plane) has no such form.
struct PlanCercle {
    double M = 0.0;
    double N = 0.0;
};
PlanCercle PlanGrandCercle(double lat1, double long1, double lat2, double long2);
// Latitude in degrees of the circle at a longitude in degrees.
double LatitudeSurCercle(const PlanCercle &plan, double longitude);

// East-west width (km) and area (km²) of a grid cell at latitude i / 6 degrees, i = 0..540.
struct TablesMailles {
    std::array<float, 541> largeur{};   // LargeurMaille
    std::array<float, 541> surface{};   // SurfaceMaille
};
const TablesMailles &Mailles();

} // namespace plako
