#include "applicationProtegee.h"

#include <QMessageBox>
#include <clocale>
#include <exception>

namespace plako {

void ErreurApplication(const QString &texte)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          texte, QMessageBox::Ok);
}

ApplicationProtegee::ApplicationProtegee(int &argc, char **argv, const QString &nom)
    : QApplication(argc, argv)
{
    std::setlocale(LC_NUMERIC, "C");   // file formats never depend on the user's locale
    setApplicationName(nom);
}

bool ApplicationProtegee::notify(QObject *receveur, QEvent *event)
{
    try {
        return QApplication::notify(receveur, event);
    } catch (const std::exception &e) {
        ErreurApplication(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ErreurApplication(QStringLiteral("Erreur inattendue"));
    }
    return false;
}

} // namespace plako
