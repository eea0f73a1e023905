#pragma once
// Layout and drawing of a cross-section. The horizontal scale fits the frame's width; depths are
// drawn at that true scale, the relief band above them at the exaggerated one. Without the relief
// band above, the single frame shows the relief and the earthquakes at that one true scale, so that
// no earthquake floats above the ground the grid gives.
#include "document.h"

namespace plako {

// Depth (km) at which the section's earthquake colour is darkest.
constexpr double ProfLimiteCoupe = 500.0;
// Altitudes the relief band covers and room left above the depth frame's zero line, in metres.
constexpr int AltitudeHautBande = 9000;
constexpr int AltitudeBasBande = -11000;

// Exaggeration the relief is drawn with: the document's in the relief band, none in the single
// frame.
int ExagerationRelief(const TBitmapSIG &document);

// Fits the section to a w x h frame: Echelle (pixels per km), BasRelief, YProfondeurZero,
// YNiveauMer and YBasCadre; the scale shrinks so that the deepest earthquake stays in the frame,
// and further, band included, when the relief band alone would not fit (a strong exaggeration).
// With Habillage the labels get their room around it. Nothing for a document that is not a
// section, has no profile, or whose profile has no length; Echelle 0 when the frame cannot hold it.
void MettreEnPageCoupe(TBitmapSIG &document, int largeur, int hauteur);

// Height of a w x h frame that a laid-out section's drawing and labels use, from the top: the rows
// below are left blank. The whole height for any other document.
int HauteurUtileCoupe(const TBitmapSIG &document, int hauteur);

// Whether the section, laid out for a w x h frame, is drawn at least LargeurMinCoupe pixels wide.
constexpr int LargeurMinCoupe = 100;
bool CoupeTientDans(const TBitmapSIG &document, int largeur, int hauteur);

// The section branch of the document drawing, into a bitmap already cleared to the background:
// relief band, profile with its sea-level marks, crust colourings, earthquakes and volcanoes, and
// with Habillage the title (`titre`, its Titre when empty), scales and legend. Lays the section out
// first when its MiseEnPage is -1.
void DessinerCoupe(TBitmapSIG &document, Bitmap32 &cible, const QString &titre = QString());

// Pixel column of a distance (km) along the section.
int XCoupe(const TBitmapSIG &document, double distance);
// Pixel row of an altitude (m) on the relief (the band, or the single frame's exaggerated relief).
int YRelief(const TBitmapSIG &document, double altitude);
// Pixel row of a depth (m) in the depth frame.
int YProfondeur(const TBitmapSIG &document, double profondeur);

} // namespace plako
