// The fetch subcommand of plakodata: the earthquakes of a period from an FDSN event service,
// written as a ".fse" file with the service's answers beside it.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace plakodata {

// fetch --start DATE --end DATE --minmag M [--service URL] [--minlat A --maxlat B --minlon C
//       --maxlon D] [--format text|csv|geojson] [--all-events] [--timeout SECONDS] [--partial] OUT.fse
// Dates are UTC, "2024-01-31" or "2024-01-31T12:00:00"; a date alone starts its day for --start
// and ends it for --end (the whole day is asked). A zone whose --minlon is east of its --maxlon
// crosses the 180° meridian. An answer cut short leaves parts missing: nothing is written unless
// --partial keeps the parts received whole. A request that finds no earthquake writes an empty
// ".fse" file.
int fetchCommand(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace plakodata
