// Earthquake text files, chosen by content as "Charger un fichier Séismes" does (the fixed-column
// export, and ComCat CSV or GeoJSON).
#include "catalogues.h"

#include "importsSeismes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDevice in(fuzzBytes(data, size));
    std::vector<plako::TSeisme> seismes;
    if (plako::ImporterSeismes(in, {}, seismes).ok)
        checkEarthquakes(seismes);
    return 0;
}
