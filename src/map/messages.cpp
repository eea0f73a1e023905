#include "messages.h"

#include <QApplication>
#include <QMessageBox>

namespace plako {

void MessageErreur(QWidget *parent, const QString &texte)
{
    QMessageBox::critical(parent, QStringLiteral("Erreur"), texte, QMessageBox::Ok);
}

void ErreurApplication(const QString &texte)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          texte, QMessageBox::Ok);
}

} // namespace plako
