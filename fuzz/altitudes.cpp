// The elevation grid: accepted only whole (any bytes after it said), its extremes those of its
// cells and of 0; a damaged grid leaves the cells as they were. The first byte of the input
// chooses the file: even, the rest of the input; odd, a file of the grid's size give or take the
// second byte (signed), the rest of the input repeated over it.
#include "check.h"

#include "altitudes.h"

#include <QtEndian>

#include <algorithm>

namespace {

plako::GrilleAltitudes grid;   // made once, before the first input

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    constexpr qsizetype cells = qsizetype(plako::GrilleAltitudes::Lignes) * plako::GrilleAltitudes::Colonnes;
    if (size < 2)
        return 0;
    const bool repeated = data[0] % 2 == 1;
    const QByteArray pattern = fuzzBytes(data + 2, size - 2);
    const QByteArray bytes = repeated ? fuzzRepeated(pattern, 2 * cells + qint8(data[1])) : fuzzBytes(data + 1, size - 1);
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
    // A repeated pattern of L bytes gives the same cells every L cells: the extremes are those of
    // the first L cells (with 0).
    const qsizetype period = repeated ? std::min(cells, std::max<qsizetype>(pattern.size(), 1)) : cells;
    int low = 0, high = 0;
    for (qsizetype k = 0; k < period; ++k) {
        const auto h = qFromLittleEndian<qint16>(bytes.constData() + 2 * k);
        low = std::min<int>(low, h);
        high = std::max<int>(high, h);
    }
    FUZZ_CHECK(extremes->mini == low && extremes->maxi == high);
    FUZZ_CHECK(grid.Altitude(plako::GrilleAltitudes::DemiLignes, -plako::GrilleAltitudes::DemiColonnes)
               == qFromLittleEndian<qint16>(bytes.constData()));
    return 0;
}
