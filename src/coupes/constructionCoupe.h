#pragma once
// Construction of a section from a line drawn on the map. The section follows the straight segment
// as drawn on the plate-carree map: the profile is sampled along it on screen, the band around it is
// a rectangle in the longitude/latitude plane, and distances run from 0 at its left end.
#include "document.h"
#include "enregistrements.h"
#include "geometrieCarte.h"
#include "traceCoupe.h"

#include <QPoint>
#include <QSize>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace plako {

class GrilleAltitudes;

// One end of a section line: its grid cell (grid units, degrees x u) and where it lies in the
// view's control pixels.
struct BoutCoupe {
    int latitude = 0;
    int longitude = 0;
    QPoint controle;
};

// Lines shorter than this many grid units in both latitude and longitude make no section.
constexpr int LongueurMinCoupe = 20;
bool CoupeTropCourte(const BoutCoupe &a, const BoutCoupe &b);

// Orders the ends of a line for its section: west end first; a line whose ends lie beyond 90
// degrees on each side of the 180 meridian is taken across it (the east end then beyond 180u).
void OrdonnerBoutsCoupe(BoutCoupe &a, BoutCoupe &b, int unitesParDegre);

// Longitude (degrees) brought into the window of longitudes the map shows.
double DansFenetre(double longitude, const GeometrieCarte &geometrie);

// Grid steps along a line between latitudes phi1, phi2 (grid units) over delta grid units of
// longitude: the length with a cosine-of-latitude correction, the line being cut at the equator
// when it crosses it. At least 1.
int NombrePasCoupe(int phi1, int phi2, double delta, int unitesParDegre);

// Length in km of one grid step.
double PasKmGrille(int unitesParDegre);

// Grid steps of the section between two ordered ends, along the line as drawn on the map shown.
int PasCoupe(const BoutCoupe &a, const BoutCoupe &b, const GeometrieCarte &geometrie);
// Length in km of the section a line dragged from `appui` to `relache` (in either order) makes on
// the map shown: the readout while dragging in section mode.
double LongueurCoupeKm(BoutCoupe appui, BoutCoupe relache, const GeometrieCarte &geometrie);

// The part of the segment from a to b (picture pixels) that lies on a map picture of the given
// size; nothing when no part of it does.
std::optional<std::pair<QPointF, QPointF>> SegmentSurCarte(QPointF a, QPointF b, QSize carte);

// Altitude (m) of the grid cell under a pixel of the picture shown; 0 outside the grid.
int AltitudePixel(const GrilleAltitudes &grille, const GeometrieCarte &geometrie, QPoint pixelImage);

// What a section is built from.
struct DonneesCoupe {
    BoutCoupe a, b;
    double demiLargeur = 3.0;            // degrees
    GeometrieCarte geometrie;            // the picture shown, with its shift
    // Altitude under a point of the view (control pixels).
    std::function<int(QPoint)> altitude;
    // Catalogues of the layers shown on the map; absent when the layer is hidden.
    const std::vector<TSeisme> *seismes = nullptr;
    int magnitudeMini = 3;
    const std::vector<TVolcan> *volcans = nullptr;
};

// How the earthquakes of a section are projected: its band, the map it was drawn on, its length in
// grid steps, the end it starts from and the minimum magnitude.
struct ProjectionSeismes {
    BandeCoupe bande;
    GeometrieCarte geometrie;
    int pas = 1;
    bool departBout1 = true;
    int magnitudeMini = 3;
};

// Earthquakes of the band whose magnitude is above the minimum and volcanoes within a degree of
// the centre line, in catalogue order, at their distance along the section (n steps long) from its
// left end: earthquakes with their depth in m, volcanoes with their altitude in m.
void ProjeterSeismesVolcans(TBitmapSIG &document, const DonneesCoupe &donnees, const BandeCoupe &bande,
                            int n, bool departBout1);

// Fills the profile (n + 1 samples along the segment on screen from its left end, one grid step
// apart) and the projected earthquakes and volcanoes of the section document, and keeps how the
// earthquakes were projected when they were. Returns the band, for the map.
BandeCoupe ConstruireCoupe(const DonneesCoupe &donnees, TBitmapSIG &document);

// Projects the earthquakes of a section again, from another catalogue, as it was built (turned end
// for end when the section has been since); nothing for a document built without earthquakes.
void ReprojeterSeismes(TBitmapSIG &document, const std::vector<TSeisme> &seismes);

} // namespace plako
