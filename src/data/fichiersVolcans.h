#pragma once
// Volcano files on any QIODevice: the ".fvo" binary file and the catalogue's fixed-column text
// export (a line of nine hyphens, one volcano a line, "</PRE>" after the last one).
#include "enregistrements.h"
#include "parametres.h"
#include "resultatFichier.h"

#include <vector>

class QIODevice;

namespace plako {

// Replaces `volcans` by the records of a ".fvo" file; on failure `volcans` is left as it was.
ResultatFichier LireVolcansBinaire(QIODevice &source, std::vector<TVolcan> &volcans);
ResultatFichier EcrireVolcansBinaire(QIODevice &sortie, const std::vector<TVolcan> &volcans);

// Reads a text export into `volcans` (emptied first). Columns 11-35 name, 63-69 latitude, 71-78
// longitude, 81-85 altitude, 87-106 type words, 132-133 dating code; a line whose latitude,
// longitude or altitude cannot be read, or lies beyond its bounds (enregistrements.h), is skipped
// (counted in the result). Fails on a read error, on a catalogue beyond MaxVolcans, and on a file
// that is not an export: no dashed line, or lines after it of which not one is a volcano (blank
// lines aside). An export without any volcano line is an empty catalogue.
ResultatFichier ImporterVolcansTexte(QIODevice &source, const Separateurs &seps,
                                     std::vector<TVolcan> &volcans);

// Writes the text export that ImporterVolcansTexte reads (3 decimals of a degree, whole metres,
// an unknown altitude as -1E4). A volcano whose values cannot stand in their columns within the
// import's bounds is left out and counted in `omis`.
ResultatFichier EcrireVolcansTexte(QIODevice &sortie, const std::vector<TVolcan> &volcans);

} // namespace plako
