#include "delimCarte.h"

#include "aproposCarte.h"
#include "contexteCarte.h"
#include "dossiersDonnees.h"
#include "enregistrementImage.h"
#include "imageView.h"
#include "messages.h"
#include "moduleAgeFonds.h"
#include "moduleAide.h"
#include "moduleCatalogues.h"
#include "moduleCopies.h"
#include "moduleCoupes.h"
#include "moduleExercices.h"
#include "moduleFeuille.h"
#include "moduleGPS.h"
#include "moduleImpression.h"
#include "moduleModes.h"
#include "moduleNiveauMarin.h"
#include "moduleOptions.h"
#include "modulePlaques.h"
#include "modulePolaire.h"
#include "modulePopulation.h"
#include "moduleReperes.h"
#include "moduleTelechargement.h"
#include "moduleTraces.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace plako {

TCarte::TCarte(QWidget *parent)
    : QMainWindow(parent)
    , m_contexte(new ContexteCarte(this))
{
    setObjectName(QStringLiteral("Carte"));
    setWindowTitle(QStringLiteral("Carte"));
    // System menu and minimise only: no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    ContexteCarte &c = *m_contexte;
    auto *centre = new QWidget(this);
    auto *colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(c.barreModes);
    colonne->addWidget(c.vue, 1);
    colonne->addWidget(c.panneau);
    setCentralWidget(centre);
    setMenuBar(c.barreMenus);
    c.vue->installEventFilter(this);

    QAction *fond = c.fichier->addAction(QStringLiteral("Charger un fond de carte"));
    fond->setObjectName(QStringLiteral("Chargerunecartedefond1"));
    connect(fond, &QAction::triggered, this, &TCarte::Chargerunecartedefond1Click);

    QAction *apropos = c.aide->addAction(QStringLiteral("&A propos de..."));
    apropos->setObjectName(QStringLiteral("Aproposde1"));
    connect(apropos, &QAction::triggered, this, &TCarte::Aproposde1Click);

    // The features of the map, in the order their commands appear in the menus.
    Brancher<ModuleReperes>();
    Brancher<ModuleModes>();
    Brancher<ModuleTraces>();
    Brancher<ModuleGPS>();
    Brancher<ModuleExercices>();
    Brancher<ModuleCatalogues>();
    Brancher<ModuleTelechargement>();
    Brancher<ModuleCoupes>();
    Brancher<ModuleFeuille>();
    Brancher<ModulePlaques>();
    Brancher<ModulePolaire>();
    Brancher<ModuleAgeFonds>();
    Brancher<ModulePopulation>();
    Brancher<ModuleNiveauMarin>();
    Brancher<ModuleOptions>();
    Brancher<ModuleCopies>();
    Brancher<ModuleImpression>();
    Brancher<ModuleAide>();

    c.fichier->addSeparator();
    QAction *quitter = c.fichier->addAction(QStringLiteral("&Quitter"));
    quitter->setObjectName(QStringLiteral("Fermer1"));
    connect(quitter, &QAction::triggered, this, &TCarte::QuitterClick);

    connect(c.zoom, &QScrollBar::valueChanged, &c, &ContexteCarte::ZoomChange);
    connect(c.decalage, &QScrollBar::valueChanged, this, &TCarte::decalageChange);
    connect(c.vue, &ImageView::MousePressed, this, [this](QMouseEvent *e) { Souris(QEvent::MouseButtonPress, e); });
    connect(c.vue, &ImageView::MouseMoved, this, [this](QMouseEvent *e) { Souris(QEvent::MouseMove, e); });
    connect(c.vue, &ImageView::MouseReleased, this, [this](QMouseEvent *e) { Souris(QEvent::MouseButtonRelease, e); });
    connect(c.vue, &ImageView::MouseDoubleClicked, this,
            [this](QMouseEvent *e) { Souris(QEvent::MouseButtonDblClick, e); });
}

bool TCarte::FormCreate()
{
    ContexteCarte &c = *m_contexte;
    c.separateurs = DetecterSeparateurs(QLocale::system());

    const QString courant = QDir::currentPath();
    c.repertoireDonnees = RepertoireDonneesDepuis(Dossiers().dialogues);
    QFile config(QStringLiteral("config.pks"));
    c.parametres = LireParametres(config.open(QIODevice::ReadOnly) ? &config : nullptr,
                                  RepertoireProgrammeDepuis(courant));
    if (c.parametres.unitesParDegre > 0)
        c.geometrie.DefinirUnitesParDegre(c.parametres.unitesParDegre);

    // The grid is optional: a missing file leaves it at zero, silently; a damaged one is said.
    if (!c.parametres.fichierAltitudes.isEmpty()) {
        QString endommage;
        if (const auto extremes = c.altitudes.LireFichier(c.parametres.fichierAltitudes, &endommage))
            c.altitude->setText(QStringLiteral("mini : %1 ; maxi : %2").arg(extremes->mini).arg(extremes->maxi));
        if (!endommage.isEmpty())
            MessageErreur(this, endommage);
    }

    Bitmap32 fond;
    if (!fond.Charger(c.parametres.fichierFondCouleur)) {
        MessageErreur(this, QStringLiteral("Il manque l'image de la carte de fond"));
        close();
        return false;
    }
    // The window takes its place first, so that the picture is fitted once, to the view's size.
    PlacerFenetre();
    QApplication::processEvents();
    c.MontrerFond(std::move(fond));
    c.CreerCouches();
    return true;
}

void TCarte::PlacerFenetre()
{
    const QScreen *ecran = screen();
    if (!ecran)
        return;
    move(0, 0);
    resize(ecran->geometry().width(), ecran->availableGeometry().height() - 42);
}

void TCarte::decalageChange(int position)
{
    // The layers keep their pixels: the view shows them rolled, and the conversions follow.
    ContexteCarte &c = *m_contexte;
    c.geometrie.DefinirDecalage(position);
    c.vue->SetRoll(c.geometrie.RoulementPourDecalage());
    emit c.decalageChange();
}

bool TCarte::ChargerFond(const QString &fichier)
{
    const QString suffixe = QFileInfo(fichier).suffix().toLower();
    if (suffixe == QLatin1String("emf") || suffixe == QLatin1String("wmf")) {
        ErreurApplication(QStringLiteral("Les métafichiers (.emf, .wmf) ne sont pas lus par ce "
                                         "logiciel : %1").arg(QDir::toNativeSeparators(fichier)));
        return false;
    }
    Bitmap32 fond;
    QString erreur;
    if (!fond.Charger(fichier, &erreur)) {
        ErreurApplication(TexteImageIllisible(fichier, erreur));
        return false;
    }
    m_contexte->MontrerFond(std::move(fond));
    m_contexte->RedessinerCouches();
    return true;
}

void TCarte::Chargerunecartedefond1Click()
{
    const QString fichier = QFileDialog::getOpenFileName(
        this, QStringLiteral("Charger un fond de carte"), m_contexte->repertoireDonnees, FiltreImages());
    if (!fichier.isEmpty())
        ChargerFond(fichier);
}

void TCarte::QuitterClick()
{
    close();
}

void TCarte::Aproposde1Click()
{
    // Made the first time it is asked for: laying out its text costs start-up a few milliseconds.
    if (!m_apropos)
        m_apropos = CreerApropos(m_contexte->vue);
    m_apropos->setGeometry(m_contexte->vue->rect().adjusted(40, 30, -40, -30));
    m_apropos->show();
    m_apropos->raise();
}

void TCarte::Souris(QEvent::Type type, QMouseEvent *event)
{
    ContexteCarte &c = *m_contexte;
    const SourisCarte s{c.vue->ControlToPicture(event->position()), event->position().toPoint(),
                        event->globalPosition().toPoint(), event->buttons(), event->button()};
    if (c.captureSouris && c.captureSouris(s, type))
        return;
    switch (type) {
    case QEvent::MouseButtonPress:
        emit c.sourisAppuyee(s);
        break;
    case QEvent::MouseMove:
        c.curseur = LirePosition(s.image, c.geometrie, c.altitudes, c.separateurs);
        c.altitude->setText(c.curseur.texteAltitude);
        c.latitude->setText(c.curseur.texteLatitude);
        c.longitude->setText(c.curseur.texteLongitude);
        emit c.sourisDeplacee(s);
        break;
    case QEvent::MouseButtonRelease:
        emit c.sourisRelachee(s);
        break;
    default:
        emit c.doubleClic(s);
        break;
    }
}

bool TCarte::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_contexte->vue && event->type() == QEvent::Resize) {
        // The window's resize handler: refit the view; the About panel keeps its margins.
        if (m_apropos && m_apropos->isVisible())
            m_apropos->setGeometry(m_contexte->vue->rect().adjusted(40, 30, -40, -30));
        m_contexte->AjusterEchelle(true);
    }
    return QMainWindow::eventFilter(objet, event);
}

} // namespace plako
