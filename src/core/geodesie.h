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

// Plane of the great circle through two points (degrees): K z + M y + N x = 0 for the unit vector
// (x, y, z) of every point of the circle, with K = 1, that is tan(latitude) = -N cos(longitude)
// - M sin(longitude), except for a circle through the poles (a meridian and its opposite), where
// K = 0, `meridien` is set and (N, M) is the unit normal: such a circle is drawn as a vertical
// line. Two points that fix no circle (the same point, or antipodes) give the meridian of the
// first point. The normal is the cross product of the two unit vectors, so no case divides
// 0 by 0; the sines and cosines are exact at multiples of 90 degrees, so points on the meridians
// 0, ±90 and 180 and at the poles give exact meridians.
struct PlanCercle {
    double M = 0.0;
    double N = 0.0;
    bool meridien = false;
};
PlanCercle PlanGrandCercle(double lat1, double long1, double lat2, double long2);
// Latitude in degrees of the circle at a longitude in degrees, always finite and within ±90; for a
// meridian ±90, as the circle meets the other longitudes only at the poles.
double LatitudeSurCercle(const PlanCercle &plan, double longitude);

// East-west width (km) and area (km²) of a grid cell at latitude i / 6 degrees, i = 0..540.
struct TablesMailles {
    std::array<float, 541> largeur{};   // LargeurMaille
    std::array<float, 541> surface{};   // SurfaceMaille
};
const TablesMailles &Mailles();

} // namespace plako
