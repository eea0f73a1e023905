#pragma once
// The GPS vector layer of the map: stations as points, their horizontal velocities as arrows,
// measured or relative to a station declared fixed; the readout of the station under the cursor,
// the choice of the vectors shown (all, none, one, a zone of the map) and the scale of the arrows.
// Pure functions over the layer's state (EtatGPS, owned by the map window) and the catalogue; the
// window turns its menus and mouse events into these calls and shows what they return.
#include "bornesStations.h"
#include "bitmap32.h"
#include "enregistrements.h"
#include "geometrieCarte.h"
#include "parametres.h"
#include "reglagesCarte.h"

#include <QPoint>
#include <QString>

#include <vector>

namespace plako {

struct EtatGPS {
    double EchelleVecteurs = 1.5;   // pixels per mm/an, 0.5..5 by steps of 0.25
    int StationFixe = -1;           // index in the catalogue of the fixed station, -1 when none
    double VNordRef = 0.0;          // mm/an, velocities of the fixed station (0 when none)
    double VEstRef = 0.0;
    bool CorrectionVLat = false;    // "Correction des &V. lat"
    double RayonRecherche = 0.7;    // degrees: half-size of the square searched around a position
    int StationMenu = -1;           // station under the last right press (catalogue index)
    int XLegende = 10;              // picture pixels: top-left corner of the scale legend
    int YLegende = 10;
    bool PlacementLegende = false;  // the legend follows the left button until "OK"
    bool LegendePlacee = false;     // the legend stays where it was placed
    // The station table's own list (copies); empty when the table has no selection.
    std::vector<TStationGPS> StationsTableau;
};

constexpr double EchelleVecteursMin = 0.5;
constexpr double EchelleVecteursMax = 5.0;
constexpr double PasEchelleVecteurs = 0.25;
constexpr TColor32 CouleurStationFixe = 0xFFFF0000;

// The fixed station in the catalogue, or null when there is none (also when the index no longer
// designates a station of the catalogue).
const TStationGPS *StationFixeDans(const EtatGPS &etat, const std::vector<TStationGPS> &stations);

// Pixel components of the arrow of a velocity (vNord, vEst mm/an) at a station of the given
// longitude: t eastward (x), u northward (up), each rounded halves to even. Relative to the
// reference velocities; with CorrectionVLat and a fixed station of longitude lf, the reference
// north velocity is taken times cos(lf - longitude).
struct ComposantesVecteur {
    int t = 0;   // east, pixels to the right
    int u = 0;   // north, pixels upwards
    bool operator==(const ComposantesVecteur &) const = default;
};
// False when the arrow cannot be drawn (a velocity or the scale is not a finite number, or the
// arrow would be longer than any picture).
bool CalculerComposantes(double longitude, double vNord, double vEst, const EtatGPS &etat,
                         const TStationGPS *fixe, ComposantesVecteur &resultat);

// One arrow from the station's picture point to (x + t, y - u), head at the end, solid, in
// couleurVecteurs, width 1 with thick points and 0 otherwise. Nothing when t and u are both 0.
// The picture wraps around in longitude: the part of an arrow that leaves one side of the layer
// comes back in on the other.
void DessinerVecteur(Bitmap32 &couche, double latitude, double longitude, double vNord, double vEst,
                     const EtatGPS &etat, const TStationGPS *fixe, const GeometrieCarte &geometrie,
                     const ReglagesCarte &reglages);

// Redraws the layer: fill with couleurAttenuation; when the points are shown, the point of every
// station in couleurStations (3 x 3 with thick points), the arrow of every station whose Affiche
// is 1, and the fixed station's opaque red 4 x 4 square from (x - 2, y - 2) to (x + 1, y + 1).
// The scale legend stays on a layer of its own where it was placed. Stations whose position is
// not a finite number get neither point nor arrow.
void DessinerGPS(Bitmap32 &couche, const std::vector<TStationGPS> &stations, const EtatGPS &etat,
                 bool pointsAffiches, const GeometrieCarte &geometrie, const ReglagesCarte &reglages);

// Index in `stations` of the station nearest (latitude, longitude) among those strictly inside
// the square of half-size rayon degrees around it (no wrap at 180 degrees), by great-circle
// distance in whole km, the first one in list order on a tie; -1 when there is none.
int StationProche(const std::vector<TStationGPS> &stations, double latitude, double longitude, double rayon);
inline int StationProche(const std::vector<TStationGPS> &stations, const EtatGPS &etat, double latitude,
                         double longitude)
{
    return StationProche(stations, latitude, longitude, etat.RayonRecherche);
}

// The two readout texts of the station under the cursor; both empty when the points are hidden
// or no station is near. The list searched is StationsTableau when it is not empty, otherwise the
// catalogue. The speed has 3 significant digits; relative to the fixed station when there is one
// (CorrectionVLat does not apply to it).
struct LectureStation {
    QString station;   // "Station : " + code
    QString vitesse;   // "Vitesse : " ... " mm/an" or "Vitesse relative : " ... " mm/an"
};
LectureStation LireStation(double latCurseur, double longCurseur, bool pointsAffiches,
                           const std::vector<TStationGPS> &stations, const EtatGPS &etat,
                           const Separateurs &seps);

// Double click in consultation mode: the station nearest the cursor becomes the fixed one and its
// velocities the reference. Returns the text of statRef ("Station considérée comme fixe : " +
// code), or an empty text when no station is near (nothing changes then). The window redraws
// the layer when the text is not empty.
QString FixerStation(EtatGPS &etat, const std::vector<TStationGPS> &stations, double latCurseur,
                     double longCurseur);
// "Remise à &zéro": no fixed station, reference velocities 0. The window empties statRef and
// redraws.
void RemettreAZero(EtatGPS &etat);

// "&Agrandir" and "&Rétrécir": a step of 0.25 within 0.5..5; false (nothing changed) at the limit.
bool AgrandirVecteurs(EtatGPS &etat);
bool RetrecirVecteurs(EtatGPS &etat);

// "Afficher &tous les vecteurs" (true) and "N'afficher aucun vecteur" (false).
void AfficherTousVecteurs(std::vector<TStationGPS> &stations, bool affiche);

// Right press in consultation mode: StationMenu := the station near the cursor. True when the
// popup menu opens (a station was found); its "Afficher le vecteur" item is checked when the
// station's Affiche is 1.
bool ChoisirStationMenu(EtatGPS &etat, const std::vector<TStationGPS> &stations, double latCurseur,
                        double longCurseur);
// Popup item: tag 0 "Afficher le vecteur", tag 1 "Ne pas afficher le vecteur", applied to
// StationMenu. False when StationMenu designates no station.
bool AfficherVecteurStation(const EtatGPS &etat, std::vector<TStationGPS> &stations, int tag);

// The zone's bounds (whole degrees) as the table takes them: latitudes ordered; each longitude
// brought into the longitudes shown (LongOuest..LongEst) only to order them, so that a zone drawn
// across 180 degrees gives Longmax < Longmin.
BornesStations BornesZoneVersTableau(int borneLatA, int borneLatB, int borneLongA, int borneLongB, int longOuest,
                                 int longEst);

// Selects the stations of a zone (bounds rounded to whole degrees; Longmax < Longmin is a zone
// across 180 degrees): a station with a usable velocity inside gets Affiche 1 and Numero = its
// index and a copy goes to StationsTableau, any other gets Affiche 0 and Numero -1. The window
// redraws the layer afterwards.
void FiltrerStationsZone(std::vector<TStationGPS> &stations, EtatGPS &etat, const BornesStations &zone);

// Fills StationsTableau, only when it is empty, with a copy (Affiche 1) of every station whose
// Numero is not -1, in catalogue order.
void CopierStationsTableau(const std::vector<TStationGPS> &stations, EtatGPS &etat);

} // namespace plako
