// plakostra: the map of plate tectonics for the classroom.
#include "applicationProtegee.h"
#include "delimCarte.h"

int main(int argc, char *argv[])
{
    plako::ApplicationProtegee app(argc, argv, QStringLiteral("Plakostra"));
    plako::ApplicationProtegee::setApplicationDisplayName(QStringLiteral("Plakostra"));

    // The map window first; its features make their long-lived windows with it, the others are
    // made when first needed.
    plako::TCarte carte;
    carte.show();
    if (!carte.FormCreate())
        return 1;
    carte.repaint();
    return plako::ApplicationProtegee::exec();
}
