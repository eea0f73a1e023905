// The modelled GPS velocity table that the builder writes on request (--modelled-gps) instead of
// the measured one: horizontal velocities that a plate
// motion model (rotation poles, as in the proj-data file "ITRF2014") predicts at real IGS station
// positions (SOLUTION/ESTIMATE of a SINEX file), for stations chosen well inside a plate.
#pragma once

#include "enregistrements.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace plakodata {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// Rotation rate of each plate, radians per year, in the "position vector" sense (v = w x r), keyed
// by the plate's name in the file ("EURA", "NOAM", ...). Reads every "<NAME> +proj=helmert" line
// that holds rotation rates only (+drx, +dry, +drz in arc seconds per year); a
// "coordinate_frame" convention turns the signs. Lines of full transformations are not plates.
bool parsePlatePoles(const QByteArray &text, std::map<QString, Vec3> &poles, QString &error);

struct SinexSite {
    Vec3 xyz;     // m
    Vec3 sigma;   // standard deviations of X, Y, Z, m
};

// No station coordinate or standard deviation goes beyond this, m (ten times the Earth's radius).
constexpr double kMaxSinexMetres = 6.4e7;

// Station positions of the SOLUTION/ESTIMATE block (STAX, STAY, STAZ in m), keyed by the 4-character
// code. A station listed with several solutions keeps the last one. A coordinate beyond
// kMaxSinexMetres, or a standard deviation that is negative or beyond it, fails with its line.
bool parseSinexPositions(const QByteArray &text, std::map<QString, SinexSite> &sites, QString &error);

struct Geodetic {
    double latitude = 0, longitude = 0;   // degrees, longitude in -180..180
    double height = 0;                    // m above the GRS80 ellipsoid
};
Geodetic toGeodetic(const Vec3 &xyz);
Vec3 toCartesian(const Geodetic &position);

struct NorthEastUp {
    double north = 0, east = 0, up = 0;
};
// Velocity w x r of a point on a rotating plate, in the local north, east and up directions at
// the point's geodetic latitude and longitude; same length unit per year as `xyz`.
NorthEastUp plateVelocity(const Vec3 &omega, const Vec3 &xyz);
// Standard deviations of X, Y, Z (uncorrelated) carried into north, east and up.
NorthEastUp localSigma(const Vec3 &sigma, const Geodetic &position);

// One station of the modelled table and the plate whose pole moves it.
struct ModelStation {
    const char *code;
    const char *plate;
};
const std::vector<ModelStation> &modelStations();

// Uncertainties written with every modelled velocity, mm/an: not measured, a round figure above
// the few tenths of mm/an at which the ITRF plate motion models fit their core stations.
constexpr double kModelHorizontalSigma = 0.5;
// The model is horizontal: the vertical velocity is 0 and its uncertainty this figure.
constexpr double kModelVerticalSigma = 1.0;

// The stations of modelStations() as records: geodetic position (height in m, position
// uncertainties in mm), modelled north and east velocities in mm/an, vertical 0. Fails when a
// station or a plate is missing from the inputs.
bool modelledStations(const std::map<QString, SinexSite> &sites, const std::map<QString, Vec3> &poles,
                      std::vector<plako::TStationGPS> &stations, QString &error);

// The text table of the stations, preceded by lines saying where the values come from; the
// program's GPS importer reads it.
QByteArray modelledTableText(const std::vector<plako::TStationGPS> &stations, const QString &sinexName);

} // namespace plakodata
