// GPS text tables, chosen by content as "Charger un fichier GPS" does (the JPL table of "POS " and
// "VEL " lines, a MIDAS file without its station list, an EarthScope ".vel" file).
#include "catalogues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDevice in(fuzzBytes(data, size));
    std::vector<plako::TStationGPS> stations;
    const plako::ResultatFichier r = plako::ImporterGPS(in, {}, stations, [] { return std::optional<QByteArray>(); });
    if (r.ok)
        checkStations(stations, false);
    return 0;
}
