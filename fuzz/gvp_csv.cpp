// The GVP list of Holocene volcanoes (CSV).
#include "catalogues.h"

#include "importsVolcans.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<plako::TVolcan> volcans;
    if (plako::ImporterVolcansGVP(fuzzBytes(data, size), volcans).ok) {
        for (const plako::TVolcan &v : volcans)
            FUZZ_CHECK(v.Nom.size() <= 24);
        checkVolcanoes(volcans);
    }
    return 0;
}
