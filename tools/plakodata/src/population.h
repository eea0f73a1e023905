// The population grid of the data set (the program's ".tdp" layout: 32-bit unsigned counts of
// quarter-degree cells, 1440 a row from 180° W, rows from 83.75° N down to 56° S) from the counts
// of an Esri ASCII grid (GPWv4 at half a degree), put on the land of each cell.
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
    std::uint64_t moved = 0;            // inhabitants of source cells with no land, see below
    int movedCells = 0;
    double movedKm = 0;                 // the longest of those moves, between cell centres
};

// Quarter-degree cells of the whole sphere: 720 rows of 1440 from 90° N and 180° W.
constexpr int kQuarterRows = 720;
constexpr int kQuarterColumns = 1440;

// Each count, rounded to a whole number of inhabitants (half to even), is shared between the
// quarter-degree cells it covers that lie in the file's rows, by the land area of each: its share
// of land (`landFraction`, the covered fraction of each quarter cell of the sphere, row-major)
// times its area on the sphere. Whole inhabitants go by largest remainder (equal remainders to the
// first cell, north-west first), so the total of each source cell is kept and a cell with no land
// gets nobody. A source cell with no land at all in those rows (an island too small for the land
// outline) puts its inhabitants on the nearest quarter cell of the rows that has land (between
// cell centres on the sphere); with no land at all in the rows the grid is refused. Needs a grid
// of cells of a whole number of quarter degrees aligned on them, over 360° of longitude.
bool quarterDegreeCounts(const AsciiGrid &grid, const std::vector<float> &landFraction, QuarterDegreeCounts &counts,
                         QString &error);

// The ".tdp" bytes of the counts.
QByteArray populationFile(const QuarterDegreeCounts &counts);

} // namespace plakodata
