#pragma once
// State of the mouse work on the map: the mode, the press, drag and release points, the bounds
// of the last zone or section line, the distances of the current route, and the kept arcs.
#include "traceCoupe.h"
#include "traces.h"

#include <QPoint>
#include <QRect>
#include <QVector>
#include <cstdint>
#include <optional>

namespace plako {

enum ModeSouris : int {
    ModeZone = 0,
    ModeCoupe = 1,
    ModeConsultation = 2,
    ModeGrandCercle = 3,
    ModeTrajet = 4,
    ModeZoom = 5
};

struct EtatTraces {
    ModeSouris mode = ModeConsultation;
    // Picture pixels: the press point (or the last point of the route being followed) and the
    // current or release point.
    int XDebut = 0, YDebut = 0;
    int XCourant = 0, YCourant = 0;
    // Control pixels of the view: press and release (in zone mode also the last drag) positions.
    int XAppui = 0, YAppui = 0;
    int XRelache = 0, YRelache = 0;
    double LatDebut = 0.0, LongDebut = 0.0;
    // Corners of the last zone (whole degrees) or section line (grid units).
    int BorneLatA = 0, BorneLatB = 0, BorneLongA = 0, BorneLongB = 0;
    std::int64_t DistanceTrace = 0;
    std::int64_t DistanceCumulee = 0;
    int NbPointsTrajet = 0;
    bool TrajetEnCours = false;
    bool FinTrajetDemandee = false;
    QVector<TArcGrandCercle> GrandsCercles;
    QVector<TTraceCoupe> TracesCoupes;
};

// The zone just delimited, made ready for the zoom: its longitudes west to east (the east bound
// past 180 when the zone crosses it), whatever the direction of the drag (the release left of the
// press swaps them), its latitudes south to north. Returns the zone's middle longitude, -180..180.
int OrdonnerZone(EtatTraces &t);

// The delimited zone in the view's control pixels, from the press corner to the release corner
// (right and bottom edges excluded); none when it is less than 15 pixels wide or high.
std::optional<QRect> ZoneDelimitee(const EtatTraces &t);

// Scale that shows a zone of the given spans (degrees) as large as the view allows: the picture's
// fitted scale times 180 / d, d chosen so the whole zone fits, never above the largest scale.
double EchelleZone(int spanLat, int spanLong, double rapportVue, double echelleAjustee,
                   double echelleMax);

} // namespace plako
