// The map window's mouse modes: press, drag and release on the map, the rubber bands, the kept
// traces and their erase commands.
#include "couchesCarte.h"
#include "delimCarte.h"
#include "geodesie.h"
#include "iconesModes.h"
#include "imageView.h"
#include "lecturePosition.h"
#include "messagesDonnees.h"
#include "Tab_sup.h"
#include "Tri.h"

#include "arrondi.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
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

// Left position of each button in the top panel, in the panel's order.
constexpr std::pair<ModeSouris, int> PlacesBoutons[] = {
    {ModeConsultation, 2}, {ModeZone, 26}, {ModeCoupe, 50},
    {ModeGrandCercle, 74}, {ModeTrajet, 98}, {ModeZoom, 122}};

QString TexteKm(std::int64_t km)
{
    return QString::number(km) + QStringLiteral(" km");
}

QString DegresArrondis(const QString &debut, int valeur, QChar positif, QChar negatif)
{
    return debut + QString::number(std::abs(valeur)) + QStringLiteral("°")
        + SuffixeHemisphere(valeur, positif, negatif);
}

} // namespace

void TCarte::CreerBoutonsMode()
{
    for (const auto &[mode, gauche] : PlacesBoutons) {
        const DescriptionMode &d = Modes[mode];
        auto *bouton = new QToolButton(m_panIcones);
        bouton->setObjectName(QLatin1String(d.nomBouton));
        bouton->setGeometry(gauche, 1, 23, 22);
        bouton->setIcon(IconeMode(mode));
        bouton->setToolTip(QString::fromUtf8(d.bulle));
        bouton->setAccessibleName(QString::fromUtf8(d.bulle));
        bouton->setProperty("Tag", int(mode));
        bouton->setAutoRaise(true);
        m_boutonsMode[mode] = bouton;
        if (mode == ModeZoom) {
            // The zoom button leads to the zone just delimited; it is shown only then.
            connect(bouton, &QToolButton::clicked, this, &TCarte::BLoupeClick);
            bouton->hide();
        } else {
            bouton->setCheckable(true);
            bouton->setAutoExclusive(true);
            connect(bouton, &QToolButton::clicked, this, &TCarte::BcurseurClick);
        }
    }
    m_boutonsMode[ModeConsultation]->setChecked(true);
}

QWidget *TCarte::CreerPanelDist(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("PanelDist"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(104, 16, 169, 65);
    auto *titre = new QLabel(QStringLiteral("Distance cumulée :"), panel);
    titre->setGeometry(6, 4, 110, 16);
    m_labDistCumul = new QLabel(QStringLiteral("0 km"), panel);
    m_labDistCumul->setObjectName(QStringLiteral("LabDistCumul"));
    m_labDistCumul->setGeometry(6, 22, 100, 16);
    auto *raz = new QPushButton(QStringLiteral("RAZ"), panel);
    raz->setObjectName(QStringLiteral("RAZDist"));
    raz->setGeometry(118, 4, 44, 22);
    connect(raz, &QPushButton::clicked, this, &TCarte::RAZDistClick);
    auto *aide = new QLabel(QStringLiteral("Click droit pour terminer"), panel);
    aide->setGeometry(6, 42, 160, 16);
    panel->hide();

    m_ok = new QPushButton(QStringLiteral("OK"), parent);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setGeometry(8, 12, 75, 25);
    connect(m_ok, &QPushButton::clicked, this, &TCarte::OKClick);
    m_ok->hide();
    return panel;
}

void TCarte::CreerMenuMode()
{
    QMenu *menu = menuBar()->addMenu(QStringLiteral("&Mode"));
    m_groupeModes = new QActionGroup(this);
    for (const DescriptionMode &d : Modes) {
        QAction *action = menu->addAction(QString::fromUtf8(d.texteMenu));
        action->setObjectName(QLatin1String(d.nomAction));
        action->setCheckable(true);
        action->setData(int(d.mode));
        action->setVisible(d.mode != ModeZoom);
        m_groupeModes->addAction(action);
        m_actionsMode[d.mode] = action;
        connect(action, &QAction::triggered, this, &TCarte::ModeClick);
    }
    m_actionsMode[ModeConsultation]->setChecked(true);
    menu->addSeparator();
    m_conserverlestraces = menu->addAction(QStringLiteral("conserver les tracés"));
    m_conserverlestraces->setObjectName(QStringLiteral("conserverlestraces"));
    m_conserverlestraces->setCheckable(true);
    connect(m_conserverlestraces, &QAction::triggered, this, &TCarte::conserverlestracesClick);
}

void TCarte::CreerMenuEdition()
{
    QMenu *edition = menuBar()->addMenu(QStringLiteral("Edition"));
    m_commandesSelection[0] = edition->addAction(QStringLiteral("Copier la partie délimitée vers le presse-papier"));
    m_commandesSelection[0]->setObjectName(QStringLiteral("Copierlapartiedlimiteverslepressepapier1"));
    m_commandesSelection[1] = edition->addAction(QStringLiteral("Copier la partie délimitée vers la feuille de dessin"));
    m_commandesSelection[1]->setObjectName(QStringLiteral("Copierlapartiedlimiteverslafeuillededessin1"));
    edition->addSeparator();
    QAction *tout = edition->addAction(QStringLiteral("Effacer les tracés"));
    tout->setObjectName(QStringLiteral("Effacerlestracs1"));
    connect(tout, &QAction::triggered, this, &TCarte::Effacerlestracs1Click);
    QMenu *dernier = edition->addMenu(QStringLiteral("Effacer le dernier tracé"));
    QAction *cercle = dernier->addAction(QStringLiteral("Grand cercle"));
    edition->addSeparator();
    m_rechercherunvolcan = edition->addAction(TexteRechercherUnVolcan());
    m_rechercherunvolcan->setObjectName(QStringLiteral("Rechercherunvolcan"));
    m_rechercherunvolcan->setEnabled(false);
    connect(m_rechercherunvolcan, &QAction::triggered, this, &TCarte::RechercherunvolcanClick);
    cercle->setObjectName(QStringLiteral("Grandcercle1"));
    connect(cercle, &QAction::triggered, this, &TCarte::Grandcercle1Click);
}

void TCarte::CreerMenuImprimer()
{
    QMenu *imprimer = menuBar()->addMenu(QStringLiteral("&Imprimer"));
    m_commandesSelection[2] = imprimer->addAction(QStringLiteral("la sélection (fond en N/B)"));
    m_commandesSelection[3] = imprimer->addAction(QStringLiteral("la sélection en couleurs"));
    ActiverSelection(false);
}

void TCarte::ActiverSelection(bool active)
{
    for (QAction *a : m_commandesSelection)
        a->setEnabled(active);
}

void TCarte::ModeClick()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        ChoisirMode(action->data().toInt());
}

void TCarte::BcurseurClick()
{
    if (sender())
        ChoisirMode(sender()->property("Tag").toInt());
}

void TCarte::ChoisirMode(int tag)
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
        setWindowTitle(QString::fromUtf8(d.titre));
        m_document->viewport()->setCursor(d.curseur);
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

void TCarte::conserverlestracesClick()
{
    // The action toggles itself; a route in progress ends.
    m_traces.TrajetEnCours = false;
}

void TCarte::EffacerTemporaire()
{
    if (m_zoneTemporaire.isEmpty())
        return;
    BitmapLayer &temporaire = m_document->Layer(CoucheTemporaire);
    temporaire.bitmap.RemplirRect(m_zoneTemporaire, BlancTransparent);
    m_document->LayerChanged(CoucheTemporaire, m_zoneTemporaire);
    m_zoneTemporaire = QRect();
}

Bitmap32 &TCarte::Temporaire()
{
    Bitmap32 &b = m_document->Layer(CoucheTemporaire).bitmap;
    if (b.Largeur() != m_geometrie.Largeur() || b.Hauteur() != m_geometrie.Hauteur())
        b.Redimensionner(m_geometrie.Largeur(), m_geometrie.Hauteur());
    return b;
}

void TCarte::TemporaireDessine(const QRect &zone)
{
    BitmapLayer &temporaire = m_document->Layer(CoucheTemporaire);
    const QRect dansCouche = zone.adjusted(-2, -2, 2, 2) & temporaire.bitmap.Rect();
    m_zoneTemporaire |= dansCouche;
    m_document->LayerChanged(CoucheTemporaire, dansCouche);
}

void TCarte::TracerArcTemporaire(const TArcGrandCercle &arc)
{
    TemporaireDessine(TracerArc(arc, m_reglages.couleurArc, Temporaire(), m_geometrie));
}

void TCarte::TracerArcTraces(const TArcGrandCercle &arc)
{
    const QRect zone = TracerArc(arc, m_reglages.couleurArc,
                                 m_document->Layer(CoucheTraces).bitmap, m_geometrie);
    m_document->LayerChanged(CoucheTraces, zone.adjusted(-1, -1, 1, 1));
}

void TCarte::AfficherDistance()
{
    m_traces.DistanceTrace = DistanceKm(m_traces.LatDebut, m_traces.LongDebut,
                                        m_curseur.geo.latitude, m_curseur.geo.longitude);
    m_labdistance->setText(QStringLiteral("distance : ") + TexteKm(m_traces.DistanceTrace));
}

void TCarte::DocumentMouseDown(QMouseEvent *event)
{
    EtatTraces &t = m_traces;
    const QPoint controle = event->position().toPoint();
    t.XAppui = controle.x();
    t.YAppui = controle.y();
    m_boutonsMode[ModeZoom]->hide();
    if (event->buttons() & Qt::RightButton) {
        t.TrajetEnCours = false;
        t.FinTrajetDemandee = true;
    }
    if (!t.TrajetEnCours) {
        const QPoint p = m_document->ControlToPicture(event->position());
        t.XDebut = p.x();
        t.YDebut = p.y();
        t.DistanceCumulee = 0;
    }
    if (DeplacerLegende(event))
        return;
    const PointGeo debut = m_geometrie.PixelVersGeo(t.XDebut, t.YDebut);
    t.LatDebut = debut.latitude;
    t.LongDebut = debut.longitude;
    m_curseur.longArrondie = ArrondiInt(t.LongDebut);
    m_labdistance->clear();
    t.DistanceTrace = 0;

    // Short readout: whole degrees (the latitude of the last move, the longitude of the press).
    const Maille m = m_geometrie.PixelVersMaille(t.XDebut, t.YDebut);
    if (m_geometrie.DansGrille(m)) {
        m_labalt->setText(QStringLiteral("altitude : ")
                          + QString::number(m_altitudes.Altitude(m.ligne, m.colonne).value_or(0)));
        m_latitude->setText(DegresArrondis(QStringLiteral("Latitude : "), m_curseur.latArrondie, u'N', u'S'));
        m_longitude->setText(DegresArrondis(QStringLiteral("Longitude : "), m_curseur.longArrondie, u'E', u'O'));
    } else {
        m_labalt->setText(QStringLiteral("altitude : "));
        m_latitude->setText(QStringLiteral("Latitude : "));
        m_longitude->setText(QStringLiteral("Longitude : "));
    }
    if (t.mode == ModeZone) {
        t.BorneLatB = m_curseur.latArrondie;
        t.BorneLongA = m_curseur.longArrondie;
    } else {
        t.BorneLatA = m.ligne;
        t.BorneLongA = m.colonne;
    }
    if (event->buttons() & Qt::LeftButton)
        ActiverSelection(false);
    if ((event->buttons() & Qt::RightButton) && t.mode == ModeConsultation && m_pointsGPS1->isChecked())
        MenuStation(event);
}

void TCarte::DocumentMouseMove(QMouseEvent *event)
{
    if (DeplacerLegende(event))
        return;
    m_curseur = LirePosition(m_document->ControlToPicture(event->position()), m_geometrie,
                             m_altitudes, m_separateurs);
    m_labalt->setText(m_curseur.texteAltitude);
    m_latitude->setText(m_curseur.texteLatitude);
    m_longitude->setText(m_curseur.texteLongitude);

    EtatTraces &t = m_traces;
    t.XCourant = m_curseur.pixel.x();
    t.YCourant = m_curseur.pixel.y();
    const bool gauche = event->buttons() & Qt::LeftButton;
    if (m_curseur.altitude && (gauche || t.TrajetEnCours) && t.mode != ModeZone)
        AfficherDistance();
    LectureStation();
    LectureVolcan();

    const TArcGrandCercle depuisDebut{t.LatDebut, t.LongDebut, m_curseur.geo.latitude,
                                      m_curseur.geo.longitude};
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
    switch (t.mode) {
    case ModeZone: {
        TracerCadreEpais(temporaire, debut, courant, m_reglages.couleurTrait);
        TemporaireDessine(RectEntre(debut, courant));
        const QPoint controle = event->position().toPoint();
        t.XRelache = controle.x();
        t.YRelache = controle.y();
        t.BorneLatA = m_curseur.latArrondie;
        t.BorneLongB = m_curseur.longArrondie;
        break;
    }
    case ModeGrandCercle:
        TracerArcTemporaire(depuisDebut);
        break;
    default: {
        TracerLigneLissee(temporaire, debut, courant, m_reglages.couleurTrait);
        TracerLigneLissee(temporaire, debut + QPoint(1, 1), courant + QPoint(1, 1),
                          m_reglages.couleurTrait);
        TemporaireDessine(RectEntre(debut, courant));
        const Maille m = m_geometrie.PixelVersMaille(t.XCourant, t.YCourant);
        t.BorneLatB = m.ligne;
        t.BorneLongB = m.colonne;
        break;
    }
    }
}

void TCarte::DocumentMouseUp(QMouseEvent *event)
{
    if (m_gps.PlacementLegende)
        return;
    EtatTraces &t = m_traces;
    const QPoint controle = event->position().toPoint();
    t.XRelache = controle.x();
    t.YRelache = controle.y();
    const QPoint p = m_document->ControlToPicture(event->position());
    t.XCourant = p.x();
    t.YCourant = p.y();
    m_curseur.geo = m_geometrie.PixelVersGeo(p.x(), p.y());
    m_curseur.longArrondie = ArrondiInt(m_curseur.geo.longitude);

    if (t.mode == ModeCoupe || (t.mode == ModeZone && m_pointsGPS1->isChecked()))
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
        const TArcGrandCercle arc{t.LatDebut, t.LongDebut, m_curseur.geo.latitude,
                                  m_curseur.geo.longitude};
        t.GrandsCercles.append(arc);
        if (m_document->Layer(CoucheTraces).bitmap.Largeur() == 0)
            PreparerCoucheTraces();
        TracerArcTraces(arc);
    }
}

void TCarte::RelacheTrajet()
{
    EtatTraces &t = m_traces;
    if (t.FinTrajetDemandee) {
        t.FinTrajetDemandee = false;
        EffacerTemporaire();
        return;
    }
    const bool conserver = m_conserverlestraces->isChecked();
    if (t.TrajetEnCours) {
        t.DistanceCumulee += t.DistanceTrace;
        m_labDistCumul->setText(TexteKm(t.DistanceCumulee));
    } else {
        t.TrajetEnCours = true;
        if (conserver) {
            t.NbPointsTrajet = 0;
            m_reperes.AjouterEnsemble(true, true);
            if (m_tableauReperes) {
                m_tableauReperes->Relier()->setChecked(true);
                m_tableauReperes->GC()->setChecked(true);
            }
        } else {
            DessinerTraces();
        }
    }
    EffacerTemporaire();
    const TArcGrandCercle etape{t.LatDebut, t.LongDebut, m_curseur.geo.latitude,
                                m_curseur.geo.longitude};
    t.XDebut = t.XCourant;
    t.YDebut = t.YCourant;
    if (conserver) {
        t.NbPointsTrajet += 1;
        TRepere point;
        point.Latitude = m_curseur.geo.latitude;
        point.Longitude = m_curseur.geo.longitude;
        point.Code = QStringLiteral("O");
        QVector<TRepere> &ensemble = m_reperes.Reperes.last();
        ensemble.resize(t.NbPointsTrajet);
        ensemble.last() = point;
        if (m_tableauReperes)
            m_tableauReperes->AjouterPointTrajet(t.NbPointsTrajet, point.Latitude, point.Longitude,
                                                 m_separateurs);
    }
    if (m_document->Layer(CoucheTraces).bitmap.Largeur() == 0)
        PreparerCoucheTraces();
    TracerArcTraces(etape);
}

void TCarte::RelacheCoupe()
{
    // Building a section from the line is the section window's work; until it exists the line
    // stays on the rubber-band layer.
}

void TCarte::DessinerTraces()
{
    BitmapLayer &traces = m_document->Layer(CoucheTraces);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    plako::DessinerTraces(traces.bitmap, m_geometrie, m_reperes, m_traces.GrandsCercles,
                          m_reglages, m_policeReperes);
    QApplication::restoreOverrideCursor();
    m_document->LayerChanged(CoucheTraces);
}

void TCarte::PreparerCoucheTraces()
{
    BitmapLayer &traces = m_document->Layer(CoucheTraces);
    if (traces.bitmap.Largeur() < m_geometrie.Largeur()) {
        traces.bitmap.Redimensionner(m_geometrie.Largeur(), m_geometrie.Hauteur());
        traces.location = QRectF(0, 0, m_geometrie.Largeur(), m_geometrie.Hauteur());
        traces.visible = true;
    }
    DessinerTraces();
}

void TCarte::Effacerlestracs1Click()
{
    const auto reponse = QMessageBox::warning(this, QStringLiteral("Attention"),
                                              QStringLiteral("Atention, les repères seront perdus"),
                                              QMessageBox::Ok | QMessageBox::Cancel);
    if (reponse != QMessageBox::Ok)
        return;
    EffacerTemporaire();
    BitmapLayer &traces = m_document->Layer(CoucheTraces);
    traces.bitmap.Effacer(NoirTransparent);
    m_document->LayerChanged(CoucheTraces);
    m_traces.GrandsCercles.clear();
    m_reperes.Vider();
    m_traces.DistanceCumulee = 0;
    m_labDistCumul->setText(QStringLiteral("0 km"));
}

void TCarte::Grandcercle1Click()
{
    if (m_traces.GrandsCercles.isEmpty())
        return;
    EffacerTemporaire();
    m_traces.GrandsCercles.removeLast();
    DessinerTraces();
}

void TCarte::RAZDistClick()
{
    m_traces.DistanceCumulee = 0;
    m_labDistCumul->setText(QStringLiteral("0 km"));
    m_panelDist->setVisible(m_traces.mode == ModeTrajet);
    m_traces.NbPointsTrajet = 0;
    if (!m_conserverlestraces->isChecked())
        DessinerTraces();
}

void TCarte::OKClick()
{
    m_ok->hide();
    if (m_traces.mode != ModeZone)
        return;   // a section is rebuilt by the section window
    // The zone's stations go to the station table, sorted and all ticked.
    BornesZoneVersTableau();
    FiltrerStationsZone();
    TTri *tableau = TableauGPS();
    tableau->TrierClick();
    tableau->cochertout1Click();
}

void TCarte::ValiderReperes()
{
    if (!m_tableauReperes)
        return;
    EtatTraces &t = m_traces;
    if (m_tableauReperes->Relier()->isChecked()) {
        t.DistanceCumulee = 0;
        t.DistanceTrace = 0;
        m_panelDist->show();
    }
    const ResultatValidation r = m_tableauReperes->Valider(m_separateurs, m_reperes);
    if (!r.aDesPoints)
        return;
    if (m_document->Layer(CoucheTraces).bitmap.Largeur() == 0)
        PreparerCoucheTraces();
    else
        DessinerTraces();
    const QVector<TRepere> &dernier = m_reperes.Reperes.last();
    if (t.mode == ModeTrajet && dernier.size() > 1) {
        std::int64_t somme = 0;
        for (qsizetype i = 1; i < dernier.size(); ++i) {
            t.DistanceTrace = DistanceKm(dernier[i - 1].Latitude, dernier[i - 1].Longitude,
                                         dernier[i].Latitude, dernier[i].Longitude);
            somme += t.DistanceTrace;
        }
        t.DistanceCumulee = somme;
        m_labDistCumul->setText(TexteKm(somme));
    }
}

bool TCarte::ChargerReperes(const QString &fichier)
{
    if (!m_tableauReperes || !m_tableauReperes->ChargerFichier(fichier))
        return false;
    ValiderReperes();
    return true;
}

void TCarte::Chargerdesreperes1Click()
{
    const QString fichier = QFileDialog::getOpenFileName(
        this, QStringLiteral("Charger des reperes"), m_repertoireDonnees,
        QStringLiteral("fichier plakostra (*.pkm)"));
    if (!fichier.isEmpty())
        ChargerReperes(fichier);
}

void TCarte::Fentrerepres1Click()
{
    if (!m_tableauReperes)
        return;
    connect(m_tableauReperes, &TTableau_reperes::valider, this, &TCarte::ValiderReperes,
            Qt::UniqueConnection);
    m_tableauReperes->show();
    m_tableauReperes->raise();
}

void TCarte::BLoupeClick()
{
    EtatTraces &t = m_traces;
    m_boutonsMode[ModeZoom]->hide();
    if (t.XRelache < t.XAppui)
        std::swap(t.BorneLongA, t.BorneLongB);
    if (t.BorneLongB < t.BorneLongA)
        t.BorneLongB += 360;
    if (t.BorneLatA > t.BorneLatB)
        std::swap(t.BorneLatA, t.BorneLatB);
    int centre = (t.BorneLongA + t.BorneLongB) / 2;
    if (centre > 180)
        centre -= 360;
    else if (centre < -180)
        centre += 360;
    m_decalage->setValue(-centre);

    // Zoomed in, the view shows both scroll bars: the zone must fit in what they leave.
    const QSize vue = m_document->maximumViewportSize()
        - QSize(m_document->verticalScrollBar()->sizeHint().width(),
                m_document->horizontalScrollBar()->sizeHint().height());
    const double echelle = EchelleZone(t.BorneLatB - t.BorneLatA, t.BorneLongB - t.BorneLongA,
                                       double(vue.height()) / vue.width(),
                                       m_plageZoom.echelleAjustee, m_plageZoom.echelleMax);
    {
        // The zoom bar follows without running its handler a second time.
        const QSignalBlocker bloque(m_zoom);
        m_zoom->setValue(ArrondiInt(std::log(echelle) * 100));
    }
    m_document->SetScale(echelle);
    // Centre the view on the zone: its middle longitude now sits in the middle of the picture.
    const double latCentre = (t.BorneLatA + t.BorneLatB) / 2.0;
    const QPoint centreImage = m_geometrie.GeoVersPixel(latCentre, centre);
    QScrollBar *h = m_document->horizontalScrollBar();
    QScrollBar *v = m_document->verticalScrollBar();
    h->setValue(ArrondiInt(centreImage.x() * echelle - m_document->viewport()->width() / 2.0));
    v->setValue(ArrondiInt(centreImage.y() * echelle - m_document->viewport()->height() / 2.0));
}

} // namespace plako
