#pragma once
// Lines, great-circle arcs and rubber bands drawn on the map's layers, and the redraw of the kept
// traces (landmark sets and great-circle arcs) onto the trace layer.
#include "bitmap32.h"
#include "geometrieCarte.h"
#include "reperes.h"
#include "traceCoupe.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QVector>

namespace plako {

struct ReglagesCarte;

// A great-circle arc between two points, degrees, start point then end point.
struct TArcGrandCercle {
    double Lat1 = 0.0;
    double Long1 = 0.0;
    double Lat2 = 0.0;
    double Long2 = 0.0;
};

// The rectangle with corners a and b, both included, in whichever order they come.
QRect RectEntre(QPoint a, QPoint b);

// Plain one-pixel line (no blending), clipped; the end pixel is drawn only when asked. Lines with
// an end beyond a million pixels are not drawn.
void TracerLigne(Bitmap32 &bitmap, QPoint a, QPoint b, TColor32 couleur, bool dernierPixel);
// Antialiased one-pixel line, clipped, end pixel included.
void TracerLigneLissee(Bitmap32 &bitmap, QPoint a, QPoint b, TColor32 couleur);
// The end b taken one picture width further east or west when that brings it nearer to a: the
// shorter way round in longitude (|dx| at most half the width).
QPoint PlusPres(QPoint a, QPoint b, int largeur);
// The antialiased line from a to b the shorter way round a picture `largeur` wide: what leaves
// one edge comes back in at the other.
void TracerLigneLisseeEnBoucle(Bitmap32 &bitmap, int largeur, QPoint a, QPoint b, TColor32 couleur);
// The outline of the rectangle with corners a and b, three pixels thick: the rectangle and the
// rectangles one pixel outside and one pixel inside it.
void TracerCadreEpais(Bitmap32 &bitmap, QPoint a, QPoint b, TColor32 couleur);

// The great-circle arc on the map, along the shorter way round in longitude (what leaves one edge
// of the picture comes back in at the other): straight near the equator or for short spans,
// vertical when an end is beyond 89 degrees, two verticals through the nearer pole when the ends
// are half a turn apart in longitude, otherwise walked column by column. Always bounded: ends that
// are not finite numbers draw nothing. Returns the part of the bitmap drawn on.
QRect TracerArc(const TArcGrandCercle &arc, TColor32 couleur, Bitmap32 &bitmap,
                const GeometrieCarte &geometrie);

// Where a landmark's label goes (top-left corner) for a point (x, y) and a text of size tw x th.
QPoint PositionEtiquette(const QString &code, QPoint point, int tw, int th);

// Clears the trace layer to transparent black and draws the landmark sets, then the kept arcs, then
// the kept section traces. The labels use `police` at 10 points.
void DessinerTraces(Bitmap32 &couche, const GeometrieCarte &geometrie,
                    const EnsemblesReperes &reperes, const QVector<TArcGrandCercle> &grandsCercles,
                    const QVector<TTraceCoupe> &tracesCoupes, const ReglagesCarte &reglages, const QFont &police);

} // namespace plako
