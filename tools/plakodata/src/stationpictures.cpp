#include "stationpictures.h"

#include "outputs.h"
#include "stationpicture.h"

#include <QDir>

namespace plakodata {
namespace {

// Station code and carried file; a station's picture is named after its code.
struct CarriedSeries {
    const char *code;
    const char *file;
};
constexpr CarriedSeries kSeries[] = {
    {"HUSB", "HUSB.tenv3.gz"},
    {"LHAS", "LHAS.series.gz"},
    {"P156", "P156.pbo.final_igs08.pos.gz"},
    {"UTUR", "UTUR.tenv3.gz"},
};

} // namespace

QStringList seriesSources(const QString &listsDir)
{
    QStringList paths;
    for (const CarriedSeries &s : kSeries)
        paths << QDir(listsDir).filePath(QString::fromLatin1(s.file));
    return paths;
}

QStringList seriesStations()
{
    QStringList codes;
    for (const CarriedSeries &s : kSeries)
        codes << QString::fromLatin1(s.code);
    return codes;
}

QStringList stationPictureOutputs()
{
    QStringList names;
    for (const QString &code : seriesStations())
        names << QStringLiteral("point/%1.jpg").arg(code);
    return names;
}

bool writeStationPicture(const QString &seriesPath, const QString &picture, QTextStream &log, QString &error)
{
    StationSeries series;
    if (!readSeriesFile(seriesPath, series, error))
        return false;
    if (!writeJpeg(picture, stationPicture(series, curveScales(series)), 92, error))
        return false;
    log << QStringLiteral("  %1: %2 days of %3, %4 to %5; least-squares velocity north %6, east %7, up %8 mm/an")
               .arg(picture)
               .arg(series.days.size())
               .arg(series.code)
               .arg(series.days.front().year, 0, 'f', 2)
               .arg(series.days.back().year, 0, 'f', 2)
               .arg(leastSquaresVelocity(series, 0) * 1000, 0, 'f', 1)
               .arg(leastSquaresVelocity(series, 1) * 1000, 0, 'f', 1)
               .arg(leastSquaresVelocity(series, 2) * 1000, 0, 'f', 1)
        << Qt::endl;
    return true;
}

bool writeStationPictures(const QString &listsDir, const QString &dir, QTextStream &log, QString &error)
{
    const QDir out(dir);
    if (!out.mkpath(QStringLiteral("point"))) {
        error = QStringLiteral("cannot create the folder %1").arg(out.filePath(QStringLiteral("point")));
        return false;
    }
    const QStringList sources = seriesSources(listsDir), outputs = stationPictureOutputs();
    for (qsizetype i = 0; i < sources.size(); ++i)
        if (!writeStationPicture(sources[i], out.filePath(outputs[i]), log, error))
            return false;
    return true;
}

int curvesCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 2) {
        err << "plakodata courbes: expected SERIES OUT.jpg" << Qt::endl;
        return 2;
    }
    QString error;
    if (!writeStationPicture(args[0], args[1], out, error)) {
        err << "plakodata courbes: " << error << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace plakodata
