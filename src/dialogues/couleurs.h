#pragma once
// Colours of the drawing tools. The pen colour and the text-background colour are the same two
// values for the drawing sheet and the section window: a colour chosen in one is the current
// colour of the other. Colours go to and come back from the colour dialog as screen colours; what
// comes back is opaque.
#include "couleur.h"

#include <QColor>

class QWidget;

namespace plako {

// Pen colour, also the colour of a new text.
inline TColor32 CouleurCourante = 0xFF000000;
// Background of the text being typed and placed.
inline TColor32 CouleurFondCourante = 0xFFFFFFFF;

// The colour without its alpha, as a screen colour.
QColor VersQColor(TColor32 c);
// A screen colour as an opaque TColor32.
TColor32 DepuisQColor(const QColor &c);

// Opens the colour dialog preset to depart. True and the chosen colour (opaque) on OK.
bool ChoisirCouleur(QWidget *parent, TColor32 depart, TColor32 &choisie);

} // namespace plako
