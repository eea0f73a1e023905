#include "moduleModes.h"

#include "arrondi.h"
#include "constructionCoupe.h"
#include "contexteCarte.h"
#include "couchesCarte.h"
#include "geodesie.h"
#include "iconesModes.h"
#include "imageView.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <cmath>

namespace plako {

namespace {

struct DescriptionMode {
    ModeSouris mode;
    const char *nomAction;
    const char *texteMenu;
    const char *nomBouton;
    const char *bulle;
    const char *titre;   // nullptr: the caption stays
    Qt::CursorShape curseur;
};

// Tags, menu items, buttons, captions and cursors of the six modes.
const DescriptionMode Modes[] = {
    {ModeZone, "Delimitezone", "&Délimitation d'une zone", "Bcadre", "Délimitation d'une zone",
     "Délimiter une zone sur la carte", Qt::CrossCursor},
    {ModeCoupe, "Tracecoupe", "&Tracé d'une coupe", "BCoupe", "Mode coupe",
     "Délimiter la coupe sur la carte", Qt::CrossCursor},
    {ModeConsultation, "Consultation", "&Consultation", "Bcurseur", "Mode consultation", "Carte",
     Qt::ArrowCursor},
    {ModeGrandCercle, "Tracdarcdegrandcercle", "Tracé d'arc de grand cercle", "BTrait",
     "Grand cercle", "tracé d'arc de grand cercle", Qt::ArrowCursor},
    {ModeTrajet, "Suivreuntrajet", "Suivre un trajet", "BTrajet", "Suivi d'un trajet",
     "Suivi d'un trajet", Qt::CrossCursor},
    {ModeZoom, "MZoom", "Zoom", "BLoupe", "Mode Zoom", nullptr, Qt::ArrowCursor},
};

// The buttons in the top panel's order.
constexpr ModeSouris OrdreBoutons[] = {ModeConsultation, ModeZone, ModeCoupe, ModeGrandCercle, ModeTrajet, ModeZoom};

QString TexteKm(std::int64_t km)
{
    return QString::number(km) + QStringLiteral(" km");
}

QString DegresArrondis(const QString &debut, int valeur, QChar positif, QChar negatif)
{
    return debut + QString::number(std::abs(valeur)) + QStringLiteral("°") + SuffixeHemisphere(valeur, positif, negatif);
}

} // namespace

ModuleModes::ModuleModes(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
    , m_traces(contexte.modele.traces)
{
    setObjectName(QStringLiteral("ModuleModes"));
    CreerBoutons();
    CreerMenus();
    CreerPanelDist();
    connect(&contexte, &ContexteCarte::sourisAppuyee, this, &ModuleModes::Appui);
    connect(&contexte, &ContexteCarte::sourisDeplacee, this, &ModuleModes::Deplacement);
    connect(&contexte, &ContexteCarte::sourisRelachee, this, &ModuleModes::Relache);
    // A shift rolls what the view shows: the rubber band, drawn as shown, no longer fits it.
    connect(&contexte, &ContexteCarte::decalageChange, this, &ModuleModes::EffacerTemporaire);
    connect(&contexte, &ContexteCarte::fondChange, this, [this] { m_zoneTemporaire = QRect(); });

    ModeleCarte &modele = contexte.modele;
    connect(&modele, &ModeleCarte::zoneConsommee, m_ok, &QWidget::hide);
    connect(&modele, &ModeleCarte::tracesEffacees, this, [this](bool toutes) {
        EffacerTemporaire();
        if (!toutes)
            return;
        m_traces.TrajetEnCours = false;   // its landmark set is gone
        m_traces.DistanceCumulee = 0;
        AfficherDistanceCumulee();
    });
    connect(&modele, &ModeleCarte::reperesValides, this, [this](bool relies) {
        if (relies)
            m_panelDist->show();
        AfficherDistanceCumulee();
    });
}

void ModuleModes::CreerBoutons()
{
    auto *ligne = qobject_cast<QBoxLayout *>(m_contexte.barreModes->layout());
    int position = 0;
    for (ModeSouris mode : OrdreBoutons) {
        const DescriptionMode &d = Modes[mode];
        auto *bouton = new QToolButton;
        bouton->setObjectName(QLatin1String(d.nomBouton));
        bouton->setFixedSize(23, 22);
        bouton->setIcon(IconeMode(mode));
        bouton->setToolTip(QString::fromUtf8(d.bulle));
        bouton->setAccessibleName(QString::fromUtf8(d.bulle));
        bouton->setProperty("Tag", int(mode));
        bouton->setAutoRaise(true);
        ligne->insertWidget(position++, bouton);
        m_boutonsMode[mode] = bouton;
        if (mode == ModeZoom) {
            // The zoom button leads to the zone just delimited; it is shown only then.
            connect(bouton, &QToolButton::clicked, this, &ModuleModes::BLoupeClick);
            bouton->hide();
        } else {
            bouton->setCheckable(true);
            bouton->setAutoExclusive(true);
            connect(bouton, &QToolButton::clicked, this, &ModuleModes::BcurseurClick);
        }
    }
    m_boutonsMode[ModeConsultation]->setChecked(true);
}

void ModuleModes::CreerMenus()
{
    QMenu *menu = m_contexte.mode;
    m_groupeModes = new QActionGroup(this);
    for (const DescriptionMode &d : Modes) {
        QAction *action = menu->addAction(QString::fromUtf8(d.texteMenu));
        action->setObjectName(QLatin1String(d.nomAction));
        action->setCheckable(true);
        action->setData(int(d.mode));
        action->setVisible(d.mode != ModeZoom);
        m_groupeModes->addAction(action);
        m_actionsMode[d.mode] = action;
        connect(action, &QAction::triggered, this, &ModuleModes::ModeClick);
    }
    m_actionsMode[ModeConsultation]->setChecked(true);
    menu->addSeparator();
    m_conserverlestraces = menu->addAction(QStringLiteral("conserver les tracés"));
    m_conserverlestraces->setObjectName(QStringLiteral("conserverlestraces"));
    m_conserverlestraces->setCheckable(true);
    connect(m_conserverlestraces, &QAction::triggered, this, &ModuleModes::conserverlestracesClick);

    QMenu *edition = m_contexte.edition;
    m_commandesSelection[0] = edition->addAction(QStringLiteral("Copier la partie délimitée vers le presse-papier"));
    m_commandesSelection[0]->setObjectName(QStringLiteral("Copierlapartiedlimiteverslepressepapier1"));
    m_commandesSelection[1] = edition->addAction(QStringLiteral("Copier la partie délimitée vers la feuille de dessin"));
    m_commandesSelection[1]->setObjectName(QStringLiteral("Copierlapartiedlimiteverslafeuillededessin1"));
    edition->addSeparator();
    m_commandesSelection[2] = m_contexte.imprimer->addAction(QStringLiteral("la sélection (fond en N/B)"));
    m_commandesSelection[2]->setObjectName(QStringLiteral("lasslectionfondenNB1"));
    m_commandesSelection[3] = m_contexte.imprimer->addAction(QStringLiteral("la sélection en couleurs"));
    m_commandesSelection[3]->setObjectName(QStringLiteral("lasslectionencouleurs1"));
    ActiverSelection(false);
}

void ModuleModes::CreerPanelDist()
{
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("OK"));
    connect(m_ok, &QPushButton::clicked, this, &ModuleModes::OKClick);
    QSizePolicy politique = m_ok->sizePolicy();
    politique.setRetainSizeWhenHidden(true);
    m_ok->setSizePolicy(politique);
    m_ok->hide();
    m_contexte.Placer(ZonePanneau::Bouton, m_ok);

    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("PanelDist"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *grille = new QGridLayout(panel);
    grille->setContentsMargins(6, 2, 6, 2);
    grille->setVerticalSpacing(2);
    grille->addWidget(new QLabel(QStringLiteral("Distance cumulée :")), 0, 0);
    m_labDistCumul = new QLabel(QStringLiteral("0 km"));
    m_labDistCumul->setObjectName(QStringLiteral("LabDistCumul"));
    grille->addWidget(m_labDistCumul, 1, 0);
    auto *raz = new QPushButton(QStringLiteral("RAZ"));
    raz->setObjectName(QStringLiteral("RAZDist"));
    connect(raz, &QPushButton::clicked, this, &ModuleModes::RAZDistClick);
    grille->addWidget(raz, 0, 1);
    grille->addWidget(new QLabel(QStringLiteral("Click droit pour terminer")), 2, 0, 1, 2);
    panel->hide();
    m_contexte.Placer(ZonePanneau::Instructions, panel);
    m_panelDist = panel;

    m_labdistance = m_contexte.Etiquette(ZonePanneau::Lectures, QStringLiteral("Labdistance"),
                                         QStringLiteral("distance :"), 0);
}

void ModuleModes::ActiverSelection(bool active)
{
    for (QAction *a : m_commandesSelection)
        a->setEnabled(active);
}

void ModuleModes::ModeClick()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        ChoisirMode(action->data().toInt());
}

void ModuleModes::BcurseurClick()
{
    if (sender())
        ChoisirMode(sender()->property("Tag").toInt());
}

void ModuleModes::ChoisirMode(int tag)
{
    if (tag < ModeZone || tag > ModeZoom)
        return;
    EffacerTemporaire();
    m_ok->hide();
    m_panelDist->hide();
    m_traces.TrajetEnCours = false;
    ActiverSelection(false);

    const DescriptionMode &d = Modes[tag];
    m_traces.mode = d.mode;
    m_actionsMode[tag]->setChecked(true);
    if (d.titre) {
        m_contexte.fenetre->setWindowTitle(QString::fromUtf8(d.titre));
        m_contexte.vue->viewport()->setCursor(d.curseur);
    }
    if (m_boutonsMode[tag]->isCheckable())
        m_boutonsMode[tag]->setChecked(true);
    if (tag == ModeZone) {
        m_traces.DistanceTrace = 0;
        m_labdistance->clear();
    } else if (tag == ModeTrajet) {
        m_panelDist->show();
    }
}

void ModuleModes::conserverlestracesClick()
{
    // The action toggles itself; a route in progress ends.
    m_traces.TrajetEnCours = false;
}

void ModuleModes::EffacerTemporaire()
{
    if (m_zoneTemporaire.isEmpty())
        return;
    BitmapLayer &temporaire = m_contexte.vue->Layer(CoucheTemporaire);
    temporaire.bitmap.RemplirRect(m_zoneTemporaire, BlancTransparent);
    m_contexte.vue->LayerChanged(CoucheTemporaire, m_zoneTemporaire);
    m_zoneTemporaire = QRect();
}

Bitmap32 &ModuleModes::Temporaire()
{
    Bitmap32 &b = m_contexte.vue->Layer(CoucheTemporaire).bitmap;
    const GeometrieCarte &g = m_contexte.geometrie;
    if (b.Largeur() != g.Largeur() || b.Hauteur() != g.Hauteur())
        b.Redimensionner(g.Largeur(), g.Hauteur());
    return b;
}

void ModuleModes::TemporaireDessine(const QRect &zone)
{
    BitmapLayer &temporaire = m_contexte.vue->Layer(CoucheTemporaire);
    const QRect dansCouche = zone.adjusted(-2, -2, 2, 2) & temporaire.bitmap.Rect();
    m_zoneTemporaire |= dansCouche;
    m_contexte.vue->LayerChanged(CoucheTemporaire, dansCouche);
}

void ModuleModes::TracerArcTemporaire(const TArcGrandCercle &arc)
{
    // The rubber band is drawn as the picture is shown, shift included.
    TemporaireDessine(TracerArc(arc, m_contexte.reglages.couleurArc, Temporaire(), m_contexte.geometrie));
}

void ModuleModes::AfficherDistance()
{
    const PointGeo &p = m_contexte.curseur.geo;
    EtatTraces &t = m_traces;
    if (t.mode == ModeCoupe) {
        // The length of the section this line makes, which follows the line as drawn.
        const GeometrieCarte &g = m_contexte.geometrie;
        const Maille m = g.PixelVersMaille(t.XCourant, t.YCourant);
        t.DistanceTrace = ArrondiInt(LongueurCoupeKm({t.BorneLatA, t.BorneLongA, {}}, {m.ligne, m.colonne, {}}, g));
    } else {
        t.DistanceTrace = DistanceKm(t.LatDebut, t.LongDebut, p.latitude, p.longitude);
    }
    m_labdistance->setText(QStringLiteral("distance : ") + TexteKm(m_traces.DistanceTrace));
}

void ModuleModes::AfficherDistanceCumulee()
{
    m_labDistCumul->setText(TexteKm(m_traces.DistanceCumulee));
}

void ModuleModes::Appui(const SourisCarte &souris)
{
    EtatTraces &t = m_traces;
    t.XAppui = souris.controle.x();
    t.YAppui = souris.controle.y();
    m_boutonsMode[ModeZoom]->hide();
    if (souris.boutons & Qt::RightButton) {
        t.TrajetEnCours = false;
        t.FinTrajetDemandee = true;
    }
    if (!t.TrajetEnCours) {
        t.XDebut = souris.image.x();
        t.YDebut = souris.image.y();
        t.DistanceCumulee = 0;
    }
    const GeometrieCarte &g = m_contexte.geometrie;
    const PointGeo debut = g.PixelVersGeo(t.XDebut, t.YDebut);
    t.LatDebut = debut.latitude;
    t.LongDebut = debut.longitude;
    LecturePosition &curseur = m_contexte.curseur;
    curseur.longArrondie = ArrondiInt(t.LongDebut);
    m_labdistance->clear();
    t.DistanceTrace = 0;

    // Short readout: whole degrees (the latitude of the last move, the longitude of the press).
    const Maille m = g.PixelVersMaille(t.XDebut, t.YDebut);
    if (g.DansGrille(m)) {
        m_contexte.altitude->setText(QStringLiteral("altitude : ")
                                     + QString::number(m_contexte.altitudes.Altitude(m.ligne, m.colonne).value_or(0)));
        m_contexte.latitude->setText(DegresArrondis(QStringLiteral("Latitude : "), curseur.latArrondie, u'N', u'S'));
        m_contexte.longitude->setText(DegresArrondis(QStringLiteral("Longitude : "), curseur.longArrondie, u'E', u'O'));
    } else {
        m_contexte.altitude->setText(QStringLiteral("altitude : "));
        m_contexte.latitude->setText(QStringLiteral("Latitude : "));
        m_contexte.longitude->setText(QStringLiteral("Longitude : "));
    }
    if (t.mode == ModeZone) {
        t.BorneLatB = curseur.latArrondie;
        t.BorneLongA = curseur.longArrondie;
    } else {
        t.BorneLatA = m.ligne;
        t.BorneLongA = m.colonne;
    }
    if (souris.boutons & Qt::LeftButton)
        ActiverSelection(false);
}

void ModuleModes::Deplacement(const SourisCarte &souris)
{
    EtatTraces &t = m_traces;
    const LecturePosition &curseur = m_contexte.curseur;
    t.XCourant = curseur.pixel.x();
    t.YCourant = curseur.pixel.y();
    const bool gauche = souris.boutons & Qt::LeftButton;
    if (curseur.altitude && (gauche || t.TrajetEnCours) && t.mode != ModeZone)
        AfficherDistance();

    const TArcGrandCercle depuisDebut{t.LatDebut, t.LongDebut, curseur.geo.latitude, curseur.geo.longitude};
    if (t.TrajetEnCours) {
        EffacerTemporaire();
        TracerArcTemporaire(depuisDebut);
    }
    if (!gauche)
        return;
    EffacerTemporaire();
    Bitmap32 &temporaire = Temporaire();
    const QPoint debut(t.XDebut, t.YDebut);
    const QPoint courant(t.XCourant, t.YCourant);
    const TColor32 couleur = m_contexte.reglages.couleurTrait;
    switch (t.mode) {
    case ModeZone:
        TracerCadreEpais(temporaire, debut, courant, couleur);
        TemporaireDessine(RectEntre(debut, courant));
        t.XRelache = souris.controle.x();
        t.YRelache = souris.controle.y();
        t.BorneLatA = curseur.latArrondie;
        t.BorneLongB = curseur.longArrondie;
        break;
    case ModeGrandCercle:
        TracerArcTemporaire(depuisDebut);
        break;
    default: {
        TracerLigneLissee(temporaire, debut, courant, couleur);
        TracerLigneLissee(temporaire, debut + QPoint(1, 1), courant + QPoint(1, 1), couleur);
        TemporaireDessine(RectEntre(debut, courant));
        const Maille m = m_contexte.geometrie.PixelVersMaille(t.XCourant, t.YCourant);
        t.BorneLatB = m.ligne;
        t.BorneLongB = m.colonne;
        break;
    }
    }
}

void ModuleModes::Relache(const SourisCarte &souris)
{
    EtatTraces &t = m_traces;
    t.XRelache = souris.controle.x();
    t.YRelache = souris.controle.y();
    t.XCourant = souris.image.x();
    t.YCourant = souris.image.y();
    LecturePosition &curseur = m_contexte.curseur;
    curseur.geo = m_contexte.geometrie.PixelVersGeo(souris.image.x(), souris.image.y());
    curseur.longArrondie = ArrondiInt(curseur.geo.longitude);

    if (t.mode == ModeCoupe || (t.mode == ModeZone && m_contexte.modele.pointsGPSAffiches))
        m_ok->show();
    if (t.mode == ModeZone) {
        ActiverSelection(true);
        if (std::abs(t.BorneLongA - t.BorneLongB) > 40 && std::abs(t.BorneLatA - t.BorneLatB) > 40)
            m_boutonsMode[ModeZoom]->show();
    } else {
        AfficherDistance();
    }

    if (t.mode == ModeTrajet) {
        RelacheTrajet();
    } else if (t.mode == ModeCoupe) {
        RelacheCoupe();
    } else if (t.mode == ModeGrandCercle && m_conserverlestraces->isChecked()) {
        EffacerTemporaire();
        const TArcGrandCercle arc{t.LatDebut, t.LongDebut, curseur.geo.latitude, curseur.geo.longitude};
        t.GrandsCercles.append(arc);
        emit m_contexte.modele.arcTrace(arc);
    }
}

void ModuleModes::RelacheTrajet()
{
    EtatTraces &t = m_traces;
    ModeleCarte &modele = m_contexte.modele;
    if (t.FinTrajetDemandee) {
        t.FinTrajetDemandee = false;
        EffacerTemporaire();
        return;
    }
    const bool conserver = m_conserverlestraces->isChecked();
    if (t.TrajetEnCours) {
        t.DistanceCumulee += t.DistanceTrace;
        AfficherDistanceCumulee();
    } else {
        t.TrajetEnCours = true;
        if (conserver) {
            t.NbPointsTrajet = 0;
            modele.reperes.AjouterEnsemble(true, true);
            emit modele.trajetCommence();
        } else {
            emit modele.tracesModifiees();   // the legs of the last route go
        }
    }
    EffacerTemporaire();
    const PointGeo &p = m_contexte.curseur.geo;
    const TArcGrandCercle etape{t.LatDebut, t.LongDebut, p.latitude, p.longitude};
    // The release point starts the next leg: the rubber band and the distance follow from it.
    t.XDebut = t.XCourant;
    t.YDebut = t.YCourant;
    t.LatDebut = p.latitude;
    t.LongDebut = p.longitude;
    if (conserver) {
        t.NbPointsTrajet += 1;
        TRepere point;
        point.Latitude = p.latitude;
        point.Longitude = p.longitude;
        point.Code = QStringLiteral("O");
        QVector<TRepere> &ensemble = modele.reperes.Reperes.last();
        ensemble.resize(t.NbPointsTrajet);
        ensemble.last() = point;
        emit modele.pointTrajetAjoute(t.NbPointsTrajet, point.Latitude, point.Longitude);
    }
    emit modele.arcTrace(etape);
}

void ModuleModes::RelacheCoupe()
{
    // The line ends where the button was released, even when the mouse did not move after the press.
    EtatTraces &t = m_traces;
    const Maille m = m_contexte.geometrie.PixelVersMaille(t.XCourant, t.YCourant);
    t.BorneLatB = m.ligne;
    t.BorneLongB = m.colonne;
    emit m_contexte.modele.coupeTracee();
}

void ModuleModes::RAZDistClick()
{
    m_traces.DistanceCumulee = 0;
    AfficherDistanceCumulee();
    m_panelDist->setVisible(m_traces.mode == ModeTrajet);
    m_traces.NbPointsTrajet = 0;
    if (!m_conserverlestraces->isChecked())
        emit m_contexte.modele.tracesModifiees();
}

void ModuleModes::OKClick()
{
    m_ok->hide();
    if (m_traces.mode == ModeZone)
        emit m_contexte.modele.zoneValidee();
    else if (m_traces.mode == ModeCoupe)
        emit m_contexte.modele.coupeRedemandee();
}

void ModuleModes::BLoupeClick()
{
    EtatTraces &t = m_traces;
    m_boutonsMode[ModeZoom]->hide();
    const int centre = OrdonnerZone(t);
    m_contexte.decalage->setValue(-centre);

    // Zoomed in, the view shows both scroll bars: the zone must fit in what they leave.
    ImageView *vue = m_contexte.vue;
    const QSize taille = vue->maximumViewportSize()
        - QSize(vue->verticalScrollBar()->sizeHint().width(), vue->horizontalScrollBar()->sizeHint().height());
    const PlageZoom &plage = m_contexte.plageZoom;
    const double echelle = EchelleZone(t.BorneLatB - t.BorneLatA, t.BorneLongB - t.BorneLongA,
                                       double(taille.height()) / taille.width(), plage.echelleAjustee,
                                       plage.echelleMax);
    m_contexte.DefinirEchelle(echelle);
    // Centre the view on the zone: its middle longitude now sits in the middle of the picture.
    const double latCentre = (t.BorneLatA + t.BorneLatB) / 2.0;
    const QPoint centreImage = m_contexte.geometrie.GeoVersPixel(latCentre, centre);
    vue->horizontalScrollBar()->setValue(ArrondiInt(centreImage.x() * echelle - vue->viewport()->width() / 2.0));
    vue->verticalScrollBar()->setValue(ArrondiInt(centreImage.y() * echelle - vue->viewport()->height() / 2.0));
}

} // namespace plako
