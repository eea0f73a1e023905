#include "srtmtiles.h"

#include "resample.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plakodata {

QStringList tilePaths(const QString &dir, const TileLayout &layout)
{
    QStringList paths;
    const QDir base(QDir(dir).filePath(QString::number(layout.level)));
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.columns; ++c)
            paths << base.filePath(QStringLiteral("%1/%1_%2.jpg").arg(r, 6, 10, QLatin1Char('0')).arg(c, 6, 10, QLatin1Char('0')));
    return paths;
}

bool loadMosaic(const QString &dir, QImage &mosaic, QString &error, const TileLayout &layout)
{
    const int size = layout.tileSize;
    mosaic = QImage(layout.columns * size, layout.rows * size, QImage::Format_Grayscale8);
    const QStringList paths = tilePaths(dir, layout);
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.columns; ++c) {
            const QString &path = paths[r * layout.columns + c];
            QImage tile(path);
            if (tile.isNull() || tile.width() != size || tile.height() != size) {
                error = tile.isNull() ? QStringLiteral("cannot read the tile %1").arg(path)
                                      : QStringLiteral("the tile %1 is not %2 px square").arg(path).arg(size);
                return false;
            }
            tile = tile.convertToFormat(QImage::Format_Grayscale8);
            for (int y = 0; y < size; ++y)
                std::memcpy(mosaic.scanLine(r * size + y) + c * size, tile.constScanLine(y), size_t(size));
        }
    return true;
}

GreyCalibration calibrateGreyLevels(const QImage &mosaic, const std::vector<float> &reference, int referenceWidth,
                                    int referenceHeight, int minSamples)
{
    // Histograms of the reference heights per grey level, in 10 m bins.
    constexpr int kLow = -12000, kBin = 10, kBins = 2200;
    std::vector<long> histogram(size_t(256) * kBins, 0);
    std::array<long, 256> counts{};
    const int fx = mosaic.width() / referenceWidth, fy = mosaic.height() / referenceHeight;
    const int block = fx * fy;
    for (int j = 0; j < referenceHeight; ++j) {
        for (int i = 0; i < referenceWidth; ++i) {
            int sum = 0;
            for (int y = 0; y < fy; ++y) {
                const uchar *line = mosaic.constScanLine(j * fy + y) + i * fx;
                for (int x = 0; x < fx; ++x)
                    sum += line[x];
            }
            const int grey = (2 * sum + block) / (2 * block);
            const float h = reference[size_t(j) * size_t(referenceWidth) + size_t(i)];
            const int bin = std::clamp(int(std::floor((h - kLow) / kBin)), 0, kBins - 1);
            ++histogram[size_t(grey) * kBins + size_t(bin)];
            ++counts[size_t(grey)];
        }
    }
    GreyCalibration result;
    std::array<bool, 256> known{};
    for (int g = 0; g < 256; ++g) {
        if (counts[size_t(g)] < minSamples)
            continue;
        long seen = 0;
        const long half = (counts[size_t(g)] + 1) / 2;
        for (int b = 0; b < kBins; ++b) {
            seen += histogram[size_t(g) * kBins + size_t(b)];
            if (seen >= half) {
                result.metres[size_t(g)] = float(kLow + (b + 0.5) * kBin);
                break;
            }
        }
        known[size_t(g)] = true;
    }
    // Fill sparse levels: linear between known neighbours, constant beyond the ends.
    int previous = -1;
    for (int g = 0; g < 256; ++g) {
        if (!known[size_t(g)])
            continue;
        if (previous < 0)
            for (int k = 0; k < g; ++k)
                result.metres[size_t(k)] = result.metres[size_t(g)];
        else
            for (int k = previous + 1; k < g; ++k)
                result.metres[size_t(k)] = result.metres[size_t(previous)]
                    + (result.metres[size_t(g)] - result.metres[size_t(previous)]) * float(k - previous) / float(g - previous);
        previous = g;
    }
    if (previous >= 0)
        for (int k = previous + 1; k < 256; ++k)
            result.metres[size_t(k)] = result.metres[size_t(previous)];
    for (int g = 1; g < 256; ++g)
        result.metres[size_t(g)] = std::max(result.metres[size_t(g)], result.metres[size_t(g - 1)]);
    result.seaLevelGrey = int(std::lower_bound(result.metres.begin(), result.metres.end(), 0.0f) - result.metres.begin());

    // Fit over land: median absolute difference between calibrated and reference heights.
    std::vector<long> residuals(size_t(kBins), 0);
    for (int g = 0; g < 256; ++g)
        for (int b = 0; b < kBins; ++b) {
            const long n = histogram[size_t(g) * kBins + size_t(b)];
            const float h = float(kLow + (b + 0.5) * kBin);
            if (n == 0 || h <= 0)
                continue;
            const int r = std::min(kBins - 1, int(std::abs(h - result.metres[size_t(g)]) / kBin));
            residuals[size_t(r)] += n;
            result.samples += n;
        }
    long seen = 0;
    for (int r = 0; r < kBins; ++r) {
        seen += residuals[size_t(r)];
        if (2 * seen >= result.samples) {
            result.medianAbsResidual = (r + 0.5) * kBin;
            break;
        }
    }
    return result;
}

std::vector<float> mosaicToPicture(const QImage &mosaic, const GreyCalibration &calibration, int width, int height,
                                   int threads)
{
    const int mw = mosaic.width(), mh = mosaic.height();
    std::vector<float> out(size_t(width) * size_t(height));
    forRows(height, threads, [&](int j0, int j1) {
        for (int j = j0; j < j1; ++j) {
            const double y = (j + 0.5) * mh / height - 0.5;
            const int y0 = std::clamp(int(std::floor(y)), 0, mh - 1), y1 = std::min(y0 + 1, mh - 1);
            const float ty = float(std::clamp(y - std::floor(y), 0.0, 1.0));
            const uchar *a = mosaic.constScanLine(y0), *b = mosaic.constScanLine(y1);
            float *dst = out.data() + size_t(j) * size_t(width);
            for (int i = 0; i < width; ++i) {
                const double x = (i + 0.5) * mw / width - 0.5;
                const int fx = int(std::floor(x));
                const float tx = float(x - fx);
                const int x0 = (fx + mw) % mw, x1 = (fx + 1 + mw) % mw;
                const auto &m = calibration.metres;
                const float top = m[a[x0]] + (m[a[x1]] - m[a[x0]]) * tx;
                const float bottom = m[b[x0]] + (m[b[x1]] - m[b[x0]]) * tx;
                dst[i] = top + (bottom - top) * ty;
            }
        }
    });
    return out;
}

} // namespace plakodata
