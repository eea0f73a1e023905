// The ocean-floor age overlay of the data set: "age_unavcob.png", the age grid coloured in the
// map's projection with white where there is no age, and "echelle_age.png", its colour scale.
#pragma once

#include "latlongrid.h"

#include <QColor>
#include <QImage>

namespace plakodata {

// Age of the oldest ocean floor that the scale reaches, million years: older floor (the grid goes
// to 280) takes the last colour.
constexpr double kAgeScaleMax = 200.0;

// Colour of an age in million years: red for the youngest floor through yellow, green, cyan and
// blue to purple at kAgeScaleMax; never white.
QColor ageColour(double millionYears);

// Plate-carrée picture (180° W to 180° E, 90° N to 90° S) of `width` x `height` pixels; each pixel
// takes the colour of the grid node nearest its centre, white where the node has no age.
QImage agePicture(const LatLonGrid &ages, int width, int height);

// The colour scale: a bar from 0 to kAgeScaleMax million years with a tick and its number every
// 20 million years, the numbers drawn as segment digits (the builder draws no text).
QImage ageScalePicture();

} // namespace plakodata
