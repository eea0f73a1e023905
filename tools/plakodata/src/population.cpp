#include "population.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plakodata {
namespace {

constexpr int kColumns = 1440;
constexpr int kFirstRow = 5;     // rows 0 to 4 (84.75-83.75° N) are not in a ".tdp" file
constexpr int kLastRow = 563;    // 56.0-55.75° S
constexpr int kRows = kLastRow - kFirstRow + 1;

} // namespace

bool parseAsciiGrid(const QByteArray &text, AsciiGrid &grid, QString &error)
{
    const QList<QByteArray> tokens = text.simplified().split(' ');
    const char *keys[] = {"ncols", "nrows", "xllcorner", "yllcorner", "cellsize", "nodata_value"};
    double header[6] = {};
    for (int k = 0; k < 6; ++k) {
        bool ok = false;
        if (tokens.size() > 2 * k + 1 && tokens[2 * k].toLower() == keys[k])
            header[k] = tokens[2 * k + 1].toDouble(&ok);
        if (!ok) {
            error = QStringLiteral("not an ASCII grid: no \"%1\" in the header").arg(QLatin1String(keys[k]));
            return false;
        }
    }
    // Checked before they become integers: a damaged header may hold NaN, infinities or 1e300.
    const auto wholeCount = [](double v) { return v >= 1 && v <= 43200 && v == std::floor(v); };
    if (!wholeCount(header[0]) || !wholeCount(header[1])) {
        error = QStringLiteral("ncols and nrows must be whole numbers from 1 to 43200");
        return false;
    }
    if (!(header[4] > 0 && header[4] <= 180) || !(header[2] >= -360 && header[2] <= 360)
        || !(header[3] >= -90 && header[3] + header[1] * header[4] <= 90 + 1e-9)) {
        error = QStringLiteral("the header does not describe a grid on the globe");
        return false;
    }
    grid.cols = int(header[0]);
    grid.rows = int(header[1]);
    grid.westLon = header[2];
    grid.southLat = header[3];
    grid.cellSize = header[4];
    const qsizetype count = qsizetype(grid.cols) * grid.rows;
    if (tokens.size() - 12 != count) {
        error = QStringLiteral("the grid holds %1 values, not %2 x %3").arg(tokens.size() - 12).arg(grid.cols).arg(grid.rows);
        return false;
    }
    grid.values.resize(std::size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        bool ok = false;
        const double v = tokens[12 + i].toDouble(&ok);
        if (!ok || !std::isfinite(v)) {
            error = QStringLiteral("value %1 of the grid is not a number").arg(i + 1);
            return false;
        }
        if (v > kMaxCellPopulation && v != header[5]) {
            error = QStringLiteral("value %1 of the grid, %2, is more people than a cell can hold").arg(i + 1).arg(v);
            return false;
        }
        grid.values[std::size_t(i)] = v == header[5] || v < 0 ? 0.0 : v;
    }
    return true;
}

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// Latitude of the centre of quarter row q of the sphere, and its area in steradians per radian of
// longitude (the difference of the sines of its edges).
double quarterLatitude(int q) { return 90.0 - 0.25 * (q + 0.5); }
double quarterRowArea(int q) { return std::sin((90.0 - 0.25 * q) * kRad) - std::sin((90.0 - 0.25 * (q + 1)) * kRad); }

// The nearest quarter cell with land of the file's rows to the point (lat, lon): rows taken in
// order of their distance in latitude, until that alone is farther than the best cell found.
// False when no cell of the rows has land.
bool nearestLand(const std::vector<float> &landFraction, double lat, double lon, int &row, int &col, double &km)
{
    const auto haversine = [](double dLat, double dLon, double lat1, double lat2) {
        const double a = std::sin(dLat * kRad / 2), b = std::sin(dLon * kRad / 2);
        return a * a + std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * b * b;
    };
    const int first = kFirstRow + 20, last = kLastRow + 20;   // quarter rows of the sphere
    const int centre = std::clamp(int(std::floor((90.0 - lat) * 4)), first, last);
    double best = 2;   // above any haversine
    for (int step = 0; centre - step >= first || centre + step <= last; ++step) {
        bool nearer = false;
        const int rows[2] = {centre - step, centre + step};
        for (int side = 0; side < (step == 0 ? 1 : 2); ++side) {
            const int q = rows[side];
            if (q < first || q > last)
                continue;
            const double rowLat = quarterLatitude(q);
            const double latOnly = haversine(rowLat - lat, 0, lat, rowLat);
            if (latOnly >= best)
                continue;
            nearer = true;
            for (int c = 0; c < kQuarterColumns; ++c) {
                if (!(landFraction[std::size_t(q) * kQuarterColumns + std::size_t(c)] > 0))
                    continue;
                const double h = haversine(rowLat - lat, -180.0 + 0.25 * (c + 0.5) - lon, lat, rowLat);
                if (h < best || (h == best && (q < row || (q == row && c < col)))) {
                    best = h;
                    row = q;
                    col = c;
                }
            }
        }
        if (!nearer)
            break;
    }
    if (best > 1)
        return false;
    km = 2 * 6371.0 * std::asin(std::sqrt(best));
    return true;
}

} // namespace

bool quarterDegreeCounts(const AsciiGrid &grid, const std::vector<float> &landFraction, QuarterDegreeCounts &counts,
                         QString &error)
{
    const double northLat = grid.southLat + grid.rows * grid.cellSize;
    const int split = int(std::lround(grid.cellSize * 4));
    if (split < 1 || split > 64 || std::abs(split - grid.cellSize * 4) > 1e-9 || grid.cols * split != kColumns
        || grid.westLon != -180.0 || northLat * 4 != std::round(northLat * 4)) {
        error = QStringLiteral("the grid is not of cells of whole quarter degrees over 360° of longitude");
        return false;
    }
    if (landFraction.size() != std::size_t(kQuarterRows) * kQuarterColumns) {
        error = QStringLiteral("the land cover has %1 cells, not 720 x 1440").arg(landFraction.size());
        return false;
    }
    counts = {};
    counts.cells.assign(std::size_t(kRows) * kColumns, 0);
    // The quarter row of the sphere of the grid's north edge; the file's row r is row r + 20.
    const int firstQuarterRow = int(std::lround((90.0 - northLat) * 4));
    struct Share {
        std::size_t cell;   // in counts.cells
        double quota;       // inhabitants, with their fraction
    };
    std::vector<Share> shares;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            const auto people = std::uint64_t(std::nearbyint(grid.values[std::size_t(r) * grid.cols + c]));
            if (people == 0)
                continue;
            // The quarter cells of this cell that the file holds, with their land areas.
            shares.clear();
            bool inside = false;
            double land = 0;
            for (int k = 0; k < split; ++k) {
                const int q = firstQuarterRow + r * split + k;
                if (q - 20 < kFirstRow || q - 20 > kLastRow)
                    continue;
                inside = true;
                for (int j = 0; j < split; ++j) {
                    const int col = c * split + j;
                    const double area = double(landFraction[std::size_t(q) * kQuarterColumns + std::size_t(col)]) * quarterRowArea(q);
                    if (area > 0) {
                        shares.push_back({std::size_t(q - 20 - kFirstRow) * kColumns + std::size_t(col), area});
                        land += area;
                    }
                }
            }
            if (!inside) {
                counts.outside += people;
                continue;
            }
            if (shares.empty()) {
                const double lat = northLat - (r + 0.5) * grid.cellSize, lon = -180.0 + (c + 0.5) * grid.cellSize;
                int row = 0, col = 0;
                double km = 0;
                if (!nearestLand(landFraction, lat, lon, row, col, km)) {
                    error = QStringLiteral("no land in the rows of the file for the inhabitants of the cell at %1, %2")
                                .arg(lat).arg(lon);
                    return false;
                }
                counts.cells[std::size_t(row - 20 - kFirstRow) * kColumns + std::size_t(col)] += std::uint32_t(people);
                counts.total += people;
                counts.moved += people;
                ++counts.movedCells;
                counts.movedKm = std::max(counts.movedKm, km);
                continue;
            }
            // Largest remainder: the whole part of each quota first, then one inhabitant each to the
            // largest fractions.
            std::uint64_t given = 0;
            for (Share &s : shares) {
                s.quota = double(people) * s.quota / land;
                const auto whole = std::min(std::uint64_t(s.quota), people - given);
                counts.cells[s.cell] += std::uint32_t(whole);
                given += whole;
                s.quota -= double(whole);
            }
            std::stable_sort(shares.begin(), shares.end(), [](const Share &a, const Share &b) { return a.quota > b.quota; });
            for (std::size_t k = 0; given < people; k = (k + 1) % shares.size(), ++given)
                ++counts.cells[shares[k].cell];
            counts.total += people;
        }
    }
    return true;
}

QByteArray populationFile(const QuarterDegreeCounts &counts)
{
    QByteArray bytes(qsizetype(counts.cells.size()) * 4, '\0');
    char *p = bytes.data();
    for (std::uint32_t n : counts.cells) {
        for (int b = 0; b < 4; ++b)
            *p++ = char((n >> (8 * b)) & 0xFF);
    }
    return bytes;
}

} // namespace plakodata
