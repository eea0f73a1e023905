#include "eventlists.h"

#include "codesVolcans.h"
#include "cp1252.h"
#include "dateCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace plakodata {
namespace {

// Days from 30 December 1899 to 1 January 1970.
constexpr qint64 kUnixEpochDay = 25569;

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

double dateFromUnixMilliseconds(double milliseconds)
{
    const auto seconds = qint64(std::floor(milliseconds / 1000));
    const qint64 day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    return plako::ComposerDateHeure(kUnixEpochDay + day, int(seconds - day * 86400));
}

bool earthquakesFromGeoJson(const QByteArray &json, std::vector<plako::TSeisme> &events,
                            EarthquakeCounts &counts, QString &error)
{
    events.clear();
    counts = {};
    QJsonDocument doc;
    if (!parseJson(json, doc, error))
        return false;
    const QJsonValue features = doc.object().value(QStringLiteral("features"));
    if (!features.isArray()) {
        error = QStringLiteral("no \"features\" array");
        return false;
    }
    for (const QJsonValue &item : features.toArray()) {
        const QJsonObject feature = item.toObject();
        const QJsonObject properties = feature.value(QStringLiteral("properties")).toObject();
        const QJsonObject geometry = feature.value(QStringLiteral("geometry")).toObject();
        if (properties.value(QStringLiteral("type")).toString() != QLatin1String("earthquake")) {
            ++counts.otherEvents;
            continue;
        }
        const QJsonArray point = geometry.value(QStringLiteral("coordinates")).toArray();
        const QJsonValue time = properties.value(QStringLiteral("time")), mag = properties.value(QStringLiteral("mag"));
        if (geometry.value(QStringLiteral("type")).toString() != QLatin1String("Point") || point.size() < 3
            || !finiteNumber(point[0]) || !finiteNumber(point[1]) || !finiteNumber(point[2])
            || !finiteNumber(time) || !finiteNumber(mag)) {
            ++counts.incomplete;
            continue;
        }
        plako::TSeisme e;
        e.DateHeure = dateFromUnixMilliseconds(time.toDouble());
        e.Longitude = float(point[0].toDouble());
        e.Latitude = float(point[1].toDouble());
        e.Profondeur = float(point[2].toDouble());
        e.Magnitude = float(mag.toDouble());
        events.push_back(e);
        ++counts.kept;
    }
    return true;
}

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
