#include "timeseries.h"

#include "gzipfile.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>

#include <cmath>

namespace plakodata {
namespace {

enum class Kind { Unknown, Tenv3, Series, Pos };

bool toNumbers(const QList<QByteArray> &fields, std::initializer_list<int> columns, std::vector<double> &values)
{
    values.clear();
    for (int c : columns) {
        if (c >= fields.size())
            return false;
        bool ok = false;
        const double v = fields[c].toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return false;
        values.push_back(v);
    }
    return true;
}

// Decimal year of noon on a calendar day.
double decimalYear(const QDate &date)
{
    return date.year() + (date.dayOfYear() - 0.5) / date.daysInYear();
}

} // namespace

bool readSeries(QIODevice &in, StationSeries &series, QString &error)
{
    StationSeries read;
    Kind kind = Kind::Unknown;
    int lineNumber = 0;
    std::vector<double> v;
    while (!in.atEnd()) {
        const QByteArray line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty())
            continue;
        if (kind == Kind::Unknown) {
            if (line.startsWith("site YYMMMDD")) {
                kind = Kind::Tenv3;
                read.format = QStringLiteral("NGL .tenv3");
                continue;
            }
            if (line.startsWith("PBO Station Position Time Series")) {
                kind = Kind::Pos;
                read.format = QStringLiteral("UNAVCO .pos");
                continue;
            }
            if (line.simplified().split(' ').size() == 17) {
                kind = Kind::Series;
                read.format = QStringLiteral("JPL .series");
            } else {
                error = QStringLiteral("line %1: not a .tenv3, .series or .pos series").arg(lineNumber);
                return false;
            }
        }
        const QList<QByteArray> fields = line.simplified().split(' ');
        DailyPosition day;
        bool ok = false;
        switch (kind) {
        case Kind::Tenv3:
            if (!(ok = toNumbers(fields, {2, 7, 8, 9, 10, 11, 12}, v)))
                break;
            read.code = QString::fromLatin1(fields[0]);
            day = {v[0], v[3] + v[4], v[1] + v[2], v[5] + v[6]};
            break;
        case Kind::Series:
            if (!(ok = toNumbers(fields, {0, 1, 2, 3}, v)))
                break;
            day = {v[0], v[2], v[1], v[3]};
            break;
        case Kind::Pos: {
            if (line.startsWith("4-character ID:"))
                read.code = QString::fromLatin1(line.mid(15).trimmed());
            const QDate date = QDate::fromString(QString::fromLatin1(fields[0]), QStringLiteral("yyyyMMdd"));
            if (!date.isValid())
                continue;   // the header block
            if (!(ok = toNumbers(fields, {15, 16, 17}, v)))
                break;
            day = {decimalYear(date), v[0], v[1], v[2]};
            break;
        }
        case Kind::Unknown:
            break;
        }
        if (!ok) {
            error = QStringLiteral("line %1: a position field is missing or not a number").arg(lineNumber);
            return false;
        }
        if (!(day.year >= kFirstSeriesYear && day.year <= kLastSeriesYear)) {
            error = QStringLiteral("line %1: the date %2 is not a year from %3 to %4")
                        .arg(lineNumber).arg(day.year).arg(kFirstSeriesYear).arg(kLastSeriesYear);
            return false;
        }
        for (int c = 0; c < 3; ++c)
            if (!(std::fabs(component(day, c)) <= kMaxPositionMetres)) {
                error = QStringLiteral("line %1: a position %2 m from the reference, beyond the size of the Earth")
                            .arg(lineNumber).arg(component(day, c));
                return false;
            }
        if (read.days.size() == kMaxDailyPositions) {
            error = QStringLiteral("line %1: more than %2 positions, not a daily series").arg(lineNumber).arg(kMaxDailyPositions);
            return false;
        }
        read.days.push_back(day);
    }
    if (read.days.empty()) {
        error = QStringLiteral("no daily position in the file");
        return false;
    }
    series = std::move(read);
    return true;
}

bool readSeriesFile(const QString &path, StationSeries &series, QString &error)
{
    QByteArray bytes;
    if (!(path.endsWith(QLatin1String(".gz")) ? readGzip(path, bytes, error, kMaxSeriesBytes)
                                               : readFile(path, bytes, error, kMaxSeriesBytes)))
        return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!readSeries(buffer, series, error)) {
        error = path + QStringLiteral(": ") + error;
        return false;
    }
    if (series.code.isEmpty())
        series.code = QFileInfo(path).fileName().left(4).toUpper();
    return true;
}

double leastSquaresVelocity(const StationSeries &series, int index)
{
    const double n = double(series.days.size());
    double st = 0, sv = 0;
    for (const DailyPosition &d : series.days) {
        st += d.year;
        sv += component(d, index);
    }
    const double mt = st / n, mv = sv / n;
    double stt = 0, stv = 0;
    for (const DailyPosition &d : series.days) {
        stt += (d.year - mt) * (d.year - mt);
        stv += (d.year - mt) * (component(d, index) - mv);
    }
    return stt > 0 ? stv / stt : 0.0;
}

} // namespace plakodata
