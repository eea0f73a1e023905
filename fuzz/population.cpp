// Population grids (".tdp" from row 5, ".BIL" from row 0, chosen by the first byte of the input):
// a grid is accepted only whole, and its layer's PopulationTotale is the sum of its counts.
#include "check.h"

#include "population.h"
#include "reglagesCarte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int firstRow = data[0] & 1 ? 0 : 5;
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);
    FuzzDevice in(bytes);
    QString anomaly;
    const std::optional<plako::GrillePopulation> grid = plako::LireGrillePopulation(in, firstRow, &anomaly);
    const qsizetype expected = qsizetype(plako::GrillePopulation::DerniereLigne - firstRow + 1) * plako::GrillePopulation::Colonnes * 4;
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
