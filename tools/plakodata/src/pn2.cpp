#include "pn2.h"

#include <cstdlib>

namespace plakodata {
namespace {

constexpr int kSupportedVersion = 2;
constexpr int kGroupKind = 4;
constexpr double kUnitsPerDegree = 120.0;
constexpr qint64 kShapeHeaderBytes = 9;     // kind, id, count (a leaf with no colour index)
constexpr qint64 kAbsoluteNodeBytes = 6;
constexpr qint64 kRelativeNodeBytes = 2;

// Big-endian reads over the whole file, each checked against the bytes left.
class Cursor {
public:
    explicit Cursor(const QByteArray &bytes) : m_bytes(bytes) {}
    qint64 offset() const { return m_pos; }
    qint64 left() const { return m_bytes.size() - m_pos; }
    bool has(qint64 n) const { return n >= 0 && n <= left(); }
    // Callers check has() first.
    quint32 unsignedValue(int size)
    {
        quint32 v = 0;
        for (int k = 0; k < size; ++k)
            v = (v << 8) | quint8(m_bytes[m_pos++]);
        return v;
    }
    qint16 int16() { return qint16(quint16(unsignedValue(2))); }
    qint8 int8() { return qint8(quint8(unsignedValue(1))); }

private:
    const QByteArray &m_bytes;
    qint64 m_pos = 0;
};

bool fail(QString &error, const Cursor &at, const QString &what)
{
    error = QStringLiteral("byte %1: %2").arg(at.offset()).arg(what);
    return false;
}

bool validNode(int lat, int lon)
{
    return std::abs(lat) <= 90 * int(kUnitsPerDegree) && std::abs(lon) <= 180 * int(kUnitsPerDegree);
}

bool readNodes(Cursor &in, quint32 absoluteCount, LonLatLine &points, QString &error)
{
    if (qint64(absoluteCount) * kAbsoluteNodeBytes > in.left())
        return fail(error, in, QStringLiteral("%1 absolute nodes announced, only %2 bytes left").arg(absoluteCount).arg(in.left()));
    for (quint32 a = 0; a < absoluteCount; ++a) {
        if (!in.has(kAbsoluteNodeBytes))
            return fail(error, in, QStringLiteral("truncated node"));
        const int lat = in.int16(), lon = in.int16();
        const quint32 relativeCount = in.unsignedValue(2);
        if (!validNode(lat, lon))
            return fail(error, in, QStringLiteral("node outside the globe"));
        if (!in.has(qint64(relativeCount) * kRelativeNodeBytes))
            return fail(error, in,
                        QStringLiteral("%1 relative nodes announced, only %2 bytes left").arg(relativeCount).arg(in.left()));
        points.emplace_back(lon / kUnitsPerDegree, lat / kUnitsPerDegree);
        for (quint32 r = 0; r < relativeCount; ++r) {
            const int rLat = lat + in.int8(), rLon = lon + in.int8();
            if (!validNode(rLat, rLon))
                return fail(error, in, QStringLiteral("node outside the globe"));
            points.emplace_back(rLon / kUnitsPerDegree, rLat / kUnitsPerDegree);
        }
    }
    return true;
}

} // namespace

bool readPn2(QIODevice &device, std::vector<Pn2Shape> &shapes, QString &error)
{
    const QByteArray bytes = device.readAll();
    Cursor in(bytes);
    if (!in.has(6))
        return fail(error, in, QStringLiteral("truncated file header"));
    const int version = int(in.unsignedValue(1));
    const quint32 count = in.unsignedValue(4);
    const int colourFlag = int(in.unsignedValue(1));
    if (version != kSupportedVersion)
        return fail(error, in, QStringLiteral("unsupported version %1").arg(version));
    if (colourFlag > 1)
        return fail(error, in, QStringLiteral("colour flag %1 is neither 0 nor 1").arg(colourFlag));
    if (qint64(count) * kShapeHeaderBytes > in.left())
        return fail(error, in, QStringLiteral("%1 shapes announced, only %2 bytes left").arg(count).arg(in.left()));

    std::vector<Pn2Shape> result;
    result.reserve(count);
    quint32 partsLeft = 0;   // parts of the current group still to read
    while (result.size() < count) {
        const qint64 headerBytes = 5 + (colourFlag && partsLeft == 0 ? 1 : 0);
        if (!in.has(headerBytes))
            return fail(error, in, QStringLiteral("truncated shape header"));
        const int kind = int(in.unsignedValue(1));
        const quint32 id = in.unsignedValue(4);
        if (headerBytes == 6)
            in.unsignedValue(1);   // colour index, not used here
        if (kind == kGroupKind) {
            if (partsLeft > 0)
                return fail(error, in, QStringLiteral("group inside a group"));
            if (!in.has(1))
                return fail(error, in, QStringLiteral("truncated group header"));
            partsLeft = in.unsignedValue(1);
            if (partsLeft == 0 || partsLeft > count - result.size())
                return fail(error, in, QStringLiteral("group of %1 parts, %2 shapes left").arg(partsLeft).arg(count - result.size()));
            continue;
        }
        if (kind > Pn2Shape::InnerBoundary)
            return fail(error, in, QStringLiteral("unknown shape kind %1").arg(kind));
        if (!in.has(4))
            return fail(error, in, QStringLiteral("truncated shape header"));
        Pn2Shape shape;
        shape.kind = Pn2Shape::Kind(kind);
        shape.id = id;
        if (!readNodes(in, in.unsignedValue(4), shape.points, error))
            return false;
        result.push_back(std::move(shape));
        if (partsLeft > 0)
            --partsLeft;
    }
    if (in.left() > 0)
        return fail(error, in, QStringLiteral("%1 bytes after the last shape").arg(in.left()));
    shapes = std::move(result);
    return true;
}

std::vector<std::vector<LonLatLine>> pn2Areas(const std::vector<Pn2Shape> &shapes)
{
    std::vector<std::vector<LonLatLine>> areas;
    bool holesFollow = false;   // the last area began with an outer boundary
    for (const Pn2Shape &shape : shapes) {
        switch (shape.kind) {
        case Pn2Shape::LineString:
            break;
        case Pn2Shape::InnerBoundary:
            if (holesFollow)
                areas.back().push_back(shape.points);
            break;
        case Pn2Shape::OuterBoundary:
        case Pn2Shape::LinearRing:
            areas.push_back({shape.points});
            holesFollow = shape.kind == Pn2Shape::OuterBoundary;
            break;
        }
    }
    return areas;
}

} // namespace plakodata
