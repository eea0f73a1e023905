// The default GPS table of the data set: a readable selection of the MIDAS stations spread over
// the world.
#pragma once

#include "importsGPS.h"

#include <QStringList>

#include <vector>

namespace plakodata {

struct StationSelection {
    // The world is cut in cells of this many degrees of latitude and longitude, from 90° S and
    // 180° W; each cell keeps at most one station.
    double cellDegrees = 3.0;
    // Shorter series give velocities too uncertain to draw.
    double minimumYears = 3.0;
    // Stations moving faster than this horizontally (mm/an) sit on ice sheets or landslides, not
    // on a plate: the fastest plates move about 250 mm/an.
    double maximumHorizontal = 300.0;
    // Stations that take their cell whenever they pass the rules (those whose time-series picture
    // the data set holds, so that the station table reaches it).
    QStringList preferred;
};

// Of each cell, the preferred station, or else the station of the longest series among those that
// pass the rules (the smaller code when two series are as long), numbered in order of their codes, Affiche = 1.
std::vector<plako::TStationGPS> selectStations(const std::vector<plako::StationMidas> &stations,
                                               const StationSelection &rules);

} // namespace plakodata
