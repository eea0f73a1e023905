// Population grids: a grid is accepted only whole, and its layer's PopulationTotale is the sum of
// its counts. The first byte of the input chooses the layout (bit 0: ".BIL" from row 0, otherwise
// ".tdp" from row 5) and the file: bit 1 clear, the rest of the input; set, a file of the grid's
// size give or take the second byte (signed), the rest of the input repeated over it.
#include "check.h"

#include "population.h"
#include "reglagesCarte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int firstRow = data[0] & 1 ? 0 : 5;
    const qsizetype expected = qsizetype(plako::GrillePopulation::DerniereLigne - firstRow + 1) * plako::GrillePopulation::Colonnes * 4;
    QByteArray bytes;
    if ((data[0] & 2) == 0) {
        bytes = fuzzBytes(data + 1, size - 1);
    } else {
        bytes = fuzzRepeated(fuzzBytes(data + 2, size - 2), expected + qint8(data[1]));
    }
    FuzzDevice in(bytes);
    QString anomaly;
    const std::optional<plako::GrillePopulation> grid = plako::LireGrillePopulation(in, firstRow, &anomaly);
    FUZZ_CHECK(grid.has_value() == (bytes.size() == expected));
    FUZZ_CHECK(grid.has_value() == anomaly.isEmpty());
    if (!grid)
        return 0;
    double sum = 0;
    for (std::uint32_t n : grid->comptes)
        sum += n;
    plako::Bitmap32 layer(288, 144);
    FUZZ_CHECK(plako::DessinerPopulation(layer, *grid, plako::ReglagesCarte{}, 1) == sum);
    return 0;
}
