#pragma once
// The band of a cross-section on the map: a rectangle in the longitude/latitude plane along the
// drawn segment, the rotated frame that earthquakes and volcanoes are projected in, and the
// section traces kept on the map.
#include "bitmap32.h"
#include "geometrieCarte.h"

#include <QRect>
#include <QString>

#include <array>

namespace plako {

// The rotated frame of a segment from (F1, L1) to (F2, L2), degrees, longitudes continuous along
// the segment as drawn (no wrap between the ends): x' runs along the line (growing eastwards,
// northwards for a meridian), y' across it.
struct BandeCoupe {
    double alpha = 0.0;          // radians, -pi/2..pi/2; pi/2 when both longitudes are equal
    double x1 = 0.0, x2 = 0.0;   // along-line coordinates of the two ends
    double bordMin = 0.0, bordMax = 0.0;   // across-line edges, centre -/+ half-width
    std::array<PointGeo, 4> coins;         // outline, in drawing order

    double Long(double latitude, double longitude) const;     // x'
    double Travers(double latitude, double longitude) const;  // y'
};
BandeCoupe CalculerBandeCoupe(double f1, double l1, double f2, double l2, double demiLargeur);

// The band's outline, four plain lines, on a layer of the picture described by geometrie (with its
// shift); the copies one picture width east or west appear where the outline crosses an edge.
// Returns the part drawn on.
QRect DessinerBandeCoupe(Bitmap32 &bitmap, const GeometrieCarte &geometrie, const BandeCoupe &bande,
                         TColor32 couleur);

// A section trace kept on the map. Long2 follows Long1 along the segment as drawn: it may lie
// beyond 180 when the segment crosses the edge of the map.
struct TTraceCoupe {
    double Lat1 = 0.0, Long1 = 0.0;   // press point
    double Lat2 = 0.0, Long2 = 0.0;   // release point
    double DemiLargeur = 0.0;
    QString Nom;                      // at most LongueurNomTrace characters

    bool operator==(const TTraceCoupe &) const = default;
};
constexpr int LongueurNomTrace = 15;

// The kept trace: its band in the band colour, then the segment in the line colour.
QRect DessinerTraceCoupe(const TTraceCoupe &trace, Bitmap32 &bitmap, const GeometrieCarte &geometrie,
                         TColor32 couleurBande, TColor32 couleurTrait);

} // namespace plako
