#pragma once
// Feature of the map: the GPS stations and their velocity vectors. The station files, "Points
// GPS" and the menu "Vecteurs", the station under the cursor and the fixed station, the station
// menu, the scale legend and its placement, and the station table with the zone of the map.
#include "coucheGPS.h"

#include <QEvent>
#include <QObject>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace plako {

class ContexteCarte;
struct SourisCarte;
class TTri;
class TAfCourbes;

class ModuleGPS : public QObject {
    Q_OBJECT
public:
    explicit ModuleGPS(ContexteCarte &contexte);

    // Load a station file (".gps" or a text table) and show the GPS layer; false after the
    // message "Fichier ... non trouvé".
    bool ChargerGPS(const QString &fichier);
    void AfficherGPS();
    void DessinerGPS();
    const EtatGPS &Etat() const { return m_gps; }
    // The station table, made the first time it is needed.
    TTri *TableauGPS();

public slots:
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

private:
    void CreerCommandes();
    void CreerEtiquettes();
    void LectureStation();
    void Appui(const SourisCarte &souris);
    void DoubleClic();
    // Notes on the map when the station file says its velocities are modelled.
    void SignalerModele(const QString &fichier);
    // Left press or drag while the scale legend is being placed.
    bool DeplacerLegende(const SourisCarte &souris, QEvent::Type type);
    void MontrerLegende(bool montree);
    void NouvelleEchelle();
    // Zone bounds to the station table, the stations of the zone, the table's list.
    void BornesZoneVersTableau();
    void ZoneVersTableau();
    // The time-series window of the table's station `indice`.
    void AfficherCourbes(int indice);

    ContexteCarte &m_contexte;
    EtatGPS m_gps;
    TTri *m_tableauGPS = nullptr;
    TAfCourbes *m_courbes = nullptr;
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
    QLabel *m_noteLecture = nullptr;   // what the last text file loaded left out
    QWidget *m_paninstr = nullptr;
};

} // namespace plako
