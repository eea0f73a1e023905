#include "Affich_Courbes.h"

#include "boitesMessages.h"
#include "imageView.h"
#include "dossiersDonnees.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QVBoxLayout>

namespace plako {
namespace {

constexpr QRgb kBleu = 0xFF0000FF, kRouge = 0xFFFF0000, kVert = 0xFF00FF00;
// Where the guide line of each axis is drawn when its button is chosen.
constexpr int kGuideTempsX = 60;
constexpr std::array<int, 4> kGuideY = {0, 200, 426, 653};

QDoubleSpinBox *CaseValeur(double min, double max, double pas, double valeur, const QString &nom, QWidget *parent)
{
    auto *c = new QDoubleSpinBox(parent);
    c->setObjectName(nom);
    c->setRange(min, max);
    c->setDecimals(1);
    c->setSingleStep(pas);
    c->setValue(valeur);
    return c;
}

} // namespace

TAfCourbes::TAfCourbes(const Separateurs &seps, QWidget *parent)
    : QWidget(parent)
    , m_seps(seps)
{
    setObjectName(QStringLiteral("AfCourbes"));
    setWindowTitle(QStringLiteral("Affichage des courbes des données GPS"));
    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);

    auto *menu = new QMenuBar(this);
    colonne->setMenuBar(menu);
    m_fermer = menu->addAction(QStringLiteral("&Fermer"));
    m_fermer->setObjectName(QStringLiteral("Fermer1"));
    connect(m_fermer, &QAction::triggered, this, &QWidget::hide);
    QMenu *echelles = menu->addMenu(QStringLiteral("Echelles"));
    m_definir = echelles->addAction(QStringLiteral("&Définir"));
    m_definir->setObjectName(QStringLiteral("Definir1"));
    connect(m_definir, &QAction::triggered, this, &TAfCourbes::Definir1Click);
    m_effacer = echelles->addAction(QStringLiteral("&Effacer"));
    m_effacer->setObjectName(QStringLiteral("Effacer1"));
    connect(m_effacer, &QAction::triggered, this, &TAfCourbes::Effacer1Click);
    m_enregistrer = echelles->addAction(QStringLiteral("En&registrer"));
    m_enregistrer->setObjectName(QStringLiteral("Enregistrer1"));
    connect(m_enregistrer, &QAction::triggered, this, &TAfCourbes::Enregistrer1Click);

    // Reference values of the calibration.
    m_instructetal = new QFrame(this);
    m_instructetal->setObjectName(QStringLiteral("instructetal"));
    m_instructetal->setFrameShape(QFrame::Panel);
    auto *grille = new QGridLayout(m_instructetal);
    auto *consigne = new QLabel(QStringLiteral("Cliquer successivement sur les boutons et tracer les cadres de la "
                                               "première valeur repère à la deuxième"),
                                m_instructetal);
    consigne->setWordWrap(true);
    grille->addWidget(consigne, 0, 0, 1, 5);
    auto *groupe = new QButtonGroup(this);
    const char *const noms[] = {"Repere_temps", "Repere_lat", "Repere_long", "Repere_alt"};
    const char *const textes[] = {"Temps (années)", "Latitude (cm)", "Longitude (cm)", "Altitude (cm)"};
    const char *const noms1[] = {"Annee1", "lat1", "Long1", "Alt1"};
    const char *const noms2[] = {"Annee2", "lat2", "Long2", "Alt2"};
    for (int a = 0; a < 4; ++a) {
        auto *bouton = new QRadioButton(QString::fromUtf8(textes[a]), m_instructetal);
        bouton->setObjectName(QString::fromLatin1(noms[a]));
        groupe->addButton(bouton, a);
        m_reperes[std::size_t(a)] = bouton;
        grille->addWidget(bouton, 1, a + 1);
        m_valeur1[std::size_t(a)] = a == AxeTemps
            ? CaseValeur(1980, 2100, 0.1, 2000, QString::fromLatin1(noms1[a]), m_instructetal)
            : CaseValeur(-100, 100, 0.1, 0, QString::fromLatin1(noms1[a]), m_instructetal);
        m_valeur2[std::size_t(a)] = a == AxeTemps
            ? CaseValeur(1980, 2100, 0.1, 2000, QString::fromLatin1(noms2[a]), m_instructetal)
            : CaseValeur(-50, 50, 0.1, 5, QString::fromLatin1(noms2[a]), m_instructetal);
        grille->addWidget(m_valeur1[std::size_t(a)], 2, a + 1);
        grille->addWidget(m_valeur2[std::size_t(a)], 3, a + 1);
    }
    grille->addWidget(new QLabel(QStringLiteral("Première valeur"), m_instructetal), 2, 0);
    grille->addWidget(new QLabel(QStringLiteral("Deuxième valeur"), m_instructetal), 3, 0);
    connect(groupe, &QButtonGroup::idClicked, this, &TAfCourbes::RadioButtonClick);
    grille->addWidget(new QLabel(QStringLiteral("Valider par OK à la fin"), m_instructetal), 4, 0, 1, 3);
    m_ok = new QPushButton(QStringLiteral("OK"), m_instructetal);
    m_ok->setObjectName(QStringLiteral("BitBtn2"));
    connect(m_ok, &QPushButton::clicked, this, &TAfCourbes::BitBtn2Click);
    m_abandon = new QPushButton(QStringLiteral("Abandon"), m_instructetal);
    m_abandon->setObjectName(QStringLiteral("BitBtn1"));
    connect(m_abandon, &QPushButton::clicked, this, &TAfCourbes::Effacer1Click);
    grille->addWidget(m_ok, 4, 3);
    grille->addWidget(m_abandon, 4, 4);
    m_conseil = new QLabel(QStringLiteral("Un simple clic ne place pas de repère : cliquer sur la première valeur "
                                          "repère et faire glisser, bouton enfoncé, jusqu'à la deuxième."),
                           m_instructetal);
    m_conseil->setObjectName(QStringLiteral("ConseilEtalonnage"));
    m_conseil->setWordWrap(true);
    m_conseil->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    m_conseil->hide();
    grille->addWidget(m_conseil, 5, 0, 1, 5);
    m_instructetal->hide();
    colonne->addWidget(m_instructetal);

    m_courbes = new ImageView(this);
    m_courbes->setObjectName(QStringLiteral("courbes"));
    m_courbes->setMouseTracking(true);
    m_courbes->viewport()->setMouseTracking(true);
    colonne->addWidget(m_courbes, 1);
    connect(m_courbes, &ImageView::MousePressed, this, &TAfCourbes::courbesMouseDown);
    connect(m_courbes, &ImageView::MouseMoved, this, &TAfCourbes::courbesMouseMove);
    connect(m_courbes, &ImageView::MouseReleased, this, &TAfCourbes::courbesMouseUp);

    m_panaffich = new QFrame(this);
    m_panaffich->setObjectName(QStringLiteral("Panaffich"));
    auto *ligne = new QHBoxLayout(m_panaffich);
    m_etidate = new QLabel(m_panaffich);
    m_etidate->setObjectName(QStringLiteral("etidate"));
    m_etiY = new QLabel(m_panaffich);
    m_etiY->setObjectName(QStringLiteral("etiY"));
    m_etipente = new QLabel(m_panaffich);
    m_etipente->setObjectName(QStringLiteral("Etipente"));
    for (QLabel *l : {m_etidate, m_etiY, m_etipente})
        ligne->addWidget(l, 1);
    m_panaffich->hide();
    colonne->addWidget(m_panaffich);
    resize(LargeurCourbes + 40, 760);
}

bool TAfCourbes::ChargerStation(const QString &image, const QString &base, QString &erreur)
{
    Bitmap32 photo;
    QString raison;
    if (!photo.Charger(image, &raison)) {
        erreur = QStringLiteral("Pas d'image des courbes pour la station %1 (%2). Placer l'image de ses séries "
                                "temporelles sous le nom %3 ; « plakodata courbes » la dessine depuis les "
                                "positions journalières de la station (.tenv3, .series ou .pos).")
                     .arg(QFileInfo(base).fileName(), raison, QDir::toNativeSeparators(image));
        return false;
    }
    Bitmap32 &fond = m_courbes->Bitmap();
    fond.Redimensionner(LargeurCourbes, HauteurCourbes, 0xFFFFFFFF);
    {
        QPainter p(&fond.Image());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(-CoupeX, -CoupeY, photo.Image());
    }
    m_courbes->BitmapChanged();
    if (m_couche < 0)
        m_couche = m_courbes->AddLayer();
    BitmapLayer &couche = m_courbes->Layer(m_couche);
    couche.bitmap.Redimensionner(LargeurCourbes, HauteurCourbes);
    couche.location = QRectF(0, 0, LargeurCourbes, HauteurCourbes);
    EffacerCouche();

    m_nomBase = base;
    m_modeEtalonnage = false;
    m_instructetal->hide();
    m_positions = {};
    m_depart = {};
    m_etipente->clear();
    QFile fichier(FichierLu(base + QStringLiteral(".etl")));
    Etalonnage lu;
    m_etalonne = fichier.open(QIODevice::ReadOnly) && LireEtalonnage(fichier, lu);
    m_etalonnage = m_etalonne ? lu : Etalonnage{};
    MontrerLectures(m_etalonne);
    return true;
}

void TAfCourbes::MontrerLectures(bool montrees)
{
    m_etidate->clear();
    m_etiY->clear();
    m_panaffich->setVisible(montrees);
}

void TAfCourbes::Definir1Click()
{
    m_conseil->hide();
    m_etalonne = false;
    m_modeEtalonnage = true;
    m_instructetal->show();
    m_courbes->verticalScrollBar()->setValue(0);
}

void TAfCourbes::Effacer1Click()
{
    m_conseil->hide();
    m_instructetal->hide();
    m_modeEtalonnage = false;
    m_etalonne = false;
    m_positions = {};
    m_etalonnage = {};
    MontrerLectures(false);
}

bool TAfCourbes::Enregistrer1Click()
{
    if (!m_etalonne)
        return true;
    QSaveFile fichier(FichierEcrit(m_nomBase + QStringLiteral(".etl")));
    if (fichier.open(QIODevice::WriteOnly) && EcrireEtalonnage(fichier, m_etalonnage) && fichier.commit())
        return true;
    MessageErreur(this, QStringLiteral("Impossible d'enregistrer %1 : %2")
                            .arg(QDir::toNativeSeparators(fichier.fileName()), fichier.errorString()));
    return false;
}

void TAfCourbes::RadioButtonClick(int axe)
{
    m_axeEtalonne = axe;
    EffacerCouche();
    if (axe == AxeTemps)
        LigneCouche({kGuideTempsX, 50}, {kGuideTempsX, 210}, kBleu);
    else
        LigneCouche({50, kGuideY[std::size_t(axe)]}, {570, kGuideY[std::size_t(axe)]}, kBleu);
}

void TAfCourbes::BitBtn2Click()
{
    m_conseil->hide();
    m_instructetal->hide();
    m_modeEtalonnage = false;
    for (std::size_t a = 0; a < 4; ++a) {
        m_positions.valeur1[a] = m_valeur1[a]->value();
        m_positions.valeur2[a] = m_valeur2[a]->value();
    }
    const bool calcule = AppliquerReperes(m_positions, m_etalonnage);
    EffacerCouche();
    if (calcule) {
        m_etalonne = true;
        MontrerLectures(true);
    }
}

QPoint TAfCourbes::PointImage(QMouseEvent *e) const
{
    return m_courbes->ControlToPicture(e->position());
}

void TAfCourbes::EffacerCouche()
{
    if (m_couche < 0)
        return;
    m_courbes->Layer(m_couche).bitmap.Effacer(BlancTransparent);
    m_courbes->LayerChanged(m_couche);
}

void TAfCourbes::LigneCouche(QPoint a, QPoint b, QRgb couleur)
{
    if (m_couche < 0)
        return;
    QPainter p(&m_courbes->Layer(m_couche).bitmap.Image());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(QColor::fromRgba(couleur));
    p.drawLine(a, b);
    p.end();
    m_courbes->LayerChanged(m_couche);
}

void TAfCourbes::LigneRepere(int position, QRgb couleur)
{
    if (m_axeEtalonne == AxeTemps)
        LigneCouche({position, 50}, {position, 210}, couleur);
    else
        LigneCouche({50, position}, {570, position}, couleur);
}

void TAfCourbes::courbesMouseDown(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = PointImage(e);
    if (m_modeEtalonnage) {
        EffacerCouche();
        const std::size_t a = std::size_t(m_axeEtalonne);
        m_positions.position1[a] = m_axeEtalonne == AxeTemps ? p.x() : p.y();
        m_positions.position2[a] = 0;   // placed by dragging
        LigneRepere(m_positions.position1[a], kBleu);
    } else if (m_etalonne) {
        EffacerCouche();
        m_etipente->clear();
        m_depart = DepartMesurePossible(m_etalonnage, p) ? p : QPoint();
    }
}

void TAfCourbes::courbesMouseMove(QMouseEvent *e)
{
    const QPoint p = PointImage(e);
    const bool gauche = e->buttons() & Qt::LeftButton;
    if (m_modeEtalonnage) {
        if (!gauche)
            return;
        const std::size_t a = std::size_t(m_axeEtalonne);
        EffacerCouche();
        LigneRepere(m_positions.position1[a], kBleu);
        m_positions.position2[a] = m_axeEtalonne == AxeTemps ? p.x() : p.y();
        LigneRepere(m_positions.position2[a], kRouge);
    } else if (m_etalonne) {
        if (!gauche) {
            const LectureCourbes lecture = LireCourbes(m_etalonnage, p, m_seps);
            m_etidate->setText(lecture.date);
            m_etiY->setText(lecture.variation);
        } else if (!m_depart.isNull()) {
            EffacerCouche();
            LigneCouche(m_depart, p, kVert);
        }
    }
}

void TAfCourbes::courbesMouseUp(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (m_modeEtalonnage) {
        // The second line is where the drag ends: a click alone places none, and says so.
        const std::size_t a = std::size_t(m_axeEtalonne);
        const bool place = m_positions.position2[a] != 0 && m_positions.position2[a] != m_positions.position1[a];
        m_conseil->setVisible(!place);
        if (!place) {
            m_positions.position1[a] = m_positions.position2[a] = 0;
            EffacerCouche();
        }
        return;
    }
    if (!m_etalonne || m_depart.isNull())
        return;
    if (const std::optional<VitesseMesuree> v = MesurerVitesse(m_etalonnage, m_depart, PointImage(e)))
        m_etipente->setText(TexteVitesse(*v, m_seps));
}

} // namespace plako
