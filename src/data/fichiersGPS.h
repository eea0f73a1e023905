#pragma once
// GPS station files on any QIODevice: the ".gps" binary file and the text table of station
// positions and velocities ("POS " and "VEL " lines after a header line holding "LAT ").
#include "enregistrements.h"
#include "parametres.h"
#include "resultatFichier.h"

#include <vector>

class QIODevice;

namespace plako {

// Replaces `stations` by the records of a ".gps" file, numbered by their position. More than
// 32767 records fail (Numero would not hold them); `stations` is then left as it was.
ResultatFichier LireGPSBinaire(QIODevice &source, std::vector<TStationGPS> &stations);

// Writes one 104-byte record for each station whose Affiche is not 0, in order.
ResultatFichier EcrireGPSBinaire(QIODevice &sortie, const std::vector<TStationGPS> &stations);

// Reads a text table into `stations` (emptied first): every "VEL " line whose fourth number is
// not 0 adds a station with the position of the last "POS " line. A number that cannot be read, or
// a position beyond the latitude and longitude bounds (enregistrements.h), stops the import there:
// the result tells the line. A file without a line holding "LAT " (any case), or with lines after
// it of which not one is a "POS " or "VEL " line (blank lines aside), is not a table and fails.
ResultatFichier ImporterGPSTexte(QIODevice &source, const Separateurs &seps,
                                 std::vector<TStationGPS> &stations);

// Writes a text table that ImporterGPSTexte reads back: a header line, then a "POS " and a "VEL "
// line per station (codes cut to 4 characters, "." as the decimal mark, CR LF). Stations whose
// IncVitLatitude is 0 are written but not read back, as the import wants. A station with a value
// that is not finite or a position beyond the bounds is left out and counted in `omis`.
ResultatFichier EcrireGPSTexte(QIODevice &sortie, const std::vector<TStationGPS> &stations);

} // namespace plako
