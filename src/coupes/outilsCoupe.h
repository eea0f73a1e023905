#pragma once
// What the section window reads and changes on a section: the readouts under the mouse (position,
// altitude, depth, dip, height difference), a crust colouring from a drag, and the mirroring of a
// section end for end.
#include "document.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace plako {

// The position readout at a point of the frame (frame pixels): the title, then the distance, the
// altitude on the relief and the depth below the zero line where they apply. A document that is
// not a laid-out section reads as its title.
QString TexteLectureCoupe(const TBitmapSIG &document, QPoint point);
// The same without the title: what follows it, empty when the title is all there is to read.
QString ValeursLectureCoupe(const TBitmapSIG &document, QPoint point);

// The readout of a drag from p0 to p: the dip and the true distance when both points lie in the
// depth frame, the height difference and the horizontal distance when both lie in the relief band;
// empty otherwise.
QString TextePenteCoupe(const TBitmapSIG &document, QPoint p0, QPoint p);

// The crust colouring that a drag from p0 to p (frame pixels) makes on a section in a colour and
// fill style ("empty" counts as solid); nothing when the drag does not start in the relief band,
// has no width, starts beyond the section's end or lies wholly below the profile.
std::optional<TColorationCroute> ColorationDepuisGlisse(const TBitmapSIG &document, QPoint p0, QPoint p,
                                                        TColor32 couleur, int motif);

// Turns the section end for end: every distance d becomes D - d (D the profile's length), and the
// drawing objects follow (texts keep their left-to-right reading: the right edge of a text lands
// where its left edge was mirrored, its width measured at the document's scale). Nothing on a
// document that is not a section.
void InverserCoupe(TBitmapSIG &document);

} // namespace plako
