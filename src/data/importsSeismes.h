#pragma once
// Earthquake lists as the USGS ComCat search and the FDSN event services publish them, and the
// choice of the text reader by the content of a file:
//   - the CSV export (a header line naming "time", "latitude", "longitude", "depth", "mag" and
//     usually "type" and "id", then one event a line; "time" is ISO 8601 UTC,
//     "2013-01-01T03:51:13.000Z");
//   - the GeoJSON FeatureCollection (each feature a Point [longitude, latitude, depth km] with its
//     "id", its "properties" holding "mag", "time" in ms since 1970-01-01 UTC and "type");
//   - the text form of the FDSN event services: a header line "#EventID|Time|Latitude|Longitude|
//     Depth/km|Author|Catalog|Contributor|ContributorID|MagType|Magnitude|MagAuthor|
//     EventLocationName", some services adding "|EventType", then one event a line, its fields
//     separated by "|" (blanks around them allowed, names matched whatever their case);
//   - the catalogue's fixed-column text export (fichiersSeismes.h).
// Dates keep whole seconds of UTC, the fraction dropped, as the catalogue records hold them.
//
// The lists that give each event an id can hand its key (CleIdentifiant) beside each event kept,
// so that an event met in two lists is known as one.
#include "enregistrements.h"
#include "parametres.h"
#include "resultatFichier.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>
#include <vector>

class QIODevice;

namespace plako {

struct OptionsSeismes {
    // Keep events of every type (explosions, quarry blasts, eruptions...); by default only those
    // of type "earthquake" are kept, the others counted in `autresEvenements`. A list without a
    // type column is taken as earthquakes.
    bool tousLesTypes = false;
};

// Days since 30 December 1899 from milliseconds since 1970-01-01 00:00 UTC, the fraction of a
// second dropped; nothing for a time outside the years 1 to 9999 (or not finite).
std::optional<double> DateDepuisMillisecondesUnix(double millisecondes);
// "yyyy-mm-ddThh:mm:ss[.fff][Z]" (or a blank instead of the T); nothing for another form or a
// day or time out of range.
std::optional<double> LireDateISO(QByteArrayView texte);

// The key of an event's id ("us7000abcd"), the same for the same id in any list: a 64-bit FNV-1a
// hash of the id without its surrounding blanks. 0 stands for "no id": an empty id gives 0, and
// an id whose hash is 0 gives 1.
quint64 CleIdentifiant(QByteArrayView identifiant);

// The events of a ComCat CSV export or GeoJSON FeatureCollection into `seismes` (emptied first),
// with the key of each one's id into `cles` when given (emptied first; 0 when the list has no id
// for it). An event whose time, position, depth or magnitude is missing, unreadable or beyond its
// bounds (enregistrements.h) is skipped and counted in `lignesIgnorees`. Fails on a text that is
// not of the format, or of which no event at all could be read.
ResultatFichier ImporterSeismesComCatCSV(QByteArrayView texte, const OptionsSeismes &options,
                                         std::vector<TSeisme> &seismes, std::vector<quint64> *cles = nullptr);
ResultatFichier ImporterSeismesGeoJSON(QByteArrayView texte, const OptionsSeismes &options,
                                       std::vector<TSeisme> &seismes, std::vector<quint64> *cles = nullptr);

// True when `ligne` is the header of an FDSN text list: "#" (blanks before it allowed), then
// "|"-separated names among which Time, Latitude, Longitude, Depth/km and Magnitude.
bool EstEnteteFDSN(QByteArrayView ligne);

// Reads an FDSN text list line by line, never holding it whole, and APPENDS its events to
// `seismes` (and their keys to `cles` when given), so that the answers of several queries gather
// in one catalogue. The first line that is not blank must be the header; other lines starting with
// "#" are comments (the header again where answers were put end to end) and blank lines are
// skipped. An event whose time, position, depth or magnitude is missing, unreadable or beyond its
// bounds, or whose line is longer than LongueurLigneFDSN, is skipped and counted; one whose
// EventType is given and is not "earthquake" is counted in `autresEvenements` unless
// `options.tousLesTypes`. A header alone is an empty list. Fails (what was appended then stays,
// for the caller to drop) on a read error, beyond MaxSeismes events, when the header is missing,
// and when lines follow it of which not one is an event.
inline constexpr int LongueurLigneFDSN = 4096;
ResultatFichier ImporterSeismesFDSN(QIODevice &source, const OptionsSeismes &options,
                                    std::vector<TSeisme> &seismes, std::vector<quint64> *cles = nullptr);

// The published list that the beginning of a text announces: a leading "{" (GeoJSON), an FDSN
// header, or a ComCat CSV header as its first line that is not blank; None for anything else
// (the fixed-column export, which is told by a line further on, included).
enum class FormeListe { Aucune, GeoJSON, FDSN, ComCatCSV };
FormeListe FormeListeSeismes(QByteArrayView debut);

// A text file of any of the four forms, chosen by its content: a leading "{" is GeoJSON, an FDSN
// header is FDSN text, a header line naming the ComCat columns is CSV, anything else goes to the
// fixed-column import. A file of none of them fails with TexteFormatSeismesNonReconnu(). `seismes`
// (and `cles`, when given) are emptied first; the fixed-column export has no ids (`cles` then
// stays empty).
ResultatFichier ImporterSeismes(QIODevice &source, const Separateurs &seps, std::vector<TSeisme> &seismes,
                                const OptionsSeismes &options = {}, std::vector<quint64> *cles = nullptr);

} // namespace plako
