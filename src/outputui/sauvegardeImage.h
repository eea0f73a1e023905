#pragma once
// Saving a window's picture: the picture save dialog, then the file written in the format its
// extension chooses, a failure told in an error box.
#include <QString>

class QImage;
class QWidget;

namespace plako {

// A file name from the picture save dialog started in `dossier`; `extension` ("jpg", "png") is
// added when none is typed and its filter entry is selected. Empty when cancelled.
QString NomFichierImage(QWidget *parent, const QString &dossier, const QString &extension);

// Writes the picture; a failure shows its reason in an error box. True when written.
bool EnregistrerImageSignalee(QWidget *parent, const QImage &image, const QString &fichier);

} // namespace plako
