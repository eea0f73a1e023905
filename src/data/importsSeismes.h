#pragma once
// Earthquake lists as the USGS ComCat search publishes them, and the choice of the text reader by
// the content of a file:
//   - the CSV export (a header line naming "time", "latitude", "longitude", "depth", "mag" and
//     usually "type", then one event a line; "time" is ISO 8601 UTC, "2013-01-01T03:51:13.000Z");
//   - the GeoJSON FeatureCollection (each feature a Point [longitude, latitude, depth km], its
//     "properties" holding "mag", "time" in ms since 1970-01-01 UTC and "type");
//   - the catalogue's fixed-column text export (fichiersSeismes.h).
// Dates keep whole seconds of UTC, the fraction dropped, as the catalogue records hold them.
#include "enregistrements.h"
#include "parametres.h"
#include "resultatFichier.h"

#include <QByteArrayView>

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

// The events of a ComCat CSV export or GeoJSON FeatureCollection into `seismes` (emptied first).
// An event whose time, position, depth or magnitude is missing, unreadable or beyond its bounds
// (enregistrements.h) is skipped and counted in `lignesIgnorees`. Fails on a text that is not of
// the format, or of which no event at all could be read.
ResultatFichier ImporterSeismesComCatCSV(QByteArrayView texte, const OptionsSeismes &options,
                                         std::vector<TSeisme> &seismes);
ResultatFichier ImporterSeismesGeoJSON(QByteArrayView texte, const OptionsSeismes &options,
                                       std::vector<TSeisme> &seismes);

// A text file of any of the three forms, chosen by its content: a leading "{" is GeoJSON, a
// header line naming the ComCat columns is CSV, anything else goes to the fixed-column import.
// A file of none of them fails with TexteFormatSeismesNonReconnu().
ResultatFichier ImporterSeismes(QIODevice &source, const Separateurs &seps, std::vector<TSeisme> &seismes,
                                const OptionsSeismes &options = {});

} // namespace plako
