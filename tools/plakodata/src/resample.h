// Resampling a node grid: area means onto coarser cells, smooth interpolation onto pictures.
#pragma once

#include "latlongrid.h"

#include <cstdint>
#include <vector>

namespace plakodata {

// The area mean of the source nodes over each output cell. A source node stands for the
// rectangle of one step around it; it counts by the area of that rectangle lying inside the cell
// (on the sphere: longitude overlap times the difference of the sines of the latitude bounds),
// so nodes on a cell edge count by the part of their own area inside the cell and polar rows by
// their true small area. Rectangles are clipped to the poles. Missing (NaN) nodes are left out;
// a cell with no valid node is NaN. Row-major, `cells.rows * cells.cols` values.
std::vector<float> areaMean(const LatLonGrid &src, const CellGrid &cells);

// Rounds to whole units, halves to even, clamped to the 16-bit range. NaN gives `missing`.
std::vector<std::int16_t> roundToInt16(const std::vector<float> &values, std::int16_t missing = 0);

// Catmull-Rom (bicubic) interpolation of the source at the centres of a plate carree picture of
// width x height pixels from 180 W to 180 E and 90 N to 90 S: pixel (i, j) is centred at
// longitude -180 + (i + 0.5) * 360 / width, latitude 90 - (j + 0.5) * 180 / height.
// Wrapping sources wrap in longitude; rows are clamped at the poles. The source must have no NaN.
// Rows are computed by `threads` workers (the result does not depend on their number).
std::vector<float> cubicToPicture(const LatLonGrid &src, int width, int height, int threads = 1);

// Splits rows [0, rows) among up to `threads` workers calling fn(firstRow, endRow).
template <class Fn> void forRows(int rows, int threads, Fn fn);

} // namespace plakodata

#include <thread>

namespace plakodata {
template <class Fn> void forRows(int rows, int threads, Fn fn)
{
    if (threads < 2 || rows < 64) {
        fn(0, rows);
        return;
    }
    std::vector<std::thread> pool;
    const int chunk = (rows + threads - 1) / threads;
    for (int t = 1; t < threads; ++t) {
        const int a = t * chunk, b = std::min(rows, a + chunk);
        if (a < b)
            pool.emplace_back(fn, a, b);
    }
    fn(0, std::min(rows, chunk));
    for (auto &th : pool)
        th.join();
}
} // namespace plakodata
