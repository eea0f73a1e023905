#include "resample.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace plakodata {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;

struct Tap {
    int index;
    double weight;
};

// Source rows overlapping the latitude band [lo, hi] and their area weights.
std::vector<Tap> latitudeTaps(const LatLonGrid &src, double lo, double hi)
{
    std::vector<Tap> taps;
    lo = std::max(lo, -90.0);
    hi = std::min(hi, 90.0);
    const double s = src.latStep;
    const int first = std::max(0, int(std::floor((src.northLat - hi) / s)) - 1);
    const int last = std::min(src.rows - 1, int(std::ceil((src.northLat - lo) / s)) + 1);
    for (int k = first; k <= last; ++k) {
        const double centre = src.latOfRow(k);
        const double a = std::max(lo, std::max(-90.0, centre - s / 2));
        const double b = std::min(hi, std::min(90.0, centre + s / 2));
        if (b - a > 1e-9 * s)
            taps.push_back({k, std::sin(b * kRad) - std::sin(a * kRad)});
    }
    return taps;
}

// Source columns overlapping the longitude band [lo, hi]; the weight is the overlap in steps.
std::vector<Tap> longitudeTaps(const LatLonGrid &src, double lo, double hi)
{
    std::vector<Tap> taps;
    const double s = src.lonStep;
    int first = int(std::floor((lo - src.westLon) / s)) - 1;
    int last = int(std::ceil((hi - src.westLon) / s)) + 1;
    if (!src.wraps) {
        first = std::max(first, 0);
        last = std::min(last, src.cols - 1);
    }
    for (int k = first; k <= last; ++k) {
        const double centre = src.westLon + k * s;
        const double a = std::max(lo, centre - s / 2);
        const double b = std::min(hi, centre + s / 2);
        if (b - a > 1e-9 * s) {
            const int col = ((k % src.cols) + src.cols) % src.cols;
            taps.push_back({col, (b - a) / s});
        }
    }
    return taps;
}

// Catmull-Rom weights for fraction t of the way from node 1 to node 2 of four.
void cubicWeights(double t, double w[4])
{
    const double t2 = t * t, t3 = t2 * t;
    w[0] = 0.5 * (-t3 + 2 * t2 - t);
    w[1] = 0.5 * (3 * t3 - 5 * t2 + 2);
    w[2] = 0.5 * (-3 * t3 + 4 * t2 + t);
    w[3] = 0.5 * (t3 - t2);
}

} // namespace

std::vector<float> areaMean(const LatLonGrid &src, const CellGrid &cells)
{
    std::vector<float> out(size_t(cells.rows) * size_t(cells.cols));
    std::vector<std::vector<Tap>> colTaps(size_t(cells.cols));
    for (int c = 0; c < cells.cols; ++c) {
        const double centre = cells.westLon + c * cells.step;
        colTaps[size_t(c)] = longitudeTaps(src, centre - cells.step / 2, centre + cells.step / 2);
    }
    for (int r = 0; r < cells.rows; ++r) {
        const double centre = cells.northLat - r * cells.step;
        const std::vector<Tap> rowTaps = latitudeTaps(src, centre - cells.step / 2, centre + cells.step / 2);
        for (int c = 0; c < cells.cols; ++c) {
            double sum = 0, weight = 0;
            for (const Tap &rt : rowTaps)
                for (const Tap &ct : colTaps[size_t(c)]) {
                    const float v = src.at(rt.index, ct.index);
                    if (std::isnan(v))
                        continue;
                    const double w = rt.weight * ct.weight;
                    sum += w * double(v);
                    weight += w;
                }
            out[size_t(r) * size_t(cells.cols) + size_t(c)] =
                weight > 0 ? float(sum / weight) : std::numeric_limits<float>::quiet_NaN();
        }
    }
    return out;
}

std::vector<std::int16_t> roundToInt16(const std::vector<float> &values, std::int16_t missing)
{
    std::vector<std::int16_t> out(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const float v = values[i];
        if (std::isnan(v)) {
            out[i] = missing;
            continue;
        }
        const double r = std::nearbyint(double(v));
        out[i] = std::int16_t(std::clamp(r, -32768.0, 32767.0));
    }
    return out;
}

std::vector<float> cubicToPicture(const LatLonGrid &src, int width, int height, int threads)
{
    struct Taps4 {
        int index[4];
        float weight[4];
    };
    std::vector<Taps4> cols(static_cast<size_t>(width)), rows(static_cast<size_t>(height));
    for (int i = 0; i < width; ++i) {
        const double lon = -180.0 + (i + 0.5) * 360.0 / width;
        const double x = (lon - src.westLon) / src.lonStep;
        const double fx = std::floor(x);
        double w[4];
        cubicWeights(x - fx, w);
        for (int k = 0; k < 4; ++k) {
            int col = int(fx) - 1 + k;
            col = src.wraps ? ((col % src.cols) + src.cols) % src.cols : std::clamp(col, 0, src.cols - 1);
            cols[size_t(i)].index[k] = col;
            cols[size_t(i)].weight[k] = float(w[k]);
        }
    }
    for (int j = 0; j < height; ++j) {
        const double lat = 90.0 - (j + 0.5) * 180.0 / height;
        const double y = (src.northLat - lat) / src.latStep;
        const double fy = std::floor(y);
        double w[4];
        cubicWeights(y - fy, w);
        for (int k = 0; k < 4; ++k) {
            rows[size_t(j)].index[k] = std::clamp(int(fy) - 1 + k, 0, src.rows - 1);
            rows[size_t(j)].weight[k] = float(w[k]);
        }
    }
    std::vector<float> out(size_t(width) * size_t(height));
    forRows(height, threads, [&](int j0, int j1) {
        std::vector<float> line(size_t(src.cols));
        for (int j = j0; j < j1; ++j) {
            const Taps4 &rt = rows[size_t(j)];
            // Interpolate the four source rows first, then along the picture row.
            for (int c = 0; c < src.cols; ++c) {
                float v = 0;
                for (int k = 0; k < 4; ++k)
                    v += rt.weight[k] * src.at(rt.index[k], c);
                line[size_t(c)] = v;
            }
            float *dst = out.data() + size_t(j) * size_t(width);
            for (int i = 0; i < width; ++i) {
                const Taps4 &ct = cols[size_t(i)];
                dst[i] = ct.weight[0] * line[size_t(ct.index[0])] + ct.weight[1] * line[size_t(ct.index[1])]
                       + ct.weight[2] * line[size_t(ct.index[2])] + ct.weight[3] * line[size_t(ct.index[3])];
            }
        }
    });
    return out;
}

} // namespace plakodata
