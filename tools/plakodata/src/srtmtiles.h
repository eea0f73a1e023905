// The 2-minute relief tiles of Marble's "srtm" map theme: greyscale JPEG tiles whose grey level
// encodes height by an undocumented monotone curve. The curve is measured here against ETOPO5.
#pragma once

#include "latlongrid.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace plakodata {

// Tile level 3: 16 columns x 8 rows of 675 px tiles, "<row>/<row>_<col>.jpg" with six-digit
// numbers, 10800 x 5400 px from 180 W and 90 N, 2 arc-minutes a pixel.
struct TileLayout {
    int level = 3;
    int columns = 16;
    int rows = 8;
    int tileSize = 675;
};

// The tile files of a layout, row by row.
QStringList tilePaths(const QString &dir, const TileLayout &layout = {});

// Assembles the tiles into one Grayscale8 mosaic. Fails when a tile is missing or mis-sized.
bool loadMosaic(const QString &dir, QImage &mosaic, QString &error, const TileLayout &layout = {});

// Height in metres of each grey level, measured by regression.
struct GreyCalibration {
    std::array<float, 256> metres{};
    int seaLevelGrey = 0;     // lowest grey level whose height is >= 0
    double medianAbsResidual = 0;  // metres, over land samples (reference > 0)
    long samples = 0;
};

// Regresses the reference heights (`reference`, a plate carree picture of referenceWidth x
// referenceHeight pixels; the mosaic must be an integer multiple of it) on the mosaic's grey
// levels: the height of a level is the median of the reference heights of the samples having
// it, levels with fewer than `minSamples` samples are interpolated between their neighbours,
// and the result is made non-decreasing. The mosaic sample of a reference pixel is the rounded
// mean of the mosaic pixels it covers.
GreyCalibration calibrateGreyLevels(const QImage &mosaic, const std::vector<float> &reference, int referenceWidth,
                                    int referenceHeight, int minSamples = 200);

// Heights of the mosaic at the centres of a width x height plate carree picture (bilinear
// interpolation of the calibrated heights; wraps in longitude).
std::vector<float> mosaicToPicture(const QImage &mosaic, const GreyCalibration &calibration, int width, int height,
                                   int threads = 1);

} // namespace plakodata
