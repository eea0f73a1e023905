#include "ouvertureFichier.h"

#include "applicationProtegee.h"
#include "delimCarte.h"
#include "messagesDonnees.h"
#include "moduleAide.h"
#include "moduleCatalogues.h"

#include <QDir>
#include <QFileInfo>

namespace plako {

bool OuvrirFichierCarte(TCarte &carte, const QString &fichier)
{
    const QFileInfo info(fichier);
    if (!info.isFile()) {
        ErreurApplication(TexteFichierNonTrouve(info.absoluteFilePath()));
        return false;
    }
    const QString extension = info.suffix().toLower();
    ModuleAide *aide = carte.Fonction<ModuleAide>();
    if (extension == QLatin1String("pkc")) {
        aide->ChargerConfiguration(fichier);
        return true;
    }
    // Landmarks, earthquakes and stations open as the entries of a lesson set do.
    if (extension == QLatin1String("pkm") || extension == QLatin1String("fse") || extension == QLatin1String("gps"))
        return aide->OuvrirEntree(fichier);
    if (extension == QLatin1String("fvo"))
        return carte.Fonction<ModuleCatalogues>()->ChargerVolcans(fichier);
    ErreurApplication(QStringLiteral("Plakostra n'ouvre pas ce fichier : %1\nIl ouvre les configurations (.pkc), "
                                     "les repères (.pkm), les séismes (.fse), les volcans (.fvo) et les stations "
                                     "GPS (.gps).")
                          .arg(QDir::toNativeSeparators(fichier)));
    return false;
}

} // namespace plako
