#include "FenPatience.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

namespace plako {

TPatience::TPatience(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Patience"));
    setWindowTitle(QStringLiteral("Patience"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(6, 2, 6, 2);
    auto *texte = new QLabel(QStringLiteral("Calculs en cours... Patience !"), this);
    QFont gras = texte->font();
    gras.setBold(true);
    texte->setFont(gras);
    texte->setAlignment(Qt::AlignCenter);
    ligne->addWidget(texte);
}

void TPatience::Montrer()
{
    adjustSize();
    if (const QScreen *ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
    show();
    raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace plako
