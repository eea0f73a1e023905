// Reader of Marble's ".pn2" polygon files, the packed Natural Earth layers of Debian's
// marble-qt-data (glaciated areas, Antarctic ice shelves, lakes...).
//
// Layout, big-endian throughout:
//   file header    quint8 version (2), quint32 number of shapes, quint8 colour flag (0 or 1)
//   shape header   quint8 kind, quint32 feature id, quint8 colour index (only when the colour flag
//                  is set and the shape is not a part of a group), then
//                  - kind 4 (group): quint8 number of parts; the parts follow as shapes and are
//                    counted in the number of shapes, the group header is not;
//                  - other kinds: quint32 number of absolute nodes, each followed by its own
//                    relative nodes.
//   absolute node  qint16 latitude, qint16 longitude (units of 1/120 degree), quint16 number of
//                  relative nodes
//   relative node  qint8 latitude, qint8 longitude, offsets from the absolute node they follow
// Kinds: 0 line string, 1 linear ring, 2 outer boundary, 3 inner boundary (a hole of the outer
// boundary before it), 4 group.
#pragma once

#include "topojson.h"

#include <QIODevice>
#include <QString>

#include <vector>

namespace plakodata {

struct Pn2Shape {
    enum Kind { LineString = 0, LinearRing = 1, OuterBoundary = 2, InnerBoundary = 3 };
    Kind kind = LineString;
    quint32 id = 0;
    LonLatLine points;   // in file order, degrees
};

// Reads every shape of a .pn2 file (the parts of groups as shapes of their own). On damaged or
// unknown data returns false with the reason and the byte offset where reading stopped.
bool readPn2(QIODevice &device, std::vector<Pn2Shape> &shapes, QString &error);

// The areas of a file, each to be filled on its own with the even-odd rule: an outer boundary
// with the inner boundaries that follow it, or a linear ring alone. Features may overlap (a lake
// system and its lakes), so the areas are to be united, not filled as one even-odd set. Line
// strings, and inner boundaries before any outer one, are left out.
std::vector<std::vector<LonLatLine>> pn2Areas(const std::vector<Pn2Shape> &shapes);

} // namespace plakodata
