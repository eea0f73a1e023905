#pragma once
// The plate boundary layer of the map, in the picture's own pixels (no shift): spreading ridges
// and rifts in red, transform faults in green, convergent boundaries in blue, subduction zones in
// blue with teeth on the overriding plate's side; and the boundary step nearest to a point.
#include "couleur.h"
#include "modelePlaques.h"

#include <QPointF>

#include <optional>

namespace plako {

class Bitmap32;
class GeometrieCarte;

TColor32 CouleurLimite(TypeLimite type);

// Line width in pixels for a picture of this width: 3 pixels on a 3600-pixel planisphere,
// proportional beyond, 1 at least.
int EpaisseurLimites(int largeurImage);

// Clears the layer to transparent and draws every step, wrapping round across the edges of the
// picture. `geometrie` is that of the layer's pixels.
void DessinerLimites(Bitmap32 &couche, const ModelePlaques &modele, const GeometrieCarte &geometrie);

// Picture points of a step (point 2 taken on the same side of the 180th meridian as point 1, so
// that it may lie beyond an edge).
struct SegmentPixels {
    QPointF debut;
    QPointF fin;
};
SegmentPixels PixelsDuPas(const PasLimite &pas, const GeometrieCarte &geometrie);

// Index of the step nearest to `point` (layer pixels) within `rayon` pixels, the picture's wrap
// taken into account; none when no step is that close.
std::optional<int> PasProche(const ModelePlaques &modele, const GeometrieCarte &geometrie, QPointF point,
                             double rayon);

} // namespace plako
