#pragma once
// Layout and drawing of a cross-section. The horizontal scale fits the frame's width; depths are
// drawn at that true scale, the relief band above them at the exaggerated one. Without the relief
// band above, the single frame shows the relief exaggerated over the zero line and the earthquakes
// at true depth below it.
#include "document.h"

namespace plako {

// Depth (km) at which the section's earthquake colour is darkest.
constexpr double ProfLimiteCoupe = 500.0;
// Altitudes the relief band covers and room left above the depth frame's zero line, in metres.
constexpr int AltitudeHautBande = 9000;
constexpr int AltitudeBasBande = -11000;

// Fits the section to a w x h frame: Echelle (pixels per km), BasRelief, YProfondeurZero and
// YNiveauMer; the scale shrinks so that the deepest earthquake stays in the frame. Nothing for a
// document that is not a section, has no profile, or whose profile has no length.
void MettreEnPageCoupe(TBitmapSIG &document, int largeur, int hauteur);

// The section branch of the document drawing, into a bitmap already cleared to the background:
// relief band, profile with its sea-level marks, crust colourings, earthquakes and volcanoes. Lays
// the section out first when its MiseEnPage is -1.
void DessinerCoupe(TBitmapSIG &document, Bitmap32 &cible);

// Pixel column of a distance (km) along the section.
int XCoupe(const TBitmapSIG &document, double distance);
// Pixel row of an altitude (m) on the relief (the band, or the single frame's exaggerated relief).
int YRelief(const TBitmapSIG &document, double altitude);
// Pixel row of a depth (m) in the depth frame.
int YProfondeur(const TBitmapSIG &document, double profondeur);

} // namespace plako
