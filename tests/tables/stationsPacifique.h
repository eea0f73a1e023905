#pragma once
// Nine permanent GNSS stations, most of them around the 180° meridian: positions from the Nevada
// Geodetic Laboratory's station list (longitudes brought from 0..360 to -180..180), velocities and
// their uncertainties from its MIDAS velocity field (IGS08), in mm/an. The lists give no position
// uncertainties, so these stay 0.
#include "enregistrements.h"

#include <vector>

namespace plako::essais {

inline TStationGPS Station(const char *code, double lat, double lon, double alt, double ve,
                           double vn, double vu, double se, double sn, double su)
{
    TStationGPS s;
    s.Code = QString::fromLatin1(code);
    s.Latitude = lat;
    s.Longitude = lon;
    s.Altitude = alt;
    s.VitLatitude = vn;
    s.VitLongitude = ve;
    s.VitAltitude = vu;
    s.IncVitLatitude = sn;
    s.IncVitLongitude = se;
    s.IncVitAltitude = su;
    return s;
}

// In this order: LHAS, NRMD, LAUT, FTNA, SAMO, ASPA, CKIS, AUCK, CHAT. Numero is the position and
// Affiche 1, as after loading a file.
inline std::vector<TStationGPS> StationsPacifique()
{
    std::vector<TStationGPS> v = {
        Station("LHAS", 29.6573, 91.1040, 3624.658, 45.867, 15.992, 1.186, 0.321, 0.356, 0.967),
        Station("NRMD", -22.2283, 166.4849, 160.374, 22.124, 45.552, 1.371, 0.545, 0.522, 1.439),
        Station("LAUT", -17.6088, 177.4466, 89.690, 14.598, 32.344, -0.596, 0.386, 0.268, 0.994),
        Station("FTNA", -14.3078, -178.1209, 84.880, -60.440, 33.362, -0.924, 0.538, 0.495, 1.559),
        Station("SAMO", -13.8492, -171.7384, 76.887, -61.604, 34.983, -4.893, 0.478, 0.376, 1.440),
        Station("ASPA", -14.3261, -170.7224, 53.692, -61.637, 34.984, -5.754, 0.427, 0.439, 1.369),
        Station("CKIS", -21.2010, -159.8006, 18.421, -62.579, 34.904, -0.266, 0.321, 0.280, 1.020),
        Station("AUCK", -36.6028, 174.8344, 132.723, 4.553, 39.390, -1.084, 0.219, 0.195, 0.568),
        Station("CHAT", -43.9558, -176.5658, 58.003, -40.644, 33.187, -0.903, 0.213, 0.184, 0.638),
    };
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i].Numero = static_cast<std::int16_t>(i);
        v[i].Affiche = 1;
    }
    return v;
}

} // namespace plako::essais
