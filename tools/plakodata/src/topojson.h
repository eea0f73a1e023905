// Decoding TopoJSON topologies (quantized, delta-encoded arcs shared between polygons).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QPointF>
#include <QString>

#include <vector>

namespace plakodata {

using Ring = std::vector<int>;           // arc indices; ~i (= -i - 1) is arc i reversed
using Polygon = std::vector<Ring>;       // outer ring then holes
using LonLatLine = std::vector<QPointF>; // x = longitude, y = latitude, degrees

struct TopoGeometry {
    QString id;
    QString name;                    // properties.name when present
    std::vector<Polygon> polygons;   // a Polygon gives one, a MultiPolygon several
};

struct Topology {
    std::vector<LonLatLine> arcs;                          // decoded positions
    QHash<QString, std::vector<TopoGeometry>> objects;     // polygonal geometries by object name
};

// Parses a TopoJSON document. Quantized topologies (with a "transform") have their arcs
// delta-decoded and scaled; others are read as absolute positions. Geometry collections are
// flattened; geometries other than Polygon and MultiPolygon are skipped.
bool parseTopology(const QByteArray &json, Topology &out, QString &error);

// The positions of a ring: its arcs in order, reversed where the index is negative, the shared
// point between two consecutive arcs kept once.
LonLatLine ringPoints(const Topology &topology, const Ring &ring);

// How many times each arc is used by the rings of an object's geometries.
std::vector<int> arcUseCounts(const Topology &topology, const QString &object);

} // namespace plakodata
