// Reading a two-dimensional latitude-longitude variable from a netCDF file (ETOPO5 and alike).
#pragma once

#include "latlongrid.h"

#include <QString>

namespace plakodata {

// Reads variable `variable` (or, when it is empty or absent, the only two-dimensional variable) of
// the netCDF file at `path`. The axes are recognised by the units of their coordinate variables
// ("degrees_north", "degrees_east"), in whichever order the file stores them, and must be evenly
// spaced. A longitude axis spanning the full circle is taken as exactly 360 / n apart when the
// file's values agree with that within a tenth of a step (some files carry rounded axis values).
// Missing and fill values become NaN; scale_factor and add_offset are applied.
// Returns false with a one-line reason in `error`.
bool readNetcdfGrid(const QString &path, const char *variable, LatLonGrid &out, QString &error);

} // namespace plakodata
