// Daily positions of a GNSS station as published by the analysis centres: NGL ".tenv3", JPL
// ".series" and UNAVCO/PBO ".pos" files, told apart by their content.
#pragma once

#include <QString>

#include <vector>

class QIODevice;

namespace plakodata {

// One day: decimal year and position north, east and up in metres from a reference of the file
// (only differences between days matter).
struct DailyPosition {
    double year = 0;
    double north = 0, east = 0, up = 0;
};

// One component of a day's position: 0 north, 1 east, 2 up.
inline double component(const DailyPosition &day, int index)
{
    return index == 0 ? day.north : index == 1 ? day.east : day.up;
}

struct StationSeries {
    QString code;     // four characters; empty when the file does not say (".series")
    QString format;   // "NGL .tenv3", "JPL .series" or "UNAVCO .pos"
    std::vector<DailyPosition> days;
};

// What a daily series may hold: dates within the years of GNSS positions (those the curves window
// calibrates), positions within the Earth's size of their reference, at most this many positions.
inline constexpr double kFirstSeriesYear = 1980;
inline constexpr double kLastSeriesYear = 2100;
inline constexpr double kMaxPositionMetres = 2.0e7;
inline constexpr std::size_t kMaxDailyPositions = 1000000;
// The largest series file read, decompressed (a daily series of 120 years takes a few MB).
inline constexpr qint64 kMaxSeriesBytes = 256LL << 20;

// Reads a whole series. Lines that are not positions (headers, comments, blank) are passed over;
// a position line with missing or non-numeric fields, or with a date or position beyond the
// bounds above, fails with its line number, as does a file with no position at all or with more
// than kMaxDailyPositions.
bool readSeries(QIODevice &in, StationSeries &series, QString &error);

// The same from a file, gzip-compressed or not ("*.gz"); the code of a ".series" file is taken
// from the start of its name.
bool readSeriesFile(const QString &path, StationSeries &series, QString &error);

// Least-squares slope of one component (see component) against time, metres a year.
double leastSquaresVelocity(const StationSeries &series, int index);

} // namespace plakodata
