#include "RecVolc.h"

#include "messagesDonnees.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace plako {

TRecherche_Volc::TRecherche_Volc(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Recherche_Volc"));
    setWindowTitle(TexteTitreRecherche());
    resize(260, 197);

    auto *grille = new QGridLayout(this);
    auto *etiquette = new QLabel(TexteNomARechercher(), this);
    QFont gras = etiquette->font();
    gras.setBold(true);
    etiquette->setFont(gras);
    grille->addWidget(etiquette, 0, 0, 1, 2);

    m_nom = new QLineEdit(this);
    m_nom->setObjectName(QStringLiteral("Nom"));
    m_nom->setAccessibleName(TexteNomARechercher());
    grille->addWidget(m_nom, 1, 0, 1, 2);

    m_rechercher = new QPushButton(TexteBoutonRechercher(), this);
    m_rechercher->setObjectName(QStringLiteral("Rechercher"));
    m_rechercher->setDefault(true);
    connect(m_rechercher, &QPushButton::clicked, this, &TRecherche_Volc::RechercherClick);
    grille->addWidget(m_rechercher, 2, 0);

    auto *fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setObjectName(QStringLiteral("BitBtn1"));
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
    grille->addWidget(fermer, 2, 1);

    m_reponse = new QPlainTextEdit(this);
    m_reponse->setObjectName(QStringLiteral("Reponse"));
    m_reponse->setReadOnly(true);
    m_reponse->setAccessibleName(QStringLiteral("Volcans trouvés"));
    m_reponse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->addWidget(m_reponse, 3, 0, 1, 2);
    grille->setRowStretch(3, 1);

    if (const QScreen *ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TRecherche_Volc::AfficherReponse(const QStringList &lignes, bool barreDefilement)
{
    m_reponse->setVerticalScrollBarPolicy(barreDefilement ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
    m_reponse->setPlainText(lignes.join(QLatin1Char('\n')));
}

} // namespace plako
