// USGS ComCat CSV exports, of every type of event and of earthquakes only.
#include "catalogues.h"

#include "importsSeismes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fuzzBytes(data, size);
    for (bool all : {false, true}) {
        std::vector<plako::TSeisme> seismes;
        if (plako::ImporterSeismesComCatCSV(text, {all}, seismes).ok)
            checkEarthquakes(seismes);
    }
    return 0;
}
