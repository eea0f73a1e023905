// The volcano catalogue of the default data set, from the JSON world volcano list of an npm
// package.
#pragma once

#include "enregistrements.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace plakodata {

// The English type words of the volcano record: the list abbreviates three names of the volcano
// type vocabulary to one word ("Shield", "Submarine", "Dome"); they are written out whole so that
// CodeTypeVolcan knows them. Other texts are returned as they are.
QString volcanoTypeWords(const QString &listType);

// Volcanoes of a JSON array of objects with "name", "lat", "lon", "elevation" (m) and "type", in
// list order. Names are cut to the 24 characters a ".fvo" record keeps; the activity is unknown
// (0); a missing elevation is stored as unknown (-10000).
bool volcanoesFromJson(const QByteArray &json, std::vector<plako::TVolcan> &volcanoes, QString &error);

} // namespace plakodata
