#include "moduleGPS.h"

#include "contexteCarte.h"
#include "couchesCarte.h"
#include "imageView.h"
#include "legendeGPS.h"
#include "messages.h"
#include "messagesDonnees.h"
#include "Tri.h"
#include "Affich_Courbes.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QVBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace plako {

ModuleGPS::ModuleGPS(ContexteCarte &contexte)
    : QObject(&contexte)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("ModuleGPS"));
    CreerCommandes();
    CreerEtiquettes();
    connect(&contexte, &ContexteCarte::sourisAppuyee, this, &ModuleGPS::Appui);
    connect(&contexte, &ContexteCarte::sourisDeplacee, this, &ModuleGPS::LectureStation);
    connect(&contexte, &ContexteCarte::doubleClic, this, &ModuleGPS::DoubleClic);
    connect(&contexte, &ContexteCarte::fondChange, this, [this] {
        if (m_pointsGPS1->isChecked())
            DessinerGPS();
    });
    connect(&contexte.modele, &ModeleCarte::zoneValidee, this, &ModuleGPS::ZoneVersTableau);
}

void ModuleGPS::CreerCommandes()
{
    QMenu *fichier = m_contexte.fichier;
    QAction *a = fichier->addAction(TexteChargerGPS());
    a->setObjectName(QStringLiteral("OuvrirunfichierGPS1"));
    connect(a, &QAction::triggered, this, &ModuleGPS::OuvrirunfichierGPS1Click);
    a = fichier->addAction(TexteEnregistrerGPS());
    a->setObjectName(QStringLiteral("EnregistrerlesvecteursaffichscommedonnesGPS1"));
    connect(a, &QAction::triggered, this, &ModuleGPS::EnregistrerlesvecteursaffichscommedonnesGPS1Click);

    m_pointsGPS1 = m_contexte.CaseAffichage(QStringLiteral("Points &GPS"), QStringLiteral("PointsGPS1"));
    connect(m_pointsGPS1, &QAction::triggered, this, &ModuleGPS::PointsGPSClick);
    a = m_contexte.affichage->addAction(QStringLiteral("Fenêtre &Tableau GPS"));
    a->setObjectName(QStringLiteral("FentreTableau1"));
    connect(a, &QAction::triggered, this, &ModuleGPS::FentreTableau1Click);

    m_menuVecteurs = m_contexte.AjouterMenu(QStringLiteral("&Vecteurs"), QStringLiteral("Vecteurs"));
    const struct {
        const char *texte;
        const char *nom;
        void (ModuleGPS::*gestion)();
    } commandes[] = {
        {"&Choisir les vecteurs à afficher", "Choisirlesvecteursafficher1", &ModuleGPS::Choisirlesvecteursafficher1Click},
        {"Afficher &tous les vecteurs", "Affichertouslesvecteurs1", &ModuleGPS::Affichertouslesvecteurs1Click},
        {"N'afficher aucun vecteur", "Nafficheraucunvecteur1", &ModuleGPS::Nafficheraucunvecteur1Click},
        {"&Agrandir", "Agrandir1", &ModuleGPS::Agrandir1Click},
        {"&Rétrécir", "Rtrcir1", &ModuleGPS::Rtrcir1Click},
        {"Remise à &zéro", "Remisezro1", &ModuleGPS::Remisezro1Click},
    };
    for (const auto &c : commandes) {
        QAction *action = m_menuVecteurs->addAction(QString::fromUtf8(c.texte));
        action->setObjectName(QLatin1String(c.nom));
        connect(action, &QAction::triggered, this, c.gestion);
    }
    m_afficherlalgende1 = m_menuVecteurs->addAction(QStringLiteral("Aff&icher l'échelle"));
    m_afficherlalgende1->setObjectName(QStringLiteral("Afficherlalgende1"));
    m_afficherlalgende1->setCheckable(true);
    connect(m_afficherlalgende1, &QAction::triggered, this, &ModuleGPS::Afficherlalgende1Click);
    m_correctiondesVlat1 = m_menuVecteurs->addAction(QStringLiteral("Correction des &V. lat"));
    m_correctiondesVlat1->setObjectName(QStringLiteral("CorrectiondesVlat1"));
    m_correctiondesVlat1->setCheckable(true);
    connect(m_correctiondesVlat1, &QAction::triggered, this, &ModuleGPS::CorrectiondesVlat1Click);
    m_menuVecteurs->menuAction()->setVisible(false);
    // The exercises on GPS vectors go in their own menu, offered with the vectors.
    m_menuExercices = m_contexte.AjouterMenu(QStringLiteral("&Exercices"), QStringLiteral("Exercices"));
    m_menuExercices->menuAction()->setVisible(false);

    m_menuVect = new QMenu(m_contexte.fenetre);
    m_menuVect->setObjectName(QStringLiteral("MenuVect"));
    auto *groupe = new QActionGroup(m_menuVect);
    m_afficherVecteur = m_menuVect->addAction(QStringLiteral("Afficher le vecteur"));
    m_nePasAfficherVecteur = m_menuVect->addAction(QStringLiteral("Ne pas afficher le vecteur"));
    int tag = 0;
    for (QAction *action : {m_afficherVecteur, m_nePasAfficherVecteur}) {
        action->setCheckable(true);
        action->setData(tag++);
        groupe->addAction(action);
        connect(action, &QAction::triggered, this, &ModuleGPS::AfficherVecteurClick);
    }
}

void ModuleGPS::CreerEtiquettes()
{
    m_station = m_contexte.Etiquette(ZonePanneau::Station, QStringLiteral("station"));
    m_vitesse = m_contexte.Etiquette(ZonePanneau::Station, QStringLiteral("Vitesse"));
    m_station->setMinimumWidth(m_station->fontMetrics().horizontalAdvance(QStringLiteral("Vitesse : 88,8 mm/an")));
    m_statRef = m_contexte.Etiquette(ZonePanneau::Station, QStringLiteral("statRef"));
    m_noteModele = m_contexte.Etiquette(ZonePanneau::Notes, QStringLiteral("noteModele"));
    m_noteModele->setWordWrap(true);
    m_noteLecture = m_contexte.Etiquette(ZonePanneau::Notes, QStringLiteral("noteLectureGPS"));
    m_noteLecture->setWordWrap(true);

    auto *panelInstr = new QFrame;
    panelInstr->setObjectName(QStringLiteral("Paninstr"));
    panelInstr->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *ligne = new QVBoxLayout(panelInstr);
    ligne->setContentsMargins(4, 2, 4, 2);
    auto *texte = new QLabel(QStringLiteral("Cliquer sur l'emplacement\nde l'échelle\npuis sur OK"));
    ligne->addWidget(texte);
    auto *bok = new QPushButton(QStringLiteral("OK"));
    bok->setObjectName(QStringLiteral("BOK"));
    ligne->addWidget(bok, 0, Qt::AlignRight);
    connect(bok, &QPushButton::clicked, this, &ModuleGPS::BOKClick);
    panelInstr->hide();
    m_contexte.Placer(ZonePanneau::Instructions, panelInstr);
    m_paninstr = panelInstr;
}

TTri *ModuleGPS::TableauGPS()
{
    if (!m_tableauGPS) {
        m_tableauGPS = new TTri(m_contexte.modele.stations, m_gps.StationsTableau, m_contexte.separateurs,
                                m_contexte.fenetre);
        m_tableauGPS->setWindowFlag(Qt::Window);
        connect(m_tableauGPS, &TTri::DessinerGPSDemande, this, &ModuleGPS::DessinerGPS);
        connect(m_tableauGPS, &TTri::StationDoubleCliquee, this, &ModuleGPS::AfficherCourbes);
        connect(m_tableauGPS, &TTri::CarteDemandee, this, [this] {
            // Back to the map: the zone's frame is gone and the layer shows the table's choice.
            BitmapLayer &temporaire = m_contexte.vue->Layer(CoucheTemporaire);
            temporaire.bitmap.Effacer(BlancTransparent);
            m_contexte.vue->LayerChanged(CoucheTemporaire);
            DessinerGPS();
            QWidget *carte = m_contexte.fenetre;
            carte->show();
            carte->raise();
            carte->activateWindow();
        });
    }
    return m_tableauGPS;
}

void ModuleGPS::AfficherCourbes(int indice)
{
    // The curves window belongs to the table: made on the first station, closed with the table.
    if (!m_courbes) {
        m_courbes = new TAfCourbes(m_contexte.separateurs, m_tableauGPS);
        m_courbes->setWindowFlag(Qt::Window);
    }
    const QString base =
        m_contexte.parametres.repertoireProgramme + QStringLiteral("point/") + m_gps.StationsTableau[std::size_t(indice)].Code;
    QString erreur;
    if (!m_courbes->ChargerStation(base + QStringLiteral(".jpg"), base, erreur)) {
        ErreurApplication(erreur);
        return;
    }
    m_courbes->show();
    m_courbes->raise();
}

void ModuleGPS::DessinerGPS()
{
    BitmapLayer &couche = m_contexte.vue->Layer(CoucheGPS);
    if (couche.bitmap.Vide())
        return;
    plako::DessinerGPS(couche.bitmap, m_contexte.modele.stations.StationsGPS, m_gps, m_pointsGPS1->isChecked(),
                       m_contexte.GeometrieCouches(), m_contexte.reglages);
    m_contexte.vue->LayerChanged(CoucheGPS);
}

void ModuleGPS::AfficherGPS()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_contexte.PreparerCouche(CoucheGPS);
    m_contexte.vue->Layer(CoucheGPS).visible = true;
    QApplication::restoreOverrideCursor();
    m_pointsGPS1->setChecked(true);
    m_contexte.modele.pointsGPSAffiches = true;
    m_menuVecteurs->menuAction()->setVisible(true);
    m_menuExercices->menuAction()->setVisible(true);
    MontrerLegende(m_gps.LegendePlacee || m_gps.PlacementLegende);
    DessinerGPS();
}

bool ModuleGPS::ChargerGPS(const QString &fichier)
{
    const ResultatFichier r = m_contexte.modele.stations.ChargerFichierGPS(fichier, m_contexte.separateurs);
    m_contexte.repertoireDonnees = QFileInfo(fichier).absolutePath();
    if (!r) {
        MessageErreur(m_contexte.fenetre, TexteFichierNonTrouve(QFileInfo(fichier).absoluteFilePath()));
        return false;
    }
    SignalerModele(fichier);
    m_noteLecture->setText(TexteLignesIgnorees(r));
    AfficherGPS();
    return true;
}

void ModuleGPS::SignalerModele(const QString &fichier)
{
    // The default station table is computed from a plate motion model, and says so on its
    // first line; pupils must not take its arrows for measurements.
    QFile f(fichier);
    const bool modele = f.open(QIODevice::ReadOnly) && f.readLine(64).startsWith("MODELLED VELOCITIES");
    m_noteModele->setText(modele ? QStringLiteral("Vitesses modélisées (ITRF2014), non mesurées") : QString());
}

void ModuleGPS::OuvrirunfichierGPS1Click()
{
    const QString fichier = QFileDialog::getOpenFileName(m_contexte.fenetre, TexteChargerGPS(),
                                                         m_contexte.repertoireDonnees, FiltreQt(FiltreOuvrirGPS()));
    if (!fichier.isEmpty())
        ChargerGPS(fichier);
}

void ModuleGPS::EnregistrerlesvecteursaffichscommedonnesGPS1Click()
{
    const QString fichier = NomFichierEnregistrement(m_contexte.fenetre, m_contexte.repertoireDonnees,
                                                     FiltreEnregistrerGPS(), QStringLiteral("gps"));
    if (fichier.isEmpty())
        return;
    if (const ResultatFichier r = m_contexte.modele.stations.EnregistrerGPSBinaire(fichier); !r)
        ErreurApplication(r.erreur);
}

void ModuleGPS::PointsGPSClick()
{
    const bool coche = m_pointsGPS1->isChecked();   // the item has toggled itself
    m_menuVecteurs->menuAction()->setVisible(coche);
    m_menuExercices->menuAction()->setVisible(coche);
    m_contexte.modele.pointsGPSAffiches = coche;
    CatalogueGPS &stations = m_contexte.modele.stations;
    const QString &defaut = m_contexte.parametres.fichierGPS;
    if (!stations.StationsChargees) {
        if (const ResultatFichier r = stations.ChargerFichierGPS(defaut, m_contexte.separateurs); !r) {
            ErreurApplication(TexteFichierNonTrouve(defaut));
            return;
        }
        SignalerModele(defaut);
    }
    if (coche) {
        AfficherGPS();
        return;
    }
    m_contexte.vue->Layer(CoucheGPS).visible = false;
    m_contexte.vue->LayerChanged(CoucheGPS);
    MontrerLegende(false);
    m_station->clear();
    m_vitesse->clear();
}

void ModuleGPS::BornesZoneVersTableau()
{
    TTri *tableau = TableauGPS();
    CatalogueGPS &stations = m_contexte.modele.stations;
    const QString &defaut = m_contexte.parametres.fichierGPS;
    if (stations.StationsGPS.empty()) {
        if (const ResultatFichier r = stations.ChargerFichierGPS(defaut, m_contexte.separateurs); !r)
            ErreurApplication(TexteFichierNonTrouve(defaut));
    }
    const EtatTraces &t = m_contexte.modele.traces;
    if (t.mode != ModeZone)
        return;
    const GeometrieCarte &g = m_contexte.geometrie;
    tableau->DefinirBornes(plako::BornesZoneVersTableau(t.BorneLatA, t.BorneLatB, t.BorneLongA, t.BorneLongB,
                                                        g.LongOuest(), g.LongEst()));
}

void ModuleGPS::ZoneVersTableau()
{
    // The zone's stations go to the station table, sorted and all ticked.
    BornesZoneVersTableau();
    TTri *tableau = TableauGPS();
    FiltrerStationsZone(m_contexte.modele.stations.StationsGPS, m_gps, tableau->Bornes());
    DessinerGPS();
    tableau->TrierClick();
    tableau->cochertout1Click();
}

void ModuleGPS::Choisirlesvecteursafficher1Click()
{
    BornesZoneVersTableau();
    CopierStationsTableau(m_contexte.modele.stations.StationsGPS, m_gps);
    TableauGPS()->show();
    TableauGPS()->raise();
}

void ModuleGPS::FentreTableau1Click()
{
    emit m_contexte.modele.zoneConsommee();
    BornesZoneVersTableau();
    CopierStationsTableau(m_contexte.modele.stations.StationsGPS, m_gps);
    TTri *tableau = TableauGPS();
    tableau->TrierClick();
    tableau->cochertout1Click();
    tableau->show();
    tableau->raise();
}

void ModuleGPS::Affichertouslesvecteurs1Click()
{
    AfficherTousVecteurs(m_contexte.modele.stations.StationsGPS, true);
    DessinerGPS();
}

void ModuleGPS::Nafficheraucunvecteur1Click()
{
    AfficherTousVecteurs(m_contexte.modele.stations.StationsGPS, false);
    DessinerGPS();
}

void ModuleGPS::Agrandir1Click()
{
    if (AgrandirVecteurs(m_gps))
        NouvelleEchelle();
}

void ModuleGPS::Rtrcir1Click()
{
    if (RetrecirVecteurs(m_gps))
        NouvelleEchelle();
}

void ModuleGPS::NouvelleEchelle()
{
    // A legend on the map keeps telling the truth about the arrows.
    if (m_afficherlalgende1->isChecked()) {
        BitmapLayer &legende = m_contexte.vue->Layer(CoucheLegende);
        const QRect place = ReconstruireEchelleVecteurs(legende.bitmap, m_gps, m_contexte.reglages.couleurVecteurs);
        if (!place.isEmpty())
            legende.location = QRectF(place);
        m_contexte.vue->LayerChanged(CoucheLegende);
    }
    DessinerGPS();
}

void ModuleGPS::Remisezro1Click()
{
    RemettreAZero(m_gps);
    m_statRef->clear();
    DessinerGPS();
}

void ModuleGPS::CorrectiondesVlat1Click()
{
    m_gps.CorrectionVLat = m_correctiondesVlat1->isChecked();
    DessinerGPS();
}

void ModuleGPS::MontrerLegende(bool montree)
{
    BitmapLayer &legende = m_contexte.vue->Layer(CoucheLegende);
    legende.visible = montree && !legende.location.isEmpty();
    m_contexte.vue->LayerChanged(CoucheLegende);
}

void ModuleGPS::Afficherlalgende1Click()
{
    const bool coche = m_afficherlalgende1->isChecked();
    BasculerLegende(m_gps, coche);
    m_paninstr->setVisible(coche);
    if (!coche) {
        m_contexte.captureSouris = nullptr;
        MontrerLegende(false);
        return;
    }
    BitmapLayer &legende = m_contexte.vue->Layer(CoucheLegende);
    legende.location = QRectF(DessinerEchelleVecteurs(legende.bitmap, m_gps, m_contexte.reglages.couleurVecteurs,
                                                      m_contexte.vue->Offset(), m_contexte.vue->Scale()));
    MontrerLegende(true);
    m_contexte.captureSouris = [this](const SourisCarte &s, QEvent::Type type) { return DeplacerLegende(s, type); };
}

bool ModuleGPS::DeplacerLegende(const SourisCarte &souris, QEvent::Type type)
{
    if (!m_gps.PlacementLegende)
        return false;
    // The legend follows the left button; nothing else happens on the map meanwhile.
    if (type != QEvent::MouseButtonRelease && (souris.boutons & Qt::LeftButton)) {
        PlacerLegende(m_gps, souris.image);
        BitmapLayer &legende = m_contexte.vue->Layer(CoucheLegende);
        legende.location = QRectF(QPointF(souris.image), legende.location.size());
        m_contexte.vue->LayerChanged(CoucheLegende);
    }
    return true;
}

void ModuleGPS::BOKClick()
{
    m_paninstr->hide();
    m_contexte.captureSouris = nullptr;
    ValiderLegende(m_gps);
    MontrerLegende(m_pointsGPS1->isChecked());
}

void ModuleGPS::AfficherVecteurClick()
{
    if (auto *action = qobject_cast<QAction *>(sender());
        action && AfficherVecteurStation(m_gps, m_contexte.modele.stations.StationsGPS, action->data().toInt()))
        DessinerGPS();
}

void ModuleGPS::Appui(const SourisCarte &souris)
{
    // The right button in consultation: the menu of the station under the cursor.
    if (!(souris.boutons & Qt::RightButton) || m_contexte.modele.traces.mode != ModeConsultation
        || !m_pointsGPS1->isChecked())
        return;
    const std::vector<TStationGPS> &stations = m_contexte.modele.stations.StationsGPS;
    const PointGeo &p = m_contexte.curseur.geo;
    if (!ChoisirStationMenu(m_gps, stations, p.latitude, p.longitude))
        return;
    const bool affiche = stations[std::size_t(m_gps.StationMenu)].Affiche == 1;
    (affiche ? m_afficherVecteur : m_nePasAfficherVecteur)->setChecked(true);
    m_menuVect->popup(souris.ecran);
}

void ModuleGPS::LectureStation()
{
    const PointGeo &p = m_contexte.curseur.geo;
    const plako::LectureStation l = LireStation(p.latitude, p.longitude, m_pointsGPS1->isChecked(),
                                                m_contexte.modele.stations.StationsGPS, m_gps,
                                                m_contexte.separateurs);
    m_station->setText(l.station);
    m_vitesse->setText(l.vitesse);
}

void ModuleGPS::DoubleClic()
{
    // Only in consultation: the station under the cursor becomes the fixed reference.
    if (m_contexte.modele.traces.mode != ModeConsultation)
        return;
    const PointGeo &p = m_contexte.curseur.geo;
    const QString texte = FixerStation(m_gps, m_contexte.modele.stations.StationsGPS, p.latitude, p.longitude);
    if (texte.isEmpty())
        return;
    DessinerGPS();
    m_statRef->setText(texte);
}

} // namespace plako
