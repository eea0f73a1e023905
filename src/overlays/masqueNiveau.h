#pragma once
// The sea-level mask of the map: every pixel of the layer painted water blue or land green after
// a chosen change of sea level, from the height of the grid cell under it.
#include "bitmap32.h"
#include "couleur.h"

namespace plako {

class GeometrieCarte;
class GrilleAltitudes;

constexpr TColor32 CouleurEauNiveau = 0xC00000FF;    // blue, alpha 192
constexpr TColor32 CouleurTerreNiveau = 0x9000FF00;  // green, alpha 144

// Paints the whole layer (the size of the picture of `geometrie`, whose pixels it shares): the
// pixels over cells under water after `variation` metres (SousLeNiveau) in water blue, the others
// in land green, each pixel replaced as the colour over a cleared layer would give. A pixel whose
// cell lies outside the grid is left transparent.
void DessinerMasqueNiveau(Bitmap32 &couche, const GeometrieCarte &geometrie, const GrilleAltitudes &grille,
                          int variation);

} // namespace plako
