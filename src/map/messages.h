#pragma once
// The map's message boxes (the program's error box with one OK button, and the application's
// error box for anything unexpected) and its save dialog.
#include "applicationProtegee.h"   // ErreurApplication
#include "boitesMessages.h"        // MessageErreur

#include <QString>

class QWidget;

namespace plako {

// "Impossible de lire l'image <file> : <reason>".
QString TexteImageIllisible(const QString &fichier, const QString &raison);
// A file name to save to, from the save dialog started in `dossier` with a filter of the form
// "name|extension..."; the dialog asks before replacing a file and adds `extension` when none is
// typed. Empty when cancelled.
QString NomFichierEnregistrement(QWidget *parent, const QString &dossier, const QString &filtre,
                                 const QString &extension);

} // namespace plako
