#pragma once
// The frame with handles by which a document is moved and resized on the drawing sheet: corner
// handles, side handles for documents of the section window, a centre handle, and the inside of
// the frame, all in page pixels. A map copy keeps its proportions when a corner is dragged.
#include "bitmap32.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace plako {

enum class PrisePoignee {
    Aucune,
    Deplacer,   // the centre handle or the inside of the frame
    HautGauche,
    Haut,
    HautDroite,
    Droite,
    BasDroite,
    Bas,
    BasGauche,
    Gauche,
};

bool EstCoin(PrisePoignee p);

struct TPoigneeDocument {
    QRectF rect;           // the document's layer on the page
    bool cotes = true;     // side handles
    int taille = 3;        // a handle is a square of 2 x taille + 1 pixels centred on its point
    QSizeF mini{40, 40};
    QSizeF maxi;

    // What a press at p takes hold of: a handle (the nearest one within its square, one pixel of
    // slack), else the inside of the frame, else nothing.
    PrisePoignee Toucher(QPointF p) const;
    // The rectangle proposed when the handle `prise` has moved by delta from the rectangle depart;
    // the sizes stay within the limits (the opposite side does not move).
    QRectF Proposer(PrisePoignee prise, const QRectF &depart, QPointF delta) const;
    // Pixels the frame's layer reaches beyond the document's on each side.
    int Marge() const { return taille + 1; }
};

// The corrected rectangle of a map copy while its corner `coin` is dragged from ancien to propose:
// with c = height / width of the copy, the coordinate of the corner that moved more stays as
// proposed and the other one is recomputed from it (the vertical one on a tie). Other handles
// leave the proposal as it is.
QRectF GarderProportions(const QRectF &ancien, const QRectF &propose, double c, PrisePoignee coin);

// Draws the frame and its handles into a transparent bitmap of the document's size grown by the
// margin on each side.
void DessinerPoignee(Bitmap32 &bitmap, const TPoigneeDocument &poignee);

} // namespace plako
