#include "FVariNiv.h"

#include "arrondi.h"
#include "champsFormulaire.h"
#include "format.h"
#include "schemaBassin.h"
#include "textesNiveau.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace plako {

namespace {

constexpr int LignesTableau = 111;   // depths 0 to 11 000 m

QLabel *Texte(const QString &texte, const QString &nom = QString())
{
    auto *label = new QLabel(texte);
    label->setObjectName(nom);
    return label;
}

QLabel *Titre(const QString &texte)
{
    QLabel *label = Texte(texte);
    QFont gras = label->font();
    gras.setBold(true);
    label->setFont(gras);
    return label;
}

QPushButton *Bouton(const QString &texte, const QString &nom)
{
    auto *bouton = new QPushButton(texte);
    bouton->setObjectName(nom);
    return bouton;
}

QDoubleSpinBox *ChampVolume(const QString &nom, double mini, double maxi)
{
    auto *champ = new QDoubleSpinBox;
    champ->setObjectName(nom);
    champ->setRange(mini, maxi);
    champ->setDecimals(1);
    champ->setSingleStep(1.0);
    champ->setValue(0.0);
    return champ;
}

} // namespace

ChampDilatation::ChampDilatation(const Separateurs &seps, QWidget *parent)
    : QDoubleSpinBox(parent)
    , m_seps(seps)
{
}

QString ChampDilatation::textFromValue(double valeur) const
{
    return FormatImage(valeur, QStringLiteral(",0.#####"), m_seps);
}

TVariNiv::TVariNiv(const Separateurs &seps, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint)
    , m_seps(seps)
{
    setObjectName(QStringLiteral("VariNiv"));
    setWindowTitle(QStringLiteral("Paramètres et calculs de simulation de variation du niveau marin"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(PanneauNiveau());
    colonne->addWidget(PanneauDilatation());
    colonne->addWidget(PanneauVolume());
}

QWidget *TVariNiv::PanneauNiveau()
{
    auto *panneau = new QGroupBox;
    auto *l = new QVBoxLayout(panneau);
    l->addWidget(Titre(QStringLiteral("Simulation d'une variation de niveau marin")));
    l->addWidget(Texte(QStringLiteral("(choisir la valeur et cliquer sur OK)")));
    auto *choix = new QHBoxLayout;
    m_altimer = new ChampEntier;
    m_altimer->setObjectName(QStringLiteral("Altimer"));
    m_altimer->setRange(ModeleNiveauMarin::VariationMin, ModeleNiveauMarin::VariationMax);
    m_altimer->setSingleStep(10);
    m_altimer->setValue(0);
    m_altimer->setSuffix(QStringLiteral(" m"));
    m_altimer->setAccessibleName(QStringLiteral("Variation du niveau marin (m)"));
    m_altimer->setToolTip(TexteVariationAcceptee());
    QPushButton *ok = Bouton(QStringLiteral("OK"), QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &TVariNiv::OKClick);
    choix->addWidget(m_altimer);
    choix->addWidget(ok);
    choix->addStretch(1);
    l->addLayout(choix);
    // What the box accepts, and what it refused when a keystroke did not fit.
    auto *consigne = Texte(TexteVariationAcceptee(), QStringLiteral("ConsigneNiveau"));
    l->addWidget(consigne);
    connect(m_altimer, &ChampEntier::saisieRefusee, consigne, [consigne](const QString &refuse) {
        consigne->setText(TexteVariationRefusee(refuse));
        consigne->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    });
    connect(ok, &QPushButton::clicked, consigne, [consigne] {
        consigne->setText(TexteVariationAcceptee());
        consigne->setStyleSheet(QString());
    });
    m_lvarisurf = Texte(QString(), QStringLiteral("Lvarisurf"));
    m_lVol = Texte(QString(), QStringLiteral("LVol"));
    m_popMenace = Texte(TextePopulationNonCalculee(), QStringLiteral("PopMenace"));
    for (QLabel *label : {m_lvarisurf, m_lVol, m_popMenace})
        l->addWidget(label);
    return panneau;
}

QWidget *TVariNiv::PanneauDilatation()
{
    auto *panneau = new QGroupBox;
    auto *lignes = new QHBoxLayout(panneau);
    auto *gauche = new QVBoxLayout;
    gauche->addWidget(Titre(QStringLiteral("Simulation de l'effet d'une dilatation thermique\nde l'eau de mer")));
    gauche->addWidget(Texte(QStringLiteral("(choisir la valeur et cliquer sur Calculer)")));
    auto *form = new QFormLayout;
    m_edit1 = new QLineEdit;
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setReadOnly(true);
    form->addRow(QStringLiteral("Volume d'eau concerné :"), AvecUnite(m_edit1, QStringLiteral("km³")));
    m_elevT = new QDoubleSpinBox;
    m_elevT->setObjectName(QStringLiteral("ElevT"));
    m_elevT->setRange(0, 50);
    m_elevT->setSingleStep(0.1);
    m_elevT->setDecimals(1);
    m_elevT->setValue(0);
    form->addRow(QStringLiteral("élévation de température (°C) :"), m_elevT);
    m_cDilat = new ChampDilatation(m_seps, nullptr);
    m_cDilat->setObjectName(QStringLiteral("CDilat"));
    m_cDilat->setDecimals(5);
    m_cDilat->setRange(0.0001, 0.0006);
    m_cDilat->setSingleStep(0.00001);
    m_cDilat->setValue(0.00024);
    form->addRow(QStringLiteral("Coefficient de dilatation de l'eau :"), m_cDilat);
    gauche->addLayout(form);
    m_augmVol = Texte(QStringLiteral("Augmentation de volume (km3) :"), QStringLiteral("AugmVol"));
    m_remontee = Texte(QStringLiteral("Remontée des eaux (m) :"), QStringLiteral("Remontee"));
    gauche->addWidget(m_augmVol);
    gauche->addWidget(m_remontee);
    QPushButton *calculer = Bouton(QStringLiteral("Calculer"), QStringLiteral("Calculer"));
    connect(calculer, &QPushButton::clicked, this, &TVariNiv::CalculerClick);
    gauche->addWidget(calculer, 0, Qt::AlignLeft);
    gauche->addStretch(1);
    lignes->addLayout(gauche, 1);

    auto *droite = new QVBoxLayout;
    droite->addWidget(Texte(QStringLiteral("Volume d'eau situé au-dessus\nde la profondeur limite indiquée ")));
    m_tableauVol = new QTableWidget(0, 2);
    m_tableauVol->setObjectName(QStringLiteral("TableauVol"));
    m_tableauVol->setHorizontalHeaderLabels({QStringLiteral("Profondeur\n(m)"), QStringLiteral("Volume\n(km3)")});
    m_tableauVol->verticalHeader()->hide();
    m_tableauVol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableauVol->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableauVol->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tableauVol->setMinimumHeight(180);
    connect(m_tableauVol, &QTableWidget::cellClicked, this, &TVariNiv::TableauVolClick);
    droite->addWidget(m_tableauVol);
    lignes->addLayout(droite);
    return panneau;
}

QWidget *TVariNiv::PanneauVolume()
{
    auto *panneau = new QGroupBox;
    auto *l = new QVBoxLayout(panneau);
    l->addWidget(Titre(QStringLiteral("Simulation de l'effet d'une variation du volume d'eau \ndes océans ou de la géométrie du fond")));
    l->addWidget(Texte(QStringLiteral("(choisir les valeurs et cliquer sur Calculer)")));
    auto *form = new QFormLayout;
    m_chVarVolEau = ChampVolume(QStringLiteral("ChVarVolEau"), -100, 60);
    m_varVolDors = ChampVolume(QStringLiteral("VarVolDors"), -60, 60);
    m_varvolSed = ChampVolume(QStringLiteral("VarvolSed"), 0, 60);
    const QString unite = QStringLiteral("10⁶ km³");
    form->addRow(QStringLiteral("Variation du volume d'eau de mer :"), AvecUnite(m_chVarVolEau, unite));
    form->addRow(QStringLiteral("Variation du volume des dorsales :"), AvecUnite(m_varVolDors, unite));
    form->addRow(QStringLiteral("Variation du volume des sédiments :"), AvecUnite(m_varvolSed, unite));
    for (QDoubleSpinBox *champ : {m_chVarVolEau, m_varVolDors, m_varvolSed})
        connect(champ, &QDoubleSpinBox::valueChanged, this, &TVariNiv::DessinerSchema);
    l->addLayout(form);
    auto *resultat = new QHBoxLayout;
    m_remontee2 = Texte(QStringLiteral("Remontée des eaux (m) :"), QStringLiteral("Remontee2"));
    QPushButton *calcul2 = Bouton(QStringLiteral("Calculer"), QStringLiteral("Calcul2"));
    connect(calcul2, &QPushButton::clicked, this, &TVariNiv::Calcul2Click);
    m_bCarte = Bouton(QStringLiteral("Carte"), QStringLiteral("BCarte"));
    m_bCarte->setEnabled(false);
    connect(m_bCarte, &QPushButton::clicked, this, &TVariNiv::BCarteClick);
    resultat->addWidget(m_remontee2, 1);
    resultat->addWidget(calcul2);
    resultat->addWidget(m_bCarte);
    l->addLayout(resultat);
    m_schema = new QLabel;
    m_schema->setObjectName(QStringLiteral("Schema"));
    m_schema->setFixedSize(LargeurSchema, HauteurSchema);
    m_schema->setAccessibleName(QStringLiteral("Schéma d'un bassin océanique"));
    m_schema->setAccessibleDescription(QStringLiteral(
        "Ancien et nouveau niveau marin, marges et sédiments, dorsale, selon les trois variations de volume"));
    l->addWidget(m_schema, 0, Qt::AlignHCenter);
    return panneau;
}

void TVariNiv::DefinirModele(const ModeleNiveauMarin &modele)
{
    m_modele = modele;
    if (m_tableauVol->rowCount() >= 10)
        return;
    m_tableauVol->setRowCount(LignesTableau);
    for (int n = 0; n < LignesTableau; ++n) {
        for (int colonne = 0; colonne < 2; ++colonne) {
            const QString texte = colonne == 0 ? TexteProfondeur(n, m_seps)
                                               : TexteVolumeAuDessus(modele.volumeAuDessus[std::size_t(n)], m_seps);
            auto *cellule = new QTableWidgetItem(texte);
            cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_tableauVol->setItem(n, colonne, cellule);
        }
    }
    m_tableauVol->setCurrentCell(0, 0);
}

int TVariNiv::Altimer() const
{
    return m_altimer->value();
}

void TVariNiv::AfficherResultats(const QString &surface, const QString &volume)
{
    m_lvarisurf->setText(surface);
    m_lVol->setText(volume);
}

void TVariNiv::AfficherPopulation(const QString &texte)
{
    m_popMenace->setText(texte);
}

void TVariNiv::TableauVolClick(int ligne, int colonne)
{
    if (const QTableWidgetItem *cellule = m_tableauVol->item(ligne, colonne))
        m_edit1->setText(cellule->text());
}

void TVariNiv::CalculerClick()
{
    const int n = std::clamp(m_tableauVol->currentRow(), 0, ModeleNiveauMarin::ProfondeurMax);
    const double volume = m_modele.volumeAuDessus[std::size_t(n)] * m_cDilat->value() * m_elevT->value();
    m_augmVol->setText(TexteAugmentationVolume(volume, m_seps));
    m_remontee->setText(TexteRemontee(NiveauPourVolume(m_modele, volume), m_seps));
}

void TVariNiv::Calcul2Click()
{
    const double volume = (m_chVarVolEau->value() + m_varVolDors->value() + m_varvolSed->value()) * 1000000;
    const double niveau = NiveauPourVolume(m_modele, volume);
    m_remontee2->setText(TexteRemontee(niveau, m_seps));
    if (niveau > HorsModele) {
        m_altimer->setValue(ArrondiInt(niveau));
        m_bCarte->setEnabled(true);
    }
}

void TVariNiv::BCarteClick()
{
    m_bCarte->setEnabled(false);
    emit OKClick();
}

void TVariNiv::DessinerSchema()
{
    plako::DessinerSchema(m_image, m_chVarVolEau->value(), m_varVolDors->value(), m_varvolSed->value());
    m_schema->setPixmap(QPixmap::fromImage(m_image.Image()));
}

void TVariNiv::showEvent(QShowEvent *event)
{
    DessinerSchema();
    QWidget::showEvent(event);
}

} // namespace plako
