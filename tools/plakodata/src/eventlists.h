// The earthquake and volcano catalogues of the default data set, from the JSON lists of two npm
// packages: a USGS earthquake feed (GeoJSON) and a world volcano list.
#pragma once

#include "enregistrements.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace plakodata {

struct EarthquakeCounts {
    int kept = 0;
    int otherEvents = 0;     // explosions, quarry blasts and other non-earthquake types
    int incomplete = 0;      // without time, position, depth or magnitude
};

// Days since 30 December 1899 plus the time of day as a fraction, from milliseconds since
// 1970-01-01 00:00 UTC; the fraction of a second is dropped (the records keep whole seconds).
double dateFromUnixMilliseconds(double milliseconds);

// Events of a USGS GeoJSON feed ("features" of "Point" geometry [longitude, latitude, depth km],
// "properties" with "time" in ms, "mag" and "type"), in feed order. Only events of type
// "earthquake" are kept; the others are counted.
bool earthquakesFromGeoJson(const QByteArray &json, std::vector<plako::TSeisme> &events,
                            EarthquakeCounts &counts, QString &error);

// The English type words of the volcano record: the list abbreviates three names of the volcano
// type vocabulary to one word ("Shield", "Submarine", "Dome"); they are written out whole so that
// CodeTypeVolcan knows them. Other texts are returned as they are.
QString volcanoTypeWords(const QString &listType);

// Volcanoes of a JSON array of objects with "name", "lat", "lon", "elevation" (m) and "type", in
// list order. Names are cut to the 24 characters a ".fvo" record keeps; the activity is unknown
// (0); a missing elevation is stored as unknown (-10000).
bool volcanoesFromJson(const QByteArray &json, std::vector<plako::TVolcan> &volcanoes, QString &error);

} // namespace plakodata
