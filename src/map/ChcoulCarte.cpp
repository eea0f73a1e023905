#include "ChcoulCarte.h"

#include "Chcoul.h"
#include "champsFormulaire.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plako {

namespace {

QSpinBox *Champ(QWidget *parent, const char *nom, int mini, int maxi, int pas)
{
    auto *champ = new QSpinBox(parent);
    champ->setObjectName(QLatin1String(nom));
    champ->setRange(mini, maxi);
    champ->setSingleStep(pas);
    return champ;
}

// A colour panel followed by its caption, as one row of a group.
TPanneauCouleur *Panneau(QGroupBox *groupe, QGridLayout *grille, const char *nom, const QString &legende)
{
    auto *panneau = new TPanneauCouleur(groupe);
    panneau->setObjectName(QLatin1String(nom));
    QString texte = legende;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    panneau->setAccessibleName(QString(texte).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified());
    auto *etiquette = new QLabel(texte, groupe);
    etiquette->setBuddy(panneau);
    const int ligne = grille->rowCount();
    grille->addWidget(panneau, ligne, 0, Qt::AlignTop);
    grille->addWidget(etiquette, ligne, 1);
    return panneau;
}

// Fields keep their own width, whatever the length of their captions.
QFormLayout *Formulaire()
{
    auto *formulaire = new QFormLayout;
    formulaire->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return formulaire;
}

QGridLayout *Grille(QGroupBox *groupe)
{
    auto *grille = new QGridLayout(groupe);
    grille->setColumnStretch(1, 1);
    return grille;
}

} // namespace

TChoixCouleursCarte::TChoixCouleursCarte(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ChoixCouleursCarte"));
    setWindowTitle(QStringLiteral("Choix des couleurs"));
    QFont gras = font();
    gras.setBold(true);
    setFont(gras);

    // The map itself: points, background, fading, landmark font.
    auto *carte = new QWidget(this);
    auto *formulaire = Formulaire();
    carte->setLayout(formulaire);
    formulaire->setContentsMargins(0, 0, 0, 0);
    m_pointsEpais = new QCheckBox(QStringLiteral("Points épais"), carte);
    m_pointsEpais->setObjectName(QStringLiteral("PointsEpais"));
    m_fondNB = new QCheckBox(QStringLiteral("Fond N/B"), carte);
    m_fondNB->setObjectName(QStringLiteral("FondNB"));
    m_cartePrecise = new QCheckBox(QStringLiteral("Carte précise (ralentit le logiciel)"), carte);
    m_cartePrecise->setObjectName(QStringLiteral("CartePrecise"));
    for (QCheckBox *c : {m_pointsEpais, m_fondNB, m_cartePrecise})
        formulaire->addRow(c);
    m_attenueFond = Champ(carte, "AttenueFond", 0, 100, 5);
    formulaire->addRow(QStringLiteral("Atténuation du fond"), AvecUnite(m_attenueFond, QStringLiteral("%")));
    auto *police = new QPushButton(QStringLiteral("Fonte"), carte);
    police->setObjectName(QStringLiteral("SpeedButton1"));
    police->setAccessibleName(QStringLiteral("Fonte des noms de repères"));
    police->setAutoDefault(false);
    connect(police, &QPushButton::clicked, this, &TChoixCouleursCarte::SpeedButton1Click);
    auto *ligneFonte = new QHBoxLayout;
    ligneFonte->addWidget(police);
    ligneFonte->addStretch(1);
    formulaire->addRow(ligneFonte);

    auto *volcans = new QGroupBox(QStringLiteral("Couleurs des volcans"), this);
    QGridLayout *grilleVolcans = Grille(volcans);
    const std::pair<const char *, QString> typesVolcans[5] = {
        {"CouleurVLF", QStringLiteral("à lave fluide")},
        {"CouleurVSM", QStringLiteral("sous-marin \r\nou sous-glaciaire")},
        {"CouleurVLV", QStringLiteral("à lave visqueuse\r\nou explosif")},
        {"CouleurVP", QStringLiteral("cône de projections")},
        {"CouleurVA", QStringLiteral("autre (fumeroles,\r\nchamps hydrothermaux)")},
    };
    for (int i = 0; i < 5; ++i)
        m_volcans[i] = Panneau(volcans, grilleVolcans, typesVolcans[i].first, typesVolcans[i].second);

    auto *gps = new QGroupBox(QStringLiteral("GPS"), this);
    QGridLayout *grilleGPS = Grille(gps);
    m_stations = Panneau(gps, grilleGPS, "CouleurGPS", QStringLiteral("Couleur des stations GPS"));
    m_vecteurs = Panneau(gps, grilleGPS, "CouleurVect", QStringLiteral("Couleur des vecteurs"));

    auto *seismes = new QGroupBox(QStringLiteral("Séismes"), this);
    QGridLayout *grilleSeismes = Grille(seismes);
    m_seismes = Panneau(seismes, grilleSeismes, "CouleurS", QStringLiteral("Couleur de base"));
    m_profLimite = Champ(seismes, "ProflimiteS", 50, 1000, 10);
    m_magnitude = Champ(seismes, "Magnimini", 1, 9, 1);
    QFormLayout *filtres = Formulaire();
    filtres->addRow(QStringLiteral("Profondeur limite de dégradé"), AvecUnite(m_profLimite, QStringLiteral("km")));
    filtres->addRow(QStringLiteral("Magnitude minimale"), m_magnitude);
    grilleSeismes->addLayout(filtres, grilleSeismes->rowCount(), 0, 1, 2);

    auto *population = new QGroupBox(QStringLiteral("Densité des populations (habitants par km²)"), this);
    QGridLayout *grillePopulation = Grille(population);
    m_population = Panneau(population, grillePopulation, "CouleurPop", QStringLiteral("Couleur de base"));
    m_densiteMax = Champ(population, "DensPopMax", 10, 10000, 10);
    m_densiteMini = Champ(population, "DensPopMini", 1, 100, 1);
    QFormLayout *densites = Formulaire();
    densites->addRow(QStringLiteral("Densité limite du dégradé"), m_densiteMax);
    densites->addRow(QStringLiteral("Densité minimale affichée"), m_densiteMini);
    grillePopulation->addLayout(densites, grillePopulation->rowCount(), 0, 1, 2);

    auto *gauche = new QVBoxLayout;
    gauche->addWidget(carte);
    gauche->addWidget(gps);
    gauche->addWidget(seismes);
    gauche->addStretch(1);
    auto *droite = new QVBoxLayout;
    droite->addWidget(volcans);
    droite->addWidget(population);
    droite->addStretch(1);
    auto *colonnes = new QHBoxLayout;
    colonnes->addLayout(gauche);
    colonnes->addLayout(droite);
    auto *tout = new QVBoxLayout(this);
    tout->addLayout(colonnes);
    tout->addLayout(BoutonsOKAbandon(this, QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2")));
    tout->setSizeConstraint(QLayout::SetFixedSize);
}

void TChoixCouleursCarte::Charger(const OptionsCarte &o, const QFont &police)
{
    for (int i = 0; i < 5; ++i)
        m_volcans[i]->DefinirCouleur(o.volcans[i]);
    m_stations->DefinirCouleur(o.stations);
    m_vecteurs->DefinirCouleur(o.vecteurs);
    m_seismes->DefinirCouleur(o.baseSeismes);
    m_population->DefinirCouleur(o.population);
    m_pointsEpais->setChecked(o.pointsEpais);
    m_magnitude->setValue(o.magnitudeMini);
    m_profLimite->setValue(o.profLimite);
    m_fondNB->setChecked(o.fondNB);
    m_police = police;
    m_attenueFond->setValue(o.attenuation);
    m_cartePrecise->setChecked(o.cartePrecise);
    m_densiteMini->setValue(o.densiteMini);
    m_densiteMax->setValue(o.densiteLimite);
}

OptionsCarte TChoixCouleursCarte::Options() const
{
    OptionsCarte o;
    for (int i = 0; i < 5; ++i)
        o.volcans[i] = m_volcans[i]->Couleur();
    o.stations = m_stations->Couleur();
    o.vecteurs = m_vecteurs->Couleur();
    o.baseSeismes = m_seismes->Couleur();
    o.population = m_population->Couleur();
    o.pointsEpais = m_pointsEpais->isChecked();
    o.fondNB = m_fondNB->isChecked();
    o.cartePrecise = m_cartePrecise->isChecked();
    o.attenuation = m_attenueFond->value();
    o.profLimite = m_profLimite->value();
    o.magnitudeMini = m_magnitude->value();
    o.densiteMini = m_densiteMini->value();
    o.densiteLimite = m_densiteMax->value();
    return o;
}

void TChoixCouleursCarte::SpeedButton1Click()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, m_police, this, QStringLiteral("Fonte"));
    if (ok)
        m_police = f;
}

} // namespace plako
