// plakoconf: writes the lesson sets that plakostra loads into its help menu.
#include "Constraide.h"
#include "applicationProtegee.h"

int main(int argc, char *argv[])
{
    plako::ApplicationProtegee app(argc, argv, QStringLiteral("plakoconf"));
    plako::TForm1 fenetre;
    fenetre.show();
    return plako::ApplicationProtegee::exec();
}
