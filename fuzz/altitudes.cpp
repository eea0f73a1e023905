// The elevation grid: accepted only whole (any bytes after it said), its extremes those of its
// cells and of 0; a damaged grid leaves the cells as they were.
#include "check.h"

#include "altitudes.h"

#include <algorithm>

namespace {

plako::GrilleAltitudes grid;   // made once, before the first input

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    constexpr qsizetype cells = qsizetype(plako::GrilleAltitudes::Lignes) * plako::GrilleAltitudes::Colonnes;
    if (size < 2)
        return 0;
    // An even first byte: the rest is the file. An odd one: a file of the grid's size give or take
    // the second byte (signed), the rest of the input repeated over it.
    QByteArray bytes;
    if (data[0] % 2 == 0) {
        bytes = fuzzBytes(data + 1, size - 1);
    } else {
        bytes = fuzzRepeated(fuzzBytes(data + 2, size - 2), 2 * cells + qint8(data[1]));
    }
    FuzzDevice in(bytes);
    const auto before = grid.Altitude(0, 0);
    QString anomaly;
    const auto extremes = grid.Lire(in, &anomaly);
    FUZZ_CHECK(extremes.has_value() == (bytes.size() >= 2 * cells));
    FUZZ_CHECK(anomaly.isEmpty() == (bytes.size() == 2 * cells));
    if (!extremes) {
        FUZZ_CHECK(grid.Altitude(0, 0) == before);
        return 0;
    }
    int low = 0, high = 0;
    for (int row = -plako::GrilleAltitudes::DemiLignes; row <= plako::GrilleAltitudes::DemiLignes; ++row)
        for (std::int16_t h : grid.Ligne(row)) {
            low = std::min<int>(low, h);
            high = std::max<int>(high, h);
        }
    FUZZ_CHECK(extremes->mini == low && extremes->maxi == high);
    return 0;
}
