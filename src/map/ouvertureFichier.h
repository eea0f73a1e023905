#pragma once
// A document named when the program starts (a double click in the file manager) goes to the
// feature of the map that reads its kind.
#include <QString>

namespace plako {

class TCarte;

// Opens `fichier` by its extension: a lesson set (".pkc") fills the "Aide" menu and opens its
// automatic entries, landmarks (".pkm") go to the landmark table and the map, earthquakes
// (".fse"), volcanoes (".fvo") and GPS stations (".gps") to their layers. False after a message
// when the file is missing, of a kind the map does not read, or could not be read.
bool OuvrirFichierCarte(TCarte &carte, const QString &fichier);

} // namespace plako
