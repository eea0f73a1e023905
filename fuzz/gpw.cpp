// GPWv4 population counts (Esri ASCII grid): an accepted grid has a sane header and values; the
// quarter-degree counts keep every inhabitant of the grid, those of cells without land too, and
// the program reads the population file they make back to the same total.
#include "check.h"

#include "population.h"
// The program's reader of the population file, whose header has the same name as the builder's.
#include "../src/overlays/population.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    plakodata::AsciiGrid grid;
    QString error;
    if (!plakodata::parseAsciiGrid(fuzzBytes(data, size), grid, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(grid.cols > 0 && grid.rows > 0 && grid.values.size() == std::size_t(grid.cols) * std::size_t(grid.rows));
    FUZZ_CHECK(std::isfinite(grid.westLon) && std::isfinite(grid.southLat) && grid.cellSize > 0);
    std::uint64_t people = 0;
    for (double v : grid.values) {
        FUZZ_CHECK(v >= 0 && v <= plakodata::kMaxCellPopulation);
        people += std::uint64_t(std::nearbyint(v));
    }
    // Land everywhere but in the last ten degrees east of each row, where the people of a cell
    // without land go to the nearest land.
    std::vector<float> land(std::size_t(plakodata::kQuarterRows) * plakodata::kQuarterColumns, 1.0f);
    for (int r = 0; r < plakodata::kQuarterRows; ++r)
        std::fill_n(land.begin() + std::ptrdiff_t(r) * plakodata::kQuarterColumns + plakodata::kQuarterColumns - 40, 40, 0.0f);
    plakodata::QuarterDegreeCounts counts;
    if (!plakodata::quarterDegreeCounts(grid, land, counts, error))
        return 0;
    FUZZ_CHECK(counts.total + counts.outside == people);
    const QByteArray file = plakodata::populationFile(counts);
    FuzzDevice in(file);
    const auto read = plako::LireGrillePopulation(in, 5);
    FUZZ_CHECK(read.has_value());
    std::uint64_t total = 0;
    for (std::uint32_t n : read->comptes)
        total += n;
    FUZZ_CHECK(total == counts.total);
    return 0;
}
