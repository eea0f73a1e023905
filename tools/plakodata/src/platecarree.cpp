#include "platecarree.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace plakodata {
namespace {

constexpr double kDateLineTolerance = 1e-9;

bool onDateLine(const QPointF &p) { return std::abs(p.x()) >= 180.0 - kDateLineTolerance; }

// Turns k (whole multiples of 360 degrees) for which [lo, hi] + 360 k meets (-180, 180).
template <class Fn> void forEachTurn(double lo, double hi, Fn fn)
{
    const int first = int(std::ceil((-180.0 - hi) / 360.0));
    const int last = int(std::floor((180.0 - lo) / 360.0));
    for (int k = first; k <= last; ++k) {
        const double shift = 360.0 * k;
        if (hi + shift > -180.0 && lo + shift < 180.0)
            fn(shift);
    }
}

std::pair<double, double> longitudeRange(const LonLatLine &line)
{
    double lo = line.front().x(), hi = lo;
    for (const QPointF &p : line) {
        lo = std::min(lo, p.x());
        hi = std::max(hi, p.x());
    }
    return {lo, hi};
}

} // namespace

LonLatLine unwrapLongitudes(const LonLatLine &line)
{
    LonLatLine out;
    out.reserve(line.size());
    double shift = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0) {
            const double step = line[i].x() - line[i - 1].x();
            if (step > 180.0)
                shift -= 360.0;
            else if (step < -180.0)
                shift += 360.0;
        }
        out.emplace_back(line[i].x() + shift, line[i].y());
    }
    return out;
}

QPainterPath polygonsPath(const std::vector<LonLatLine> &rings, const PlateCarree &map)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    QPolygonF polygon;
    for (const LonLatLine &ring : rings) {
        if (ring.size() < 3)
            continue;
        LonLatLine u = unwrapLongitudes(ring);
        const double turn = u.back().x() - u.front().x();
        if (std::abs(turn) > 180.0) {
            // Once round a pole: close the ring along the pole it encloses.
            double latSum = 0;
            for (const QPointF &p : u)
                latSum += p.y();
            const double pole = latSum < 0 ? -90.0 : 90.0;
            const double endLon = u.back().x(), startLon = u.front().x();
            u.emplace_back(endLon, pole);
            u.emplace_back(startLon, pole);
        }
        const auto [lo, hi] = longitudeRange(u);
        forEachTurn(lo, hi, [&](double shift) {
            polygon.clear();
            polygon.reserve(qsizetype(u.size()));
            for (const QPointF &p : u)
                polygon.append(map.toPicture(p.x() + shift, p.y()));
            path.addPolygon(polygon);
            path.closeSubpath();
        });
    }
    return path;
}

std::vector<LonLatLine> cutAtDateLine(const LonLatLine &line)
{
    std::vector<LonLatLine> pieces;
    LonLatLine current;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0 && onDateLine(line[i]) && onDateLine(line[i - 1])) {
            if (current.size() >= 2)
                pieces.push_back(unwrapLongitudes(current));
            current.clear();
        }
        current.push_back(line[i]);
    }
    if (current.size() >= 2)
        pieces.push_back(unwrapLongitudes(current));
    return pieces;
}

void strokeLines(QImage &image, const std::vector<LonLatLine> &lines, const QColor &colour, double width)
{
    const PlateCarree map{image.width(), image.height()};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPolygonF polyline;
    for (const LonLatLine &line : lines) {
        if (line.size() < 2)
            continue;
        const auto [lo, hi] = longitudeRange(line);
        forEachTurn(lo, hi, [&](double shift) {
            polyline.clear();
            polyline.reserve(qsizetype(line.size()));
            for (const QPointF &p : line)
                polyline.append(map.toPicture(p.x() + shift, p.y()));
            painter.drawPolyline(polyline);
        });
    }
}

QImage coverage(const std::vector<QPainterPath> &paths, int width, int height)
{
    QImage image(width, height, QImage::Format_Alpha8);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const QPainterPath &path : paths)
        painter.fillPath(path, QColor(0, 0, 0, 255));
    return image;
}

LatLonGrid coverageNodes(const QImage &coverage)
{
    LatLonGrid grid;
    grid.rows = coverage.height();
    grid.cols = coverage.width();
    grid.latStep = 180.0 / grid.rows;
    grid.lonStep = 360.0 / grid.cols;
    grid.northLat = 90.0 - grid.latStep / 2;
    grid.westLon = -180.0 + grid.lonStep / 2;
    grid.wraps = true;
    grid.values.resize(std::size_t(grid.rows) * std::size_t(grid.cols));
    for (int j = 0; j < grid.rows; ++j) {
        const uchar *line = coverage.constScanLine(j);
        for (int i = 0; i < grid.cols; ++i)
            grid.at(j, i) = float(line[i]) / 255.0f;
    }
    return grid;
}

std::vector<LonLatLine> objectRings(const Topology &topology, const QString &object)
{
    std::vector<LonLatLine> rings;
    const auto found = topology.objects.constFind(object);
    if (found == topology.objects.constEnd())
        return rings;
    for (const TopoGeometry &g : *found)
        for (const Polygon &p : g.polygons)
            for (const Ring &r : p)
                rings.push_back(ringPoints(topology, r));
    return rings;
}

Outlines outlines(const Topology &topology, const QString &object)
{
    Outlines result;
    const std::vector<int> counts = arcUseCounts(topology, object);
    for (size_t a = 0; a < counts.size(); ++a) {
        if (counts[a] == 0)
            continue;
        std::vector<LonLatLine> &target = counts[a] == 1 ? result.coasts : result.borders;
        for (LonLatLine &piece : cutAtDateLine(topology.arcs[a]))
            target.push_back(std::move(piece));
    }
    return result;
}

} // namespace plakodata

namespace plakodata {

QImage outlineMap(const Outlines &lines, int width, int height, const OutlineStyle &style)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    strokeLines(image, lines.borders, style.border, style.borderWidth);
    strokeLines(image, lines.coasts, style.coast, style.coastWidth);
    return image;
}

} // namespace plakodata
