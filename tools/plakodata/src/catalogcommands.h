// The catalogue subcommands of plakodata: `convert` between the program's catalogue files and
// `info` on one file, both through the program's own readers and writers.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace plakodata {

// convert IN OUT [--type gps|fse|fvo]: the kind of catalogue comes from the binary extension of
// OUT or IN (".gps", ".fse", ".fvo"); two text names need --type.
int convertCommand(const QStringList &args, QTextStream &out, QTextStream &err);

// info FILE [--type gps|fse|fvo]: number of records and ranges of the values.
int infoCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace plakodata
