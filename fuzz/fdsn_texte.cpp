// The text form of the FDSN event services, read line by line, with the events' ids.
#include "catalogues.h"

#include "importsSeismes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = fuzzBytes(data, size);
    for (bool all : {false, true}) {
        FuzzDevice in(text);
        std::vector<plako::TSeisme> seismes;
        std::vector<quint64> keys;
        if (plako::ImporterSeismesFDSN(in, {all}, seismes, &keys).ok) {
            FUZZ_CHECK(keys.size() == seismes.size());
            checkEarthquakes(seismes);
        }
    }
    return 0;
}
