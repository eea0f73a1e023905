#include "bornesStations.h"

namespace plako {

bool DansBornes(const TStationGPS &s, const BornesStations &b)
{
    if (s.IncVitLatitude == 0.0)
        return false;
    if (!(b.Latmin <= s.Latitude && s.Latitude <= b.Latmax))
        return false;
    if (b.Longmax >= b.Longmin)
        return b.Longmin <= s.Longitude && s.Longitude <= b.Longmax;
    return (b.Longmin <= s.Longitude && s.Longitude <= 180.0)
           || (-180.0 <= s.Longitude && s.Longitude <= b.Longmax);
}

} // namespace plako
