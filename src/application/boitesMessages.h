#pragma once
// The program's message boxes in its own French wording, whatever the system's language: the
// error box, questions answered "Oui", "Non", "OK" or "Abandon", and the reasons the system gives
// for a failed file operation put into French.
#include <QMessageBox>
#include <QString>

class QWidget;

namespace plako {

// The system's reasons for a failed file operation, as Qt passes them on in English ("Permission
// denied", "No such file or directory"...), replaced in `texte` by their French wording.
QString RaisonsEnFrancais(QString texte);

// The error box: "Erreur" as title, the text with the system's reasons in French, one OK button.
void MessageErreur(QWidget *parent, const QString &texte);

// A message box of the given kind whose buttons read "OK", "Oui", "Non" and "Abandon"; the button
// pressed (the escape button, "Non" or "Abandon", when the box is closed otherwise).
QMessageBox::StandardButton Question(QWidget *parent, QMessageBox::Icon genre, const QString &titre,
                                     const QString &texte, QMessageBox::StandardButtons boutons);

// "Confirmation" asking `question`, answered "Oui" (true) or "Non".
bool Confirmer(QWidget *parent, const QString &question);

} // namespace plako
