#pragma once
// The application object of both programs: anything unexpected in an event handler reaches one
// error box instead of ending the program.
#include <QApplication>

namespace plako {

// The application's error box: the program's name as title, the text, one OK button.
void ErreurApplication(const QString &texte);

class ApplicationProtegee : public QApplication {
public:
    // Also sets the program's name (the error box's title unless a display name is set) and keeps number formats of C functions out of the locale.
    ApplicationProtegee(int &argc, char **argv, const QString &nom);

    bool notify(QObject *receveur, QEvent *event) override;
};

} // namespace plako
