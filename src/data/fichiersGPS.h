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
// not 0 adds a station with the position of the last "POS " line. `enteteTrouve` tells whether a
// line holding "LAT " (any case) was met. A number that cannot be read stops the import there:
// the result tells the line.
ResultatFichier ImporterGPSTexte(QIODevice &source, const Separateurs &seps,
                                 std::vector<TStationGPS> &stations, bool *enteteTrouve = nullptr);

// Writes a text table that ImporterGPSTexte reads back: a header line, then a "POS " and a "VEL "
// line per station (codes cut to 4 characters, "." as the decimal mark, CR LF). Stations whose
// IncVitLatitude is 0 are written but not read back, as the import wants.
ResultatFichier EcrireGPSTexte(QIODevice &sortie, const std::vector<TStationGPS> &stations);

} // namespace plako
