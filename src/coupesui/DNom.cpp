#include "DNom.h"

#include "champsFormulaire.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace plako {

TDemNom::TDemNom(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint)
    , LargAng(new QSpinBox(this))
    , Nom(new QLineEdit(this))
{
    setObjectName(QStringLiteral("DemNom"));
    setWindowTitle(QStringLiteral("Nom de la coupe ?"));
    QFont gras = font();
    gras.setBold(true);
    setFont(gras);
    LargAng->setObjectName(QStringLiteral("LargAng"));
    LargAng->setRange(1, 12);
    LargAng->setValue(6);
    LargAng->setSuffix(QStringLiteral(" °"));
    Nom->setObjectName(QStringLiteral("Nom"));

    auto *grille = new QGridLayout(this);
    auto *largeur = new QLabel(QStringLiteral("Largeur angulaire de la la coupe"), this);
    largeur->setBuddy(LargAng);
    grille->addWidget(largeur, 0, 0, 1, 2);
    grille->addWidget(LargAng, 1, 0);
    grille->addWidget(new QLabel(QStringLiteral("par défaut : 6 °"), this), 1, 1);
    grille->addWidget(Nom, 2, 0, 1, 2);
    grille->addLayout(BoutonsOKAbandon(this, QStringLiteral("OK"), QStringLiteral("Abandon")), 3, 0, 1, 2);
}

} // namespace plako
