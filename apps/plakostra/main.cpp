// plakostra: the map of plate tectonics for the classroom.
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

    // The map window first; its features make their long-lived windows with it, the others are
    // made when first needed.
    plako::TCarte carte;
    carte.show();
    if (!carte.FormCreate())
        return 1;
    carte.repaint();
    return Application::exec();
}
