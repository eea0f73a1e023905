#include "relief.h"

#include "resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plakodata {
namespace {

constexpr double kMetresPerDegree = 6371000.0 * std::numbers::pi / 180.0;

std::vector<QRgb> lookup(const std::vector<TintStop> &ramp, int size)
{
    std::vector<QRgb> table(static_cast<size_t>(size));
    for (int m = 0; m < size; ++m)
        table[size_t(m)] = tintAt(ramp, float(m));
    return table;
}

} // namespace

const std::vector<TintStop> &landTints()
{
    static const std::vector<TintStop> ramp = {
        {0, qRgb(86, 146, 86)},     {150, qRgb(120, 172, 98)},  {400, qRgb(170, 196, 118)},
        {700, qRgb(214, 212, 140)}, {1100, qRgb(222, 196, 130)}, {1600, qRgb(204, 166, 108)},
        {2200, qRgb(182, 134, 90)}, {3000, qRgb(156, 112, 82)},  {4000, qRgb(148, 124, 112)},
        {5000, qRgb(186, 180, 178)}, {6000, qRgb(236, 236, 236)}, {8000, qRgb(255, 255, 255)},
    };
    return ramp;
}

const std::vector<TintStop> &seaTints()
{
    static const std::vector<TintStop> ramp = {
        {0, qRgb(198, 230, 246)},    {120, qRgb(170, 214, 240)},  {500, qRgb(134, 190, 230)},
        {1500, qRgb(96, 156, 214)},  {3000, qRgb(62, 118, 190)},  {4500, qRgb(42, 88, 166)},
        {5500, qRgb(30, 66, 140)},   {7000, qRgb(20, 44, 108)},   {11000, qRgb(8, 18, 62)},
    };
    return ramp;
}

const std::vector<TintStop> &iceTints()
{
    static const std::vector<TintStop> ramp = {
        {0, qRgb(214, 227, 238)}, {1000, qRgb(225, 235, 244)}, {2500, qRgb(237, 243, 250)}, {4000, qRgb(248, 251, 255)},
    };
    return ramp;
}

QRgb lakeBlue() { return qRgb(112, 170, 218); }

QRgb tintAt(const std::vector<TintStop> &ramp, float metres)
{
    if (metres <= ramp.front().metres)
        return ramp.front().colour;
    for (size_t k = 1; k < ramp.size(); ++k) {
        if (metres <= ramp[k].metres) {
            const TintStop &a = ramp[k - 1], &b = ramp[k];
            const float t = (metres - a.metres) / (b.metres - a.metres);
            auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * double(t))); };
            return qRgb(mix(qRed(a.colour), qRed(b.colour)), mix(qGreen(a.colour), qGreen(b.colour)),
                        mix(qBlue(a.colour), qBlue(b.colour)));
        }
    }
    return ramp.back().colour;
}

QImage shadedRelief(const std::vector<float> &elevation, const QImage &land, int width, int height,
                    const ShadingStyle &style, int threads, const Surfaces &surfaces)
{
    constexpr int kLandSize = 9000, kSeaSize = 12000;
    const std::vector<QRgb> landTable = lookup(landTints(), kLandSize);
    const std::vector<QRgb> seaTable = lookup(seaTints(), kSeaSize);
    const std::vector<QRgb> iceTable = lookup(iceTints(), kLandSize);
    const QRgb lake = lakeBlue();

    const double rad = std::numbers::pi / 180.0;
    const double az = style.azimuthDeg * rad, alt = style.altitudeDeg * rad;
    const double lx = std::sin(az) * std::cos(alt), ly = std::cos(az) * std::cos(alt), lz = std::sin(alt);
    const double dyMetres = 180.0 / height * kMetresPerDegree;
    const double dxEquator = 360.0 / width * kMetresPerDegree;

    QImage out(width, height, QImage::Format_RGB32);
    forRows(height, threads, [&](int j0, int j1) {
        for (int j = j0; j < j1; ++j) {
            const double lat = 90.0 - (j + 0.5) * 180.0 / height;
            const double dx = dxEquator * std::max(std::cos(lat * rad), 0.4);
            const float *row = elevation.data() + size_t(j) * size_t(width);
            const float *north = elevation.data() + size_t(std::max(j - 1, 0)) * size_t(width);
            const float *south = elevation.data() + size_t(std::min(j + 1, height - 1)) * size_t(width);
            const double dyTotal = dyMetres * double(std::min(j + 1, height - 1) - std::max(j - 1, 0));
            const uchar *cover = land.constScanLine(j);
            const uchar *iceCover = surfaces.ice.isNull() ? nullptr : surfaces.ice.constScanLine(j);
            const uchar *lakeCover = surfaces.lakes.isNull() ? nullptr : surfaces.lakes.constScanLine(j);
            QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(j));
            for (int i = 0; i < width; ++i) {
                const float e = row[i];
                const int cov = cover[i];
                const float east = row[i + 1 < width ? i + 1 : 0];
                const float west = row[i > 0 ? i - 1 : width - 1];
                const double ex = style.seaExaggeration
                                + (style.landExaggeration - style.seaExaggeration) * cov / 255.0;
                const double gx = ex * double(east - west) / (2 * dx);
                const double gy = ex * double(north[i] - south[i]) / dyTotal;
                const double shade = (-gx * lx - gy * ly + lz) / std::sqrt(gx * gx + gy * gy + 1.0);
                const double factor = std::clamp(1.0 + style.strength * (shade / lz - 1.0), 0.2, 1.45);

                const QRgb l = landTable[size_t(std::clamp(int(e), 0, kLandSize - 1))];
                const QRgb s = seaTable[size_t(std::clamp(int(-e), 0, kSeaSize - 1))];
                const QRgb iceColour = iceTable[size_t(std::clamp(int(e), 0, kLandSize - 1))];
                const int ice = iceCover ? iceCover[i] : 0;
                const int water = lakeCover ? lakeCover[i] : 0;
                auto channel = [&](int lv, int sv, int iv, int wv) {
                    double v = (lv * cov + sv * (255 - cov)) / 255.0;
                    if (ice > 0)
                        v = (v * (255 - ice) + iv * ice) / 255.0;
                    v *= factor;
                    if (water > 0)
                        v = (std::clamp(v, 0.0, 255.0) * (255 - water) + wv * water) / 255.0;
                    return std::clamp(int(v + 0.5), 0, 255);
                };
                dst[i] = qRgb(channel(qRed(l), qRed(s), qRed(iceColour), qRed(lake)),
                              channel(qGreen(l), qGreen(s), qGreen(iceColour), qGreen(lake)),
                              channel(qBlue(l), qBlue(s), qBlue(iceColour), qBlue(lake)));
            }
        }
    });
    return out;
}

QImage halve(const QImage &image)
{
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    QImage out(src.width() / 2, src.height() / 2, QImage::Format_RGB32);
    for (int j = 0; j < out.height(); ++j) {
        const QRgb *a = reinterpret_cast<const QRgb *>(src.constScanLine(2 * j));
        const QRgb *b = reinterpret_cast<const QRgb *>(src.constScanLine(2 * j + 1));
        QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(j));
        for (int i = 0; i < out.width(); ++i) {
            const QRgb p[4] = {a[2 * i], a[2 * i + 1], b[2 * i], b[2 * i + 1]};
            auto avg = [&](int (*ch)(QRgb)) { return (ch(p[0]) + ch(p[1]) + ch(p[2]) + ch(p[3]) + 2) / 4; };
            dst[i] = qRgb(avg(qRed), avg(qGreen), avg(qBlue));
        }
    }
    return out;
}

} // namespace plakodata
