#include "delimCarte.h"

#include "couchesCarte.h"
#include "imageView.h"
#include "messages.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace plako {

namespace {

// A readout label at its place in the bottom panel, wide enough for its longest text.
QLabel *Etiquette(QWidget *parent, const QString &texte, int gauche, int haut,
                  const QString &nom, int largeur = 126)
{
    auto *label = new QLabel(texte, parent);
    label->setObjectName(nom);
    label->setGeometry(gauche, haut, largeur, 16);
    return label;
}

QScrollBar *Barre(QWidget *parent, const QRect &geometrie, const QString &nom)
{
    auto *barre = new QScrollBar(Qt::Horizontal, parent);
    barre->setObjectName(nom);
    barre->setGeometry(geometrie);
    return barre;
}

// Filter of the background picture dialog: every picture kind the command offers.
QString FiltreImages()
{
    return QStringLiteral(
        "Tout (*.png *.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;"
        "Image PNG (*.png);;Image GIF (*.gif);;Image JPEG (*.jpg);;Image JPEG (*.jpeg);;"
        "Bitmap (*.bmp);;Icône (*.ico);;Métafichier amélioré (*.emf);;Métafichier (*.wmf)");
}

} // namespace

TCarte::TCarte(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Carte"));
    setWindowTitle(QStringLiteral("Carte"));
    // System menu and minimise only: no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *centre = new QWidget(this);
    auto *colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);

    m_panIcones = new QWidget(centre);
    m_panIcones->setObjectName(QStringLiteral("PanIcones"));
    m_panIcones->setFixedHeight(25);
    colonne->addWidget(m_panIcones);
    CreerBoutonsMode();

    m_document = new ImageView(centre);
    m_document->setObjectName(QStringLiteral("Document"));
    m_document->setAccessibleName(QStringLiteral("Carte du monde"));
    m_document->setAccessibleDescription(
        QStringLiteral("Planisphère avec ses couches ; la position sous le curseur est lue dans le panneau du bas"));
    m_document->setMouseTracking(true);
    m_document->installEventFilter(this);
    colonne->addWidget(m_document, 1);

    colonne->addWidget(CreerPanel1());
    setCentralWidget(centre);

    CreerMenus();

    connect(m_zoom, &QScrollBar::valueChanged, this, &TCarte::ZoomChange);
    connect(m_decalage, &QScrollBar::valueChanged, this, &TCarte::decalageChange);
    connect(m_document, &ImageView::MousePressed, this, &TCarte::DocumentMouseDown);
    connect(m_document, &ImageView::MouseMoved, this, &TCarte::DocumentMouseMove);
    connect(m_document, &ImageView::MouseReleased, this, &TCarte::DocumentMouseUp);
    connect(m_document, &ImageView::MouseDoubleClicked, this, &TCarte::DocumentDblClick);
    m_policeReperes = QFont(QStringLiteral("Arial"), 10);
}

QWidget *TCarte::CreerPanel1()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedHeight(92);
    // The panel's positions are laid out for an 8-point sans-serif face.
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    panel->setFont(police);

    m_labdistance = Etiquette(panel, QStringLiteral("distance :"), 288, 8, QStringLiteral("Labdistance"));
    m_latitude = Etiquette(panel, QStringLiteral("Latitude : "), 288, 24, QStringLiteral("Latitude"));
    m_longitude = Etiquette(panel, QStringLiteral("Longitude : "), 288, 40, QStringLiteral("Longitude"));
    m_labalt = Etiquette(panel, QStringLiteral("altitude"), 288, 56, QStringLiteral("labalt"), 250);

    Etiquette(panel, QStringLiteral("Zoom"), 632, 6, QStringLiteral("LabelZoom"), 60);
    m_zoom = Barre(panel, QRect(552, 24, 177, 16), QStringLiteral("Zoom"));
    m_zoom->setAccessibleName(QStringLiteral("Zoom"));

    Etiquette(panel, QStringLiteral("Décalage"), 616, 46, QStringLiteral("LabelDecalage"), 80);
    m_decalage = Barre(panel, QRect(563, 64, 177, 16), QStringLiteral("decalage"));
    m_decalage->setAccessibleName(QStringLiteral("Décalage"));
    m_decalage->setRange(-180, 180);
    m_decalage->setSingleStep(5);
    m_decalage->setPageStep(1);
    m_decalage->setValue(0);
    m_panelDist = CreerPanelDist(panel);
    CreerEtiquettesVolcan(panel);
    CreerEtiquettesGPS(panel);
    return panel;
}

QFrame *TCarte::CreerApropos(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("Apropos"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(4);
    panel->setAutoFillBackground(true);

    auto *colonne = new QVBoxLayout(panel);
    colonne->setContentsMargins(24, 24, 24, 24);
    auto *titre = new QLabel(QStringLiteral("A propos de Plakostra"), panel);
    QFont police = titre->font();
    police.setBold(true);
    police.setPointSizeF(police.pointSizeF() * 1.6);
    titre->setFont(police);
    titre->setAlignment(Qt::AlignCenter);
    colonne->addWidget(titre);

    auto *texte = new QLabel(panel);
    texte->setWordWrap(true);
    texte->setTextFormat(Qt::RichText);
    texte->setText(QStringLiteral(
        "<p align='center'>Logiciel d'enseignement de la tectonique des plaques, "
        "écrit par l'équipe Plakostra.</p>"
        "<p><b>Données fournies avec le logiciel</b></p><ul>"
        "<li>Relief et bathymétrie : ETOPO5, National Geophysical Data Center de la NOAA "
        "(domaine public) ; la grille d'altitudes au 1/6 de degré en est la moyenne par "
        "maille, le relief ombré des fonds de carte en est calculé.</li>"
        "<li>Relief fin des terres émergées des fonds de carte : dalles de relief à 2′ de "
        "l'atlas Marble (KDE, LGPL 2.1 ou ultérieure), converties en altitudes par une courbe "
        "mesurée sur ETOPO5.</li>"
        "<li>Traits de côte et frontières : Natural Earth (domaine public).</li>"
        "<li>Séismes : flux « All Earthquakes, Past Week » de l'USGS (février 2018, domaine "
        "public), tel que le fournit le paquet vega-datasets.</li>"
        "<li>Volcans : liste de 425 volcans du paquet globe.gl (licence MIT).</li>"
        "<li>Stations GPS : positions des stations IGS (solution hebdomadaire combinée de "
        "novembre 2020) ; leurs vitesses sont <b>modélisées</b> par le modèle de mouvement des "
        "plaques ITRF2014 (Altamimi et al., 2017), elles ne sont pas mesurées.</li></ul>"
        "<p><b>Catalogues que le logiciel sait lire</b></p><ul>"
        "<li>Vitesses et séries temporelles GPS du Jet Propulsion Laboratory (NASA).</li>"
        "<li>Catalogue de séismes de l'ANSS (Advanced National Seismic System, USGS).</li>"
        "<li>« Volcanoes of the World », Global Volcanism Program de la Smithsonian "
        "Institution.</li>"
        "<li>Âge des fonds océaniques (image UNAVCO), topographie ETOPO10 de la NOAA, "
        "base de population LandScan.</li></ul>"));
    colonne->addWidget(texte, 1);

    auto *ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("Button3"));
    connect(ok, &QPushButton::clicked, this, &TCarte::Button3Click);
    colonne->addWidget(ok, 0, Qt::AlignHCenter);

    panel->hide();
    return panel;
}

void TCarte::CreerMenus()
{
    QMenu *fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    QAction *fond = fichier->addAction(QStringLiteral("Charger un fond de carte"));
    fond->setObjectName(QStringLiteral("Chargerunecartedefond1"));
    connect(fond, &QAction::triggered, this, &TCarte::Chargerunecartedefond1Click);
    QAction *reperes = fichier->addAction(QStringLiteral("Charger des reperes"));
    reperes->setObjectName(QStringLiteral("Chargerdesreperes1"));
    connect(reperes, &QAction::triggered, this, &TCarte::Chargerdesreperes1Click);
    fichier->addSeparator();

    CreerMenuEdition();
    QMenu *affichage = menuBar()->addMenu(QStringLiteral("&Affichage"));
    CreerCommandesGPS(fichier, affichage);
    CreerCommandesCatalogues(fichier);
    fichier->addSeparator();
    QAction *quitter = fichier->addAction(QStringLiteral("&Quitter"));
    quitter->setObjectName(QStringLiteral("Fermer1"));
    connect(quitter, &QAction::triggered, this, &TCarte::QuitterClick);

    m_seismes1 = affichage->addAction(QStringLiteral("&Seismes"));
    m_seismes1->setObjectName(QStringLiteral("Seismes1"));
    m_seismes1->setCheckable(true);
    connect(m_seismes1, &QAction::triggered, this, &TCarte::Seismes1Click);
    m_volcans1 = affichage->addAction(QStringLiteral("&Volcans"));
    m_volcans1->setObjectName(QStringLiteral("Volcans1"));
    m_volcans1->setCheckable(true);
    connect(m_volcans1, &QAction::triggered, this, &TCarte::Volcans1Click);
    affichage->addSeparator();
    QAction *fenetreReperes = affichage->addAction(QStringLiteral("Fenêtre Repères"));
    fenetreReperes->setObjectName(QStringLiteral("Fentrerepres1"));
    connect(fenetreReperes, &QAction::triggered, this, &TCarte::Fentrerepres1Click);

    CreerMenuMode();
    CreerMenuImprimer();

    QMenu *aide = menuBar()->addMenu(QStringLiteral("&Aide"));
    QAction *apropos = aide->addAction(QStringLiteral("&A propos de..."));
    apropos->setObjectName(QStringLiteral("Aproposde1"));
    connect(apropos, &QAction::triggered, this, &TCarte::Aproposde1Click);
}

bool TCarte::FormCreate()
{
    m_separateurs = DetecterSeparateurs(QLocale::system());

    const QString courant = QDir::currentPath();
    m_repertoireDonnees = RepertoireDonneesDepuis(courant);
    QFile config(QStringLiteral("config.pks"));
    m_parametres = LireParametres(config.open(QIODevice::ReadOnly) ? &config : nullptr,
                                  RepertoireProgrammeDepuis(courant));
    if (m_parametres.unitesParDegre > 0)
        m_geometrie.DefinirUnitesParDegre(m_parametres.unitesParDegre);

    // The grid is optional: a missing or unreadable file leaves it at zero, silently.
    if (!m_parametres.fichierAltitudes.isEmpty()) {
        QFile grille(m_parametres.fichierAltitudes);
        if (grille.open(QIODevice::ReadOnly)) {
            if (const auto extremes = m_altitudes.Lire(grille))
                m_labalt->setText(QStringLiteral("mini : %1 ; maxi : %2")
                                      .arg(extremes->mini).arg(extremes->maxi));
        }
    }

    Bitmap32 fond;
    if (!fond.Charger(m_parametres.fichierFondCouleur)) {
        MessageErreur(this, QStringLiteral("Il manque l'image de la carte de fond"));
        close();
        return false;
    }
    m_document->Bitmap() = std::move(fond);
    m_geometrie.DefinirTaille(m_document->Bitmap().Largeur(), m_document->Bitmap().Hauteur());
    m_document->BitmapChanged();
    CreerCouches();

    PlacerFenetre();
    QApplication::processEvents();
    AjusterEchelle(true);
    return true;
}

void TCarte::CreerCouches()
{
    if (m_couchesCreees)
        return;
    for (int i = 0; i < NombreCouches; ++i)
        m_document->AddLayer();
    // The rubber-band layer covers the picture; its bitmap is made with the first rubber band
    // (Temporaire()), so that start-up does not clear a picture-sized bitmap nobody looks at yet.
    BitmapLayer &temporaire = m_document->Layer(CoucheTemporaire);
    temporaire.volatil = true;
    temporaire.location = QRectF(0, 0, m_geometrie.Largeur(), m_geometrie.Hauteur());
    m_couchesCreees = true;
}

void TCarte::PlacerFenetre()
{
    const QScreen *ecran = screen();
    if (!ecran)
        return;
    move(0, 0);
    resize(ecran->geometry().width(), ecran->availableGeometry().height() - 42);
}

void TCarte::AjusterEchelle(bool appliquer)
{
    const int largeur = m_geometrie.Largeur();
    if (largeur <= 0)
        return;
    m_plageZoom = CalculerPlageZoom(m_document->maximumViewportSize().width(), largeur, 100);
    if (appliquer)
        m_document->SetScale(m_plageZoom.echelleAjustee);
    const QSignalBlocker bloque(m_zoom);
    m_zoom->setMaximum(m_plageZoom.maximum);
    m_zoom->setMinimum(m_plageZoom.minimum);
    m_zoom->setValue(m_zoom->minimum());
    ZoomChange(m_zoom->value());
}

void TCarte::ZoomChange(int position)
{
    m_document->SetScale(EchelleDepuisZoom(position, 100));
}

void TCarte::decalageChange(int position)
{
    BitmapLayer &temporaire = m_document->Layer(CoucheTemporaire);
    temporaire.bitmap.Effacer(BlancTransparent);
    m_document->LayerChanged(CoucheTemporaire);
    m_zoneTemporaire = QRect();

    const int delta = m_geometrie.ChangerDecalage(position);
    m_document->Bitmap().Rouler(delta);
    m_document->BitmapChanged();
    for (CoucheCarte c : CouchesRoulees) {
        BitmapLayer &couche = m_document->Layer(c);
        if (couche.bitmap.Vide())
            continue;
        couche.bitmap.Rouler(delta);
        m_document->LayerChanged(c);
    }
    DessinerGPS();
    if (m_document->Layer(CoucheTraces).bitmap.Largeur() > 0)
        DessinerTraces();
}

void TCarte::RedessinerCouches()
{
    const int w = m_geometrie.Largeur();
    const int h = m_geometrie.Hauteur();
    for (CoucheCarte c : CouchesRedimensionnees) {
        BitmapLayer &couche = m_document->Layer(c);
        if (couche.bitmap.Vide())
            continue;
        couche.bitmap.Redimensionner(w, h);
        couche.location = QRectF(0, 0, w, h);
        m_document->LayerChanged(c);
    }
    BitmapLayer &temporaire = m_document->Layer(CoucheTemporaire);
    if (!temporaire.bitmap.Vide())
        temporaire.bitmap.Redimensionner(w, h);
    temporaire.location = QRectF(0, 0, w, h);
    m_document->LayerChanged(CoucheTemporaire);
    m_zoneTemporaire = QRect();
    if (m_seismes1->isChecked())
        DessinerCoucheSeismes();
    if (m_volcans1->isChecked())
        DessinerCoucheVolcans();
    if (m_pointsGPS1->isChecked())
        DessinerGPS();
    if (m_document->Layer(CoucheTraces).bitmap.Largeur() > 0)
        DessinerTraces();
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
        ErreurApplication(QStringLiteral("Impossible de lire l'image %1 : %2")
                              .arg(QDir::toNativeSeparators(fichier), erreur));
        return false;
    }
    m_document->Bitmap() = std::move(fond);
    m_geometrie.DefinirTaille(m_document->Bitmap().Largeur(), m_document->Bitmap().Hauteur());
    m_document->Bitmap().Rouler(m_geometrie.RoulementPourDecalage());
    m_document->BitmapChanged();
    AjusterEchelle(true);
    RedessinerCouches();
    return true;
}

void TCarte::Chargerunecartedefond1Click()
{
    const QString fichier = QFileDialog::getOpenFileName(
        this, QStringLiteral("Charger un fond de carte"), m_repertoireDonnees, FiltreImages());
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
        m_apropos = CreerApropos(m_document);
    m_apropos->setGeometry(m_document->rect().adjusted(40, 30, -40, -30));
    m_apropos->show();
    m_apropos->raise();
}

void TCarte::Button3Click()
{
    m_apropos->hide();
}

bool TCarte::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_document && event->type() == QEvent::Resize) {
        // The window's resize handler: refit the view; the About panel keeps its margins.
        if (m_apropos && m_apropos->isVisible())
            m_apropos->setGeometry(m_document->rect().adjusted(40, 30, -40, -30));
        AjusterEchelle(true);
    }
    return QMainWindow::eventFilter(objet, event);
}

} // namespace plako
