#pragma once
// Queries of the FDSN event web service (".../fdsnws/event/1/query"): the services offered, the
// address of a query, the cutting of a request into parts, and what a service's error answer says.
//
// A query asks for the events of a period (starttime and endtime, both included, UTC), of a
// minimum magnitude, optionally in a rectangle of latitudes and longitudes, in time order
// ("orderby=time-asc") and in a format ("text", "csv" or "geojson"). A request whose zone crosses
// the 180° meridian is asked in two spans of longitude; a part that a service refuses as too large
// is cut into periods of equal length sharing their bounds (an event at a bound comes in both, and
// is kept once by its id).
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace plako {

// A rectangle of latitudes and longitudes (degrees). Longitudes run west to east; lonMax lies
// beyond 180 when the rectangle crosses the 180° meridian (lonMin < 180 < lonMax < lonMin + 360).
struct ZoneFDSN {
    double latMin = -90.0, latMax = 90.0;
    double lonMin = -180.0, lonMax = 180.0;
    bool operator==(const ZoneFDSN &) const = default;
};

// The format asked of the service. The answer is read by its content, whatever was asked.
enum class FormatFDSN { Texte, CSV, GeoJSON };
QString NomFormatFDSN(FormatFDSN format);   // "text", "csv", "geojson"

struct DemandeFDSN {
    QUrl service;                   // base address, ending in ".../fdsnws/event/1/"
    QDateTime debut, fin;           // UTC, whole seconds
    double magnitudeMin = 4.5;
    std::optional<ZoneFDSN> zone;   // none: the whole world
    FormatFDSN format = FormatFDSN::Texte;
};

// One query of a request: a period and, for a zone, a span of longitudes within -180..180.
struct PartieFDSN {
    QDateTime debut, fin;
    std::optional<ZoneFDSN> zone;
    bool operator==(const PartieFDSN &) const = default;
};

// The services offered by name, the first the default.
struct ServiceFDSN {
    QString nom;
    QString adresse;
};
const std::vector<ServiceFDSN> &ServicesFDSN();

// The base address of a service from what a user typed: an http or https address, to which
// "/fdsnws/event/1/" is added when it names a host only, and from which a trailing "query" (with
// its parameters) is taken off; it ends with "/". Nothing for anything else.
std::optional<QUrl> AdresseServiceFDSN(const QString &texte);

// The address of the query of one part of a request.
QUrl UrlRequeteFDSN(const DemandeFDSN &demande, const PartieFDSN &partie);

// The parts a request starts with: its period, once for a zone within -180..180 or without zone,
// twice for a zone that crosses 180° (west of it, then east of it).
std::vector<PartieFDSN> PartiesInitiales(const DemandeFDSN &demande);
// A part cut into `n` periods of whole seconds, as equal as can be, each starting where the one
// before ends; fewer when the period is shorter than `n` seconds, none when it is shorter than 2.
std::vector<PartieFDSN> DecouperPartie(const PartieFDSN &partie, int n);

// The message of a service's error answer, to be shown to the user: the paragraph after the
// "Error NNN: ..." line that FDSN services start it with, or else the answer's text (tags of an
// HTML page left out), its blanks and line ends made single spaces, control characters left out,
// at most LongueurMessageService characters followed by "…" when it goes on.
inline constexpr qsizetype LongueurMessageService = 300;
QString MessageService(QByteArrayView corps);

// A service that refuses a query for its number of events ("20160 matching events exceeds search
// limit of 20000"): the number of events and the limit, when the answer says them.
struct Depassement {
    qint64 evenements = 0;
    qint64 limite = 0;
};
std::optional<Depassement> DepassementLimite(QByteArrayView corps);

} // namespace plako
