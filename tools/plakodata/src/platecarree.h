// Drawing longitude-latitude geometry on plate carree pictures (180 W at x = 0, north up).
#pragma once

#include "latlongrid.h"
#include "topojson.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <vector>

namespace plakodata {

// Picture coordinates of a point: x = (lon + 180) * width / 360, y = (90 - lat) * height / 180,
// so that pixel (i, j) is the square [i, i + 1) x [j, j + 1) centred on its geographic centre.
struct PlateCarree {
    int width = 0;
    int height = 0;
    QPointF toPicture(double lon, double lat) const
    {
        return {(lon + 180.0) * width / 360.0, (90.0 - lat) * height / 180.0};
    }
};

// Makes the longitudes of a line continuous: a step of more than 180 degrees is taken as a
// crossing of the 180th meridian, and the rest of the line is shifted by 360 degrees.
LonLatLine unwrapLongitudes(const LonLatLine &line);

// The filled area of polygons (outer rings and holes, even-odd rule) in picture coordinates.
// Rings crossing the 180th meridian are drawn whole and again one turn to the east or the west,
// so each side of the picture gets its part. A ring that goes once round a pole (Antarctica)
// is closed along that pole's edge of the picture.
QPainterPath polygonsPath(const std::vector<LonLatLine> &rings, const PlateCarree &map);

// Splits lines where they run along the 180th meridian (both ends of a step at +-180 degrees),
// which only the cutting of polygons at the date line puts there, and unwraps the pieces.
std::vector<LonLatLine> cutAtDateLine(const LonLatLine &line);

// Strokes lines (longitude-latitude, unwrapped) antialiased, repeated a turn east or west where
// they leave the picture.
void strokeLines(QImage &image, const std::vector<LonLatLine> &lines, const QColor &colour, double width);

// Antialiased coverage of the union of filled paths, each filled by its own rule (the holes of one
// path are not holes in another): 0 outside, 255 inside, partial on the edge.
QImage coverage(const std::vector<QPainterPath> &paths, int width, int height);

// A coverage picture as a wrapping grid of nodes at its pixel centres, 0 (outside) to 1 (inside),
// so that areaMean gives the covered fraction of any cell.
LatLonGrid coverageNodes(const QImage &coverage);

// The outlines of an object's polygons, arcs used by a single polygon ring (coasts) and arcs
// shared by two or more (borders between neighbours), each arc once.
struct Outlines {
    std::vector<LonLatLine> coasts;
    std::vector<LonLatLine> borders;
};
Outlines outlines(const Topology &topology, const QString &object);

// All rings of an object's polygons.
std::vector<LonLatLine> objectRings(const Topology &topology, const QString &object);

} // namespace plakodata

namespace plakodata {

struct OutlineStyle {
    QColor coast = Qt::black;
    double coastWidth = 1.0;
    QColor border = QColor(120, 120, 120);
    double borderWidth = 0.8;
};

// Black and white map: borders, then coasts over them, on white.
QImage outlineMap(const Outlines &lines, int width, int height, const OutlineStyle &style);

} // namespace plakodata
