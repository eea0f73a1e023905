#include "topojson.h"

#include "messagesDonnees.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace plakodata {
namespace {

bool readRing(const QJsonArray &array, int arcCount, Ring &ring, QString &error)
{
    ring.clear();
    ring.reserve(size_t(array.size()));
    for (const QJsonValue &v : array) {
        if (!v.isDouble()) {
            error = QStringLiteral("arc index is not a number");
            return false;
        }
        const int index = v.toInt();
        const int arc = index < 0 ? ~index : index;
        if (arc >= arcCount) {
            error = QStringLiteral("arc index %1 beyond the %2 arcs").arg(index).arg(arcCount);
            return false;
        }
        ring.push_back(index);
    }
    return true;
}

bool readPolygon(const QJsonArray &rings, int arcCount, Polygon &polygon, QString &error)
{
    polygon.clear();
    for (const QJsonValue &r : rings) {
        Ring ring;
        if (!readRing(r.toArray(), arcCount, ring, error))
            return false;
        polygon.push_back(std::move(ring));
    }
    return true;
}

bool readGeometry(const QJsonObject &g, int arcCount, std::vector<TopoGeometry> &out, QString &error)
{
    const QString type = g.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("GeometryCollection")) {
        for (const QJsonValue &child : g.value(QStringLiteral("geometries")).toArray())
            if (!readGeometry(child.toObject(), arcCount, out, error))
                return false;
        return true;
    }
    if (type != QLatin1String("Polygon") && type != QLatin1String("MultiPolygon"))
        return true;
    TopoGeometry geometry;
    const QJsonValue id = g.value(QStringLiteral("id"));
    geometry.id = id.isDouble() ? QString::number(id.toDouble()) : id.toString();
    geometry.name = g.value(QStringLiteral("properties")).toObject().value(QStringLiteral("name")).toString();
    const QJsonArray arcs = g.value(QStringLiteral("arcs")).toArray();
    if (type == QLatin1String("Polygon")) {
        Polygon p;
        if (!readPolygon(arcs, arcCount, p, error))
            return false;
        geometry.polygons.push_back(std::move(p));
    } else {
        for (const QJsonValue &pv : arcs) {
            Polygon p;
            if (!readPolygon(pv.toArray(), arcCount, p, error))
                return false;
            geometry.polygons.push_back(std::move(p));
        }
    }
    out.push_back(std::move(geometry));
    return true;
}

} // namespace

bool parseTopology(const QByteArray &json, Topology &out, QString &error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull()) {
        error = QStringLiteral("JSON error at byte %1: %2").arg(parseError.offset).arg(parseError.errorString());
        return false;
    }
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("type")).toString() != QLatin1String("Topology")) {
        error = QStringLiteral("not a TopoJSON topology");
        return false;
    }
    out = Topology{};
    bool quantized = false;
    double sx = 1, sy = 1, tx = 0, ty = 0;
    if (root.contains(QStringLiteral("transform"))) {
        const QJsonObject t = root.value(QStringLiteral("transform")).toObject();
        const QJsonArray scale = t.value(QStringLiteral("scale")).toArray();
        const QJsonArray translate = t.value(QStringLiteral("translate")).toArray();
        if (scale.size() != 2 || translate.size() != 2) {
            error = QStringLiteral("transform without a two-value scale and translate");
            return false;
        }
        quantized = true;
        sx = scale[0].toDouble();
        sy = scale[1].toDouble();
        tx = translate[0].toDouble();
        ty = translate[1].toDouble();
    }
    const QJsonArray arcs = root.value(QStringLiteral("arcs")).toArray();
    out.arcs.reserve(size_t(arcs.size()));
    for (const QJsonValue &arcValue : arcs) {
        const QJsonArray positions = arcValue.toArray();
        LonLatLine line;
        line.reserve(size_t(positions.size()));
        double qx = 0, qy = 0;
        for (const QJsonValue &pv : positions) {
            const QJsonArray p = pv.toArray();
            if (p.size() < 2) {
                error = QStringLiteral("arc %1 has a position with fewer than two numbers").arg(out.arcs.size());
                return false;
            }
            if (quantized) {
                qx += p[0].toDouble();
                qy += p[1].toDouble();
                line.emplace_back(qx * sx + tx, qy * sy + ty);
            } else {
                line.emplace_back(p[0].toDouble(), p[1].toDouble());
            }
        }
        if (line.size() < 2) {
            error = QStringLiteral("arc %1 has fewer than two positions").arg(out.arcs.size());
            return false;
        }
        out.arcs.push_back(std::move(line));
    }
    const QJsonObject objects = root.value(QStringLiteral("objects")).toObject();
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        std::vector<TopoGeometry> geometries;
        if (!readGeometry(it.value().toObject(), int(out.arcs.size()), geometries, error)) {
            error = QStringLiteral("object %1: %2").arg(plako::CiterEntree(it.key()), error);
            return false;
        }
        out.objects.insert(it.key(), std::move(geometries));
    }
    return true;
}

LonLatLine ringPoints(const Topology &topology, const Ring &ring)
{
    LonLatLine points;
    for (const int index : ring) {
        const LonLatLine &arc = topology.arcs[size_t(index < 0 ? ~index : index)];
        const size_t start = points.empty() ? 0 : 1;
        if (index >= 0)
            points.insert(points.end(), arc.begin() + long(start), arc.end());
        else
            points.insert(points.end(), arc.rbegin() + long(start), arc.rend());
    }
    return points;
}

std::vector<int> arcUseCounts(const Topology &topology, const QString &object)
{
    std::vector<int> counts(topology.arcs.size(), 0);
    const auto found = topology.objects.constFind(object);
    if (found == topology.objects.constEnd())
        return counts;
    for (const TopoGeometry &g : *found)
        for (const Polygon &p : g.polygons)
            for (const Ring &r : p)
                for (const int index : r)
                    ++counts[size_t(index < 0 ? ~index : index)];
    return counts;
}

} // namespace plakodata
