#pragma once
// A box of latitudes and longitudes that selects GPS stations: the station table's bounds and
// the zone delimited on the map.
#include "enregistrements.h"

namespace plako {

// The four bounds, in degrees. Longmax below Longmin is a box across the 180° meridian: from
// Longmin eastwards to 180° and from -180° to Longmax.
struct BornesStations {
    double Latmin = -90.0;
    double Latmax = 90.0;
    double Longmin = -180.0;
    double Longmax = 180.0;
};

// True when the station has a usable velocity (IncVitLatitude not 0) and lies in the box,
// bounds included.
bool DansBornes(const TStationGPS &station, const BornesStations &bornes);

} // namespace plako
