#pragma once
// The plate boundary layer of the map, in the picture's own pixels (no shift): spreading ridges
// and rifts in red, transform faults in green, convergent boundaries in blue, subduction zones in
// blue with teeth on the overriding plate's side; and the boundary step nearest to a point.
#include "couleur.h"
#include "modelePlaques.h"

#include <QPointF>
#include <QVarLengthArray>

#include <optional>
#include <vector>

namespace plako {

class Bitmap32;
class GeometrieCarte;

TColor32 CouleurLimite(TypeLimite type);

// Line width in pixels for a picture of this width: 3 pixels on a 3600-pixel planisphere,
// proportional beyond, 1 at least.
int EpaisseurLimites(int largeurImage);

// Draws boundary steps one after the other in their colours, the line's width fixed, the teeth
// of subduction zones spaced along a whole trench: the distance since the last tooth carries over
// from one step to the next while the trench goes on.
class TraceurLimites {
public:
    TraceurLimites(Bitmap32 &couche, int epaisseur);
    // The step between two points of the layer (pixels); `decalages` are the horizontal offsets at
    // which it is drawn (see CopiesEnLongitude).
    void Pas(const PasLimite &pas, QPointF debut, QPointF fin, const QVarLengthArray<int, 3> &decalages = {0});
    // Extent of what Pas draws around a step.
    double Marge() const { return m_epaisseur + m_hauteurDent + 2; }

private:
    Bitmap32 &m_couche;
    int m_epaisseur;
    double m_hauteurDent;
    double m_ecartDents;
    double m_depuisDent;
    QPointF m_finPrecedente{-1e9, -1e9};
    std::vector<QPointF> m_dents;
};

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
