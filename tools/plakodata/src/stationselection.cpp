#include "stationselection.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace plakodata {

std::vector<plako::TStationGPS> selectStations(const std::vector<plako::StationMidas> &stations,
                                               const StationSelection &rules)
{
    std::map<std::pair<int, int>, const plako::StationMidas *> cells;
    for (const plako::StationMidas &m : stations) {
        const plako::TStationGPS &s = m.station;
        if (m.duree < rules.minimumYears || std::hypot(s.VitLatitude, s.VitLongitude) > rules.maximumHorizontal)
            continue;
        const std::pair<int, int> cell{int(std::floor((s.Latitude + 90) / rules.cellDegrees)),
                                       int(std::floor((s.Longitude + 180) / rules.cellDegrees))};
        const plako::StationMidas *&kept = cells[cell];
        const bool preferred = rules.preferred.contains(s.Code);
        const bool keptPreferred = kept && rules.preferred.contains(kept->station.Code);
        if (!kept || (preferred && !keptPreferred)
            || (preferred == keptPreferred
                && (m.duree > kept->duree || (m.duree == kept->duree && s.Code < kept->station.Code))))
            kept = &m;
    }
    std::vector<plako::TStationGPS> selected;
    for (const auto &[cell, m] : cells)
        selected.push_back(m->station);
    std::sort(selected.begin(), selected.end(),
              [](const plako::TStationGPS &a, const plako::TStationGPS &b) { return a.Code < b.Code; });
    for (std::size_t i = 0; i < selected.size(); ++i) {
        selected[i].Numero = std::int16_t(i);
        selected[i].Affiche = 1;
    }
    return selected;
}

} // namespace plakodata
