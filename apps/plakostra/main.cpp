// plakostra: the map of plate tectonics for the classroom.
#include "applicationProtegee.h"
#include "delimCarte.h"
#include "demarrage.h"
#include "ouvertureFichier.h"

#include <QDir>
#include <QIcon>

int main(int argc, char *argv[])
{
    const plako::ProgrammeLigneCommande programme{
        QStringLiteral("plakostra"), QStringLiteral(PLAKO_VERSION),
        QStringLiteral("Carte du monde pour l'enseignement de la tectonique des plaques."), true, true};
    const plako::LigneCommande ligne =
        plako::LireLigneCommande(plako::ArgumentsDe(argc, argv), programme, QDir::currentPath());
    if (const auto code = plako::RepondreLigneCommande(ligne))
        return *code;

    plako::ApplicationProtegee app(argc, argv, QStringLiteral("plakostra"));
    plako::ApplicationProtegee::setApplicationDisplayName(QStringLiteral("Plakostra"));
    plako::ApplicationProtegee::setApplicationVersion(programme.version);
    plako::ApplicationProtegee::setDesktopFileName(QStringLiteral(PLAKO_ID_PLAKOSTRA));
    plako::ApplicationProtegee::setWindowIcon(QIcon::fromTheme(QStringLiteral(PLAKO_ID_PLAKOSTRA)));
    if (!plako::PreparerDossiersDonnees(ligne.donnees))
        return 1;

    // The map window first; its features make their long-lived windows with it, the others are
    // made when first needed.
    plako::TCarte carte;
    carte.show();
    if (!carte.FormCreate())
        return 1;
    carte.repaint();
    // Documents named on the command line (a double click in the file manager).
    for (const QString &fichier : ligne.fichiers)
        plako::OuvrirFichierCarte(carte, fichier);
    return plako::ApplicationProtegee::exec();
}
