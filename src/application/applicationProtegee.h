#pragma once
// The application object of both programs: anything unexpected in an event handler reaches one
// error box instead of ending the program, and Qt's own dialogs and buttons speak French whatever
// the system's language.
#include <QApplication>

namespace plako {

// The application's error box: the program's name as title, the text (the system's reasons in
// French), one OK button.
void ErreurApplication(const QString &texte);

// Installs Qt's French translations (file, colour, font and print dialogs, standard buttons);
// false when they are not installed on the machine.
bool ChargerTraductionsQt(QCoreApplication &application);

class ApplicationProtegee : public QApplication {
public:
    // Also sets the program's name (the error box's title unless a display name is set), keeps
    // number formats of C functions out of the locale and loads Qt's French translations.
    ApplicationProtegee(int &argc, char **argv, const QString &nom);

    bool notify(QObject *receveur, QEvent *event) override;
};

} // namespace plako
