// The picture of a station's time series that plakostra's curves window shows: three stacked
// graphs of the daily displacement in latitude (north), longitude (east) and altitude (up), in cm,
// over the years, the station's code in the title. The graphs' frames lie exactly on the zones
// the window reads (its picture is this one without the left CoupeX columns and top CoupeY rows).
#pragma once

#include "timeseries.h"

#include <QImage>

#include <array>
#include <vector>

namespace plakodata {

inline constexpr int kStationPictureWidth = 595, kStationPictureHeight = 770;

// Data colour of the daily positions.
inline constexpr QRgb kPositionColour = 0xFF0000B4;

// The scales of a picture: years along x over the whole time axis, from a whole year before the
// first day to a whole year after the last; cm along y in each graph, from the median of the
// component, spanning the middle 99 % of the days with a margin (the rare days beyond fall
// outside the frame and are not drawn).
struct CurveScales {
    double firstYear = 0, lastYear = 1;
    std::array<double, 3> lowCm{}, highCm{};   // north, east, up
    double yearStep = 1;
    std::array<double, 3> cmStep{};
    std::array<double, 3> medianMetres{};
    // Picture pixel (not rounded) of a date, and of a displacement in a graph.
    double x(double year) const;
    double y(int graph, double cm) const;
    // Labelled ticks: whole multiples of the steps within the ranges.
    std::vector<double> yearTicks() const;
    std::vector<double> cmTicks(int graph) const;
};

CurveScales curveScales(const StationSeries &series);

// The picture, with the provider of the positions credited in it.
QImage stationPicture(const StationSeries &series, const CurveScales &scales);

} // namespace plakodata
