#pragma once
// The program's message boxes: the error kind with one OK button, and the application's error
// box for anything unexpected.
#include <QString>

class QWidget;

namespace plako {

void MessageErreur(QWidget *parent, const QString &texte);
void ErreurApplication(const QString &texte);

} // namespace plako
