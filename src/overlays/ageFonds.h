#pragma once
// The ocean-floor age layer: a world picture of the age (plate carrée, 180° W to 180° E, 90° N to
// 90° S, any size) laid over the map picture, with its white parts (no data) transparent.
#include "bitmap32.h"

#include <QImage>

namespace plako {

// The age picture stretched onto a W x H layer. Pure white pixels (red, green and blue 255, any
// alpha) become transparent white before the picture is scaled, and the scaling is smooth on
// premultiplied colours, so that the coasts of the no-data areas fade out instead of leaving a
// pale fringe; any pixel still pure white after scaling, or fully transparent, is made transparent white.
Bitmap32 CoucheAgeDepuisImage(const QImage &age, int largeur, int hauteur);

} // namespace plako
