// Volcano text files, chosen by content (the fixed-column export, the GVP list).
#include "catalogues.h"

#include "importsVolcans.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDevice in(fuzzBytes(data, size));
    std::vector<plako::TVolcan> volcans;
    if (plako::ImporterVolcans(in, {}, volcans).ok)
        checkVolcanoes(volcans);
    return 0;
}
