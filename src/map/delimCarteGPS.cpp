// The map window's GPS commands: stations and their velocity vectors, the fixed station, the
// station readout and menu, the scale legend, and the link with the station table.
#include "couchesCarte.h"
#include "delimCarte.h"
#include "imageView.h"
#include "legendeGPS.h"
#include "messages.h"
#include "messagesDonnees.h"
#include "Tri.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace plako {

void TCarte::CreerCommandesGPS(QMenu *fichier, QMenu *affichage)
{
    QAction *a = fichier->addAction(TexteChargerGPS());
    a->setObjectName(QStringLiteral("OuvrirunfichierGPS1"));
    connect(a, &QAction::triggered, this, &TCarte::OuvrirunfichierGPS1Click);
    a = fichier->addAction(TexteEnregistrerGPS());
    a->setObjectName(QStringLiteral("EnregistrerlesvecteursaffichscommedonnesGPS1"));
    connect(a, &QAction::triggered, this, &TCarte::EnregistrerlesvecteursaffichscommedonnesGPS1Click);

    m_pointsGPS1 = affichage->addAction(QStringLiteral("Points &GPS"));
    m_pointsGPS1->setObjectName(QStringLiteral("PointsGPS1"));
    m_pointsGPS1->setCheckable(true);
    connect(m_pointsGPS1, &QAction::triggered, this, &TCarte::PointsGPSClick);
    a = affichage->addAction(QStringLiteral("Fenêtre &Tableau GPS"));
    a->setObjectName(QStringLiteral("FentreTableau1"));
    connect(a, &QAction::triggered, this, &TCarte::FentreTableau1Click);

    m_menuVecteurs = menuBar()->addMenu(QStringLiteral("&Vecteurs"));
    m_menuVecteurs->setObjectName(QStringLiteral("Vecteurs"));
    const struct {
        const char *texte;
        const char *nom;
        void (TCarte::*gestion)();
    } commandes[] = {
        {"&Choisir les vecteurs à afficher", "Choisirlesvecteursafficher1", &TCarte::Choisirlesvecteursafficher1Click},
        {"Afficher &tous les vecteurs", "Affichertouslesvecteurs1", &TCarte::Affichertouslesvecteurs1Click},
        {"N'afficher aucun vecteur", "Nafficheraucunvecteur1", &TCarte::Nafficheraucunvecteur1Click},
        {"&Agrandir", "Agrandir1", &TCarte::Agrandir1Click},
        {"&Rétrécir", "Rtrcir1", &TCarte::Rtrcir1Click},
        {"Remise à &zéro", "Remisezro1", &TCarte::Remisezro1Click},
    };
    for (const auto &c : commandes) {
        QAction *action = m_menuVecteurs->addAction(QString::fromUtf8(c.texte));
        action->setObjectName(QLatin1String(c.nom));
        connect(action, &QAction::triggered, this, c.gestion);
    }
    m_afficherlalgende1 = m_menuVecteurs->addAction(QStringLiteral("Aff&icher l'échelle"));
    m_afficherlalgende1->setObjectName(QStringLiteral("Afficherlalgende1"));
    m_afficherlalgende1->setCheckable(true);
    connect(m_afficherlalgende1, &QAction::triggered, this, &TCarte::Afficherlalgende1Click);
    m_correctiondesVlat1 = m_menuVecteurs->addAction(QStringLiteral("Correction des &V. lat"));
    m_correctiondesVlat1->setObjectName(QStringLiteral("CorrectiondesVlat1"));
    m_correctiondesVlat1->setCheckable(true);
    connect(m_correctiondesVlat1, &QAction::triggered, this, &TCarte::CorrectiondesVlat1Click);
    m_menuVecteurs->menuAction()->setVisible(false);
    // The exercises on GPS vectors go in their own menu, offered with the vectors.
    m_menuExercices = menuBar()->addMenu(QStringLiteral("&Exercices"));
    m_menuExercices->setObjectName(QStringLiteral("Exercices"));
    m_menuExercices->menuAction()->setVisible(false);

    m_menuVect = new QMenu(this);
    m_menuVect->setObjectName(QStringLiteral("MenuVect"));
    auto *groupe = new QActionGroup(m_menuVect);
    m_afficherVecteur = m_menuVect->addAction(QStringLiteral("Afficher le vecteur"));
    m_nePasAfficherVecteur = m_menuVect->addAction(QStringLiteral("Ne pas afficher le vecteur"));
    int tag = 0;
    for (QAction *action : {m_afficherVecteur, m_nePasAfficherVecteur}) {
        action->setCheckable(true);
        action->setData(tag++);
        groupe->addAction(action);
        connect(action, &QAction::triggered, this, &TCarte::AfficherVecteurClick);
    }
}

void TCarte::CreerEtiquettesGPS(QWidget *panel)
{
    auto etiquette = [panel](int gauche, int haut, int largeur, const char *nom) {
        auto *label = new QLabel(panel);
        label->setObjectName(QLatin1String(nom));
        label->setGeometry(gauche, haut, largeur, 16);
        return label;
    };
    m_station = etiquette(416, 16, 130, "station");
    m_vitesse = etiquette(416, 32, 200, "Vitesse");
    m_statRef = etiquette(296, 72, 250, "statRef");
    m_noteModele = etiquette(760, 24, 300, "noteModele");

    auto *panelInstr = new QFrame(panel);
    panelInstr->setObjectName(QStringLiteral("Paninstr"));
    panelInstr->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panelInstr->setGeometry(104, 16, 169, 65);
    auto *texte = new QLabel(QStringLiteral("Cliquer sur l'emplacement\nde l'échelle\npuis sur OK"),
                             panelInstr);
    texte->setGeometry(4, 2, 120, 48);
    auto *bok = new QPushButton(QStringLiteral("OK"), panelInstr);
    bok->setObjectName(QStringLiteral("BOK"));
    bok->setGeometry(124, 20, 40, 24);
    connect(bok, &QPushButton::clicked, this, &TCarte::BOKClick);
    panelInstr->hide();
    m_paninstr = panelInstr;
}

TTri *TCarte::TableauGPS()
{
    if (!m_tableauGPS) {
        m_tableauGPS = new TTri(m_stations, m_gps.StationsTableau, m_separateurs, this);
        m_tableauGPS->setWindowFlag(Qt::Window);
        connect(m_tableauGPS, &TTri::DessinerGPSDemande, this, &TCarte::DessinerGPS);
        connect(m_tableauGPS, &TTri::CarteDemandee, this, [this] {
            show();
            raise();
            activateWindow();
        });
    }
    return m_tableauGPS;
}

void TCarte::DessinerGPS()
{
    BitmapLayer &couche = m_document->Layer(CoucheGPS);
    if (couche.bitmap.Vide())
        return;
    BitmapLayer &legende = m_document->Layer(CoucheLegende);
    plako::DessinerGPS(couche.bitmap, m_stations.StationsGPS, m_gps, m_pointsGPS1->isChecked(),
                       m_geometrie, m_reglages, legende.bitmap.Vide() ? nullptr : &legende.bitmap);
    if (m_gps.LegendePlacee && legende.visible) {
        legende.visible = false;
        m_document->LayerChanged(CoucheLegende);
    }
    m_document->LayerChanged(CoucheGPS);
}

void TCarte::AfficherGPS()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PreparerCouche(CoucheGPS);
    m_document->Layer(CoucheGPS).visible = true;
    QApplication::restoreOverrideCursor();
    m_pointsGPS1->setChecked(true);
    m_menuVecteurs->menuAction()->setVisible(true);
    m_menuExercices->menuAction()->setVisible(true);
    DessinerGPS();
}

bool TCarte::ChargerGPS(const QString &fichier)
{
    const ResultatFichier r = m_stations.ChargerFichierGPS(fichier, m_separateurs);
    m_repertoireDonnees = QFileInfo(fichier).absolutePath();
    if (!r) {
        MessageErreur(this, TexteFichierNonTrouve(QFileInfo(fichier).absoluteFilePath()));
        return false;
    }
    SignalerModele(fichier);
    AfficherGPS();
    return true;
}

void TCarte::SignalerModele(const QString &fichier)
{
    // The default station table is computed from a plate motion model, and says so on its
    // first line; pupils must not take its arrows for measurements.
    QFile f(fichier);
    const bool modele = f.open(QIODevice::ReadOnly)
        && f.readLine(64).startsWith("MODELLED VELOCITIES");
    m_noteModele->setText(modele ? QStringLiteral("Vitesses modélisées (ITRF2014), non mesurées")
                                 : QString());
}

void TCarte::OuvrirunfichierGPS1Click()
{
    const QString fichier = QFileDialog::getOpenFileName(
        this, TexteChargerGPS(), m_repertoireDonnees, FiltreQt(FiltreOuvrirGPS()));
    if (!fichier.isEmpty())
        ChargerGPS(fichier);
}

void TCarte::EnregistrerlesvecteursaffichscommedonnesGPS1Click()
{
    const QString fichier = NomFichierEnregistrement(FiltreEnregistrerGPS(), QStringLiteral("gps"));
    if (fichier.isEmpty())
        return;
    if (const ResultatFichier r = m_stations.EnregistrerGPSBinaire(fichier); !r)
        ErreurApplication(r.erreur);
}

void TCarte::PointsGPSClick()
{
    const bool coche = m_pointsGPS1->isChecked();   // the item has toggled itself
    m_menuVecteurs->menuAction()->setVisible(coche);
    m_menuExercices->menuAction()->setVisible(coche);
    if (!m_stations.StationsChargees) {
        const ResultatFichier r = m_stations.ChargerFichierGPS(m_parametres.fichierGPS, m_separateurs);
        if (!r) {
            ErreurApplication(TexteFichierNonTrouve(m_parametres.fichierGPS));
            return;
        }
        SignalerModele(m_parametres.fichierGPS);
    }
    if (coche) {
        AfficherGPS();
    } else {
        m_document->Layer(CoucheGPS).visible = false;
        m_document->LayerChanged(CoucheGPS);
        m_station->clear();
        m_vitesse->clear();
    }
}

void TCarte::BornesZoneVersTableau()
{
    TTri *tableau = TableauGPS();
    if (m_stations.StationsGPS.empty()) {
        if (const ResultatFichier r = m_stations.ChargerFichierGPS(m_parametres.fichierGPS, m_separateurs); !r)
            ErreurApplication(TexteFichierNonTrouve(m_parametres.fichierGPS));
    }
    if (m_traces.mode != ModeZone)
        return;
    tableau->DefinirBornes(plako::BornesZoneVersTableau(m_traces.BorneLatA, m_traces.BorneLatB,
                                                        m_traces.BorneLongA, m_traces.BorneLongB,
                                                        m_geometrie.LongOuest(), m_geometrie.LongEst()));
}

void TCarte::FiltrerStationsZone()
{
    plako::FiltrerStationsZone(m_stations.StationsGPS, m_gps, TableauGPS()->Bornes());
    DessinerGPS();
}

void TCarte::Choisirlesvecteursafficher1Click()
{
    BornesZoneVersTableau();
    CopierStationsTableau(m_stations.StationsGPS, m_gps);
    TableauGPS()->show();
    TableauGPS()->raise();
}

void TCarte::FentreTableau1Click()
{
    m_ok->hide();
    BornesZoneVersTableau();
    CopierStationsTableau(m_stations.StationsGPS, m_gps);
    TTri *tableau = TableauGPS();
    tableau->TrierClick();
    tableau->cochertout1Click();
    tableau->show();
    tableau->raise();
}

void TCarte::Affichertouslesvecteurs1Click()
{
    AfficherTousVecteurs(m_stations.StationsGPS, true);
    DessinerGPS();
}

void TCarte::Nafficheraucunvecteur1Click()
{
    AfficherTousVecteurs(m_stations.StationsGPS, false);
    DessinerGPS();
}

void TCarte::Agrandir1Click()
{
    if (AgrandirVecteurs(m_gps))
        DessinerGPS();
}

void TCarte::Rtrcir1Click()
{
    if (RetrecirVecteurs(m_gps))
        DessinerGPS();
}

void TCarte::Remisezro1Click()
{
    RemettreAZero(m_gps);
    m_statRef->clear();
    DessinerGPS();
}

void TCarte::CorrectiondesVlat1Click()
{
    m_gps.CorrectionVLat = m_correctiondesVlat1->isChecked();
    DessinerGPS();
}

void TCarte::Afficherlalgende1Click()
{
    const bool coche = m_afficherlalgende1->isChecked();
    BasculerLegende(m_gps, coche);
    BitmapLayer &legende = m_document->Layer(CoucheLegende);
    m_paninstr->setVisible(coche);
    if (!coche) {
        legende.visible = false;
        m_document->LayerChanged(CoucheLegende);
        DessinerGPS();
        return;
    }
    const QRect place = DessinerEchelleVecteurs(legende.bitmap, m_gps, m_reglages.couleurVecteurs,
                                                m_document->Offset(), m_document->Scale());
    legende.location = QRectF(place);
    legende.visible = !place.isEmpty();
    m_document->LayerChanged(CoucheLegende);
}

bool TCarte::DeplacerLegende(QMouseEvent *event)
{
    if (!m_gps.PlacementLegende)
        return false;
    if (event->buttons() & Qt::LeftButton) {
        const QPoint point = m_document->ControlToPicture(event->position());
        PlacerLegende(m_gps, point);
        BitmapLayer &legende = m_document->Layer(CoucheLegende);
        legende.location = QRectF(QPointF(point), legende.location.size());
        m_document->LayerChanged(CoucheLegende);
    }
    return true;
}

void TCarte::BOKClick()
{
    m_paninstr->hide();
    ValiderLegende(m_gps);
    DessinerGPS();
}

void TCarte::AfficherVecteurClick()
{
    if (auto *action = qobject_cast<QAction *>(sender()); action
        && AfficherVecteurStation(m_gps, m_stations.StationsGPS, action->data().toInt()))
        DessinerGPS();
}

void TCarte::MenuStation(QMouseEvent *event)
{
    if (!ChoisirStationMenu(m_gps, m_stations.StationsGPS, m_curseur.geo.latitude,
                            m_curseur.geo.longitude))
        return;
    const bool affiche = m_stations.StationsGPS[std::size_t(m_gps.StationMenu)].Affiche == 1;
    (affiche ? m_afficherVecteur : m_nePasAfficherVecteur)->setChecked(true);
    m_menuVect->popup(event->globalPosition().toPoint());
}

void TCarte::LectureStation()
{
    const plako::LectureStation l = LireStation(m_curseur.geo.latitude, m_curseur.geo.longitude,
                                                m_pointsGPS1->isChecked(), m_stations.StationsGPS,
                                                m_gps, m_separateurs);
    m_station->setText(l.station);
    m_vitesse->setText(l.vitesse);
}

void TCarte::DocumentDblClick(QMouseEvent *)
{
    // Only in consultation: the station under the cursor becomes the fixed reference.
    if (!m_boutonsMode[ModeConsultation]->isChecked())
        return;
    const QString texte = FixerStation(m_gps, m_stations.StationsGPS, m_curseur.geo.latitude,
                                       m_curseur.geo.longitude);
    if (texte.isEmpty())
        return;
    DessinerGPS();
    m_statRef->setText(texte);
}

} // namespace plako
