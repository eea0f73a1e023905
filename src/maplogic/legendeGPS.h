#pragma once
// The scale legend of the GPS vectors: a translucent white box with an arrow of 50 mm/an at the
// current scale and its caption, built when "Aff&icher l'échelle" is checked, moved with the left
// button on the map and left where it is by "OK".
#include "bitmap32.h"
#include "coucheGPS.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

namespace plako {

constexpr TColor32 FondLegendeGPS = 0x60FFFFFF;
inline const QString TexteLegendeGPS = QStringLiteral("50 mm/an");

// Where a new legend appears: 100 picture pixels right of and below the picture point at the
// view's top-left corner, each edge being round(-offset / scale) (0 for a scale that is not a
// positive number).
QPoint DepartLegende(QPointF decalageVue, double echelleVue);

// Builds the legend into `legende` for the current EchelleVecteurs: a = round(50 x scale) pixels
// for 50 mm/an; width max(a, tw) + 5 and height th + 12, tw x th being the size of "50 mm/an" in
// Arial 12 points bold; filled with 0x60FFFFFF; the arrow from (0, 5) to (a, 5), width 1, head at
// its end, and the caption at ((width - tw - 3) div 2, 10), antialiased, both in couleurVecteurs.
// The legend's corner (XLegende, YLegende) becomes the start position, so that "OK" without a
// click keeps it where it was shown. Returns the layer's rectangle on the picture; an empty
// rectangle when a is 0 (the bitmap is then left as it was). Fonts need the GUI application;
// without one the caption is neither measured nor written.
QRect DessinerEchelleVecteurs(Bitmap32 &legende, EtatGPS &etat, TColor32 couleurVecteurs, QPointF decalageVue,
                              double echelleVue);

// The same legend rebuilt for the current EchelleVecteurs where it stands (XLegende, YLegende),
// for a change of scale while "Aff&icher l'échelle" is checked: the legend keeps telling the
// truth about the arrows. Returns the layer's rectangle on the picture, as above.
QRect ReconstruireEchelleVecteurs(Bitmap32 &legende, const EtatGPS &etat, TColor32 couleurVecteurs);

// "Aff&icher l'échelle" checked (placement starts; the window shows its instruction panel and
// builds the legend) or unchecked (no placement, no legend; the window hides the panel and the
// legend layer and redraws the GPS layer).
void BasculerLegende(EtatGPS &etat, bool cochee);

// Left press or drag on the map while placing: the legend's corner goes to the picture point.
// Returns false, changing nothing, when no placement is under way (the mouse does its usual work).
bool PlacerLegende(EtatGPS &etat, QPoint pointImage);

// "OK" of the instruction panel: placement ends and the legend stays where it is.
void ValiderLegende(EtatGPS &etat);

} // namespace plako
