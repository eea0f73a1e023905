// plakoconf: writes the lesson sets that plakostra loads into its help menu.
#include "Constraide.h"
#include "applicationProtegee.h"
#include "demarrage.h"

#include <QDir>
#include <QIcon>

int main(int argc, char *argv[])
{
    const plako::ProgrammeLigneCommande programme{
        QStringLiteral("plakoconf"), QStringLiteral(PLAKO_VERSION),
        QStringLiteral("Éditeur des configurations de leçon (.pkc) du menu Aide de Plakostra."),
        false, false};
    const plako::LigneCommande ligne =
        plako::LireLigneCommande(plako::ArgumentsDe(argc, argv), programme, QDir::currentPath());
    if (const auto code = plako::RepondreLigneCommande(ligne))
        return *code;

    plako::ApplicationProtegee app(argc, argv, QStringLiteral("plakoconf"));
    plako::ApplicationProtegee::setApplicationVersion(programme.version);
    plako::ApplicationProtegee::setDesktopFileName(QStringLiteral(PLAKO_ID_PLAKOCONF));
    plako::ApplicationProtegee::setWindowIcon(QIcon::fromTheme(QStringLiteral(PLAKO_ID_PLAKOCONF)));
    plako::PreparerDossiersTravail();
    plako::TForm1 fenetre;
    fenetre.show();
    return plako::ApplicationProtegee::exec();
}
