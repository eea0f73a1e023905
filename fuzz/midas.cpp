// NGL MIDAS velocities with the station list that places them: the input is the velocity file, a
// NUL byte, then the station list.
#include "catalogues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto [velocities, positions] = fuzzSplit(data, size);
    std::vector<plako::StationMidas> midas;
    if (plako::LireMidas(velocities, positions, midas).ok) {
        FUZZ_CHECK(!midas.empty());
        for (const plako::StationMidas &m : midas)
            FUZZ_CHECK(std::isfinite(m.debut) && std::isfinite(m.fin) && std::isfinite(m.duree));
    }
    std::vector<plako::TStationGPS> stations;
    if (plako::ImporterGPSMidas(velocities, positions, stations).ok)
        checkStations(stations, true);
    return 0;
}
