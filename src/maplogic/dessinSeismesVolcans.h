#pragma once
// Drawing of the earthquake and volcano layers: one point per event or volcano, earthquakes
// darkened with depth and filtered by magnitude, volcanoes coloured by type group.
#include "bitmap32.h"
#include "enregistrements.h"
#include "geometrieCarte.h"
#include "reglagesCarte.h"

#include <QPoint>

#include <functional>
#include <vector>

namespace plako {

// The weighted mix of `couleur` and opaque black, channel by channel (alpha included), with the
// weight round((limite - profondeur) / limite x 255) held to 0..255: the full colour at the
// surface and above it, black from the limit depth down.
TColor32 CouleurProfondeur(TColor32 couleur, double profondeur, double profLimite);

// Group of a volcano type: 0 fluid lava (0-5), 1 submarine or subglacial (6-9), 2 viscous lava
// or explosive (10-19), 3 cones (20-29), 4 other (30 and above).
int GroupeVolcan(int typeVolcan);
TColor32 CouleurVolcan(int typeVolcan, const ReglagesCarte &reglages);

// The pixel of a geographic position (degrees) in the picture of a layer.
using ProjectionPoint = std::function<QPoint(double latitude, double longitude)>;

// Clear the layer to 0 (fully transparent) and draw, in catalogue order, every earthquake of
// magnitude magnitudeMini or more at its projected point (3 x 3 when pointsEpais). Events whose
// position is not a finite number are not drawn.
void DessinerSeismes(Bitmap32 &couche, const std::vector<TSeisme> &seismes, const ProjectionPoint &projeter,
                     const ReglagesCarte &reglages);
inline void DessinerSeismes(Bitmap32 &couche, const std::vector<TSeisme> &seismes,
                            const GeometrieCarte &geometrie, const ReglagesCarte &reglages)
{
    DessinerSeismes(couche, seismes, [&geometrie](double la, double lo) { return geometrie.GeoVersPixel(la, lo); },
                    reglages);
}

// Clear the layer to 0 and draw every volcano in the colour of its type group.
void DessinerVolcans(Bitmap32 &couche, const std::vector<TVolcan> &volcans, const ProjectionPoint &projeter,
                     const ReglagesCarte &reglages);
inline void DessinerVolcans(Bitmap32 &couche, const std::vector<TVolcan> &volcans,
                            const GeometrieCarte &geometrie, const ReglagesCarte &reglages)
{
    DessinerVolcans(couche, volcans, [&geometrie](double la, double lo) { return geometrie.GeoVersPixel(la, lo); },
                    reglages);
}

} // namespace plako
