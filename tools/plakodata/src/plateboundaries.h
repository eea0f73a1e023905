// The plate boundaries file of the data set (plaques.txt) from Peter Bird's PB2002 model: the
// boundary steps with their class, the side of the overriding plate of subduction zones and the
// relative velocity, and the 52 rotation poles of the plates relative to the Pacific plate, with
// French plate names.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace plakodata {

QStringList plateSources(const QString &listsDir);
QStringList plateOutputs();

// The file's bytes (cp1252, CR LF) from the text of PB2002_steps.dat and PB2002_poles.dat; false
// with the line at fault when a line is not read or names a plate without a pole or a name.
bool plateBoundariesFile(const QByteArray &steps, const QByteArray &poles, QByteArray &file, QString &error);

// Writes the file into `dir`; a summary line goes to `log`.
bool writePlateBoundaries(const QString &listsDir, const QString &dir, QTextStream &log, QString &error);

} // namespace plakodata
