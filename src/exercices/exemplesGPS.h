#pragma once
// The examples of the GPS exercises, "exemples.txt": one station a line, its 4-character code,
// two characters skipped, then latitude, longitude, a number not used, north and east velocities
// (mm/an), each followed by a tab; "." and "," are both read as the decimal mark.
#include "enregistrements.h"
#include "parametres.h"

#include <QRandomGenerator>
#include <QString>

#include <optional>
#include <vector>

class QIODevice;

namespace plako {

inline const QString FichierExemples = QStringLiteral("exemples.txt");

// ChargerExemples: appends every line of `source` to `exemples` (Code, Latitude, Longitude,
// VitLatitude and VitLongitude set, the other fields zero). Stops at the first field that does
// not convert, or holds a latitude beyond ±90°, a longitude beyond ±180° or a velocity beyond
// BornesVitesseGPS, keeping the lines read before it, and returns what failed with the line;
// empty on success.
QString ChargerExemples(QIODevice &source, const Separateurs &seps, std::vector<TStationGPS> &exemples);

// Index of the example a question takes: any of the `nombre` examples (nombre > 0).
std::size_t TirerExemple(std::size_t nombre, QRandomGenerator &hasard);

// Index of a reference station for the station `station`: any example of another code, each as
// likely. Nothing when every example has the station's code.
std::optional<std::size_t> TirerReference(const std::vector<TStationGPS> &exemples, std::size_t station,
                                          QRandomGenerator &hasard);

// True when the examples hold at least two different codes, as the relative exercise needs.
bool DeuxStationsDifferentes(const std::vector<TStationGPS> &exemples);

} // namespace plako
