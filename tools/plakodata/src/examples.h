// "exemples.txt" of the data set, the stations of the GPS exercises: measured stations that each
// move with one plate, no two on the same plate, any two moving clearly differently, so that
// every pair the relative exercise draws has a plain relative motion.
#pragma once

#include "platemotion.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace plakodata {

struct ExampleRules {
    // A station moves with a plate when the plate's rotation predicts its horizontal velocity
    // within this many mm/an...
    double maximumMisfit = 1.5;
    // ...the rotation of every other plate misses it by at least this many...
    double minimumOtherMisfit = 5.0;
    // ...and it lies within this many km of a station of the plate's stable interior, so that a
    // plate far away whose rotation happens to fit is not taken for its own.
    double maximumDistance = 2000.0;
    // Any two examples differ in velocity by at least this many mm/an.
    double minimumDifference = 10.0;
};

struct Example {
    plako::TStationGPS station;
    QString plate;
    double misfit = 0;   // mm/an
};

struct Position {
    double latitude = 0, longitude = 0;
};

// Positions of the stations of modelStations() found in `stations`, by plate.
std::map<QString, std::vector<Position>> interiorStations(const std::vector<plako::TStationGPS> &stations);

// The stations that move with one plate (rules above; `interiors` gives the positions of each
// plate's interior stations), taken in order of increasing misfit (then of code), each kept when
// its plate has no example yet and its velocity differs clearly from those of every example kept
// before.
std::vector<Example> chooseExamples(const std::vector<plako::TStationGPS> &stations,
                                    const std::map<QString, Vec3> &poles,
                                    const std::map<QString, std::vector<Position>> &interiors,
                                    const ExampleRules &rules);

// The lines of "exemples.txt": code, two spaces, then latitude, longitude, height (m), north and
// east velocities (mm/an), each followed by a tab, then the plate's name; CR LF line ends.
QByteArray examplesText(const std::vector<Example> &examples);

} // namespace plakodata
