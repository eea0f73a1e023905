// The pictures of the curves window: `point/CODE.jpg` for each station whose daily positions the
// builder carries, and the `courbes` command that draws one for any series.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace plakodata {

// The carried series of `listsDir` (tools/plakodata/data), one a station.
QStringList seriesSources(const QString &listsDir);
// The codes of their stations.
QStringList seriesStations();
// Their pictures, relative to the data set's folder.
QStringList stationPictureOutputs();

// Reads a series, draws its picture into `picture` (JPEG); one line on `log` with the span and
// the least-squares velocities of the positions.
bool writeStationPicture(const QString &seriesPath, const QString &picture, QTextStream &log, QString &error);

// The pictures of the carried series into `dir`/point.
bool writeStationPictures(const QString &listsDir, const QString &dir, QTextStream &log, QString &error);

// courbes SERIES OUT.jpg: the picture of one series (.tenv3, .series or .pos, gzip or not).
int curvesCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace plakodata
