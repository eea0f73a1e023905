#pragma once
// Earthquake files on any QIODevice: the ".fse" binary file and the catalogue's fixed-column
// text export (a line of nine hyphens, one event a line, "</PRE>" after the last one).
#include "enregistrements.h"
#include "parametres.h"
#include "resultatFichier.h"

#include <vector>

class QIODevice;

namespace plako {

// Replaces `seismes` by the records of a ".fse" file; on failure `seismes` is left as it was.
ResultatFichier LireSeismesBinaire(QIODevice &source, std::vector<TSeisme> &seismes);
ResultatFichier EcrireSeismesBinaire(QIODevice &sortie, const std::vector<TSeisme> &seismes);

// Reads a text export into `seismes` (emptied first). Columns 1-22 date and time, 24-31
// latitude, 33-41 longitude, 43-48 depth, 50-54 magnitude; a line whose fields cannot all be read,
// or hold a value beyond its bounds (enregistrements.h), is skipped (counted in the result).
// Fails on a read error, on a catalogue beyond MaxSeismes, and on a file that is not an export:
// no dashed line, or lines after it of which not one is an event (blank lines aside). An export
// without any event line is an empty catalogue.
ResultatFichier ImporterSeismesTexte(QIODevice &source, const Separateurs &seps,
                                     std::vector<TSeisme> &seismes);

// Writes the text export that ImporterSeismesTexte reads: 4 decimals of a degree, 2 of depth and
// magnitude (one less for depths from 999.995 km), whole seconds. An event whose date or values
// cannot stand in their columns within the import's bounds is left out and counted in `omis`.
ResultatFichier EcrireSeismesTexte(QIODevice &sortie, const std::vector<TSeisme> &seismes);

} // namespace plako
