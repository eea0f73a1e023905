// The population grid of the data set (the program's ".tdp" layout: 32-bit unsigned counts of
// quarter-degree cells, 1440 a row from 180° W, rows from 83.75° N down to 56° S) from the
// 1-degree counts of an Esri ASCII grid (GPWv4).
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace plakodata {

struct AsciiGrid {
    int cols = 0, rows = 0;
    double westLon = 0, southLat = 0, cellSize = 0;
    std::vector<double> values;   // row-major from the north row; negative values (no data) as 0
};

// No cell of the Earth holds this many people (the world holds eight billion).
inline constexpr double kMaxCellPopulation = 1e9;

// Reads the six header lines (ncols, nrows, xllcorner, yllcorner, cellsize, NODATA_value) and
// the rows; false with a reason for another layout, a short file, a header that does not describe
// a grid on the globe (ncols and nrows whole numbers from 1 to 43200, corners and cell size in
// degrees on the globe) or a count that is not a number from 0 to kMaxCellPopulation (the no-data
// value and negative counts aside).
bool parseAsciiGrid(const QByteArray &text, AsciiGrid &grid, QString &error);

struct QuarterDegreeCounts {
    std::vector<std::uint32_t> cells;   // 559 rows of 1440, the first row of the file 83.75-83.5° N
    std::uint64_t total = 0;            // sum of the cells
    std::uint64_t outside = 0;          // inhabitants of source cells wholly outside the rows
};

// Each 1° count, rounded to a whole number of inhabitants (half to even), is shared between the
// quarter-degree cells it covers that lie in the file's rows, in equal parts, the remainder one
// inhabitant at a time to its first cells (north-west first): the total of each source cell is
// kept. Needs a grid of whole-degree cells aligned on whole degrees.
bool quarterDegreeCounts(const AsciiGrid &grid, QuarterDegreeCounts &counts, QString &error);

// The ".tdp" bytes of the counts.
QByteArray populationFile(const QuarterDegreeCounts &counts);

} // namespace plakodata
