// plakostra: the map of plate tectonics for the classroom.
#include "RecVolc.h"
#include "Tab_sup.h"
#include "delimCarte.h"
#include "messages.h"

#include <QApplication>
#include <clocale>
#include <exception>

namespace {

// Anything unexpected in an event handler reaches one error box instead of ending the program.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receveur, QEvent *event) override
    {
        try {
            return QApplication::notify(receveur, event);
        } catch (const std::exception &e) {
            plako::ErreurApplication(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            plako::ErreurApplication(QStringLiteral("Erreur inattendue"));
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");   // file formats never depend on the user's locale
    Application::setApplicationName(QStringLiteral("Plakostra"));
    Application::setApplicationDisplayName(QStringLiteral("Plakostra"));

    // The long-lived windows, map first; the others are made when first needed.
    plako::TCarte carte;
    plako::TRecherche_Volc rechercheVolc;
    plako::TTableau_reperes tableauReperes;
    rechercheVolc.setAttribute(Qt::WA_QuitOnClose, false);
    tableauReperes.setAttribute(Qt::WA_QuitOnClose, false);   // closing the map ends the program
    carte.DefinirTableauReperes(&tableauReperes);
    carte.DefinirRechercheVolcan(&rechercheVolc);
    carte.show();
    if (!carte.FormCreate())
        return 1;
    carte.repaint();
    return Application::exec();
}
