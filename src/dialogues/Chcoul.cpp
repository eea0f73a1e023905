#include "Chcoul.h"

#include "champsFormulaire.h"
#include "couleurs.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plako {

TPanneauCouleur::TPanneauCouleur(QWidget *parent)
    : QPushButton(parent)
{
    setFixedSize(25, 25);
    setAutoDefault(false);
    setFlat(true);
    setAutoFillBackground(true);
    DefinirCouleur(m_couleur);
    connect(this, &QPushButton::clicked, this, [this] {
        TColor32 c;
        if (ChoisirCouleur(this, m_couleur, c))
            DefinirCouleur(c);
    });
}

void TPanneauCouleur::DefinirCouleur(TColor32 couleur)
{
    m_couleur = couleur | 0xFF000000u;
    QPalette p = palette();
    p.setColor(QPalette::Button, VersQColor(m_couleur));
    p.setColor(QPalette::Window, VersQColor(m_couleur));
    setPalette(p);
    setAccessibleDescription(VersQColor(m_couleur).name());
    update();
}

TChoixCouleurs::TChoixCouleurs(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Choix des couleurs"));
    setObjectName(QStringLiteral("ChoixCouleurs"));

    auto *grille = new QGridLayout;
    auto ajouter = [&](const char *nom, const QString &legende, int ligne) {
        auto *panneau = new TPanneauCouleur(this);
        panneau->setObjectName(QString::fromLatin1(nom));
        panneau->setAccessibleName(legende);
        auto *etiquette = new QLabel(legende, this);
        QFont gras = etiquette->font();
        gras.setBold(true);
        etiquette->setFont(gras);
        etiquette->setBuddy(panneau);
        grille->addWidget(panneau, ligne, 0);
        grille->addWidget(etiquette, ligne, 1);
        return panneau;
    };
    m_seismes = ajouter("CouleurS", QStringLiteral("Couleur des séismes"), 0);
    m_volcans = ajouter("CouleurV", QStringLiteral("Couleur des volcans"), 1);
    m_profil = ajouter("CouleurPr", QStringLiteral("Couleur du profil topographique"), 2);
    m_niveau0 = ajouter("CoulNiv0", QStringLiteral("Couleur du niveau zéro"), 3);

    m_transpar = new QSpinBox(this);
    m_transpar->setObjectName(QStringLiteral("Transpar"));
    m_transpar->setRange(0, 255);
    m_transpar->setValue(255);
    auto *etiquette = new QLabel(QStringLiteral("Transparence"), this);
    etiquette->setBuddy(m_transpar);
    grille->addWidget(m_transpar, 4, 0);
    grille->addWidget(etiquette, 4, 1);

    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(grille);
    colonne->addLayout(BoutonsOKAbandon(this, QStringLiteral("OK"), QStringLiteral("Abandon")));
}

} // namespace plako
