#include "etatTraces.h"

#include <algorithm>
#include <cmath>

namespace plako {

double EchelleZone(int spanLat, int spanLong, double rapportVue, double echelleAjustee,
                   double echelleMax)
{
    // The fitted scale shows 360 degrees across the view's width and 360 x r down its height.
    // The zone fits when its longitude span fits the width and its latitude span the height; a
    // degree more on each span keeps the zone's edges inside.
    const double parLongitude = 360.0 / (std::abs(spanLong) + 1);
    const double parLatitude = 360.0 * rapportVue / (std::abs(spanLat) + 1);
    return std::min(echelleAjustee * std::min(parLongitude, parLatitude), echelleMax);
}

} // namespace plako
