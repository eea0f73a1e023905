// Colour relief: hypsometric tints for land, blues by depth for the sea floor, white-blue ice,
// flat blue lakes, hill shading.
#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

namespace plakodata {

struct TintStop {
    float metres;  // height above sea level (land) or depth below it (sea), >= 0, increasing
    QRgb colour;
};

// The tint ramps: land from lowland greens through yellows and browns to greys and white on the
// highest summits; sea from pale blue on the shelves to deep blue in the trenches.
const std::vector<TintStop> &landTints();
const std::vector<TintStop> &seaTints();
// Glaciers, ice sheets and ice shelves: white-blue, paler with height.
const std::vector<TintStop> &iceTints();
// Lakes: one flat blue, set apart from the sea's ramp.
QRgb lakeBlue();

// Colour of a ramp at `metres`, linearly interpolated between stops, clamped at both ends.
QRgb tintAt(const std::vector<TintStop> &ramp, float metres);

struct ShadingStyle {
    double azimuthDeg = 315;     // light from the north-west
    double altitudeDeg = 45;
    double landExaggeration = 12;
    double seaExaggeration = 6;
    double strength = 0.8;       // 0: no shading; 1: full Lambert shading
};

// Surfaces laid over the ground, Alpha8 coverages of the picture's size (255 inside, 0 outside);
// a null image is no surface.
struct Surfaces {
    QImage ice;     // glaciers, ice sheets and ice shelves
    QImage lakes;
};

// Shaded relief of a plate carree picture (width x height, pixel centres as in cubicToPicture):
// `elevation` in metres, `land` an Alpha8 coverage (255 land, 0 sea) of the same size. Land
// pixels are tinted by max(height, 0), sea pixels by max(depth, 0), edge pixels mixed by their
// coverage; every pixel is then shaded by the slope of the terrain under a light from the
// north-west. Ice is tinted by max(height, 0) in the ice ramp over land and sea alike and shaded
// like the ground; lakes are lakeBlue() without shading; edge pixels are mixed by their coverage.
// RGB32 result.
QImage shadedRelief(const std::vector<float> &elevation, const QImage &land, int width, int height,
                    const ShadingStyle &style = {}, int threads = 1, const Surfaces &surfaces = {});

// Halves a picture by averaging each 2 x 2 block of pixels (rounding to nearest).
QImage halve(const QImage &image);

} // namespace plakodata
