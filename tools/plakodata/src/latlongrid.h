// A regular latitude-longitude grid of nodes, as read from a gridded data file.
#pragma once

#include <cstddef>
#include <vector>

namespace plakodata {

struct LatLonGrid {
    int rows = 0;
    int cols = 0;
    double northLat = 0;   // latitude of row 0, degrees; rows go south
    double westLon = 0;    // longitude of column 0, degrees; columns go east
    double latStep = 0;    // degrees between two rows (positive)
    double lonStep = 0;    // degrees between two columns (positive)
    bool wraps = false;    // the columns cover the whole circle: column cols is column 0 again
    std::vector<float> values;  // row-major, rows * cols; NaN where the source has no value

    float at(int row, int col) const { return values[std::size_t(row) * std::size_t(cols) + std::size_t(col)]; }
    float &at(int row, int col) { return values[std::size_t(row) * std::size_t(cols) + std::size_t(col)]; }
    double latOfRow(int row) const { return northLat - row * latStep; }
    double lonOfCol(int col) const { return westLon + col * lonStep; }
};

// Cells of an output grid: cell (r, c) is centred on (northLat - r * step, westLon + c * step)
// and spans half a step on each side.
struct CellGrid {
    int rows = 0;
    int cols = 0;
    double northLat = 0;
    double westLon = 0;
    double step = 0;
};

} // namespace plakodata
