#include "ChxPole.h"

#include "champsFormulaire.h"
#include "pairesPlaques.h"
#include "projectionPolaire.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace plako {

QGroupBox *CreerChampsPole(QWidget *parent, QDoubleSpinBox *&latitude, QDoubleSpinBox *&longitude)
{
    auto *groupe = new QGroupBox(QStringLiteral("Pôle eulérien"), parent);
    auto *champs = new QFormLayout(groupe);
    const auto champ = [groupe](const char *nom, double mini, double maxi, double valeur) {
        auto *c = new QDoubleSpinBox(groupe);
        c->setObjectName(QLatin1String(nom));
        c->setRange(mini, maxi);
        c->setDecimals(2);
        c->setValue(valeur);
        return c;
    };
    latitude = champ("LatCentre", -90, 90, 90);
    longitude = champ("LongCentre", -180, 180, 0);
    champs->addRow(QStringLiteral("Latitude"), latitude);
    champs->addRow(QStringLiteral("Longitude"), longitude);
    return groupe;
}

TChoixPole::TChoixPole(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ChoixPole"));
    setWindowTitle(QStringLiteral("Choix du pôle pour la projection"));
    auto *colonne = m_colonne = new QVBoxLayout(this);
    colonne->addWidget(CreerChampsPole(this, m_latCentre, m_longCentre));
    colonne->addLayout(BoutonsOKAbandon(this, QStringLiteral("OKChoixPole"), QStringLiteral("AbandonChoixPole")));
}

void TChoixPole::DefinirPole(double latitude, double longitude)
{
    m_latCentre->setValue(latitude);
    m_longCentre->setValue(longitude);
}

void TChoixPole::DefinirPlaques(const ModelePlaques &modele)
{
    if (m_paires)
        return;
    m_paires = new TPairesPlaques(modele, this);
    m_colonne->insertWidget(1, m_paires);
    connect(m_paires, &TPairesPlaques::poleChoisi, this, &TChoixPole::DefinirPole);
}

int TChoixPole::LatPole() const
{
    return DegresEntiers(m_latCentre->value());
}

int TChoixPole::LongPole() const
{
    return DegresEntiers(m_longCentre->value());
}

} // namespace plako
