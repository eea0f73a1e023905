#pragma once
// The data layers of the polar view, each a transparent picture the size of the polar picture:
// earthquakes and volcanoes as thick points, GPS stations as points with their velocity arrows
// turned to the local north of the disc they lie on, and the plate boundaries.
#include "bitmap32.h"
#include "enregistrements.h"
#include "modelePlaques.h"
#include "projectionPolaire.h"
#include "reglagesCarte.h"

#include <vector>

namespace plako {

// Arrows of the GPS layer: pen width and pixels per mm/an (over the 3600-pixel planisphere).
struct FlechesPolaires {
    int epaisseur = 2;
    double echelle = 1.5;
};
// Over the precise planisphere, twice as wide, the arrows are thicker and twice as long.
inline constexpr FlechesPolaires FlechesPrecises{3, 3.0};

// Clear the layer (2Hs x Hs) to transparent black and draw every earthquake of magnitude
// magnitudeMini or more, thick, in its depth colour.
void DessinerSeismesPolaires(Bitmap32 &couche, const std::vector<TSeisme> &seismes,
                             const ProjectionPolaire &projection, const ReglagesCarte &reglages);
// Clear the layer and draw every volcano, thick, in the colour of its type group.
void DessinerVolcansPolaires(Bitmap32 &couche, const std::vector<TVolcan> &volcans,
                             const ProjectionPolaire &projection, const ReglagesCarte &reglages);

// Screen displacements (x right, y down, pixels per degree of arc) of a small step north and of one
// east from a position, as the projection shows them there: the projection does not keep angles,
// so they are not square to each other away from the disc's centre. False for a position that is
// not finite.
struct RepereLocal {
    QPointF nord;
    QPointF est;
};
bool RepereLocalPolaire(const ProjectionPolaire &projection, double latitude, double longitude, RepereLocal &repere);

// Clear the layer and draw every station as a thick point in couleurStations; a station whose
// Affiche is 1 also gets its velocity (VitLatitude north, VitLongitude east, mm/an, as measured)
// as an arrow from its point in the direction the projection gives that velocity there, its length
// the speed times the arrows' scale, in couleurVecteurs; none when its end is the station's pixel.
void DessinerGPSPolaire(Bitmap32 &couche, const std::vector<TStationGPS> &stations,
                        const ProjectionPolaire &projection, const ReglagesCarte &reglages,
                        const FlechesPolaires &fleches);

// Clear the layer and draw the plate boundaries as the map shows them (colours, width for a
// picture of the layer's width, teeth on the overriding plate's side); a step whose two ends fall
// on different discs is left out.
void DessinerLimitesPolaires(Bitmap32 &couche, const ModelePlaques &modele, const ProjectionPolaire &projection);

} // namespace plako
