#include "eventlists.h"

#include "codesVolcans.h"
#include "cp1252.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace plakodata {
namespace {

bool parseJson(const QByteArray &json, QJsonDocument &doc, QString &error)
{
    QJsonParseError parse;
    doc = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = QStringLiteral("JSON error at byte %1: %2").arg(parse.offset).arg(parse.errorString());
        return false;
    }
    return true;
}

bool finiteNumber(const QJsonValue &value)
{
    return value.isDouble() && std::isfinite(value.toDouble());
}

} // namespace

QString volcanoTypeWords(const QString &listType)
{
    static const struct {
        const char *word, *words;
    } whole[] = {{"Shield", "Shield volcano"}, {"Submarine", "Submarine volcano"}, {"Dome", "Lava dome"}};
    const QString type = listType.trimmed();
    for (const auto &w : whole)
        if (type.compare(QLatin1String(w.word), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(w.words);
    return listType;
}

bool volcanoesFromJson(const QByteArray &json, std::vector<plako::TVolcan> &volcanoes, QString &error)
{
    volcanoes.clear();
    QJsonDocument doc;
    if (!parseJson(json, doc, error))
        return false;
    if (!doc.isArray()) {
        error = QStringLiteral("the volcano list is not a JSON array");
        return false;
    }
    const QJsonArray list = doc.array();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject o = list[i].toObject();
        const QJsonValue lat = o.value(QStringLiteral("lat")), lon = o.value(QStringLiteral("lon"));
        const QString name = o.value(QStringLiteral("name")).toString().trimmed();
        if (!finiteNumber(lat) || !finiteNumber(lon) || name.isEmpty()) {
            error = QStringLiteral("volcano %1 has no name, latitude or longitude").arg(i + 1);
            return false;
        }
        const QJsonValue elevation = o.value(QStringLiteral("elevation"));
        plako::TVolcan v;
        v.Nom = name.left(24);
        v.Latitude = float(lat.toDouble());
        v.Longitude = float(lon.toDouble());
        v.Altitude = finiteNumber(elevation) ? float(elevation.toDouble()) : float(plako::AltitudeInconnue);
        v.TypeVolcan = plako::CodeTypeVolcan(plako::TexteVersCp1252(volcanoTypeWords(o.value(QStringLiteral("type")).toString())));
        v.Activite = 0;
        volcanoes.push_back(v);
    }
    return true;
}

} // namespace plakodata
