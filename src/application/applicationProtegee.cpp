#include "applicationProtegee.h"

#include "boitesMessages.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <exception>

namespace plako {

void ErreurApplication(const QString &texte)
{
    Question(QApplication::activeWindow(), QMessageBox::Critical, QApplication::applicationDisplayName(),
             RaisonsEnFrancais(texte), QMessageBox::Ok);
}

bool ChargerTraductionsQt(QCoreApplication &application)
{
    auto *traduction = new QTranslator(&application);
    if (traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(traduction))
        return true;
    delete traduction;
    return false;
}

ApplicationProtegee::ApplicationProtegee(int &argc, char **argv, const QString &nom)
    : QApplication(argc, argv)
{
    std::setlocale(LC_NUMERIC, "C");   // file formats never depend on the user's locale
    setApplicationName(nom);
    ChargerTraductionsQt(*this);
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
