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
// longitude or altitude cannot be read is skipped (counted in the result).
ResultatFichier ImporterVolcansTexte(QIODevice &source, const Separateurs &seps,
                                     std::vector<TVolcan> &volcans, bool *enteteTrouve = nullptr);

// Writes the text export that ImporterVolcansTexte reads (3 decimals of a degree, whole metres;
// a volcano whose values do not fit their columns, an unknown altitude of -10000 among them,
// cannot be read back).
ResultatFichier EcrireVolcansTexte(QIODevice &sortie, const std::vector<TVolcan> &volcans);

} // namespace plako
