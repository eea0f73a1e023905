#pragma once
// The map window: the world map with its layers, zoom and longitude shift, and the position
// readouts. Its state lives in small parts (settings, grid, geometry, colours); the window wires
// events to them.
#include "altitudes.h"
#include "catalogues.h"
#include "coucheGPS.h"
#include "etatTraces.h"
#include "geometrieCarte.h"
#include "lecturePosition.h"
#include "parametres.h"
#include "reglagesCarte.h"

#include <QFont>
#include <QMainWindow>
#include <QRect>
#include <array>

class QAction;
class QActionGroup;
class QToolButton;
class QPushButton;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;

namespace plako {

class ImageView;
class TTableau_reperes;
class TRecherche_Volc;
class TTri;

class TCarte : public QMainWindow {
    Q_OBJECT
public:
    explicit TCarte(QWidget *parent = nullptr);

    // Start-up of the window in the working folder: settings, grid, background, layers and
    // placement. False when the background picture is missing: the message has been shown and
    // the window closed.
    bool FormCreate();

    // Refits the view to the picture: fitted scale, zoom bar range, zoom at its minimum.
    void AjusterEchelle(bool appliquer);
    // Refits the layers to the picture after a change of background and redraws those shown.
    void RedessinerCouches();

    const ParametresDemarrage &Parametres() const { return m_parametres; }
    const Separateurs &SeparateursDecimaux() const { return m_separateurs; }
    const GrilleAltitudes &Altitudes() const { return m_altitudes; }
    const GeometrieCarte &Geometrie() const { return m_geometrie; }
    const ReglagesCarte &Reglages() const { return m_reglages; }
    const LecturePosition &Curseur() const { return m_curseur; }
    const QString &RepertoireDonnees() const { return m_repertoireDonnees; }
    double EchelleAjustee() const { return m_plageZoom.echelleAjustee; }
    double EchelleMax() const { return m_plageZoom.echelleMax; }
    bool FondNBAffiche() const { return m_fondNBAffiche; }
    bool CartePreciseAffichee() const { return m_cartePreciseAffichee; }

    ImageView *Document() const { return m_document; }
    QScrollBar *Zoom() const { return m_zoom; }
    QScrollBar *Decalage() const { return m_decalage; }
    QLabel *LabelLatitude() const { return m_latitude; }
    QLabel *LabelLongitude() const { return m_longitude; }
    QLabel *LabelAltitude() const { return m_labalt; }
    QFrame *Apropos() const { return m_apropos; }
    QLabel *LabelDistance() const { return m_labdistance; }
    QLabel *LabDistCumul() const { return m_labDistCumul; }
    QWidget *PanelDist() const { return m_panelDist; }
    QPushButton *BoutonOK() const { return m_ok; }
    QToolButton *BLoupe() const { return m_boutonsMode[ModeZoom]; }
    QToolButton *BoutonMode(ModeSouris mode) const { return m_boutonsMode[mode]; }
    QAction *ActionMode(ModeSouris mode) const { return m_actionsMode[mode]; }
    QAction *ConserverLesTraces() const { return m_conserverlestraces; }
    // The four commands that work on the delimited zone (copies and prints of the selection).
    const std::array<QAction *, 4> &CommandesSelection() const { return m_commandesSelection; }

    const EtatTraces &Traces() const { return m_traces; }
    const EnsemblesReperes &Reperes() const { return m_reperes; }
    EnsemblesReperes &Reperes() { return m_reperes; }

    void ChoisirMode(int tag);
    // The landmark table window, created at start with the program's other windows.
    void DefinirTableauReperes(TTableau_reperes *tableau) { m_tableauReperes = tableau; }
    void DefinirRechercheVolcan(TRecherche_Volc *fenetre) { m_rechercheVolc = fenetre; }
    const CatalogueGPS &Stations() const { return m_stations; }
    const EtatGPS &GPS() const { return m_gps; }
    // Load a station file (".gps" or a text table) and show the GPS layer; false after the
    // message "Fichier ... non trouvé".
    bool ChargerGPS(const QString &fichier);
    void AfficherGPS();
    void DessinerGPS();
    QAction *ActionPointsGPS() const { return m_pointsGPS1; }
    QMenu *MenuVecteurs() const { return m_menuVecteurs; }
    QLabel *LabelStation() const { return m_station; }
    QLabel *LabelVitesse() const { return m_vitesse; }
    QLabel *LabelStationFixe() const { return m_statRef; }
    QLabel *NoteModele() const { return m_noteModele; }
    QWidget *Paninstr() const { return m_paninstr; }
    // The station table, made the first time it is needed.
    TTri *TableauGPS();
    const CatalogueSeismes &Seismes() const { return m_seismes; }
    const CatalogueVolcans &Volcans() const { return m_volcans; }
    // Load a catalogue file (binary or text export) and show its layer; false after an error box.
    bool ChargerSeismes(const QString &fichier);
    bool ChargerVolcans(const QString &fichier);
    // Size the layer to the picture if needed, draw the catalogue and show it.
    void AfficherSeismes();
    void AfficherVolcans();
    QAction *ActionSeismes() const { return m_seismes1; }
    QAction *ActionVolcans() const { return m_volcans1; }
    QAction *ActionRechercherVolcan() const { return m_rechercherunvolcan; }
    QLabel *LabelNomVolcan() const { return m_nomsVolcans; }
    QLabel *LabelAltitudeVolcan() const { return m_altVolc; }

    // Turns the landmark table into a set of the map and redraws the traces.
    void ValiderReperes();
    // Loads a ".pkm" file into the landmark table and lays it on the map.
    bool ChargerReperes(const QString &fichier);
    // Redraws the kept traces and landmark sets on the trace layer.
    void DessinerTraces();
    // Gives the trace layer its picture if it has none yet, then redraws it.
    void PreparerCoucheTraces();

    // Loads a picture file as the new background (the command without its dialog).
    bool ChargerFond(const QString &fichier);

public slots:
    void Chargerunecartedefond1Click();
    void ModeClick();
    void BcurseurClick();
    void conserverlestracesClick();
    void Effacerlestracs1Click();
    void Grandcercle1Click();
    void RAZDistClick();
    void OKClick();
    void BLoupeClick();
    void Chargerdesreperes1Click();
    void OuvrirunfichierSismes1Click();
    void Enregistrerlefichierdesismes1Click();
    void Ouvrirunfichierdevolcans1Click();
    void Enregistrerunfichierdevolcans1Click();
    void Seismes1Click();
    void Volcans1Click();
    void RechercherunvolcanClick();
    void RechercherVolcan();
    void OuvrirunfichierGPS1Click();
    void EnregistrerlesvecteursaffichscommedonnesGPS1Click();
    void PointsGPSClick();
    void Choisirlesvecteursafficher1Click();
    void Affichertouslesvecteurs1Click();
    void Nafficheraucunvecteur1Click();
    void Agrandir1Click();
    void Rtrcir1Click();
    void Remisezro1Click();
    void Afficherlalgende1Click();
    void CorrectiondesVlat1Click();
    void FentreTableau1Click();
    void AfficherVecteurClick();
    void BOKClick();
    void Fentrerepres1Click();
    void QuitterClick();
    void Aproposde1Click();
    void Button3Click();

private slots:
    void ZoomChange(int position);
    void decalageChange(int position);
    void DocumentMouseDown(QMouseEvent *event);
    void DocumentMouseMove(QMouseEvent *event);
    void DocumentMouseUp(QMouseEvent *event);
    void DocumentDblClick(QMouseEvent *event);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void CreerMenus();
    QWidget *CreerPanel1();
    QFrame *CreerApropos(QWidget *parent);
    void CreerCouches();
    void PlacerFenetre();
    void CreerBoutonsMode();
    QWidget *CreerPanelDist(QWidget *parent);
    void CreerMenuMode();
    void CreerMenuEdition();
    void CreerMenuImprimer();
    void ActiverSelection(bool active);
    // The rubber-band layer: cleared where something was drawn since the last clear.
    void EffacerTemporaire();
    Bitmap32 &Temporaire();   // the rubber-band layer's bitmap, made picture-sized when first drawn
    void TemporaireDessine(const QRect &zone);
    void TracerArcTemporaire(const TArcGrandCercle &arc);
    void TracerArcTraces(const TArcGrandCercle &arc);
    void AfficherDistance();
    void RelacheTrajet();
    // The end of a section line: BorneLatA..BorneLongB and the press and release points hold it.
    void RelacheCoupe();
    void CreerCommandesCatalogues(QMenu *fichier);
    void CreerCommandesGPS(QMenu *fichier, QMenu *affichage);
    void CreerEtiquettesGPS(QWidget *panel);
    void LectureStation();
    // Notes on the map when the station file says its velocities are modelled.
    void SignalerModele(const QString &fichier);
    // Left press or drag while the scale legend is being placed; false when no placement is under way.
    bool DeplacerLegende(QMouseEvent *event);
    void MenuStation(QMouseEvent *event);
    // Zone bounds to the station table, the stations of the zone, the table's list.
    void BornesZoneVersTableau();
    void FiltrerStationsZone();
    void CreerEtiquettesVolcan(QWidget *panel);
    void LectureVolcan();
    void DessinerCoucheSeismes();
    void DessinerCoucheVolcans();
    // Size a data layer to the picture when its width differs from W.
    void PreparerCouche(int couche);
    QString NomFichierEnregistrement(const QString &filtre, const QString &extension);

    ParametresDemarrage m_parametres;
    Separateurs m_separateurs;
    GrilleAltitudes m_altitudes;
    GeometrieCarte m_geometrie;
    ReglagesCarte m_reglages;
    LecturePosition m_curseur;
    PlageZoom m_plageZoom;
    QString m_repertoireDonnees;
    bool m_fondNBAffiche = false;
    bool m_cartePreciseAffichee = false;
    bool m_couchesCreees = false;
    EtatTraces m_traces;
    EnsemblesReperes m_reperes;
    QFont m_policeReperes;
    QRect m_zoneTemporaire;   // part of the rubber-band layer drawn since it was last cleared

    ImageView *m_document = nullptr;
    QWidget *m_panIcones = nullptr;
    QScrollBar *m_zoom = nullptr;
    QScrollBar *m_decalage = nullptr;
    QLabel *m_labdistance = nullptr;
    QLabel *m_latitude = nullptr;
    QLabel *m_longitude = nullptr;
    QLabel *m_labalt = nullptr;
    QFrame *m_apropos = nullptr;
    QWidget *m_panelDist = nullptr;
    QLabel *m_labDistCumul = nullptr;
    QPushButton *m_ok = nullptr;
    std::array<QToolButton *, 6> m_boutonsMode{};
    std::array<QAction *, 6> m_actionsMode{};
    QActionGroup *m_groupeModes = nullptr;
    QAction *m_conserverlestraces = nullptr;
    TTableau_reperes *m_tableauReperes = nullptr;
    TRecherche_Volc *m_rechercheVolc = nullptr;
    CatalogueGPS m_stations;
    EtatGPS m_gps;
    TTri *m_tableauGPS = nullptr;
    QAction *m_pointsGPS1 = nullptr;
    QAction *m_afficherlalgende1 = nullptr;
    QAction *m_correctiondesVlat1 = nullptr;
    QMenu *m_menuVecteurs = nullptr;
    QMenu *m_menuExercices = nullptr;
    QMenu *m_menuVect = nullptr;   // the station popup menu
    QAction *m_afficherVecteur = nullptr;
    QAction *m_nePasAfficherVecteur = nullptr;
    QLabel *m_station = nullptr;
    QLabel *m_vitesse = nullptr;
    QLabel *m_statRef = nullptr;
    QLabel *m_noteModele = nullptr;   // says when the stations' velocities come from a model
    QWidget *m_paninstr = nullptr;
    CatalogueSeismes m_seismes;
    CatalogueVolcans m_volcans;
    QAction *m_seismes1 = nullptr;
    QAction *m_volcans1 = nullptr;
    QAction *m_rechercherunvolcan = nullptr;
    QLabel *m_lvolcan = nullptr;
    QLabel *m_nomsVolcans = nullptr;
    QLabel *m_altVolc = nullptr;
    QLabel *m_typeVolcan = nullptr;
    QLabel *m_lDernerupt = nullptr;
    std::array<QAction *, 4> m_commandesSelection{};
};

} // namespace plako
