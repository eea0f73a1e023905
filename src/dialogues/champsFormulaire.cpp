#include "champsFormulaire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace plako {

QWidget *AvecUnite(QWidget *champ, const QString &unite)
{
    auto *ligne = new QWidget;
    auto *l = new QHBoxLayout(ligne);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(champ);
    l->addWidget(new QLabel(unite));
    l->addStretch(1);
    return ligne;
}

} // namespace plako
