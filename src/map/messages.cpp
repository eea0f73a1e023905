#include "messages.h"

#include "messagesDonnees.h"

#include <QDir>
#include <QFileDialog>

namespace plako {

QString TexteImageIllisible(const QString &fichier, const QString &raison)
{
    return QStringLiteral("Impossible de lire l'image %1 : %2").arg(QDir::toNativeSeparators(fichier), raison);
}

QString NomFichierEnregistrement(QWidget *parent, const QString &dossier, const QString &filtre,
                                 const QString &extension)
{
    QFileDialog dialogue(parent, QStringLiteral("Enregistrer sous"), dossier, FiltreQt(filtre));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(extension);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().constFirst();
}

} // namespace plako
