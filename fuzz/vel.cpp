// EarthScope (GAGE) ".vel" velocity files.
#include "catalogues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<plako::TStationGPS> stations;
    if (plako::ImporterGPSVel(fuzzBytes(data, size), stations).ok)
        checkStations(stations, true);
    return 0;
}
