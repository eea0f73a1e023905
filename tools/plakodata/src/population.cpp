#include "population.h"

#include <QList>

#include <cmath>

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

bool quarterDegreeCounts(const AsciiGrid &grid, QuarterDegreeCounts &counts, QString &error)
{
    const double northLat = grid.southLat + grid.rows * grid.cellSize;
    const int split = int(std::lround(grid.cellSize * 4));
    if (split < 1 || split > 64 || std::abs(split - grid.cellSize * 4) > 1e-9 || grid.cols * split != kColumns
        || grid.westLon != -180.0 || northLat != std::round(northLat)) {
        error = QStringLiteral("the grid is not of whole-degree cells over 360° of longitude");
        return false;
    }
    counts = {};
    counts.cells.assign(std::size_t(kRows) * kColumns, 0);
    // Quarter row q of the ".tdp" layout spans 85 - q/4 to 85 - (q + 1)/4 degrees; the first quarter
    // row of the grid's north edge, negative north of 85° N.
    const int firstQuarterRow = int(std::lround((85.0 - northLat) * 4));
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            const auto people = std::uint64_t(std::nearbyint(grid.values[std::size_t(r) * grid.cols + c]));
            // The quarter rows of this cell that the file holds.
            int rows[64];
            int inside = 0;
            for (int k = 0; k < split; ++k) {
                const int q = firstQuarterRow + r * split + k;
                if (q >= kFirstRow && q <= kLastRow)
                    rows[inside++] = q - kFirstRow;
            }
            if (inside == 0) {
                counts.outside += people;
                continue;
            }
            const std::uint64_t parts = std::uint64_t(inside) * split;
            std::uint64_t remainder = people % parts;
            for (int k = 0; k < inside; ++k)
                for (int j = 0; j < split; ++j) {
                    const std::uint64_t n = people / parts + (remainder > 0 ? 1 : 0);
                    remainder -= remainder > 0 ? 1 : 0;
                    counts.cells[std::size_t(rows[k]) * kColumns + std::size_t(c * split + j)] = std::uint32_t(n);
                    counts.total += n;
                }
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
