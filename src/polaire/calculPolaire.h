#pragma once
// The pictures of the polar view and of the oblique view: the planisphere resampled about a pole,
// the stars at the two centres, the reference circle, and the oblique picture unrolled from the
// polar one.
#include "bitmap32.h"
#include "projectionPolaire.h"

namespace plako {

// The planisphere (any size, 180 W at the left edge, 90 N at the top, each pixel the area it
// covers) resampled into `carte`, sized 2Hs x Hs and cleared to transparent black first. The discs
// are swept ring by ring from the centre out, each ring of radius r pixels at round(4 pi r)
// directions, so that no pixel inside a disc is missed; a point of the near hemisphere colours the
// left disc, its antipode the right one, nearest pixel of the planisphere. A pixel reached by two
// rings takes the outer one's colour, whatever the number of threads (0: one per core, at most 8),
// so that the picture is the same for any of them. Then an eight-ray star in opaque black at each
// centre.
void CalculerVuePolaire(const Bitmap32 &source, const ProjectionPolaire &projection, Bitmap32 &carte, int fils = 0);

// The reference circle for the position p (1..Hs) of its bar: clears the layer (2Hs x Hs) to
// transparent white and draws, in opaque red, the small circle at p / R x 90 degrees from the
// pole: on the left disc with radius p while p <= R, otherwise on the right one with radius
// Hs - p. About one screen pixel thick at the view's scale.
void DessinerCercleRepere(Bitmap32 &couche, const ProjectionPolaire &projection, int p, double echelle);

// The oblique picture (Ws x Hs, for a planisphere of width Ws) unrolled from a polar picture: each
// column a direction from the pole, from -180 degrees at the left to 180 at the right, each row a
// distance from the pole, 0 at the top to 180 at the bottom. The top half is read on the left disc,
// the bottom half on the right one; the middle row is the left disc's rim.
Bitmap32 DeroulerOblique(const Bitmap32 &polaire, int ws);

} // namespace plako
