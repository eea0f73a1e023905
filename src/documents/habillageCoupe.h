#pragma once
// What makes a section readable away from the program, drawn around it when its Habillage is set:
// its name as a title, the altitude scale of the relief band and the depth scale on the left, the
// distance scale below the drawing, the exaggeration, and the colours of the earthquakes by depth.
// Texts are drawn with the system's fonts: a QGuiApplication must exist.
#include "document.h"

#include <QString>

namespace plako {

// Room the labels take, in pixels: the title above the section, the scales on its left (a margin
// the section keeps at least), and below it the distance scale, the exaggeration and, when there
// are earthquakes, their colour scale.
int HauteurTitreCoupe();
int LargeurEchellesCoupe();
int HauteurPiedCoupe(const TBitmapSIG &document);

// Depth (km) the depth scale runs down to: the deepest earthquake rounded up to the next 10 km
// (100 km beyond 100 km); in the single frame, at least the deepest point of the profile.
int ProfondeurEchelleKm(const TBitmapSIG &document);

// Step between labelled graduations: the smallest of 1, 2 or 5 times a power of ten (in the unit
// of `pixelsParUnite`) whose graduations lie at least `ecartMin` pixels apart.
double PasGraduations(double pixelsParUnite, double ecartMin);

// Draws the title, the frames, the scales, the exaggeration and the colour scale of a laid-out
// section into the frame bitmap it was laid out for.
void DessinerHabillageCoupe(const TBitmapSIG &document, Bitmap32 &cible, const QString &titre);

} // namespace plako
