#include "sauvegardeImage.h"

#include "enregistrementImage.h"

#include <QFileDialog>
#include <QImage>
#include "boitesMessages.h"

namespace plako {

QString NomFichierImage(QWidget *parent, const QString &dossier, const QString &extension)
{
    QFileDialog dialogue(parent, QStringLiteral("Enregistrer l'image sous"), dossier, FiltreImages());
    dialogue.setObjectName(QStringLiteral("SavePictureDialog"));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(extension);
    const QString motif = QStringLiteral("(*.") + extension + QLatin1Char(')');
    for (const QString &filtre : dialogue.nameFilters())
        if (filtre.endsWith(motif)) {
            dialogue.selectNameFilter(filtre);
            break;
        }
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().constFirst();
}

bool EnregistrerImageSignalee(QWidget *parent, const QImage &image, const QString &fichier)
{
    QString erreur;
    if (EnregistrerImage(image, fichier, &erreur))
        return true;
    MessageErreur(parent, erreur);
    return false;
}

} // namespace plako
