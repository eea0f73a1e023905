#include "netcdfgrid.h"

#include "messagesDonnees.h"

#include <netcdf.h>

#include <cmath>
#include <limits>
#include <string>

namespace plakodata {
namespace {

struct NcFile {
    int id = -1;
    ~NcFile() { if (id >= 0) nc_close(id); }
};

QString ncError(int status) { return QString::fromUtf8(nc_strerror(status)); }

bool textAttribute(int nc, int var, const char *name, std::string &value)
{
    size_t len = 0;
    nc_type type;
    if (nc_inq_att(nc, var, name, &type, &len) != NC_NOERR || type != NC_CHAR)
        return false;
    value.assign(len, '\0');
    if (nc_get_att_text(nc, var, name, value.data()) != NC_NOERR)
        return false;
    while (!value.empty() && (value.back() == '\0' || value.back() == ' '))
        value.pop_back();
    return true;
}

bool doubleAttribute(int nc, int var, const char *name, double &value)
{
    size_t len = 0;
    nc_type type;
    if (nc_inq_att(nc, var, name, &type, &len) != NC_NOERR || len != 1 || type == NC_CHAR)
        return false;
    return nc_get_att_double(nc, var, name, &value) == NC_NOERR;
}

struct Axis {
    enum Kind { Unknown, Latitude, Longitude } kind = Unknown;
    QString name;   // for messages, quoted as input
    size_t length = 0;
    std::vector<double> values;
};

bool readAxis(int nc, int dim, Axis &axis, QString &error)
{
    char name[NC_MAX_NAME + 1] = {};
    if (int s = nc_inq_dim(nc, dim, name, &axis.length); s != NC_NOERR) {
        error = ncError(s);
        return false;
    }
    axis.name = plako::CiterEntree(QString::fromUtf8(name));
    int var = -1;
    if (nc_inq_varid(nc, name, &var) != NC_NOERR) {
        error = QStringLiteral("dimension %1 has no coordinate variable").arg(axis.name);
        return false;
    }
    std::string units;
    textAttribute(nc, var, "units", units);
    if (units == "degrees_north" || units == "degree_north" || units == "degrees_N")
        axis.kind = Axis::Latitude;
    else if (units == "degrees_east" || units == "degree_east" || units == "degrees_E")
        axis.kind = Axis::Longitude;
    else {
        error = QStringLiteral("axis %1 has units \"%2\", neither degrees_north nor degrees_east")
                    .arg(axis.name, plako::CiterEntree(QString::fromStdString(units)));
        return false;
    }
    axis.values.resize(axis.length);
    if (int s = nc_get_var_double(nc, var, axis.values.data()); s != NC_NOERR) {
        error = ncError(s);
        return false;
    }
    if (axis.length < 2) {
        error = QStringLiteral("axis %1 has fewer than two values").arg(axis.name);
        return false;
    }
    return true;
}

// Checks that the axis is evenly spaced with the given step within `tolerance` steps.
bool evenlySpaced(const Axis &axis, double first, double step, double tolerance)
{
    for (size_t k = 0; k < axis.length; ++k)
        if (std::abs(axis.values[k] - (first + double(k) * step)) > tolerance * std::abs(step))
            return false;
    return true;
}

} // namespace

bool readNetcdfGrid(const QString &path, const char *variable, LatLonGrid &out, QString &error)
{
    NcFile file;
    const QByteArray native = path.toLocal8Bit();
    if (int s = nc_open(native.constData(), NC_NOWRITE, &file.id); s != NC_NOERR) {
        file.id = -1;
        error = QStringLiteral("cannot open %1: %2").arg(path, ncError(s));
        return false;
    }
    const int nc = file.id;

    int var = -1;
    if (!(variable && *variable && nc_inq_varid(nc, variable, &var) == NC_NOERR)) {
        int nvars = 0;
        nc_inq_nvars(nc, &nvars);
        for (int v = 0; v < nvars; ++v) {
            int nd = 0;
            nc_inq_varndims(nc, v, &nd);
            if (nd != 2)
                continue;
            if (var >= 0) {
                error = QStringLiteral("%1: several two-dimensional variables and none named %2")
                            .arg(path, QString::fromUtf8(variable ? variable : ""));
                return false;
            }
            var = v;
        }
        if (var < 0) {
            error = QStringLiteral("%1: no two-dimensional variable").arg(path);
            return false;
        }
    }
    int ndims = 0;
    nc_inq_varndims(nc, var, &ndims);
    if (ndims != 2) {
        error = QStringLiteral("%1: the grid variable has %2 dimensions, not 2").arg(path).arg(ndims);
        return false;
    }
    int dims[2];
    nc_inq_vardimid(nc, var, dims);
    Axis axes[2];
    for (int i = 0; i < 2; ++i)
        if (!readAxis(nc, dims[i], axes[i], error)) {
            error = path + QStringLiteral(": ") + error;
            return false;
        }
    if (axes[0].kind == axes[1].kind) {
        error = QStringLiteral("%1: the grid needs one latitude and one longitude axis").arg(path);
        return false;
    }
    const bool latFirst = axes[0].kind == Axis::Latitude;
    const Axis &lat = latFirst ? axes[0] : axes[1];
    const Axis &lon = latFirst ? axes[1] : axes[0];

    const double latStep = (lat.values.back() - lat.values.front()) / double(lat.length - 1);
    if (latStep == 0 || !evenlySpaced(lat, lat.values.front(), latStep, 0.01)) {
        error = QStringLiteral("%1: latitude axis %2 is not evenly spaced").arg(path, lat.name);
        return false;
    }
    if (std::min(lat.values.front(), lat.values.back()) < -90.0 - 1e-9
        || std::max(lat.values.front(), lat.values.back()) > 90.0 + 1e-9) {
        error = QStringLiteral("%1: latitudes beyond the poles").arg(path);
        return false;
    }
    double lonStep = (lon.values.back() - lon.values.front()) / double(lon.length - 1);
    if (lonStep <= 0) {
        error = QStringLiteral("%1: longitude axis %2 does not increase").arg(path, lon.name);
        return false;
    }
    bool wraps = false;
    const double circleStep = 360.0 / double(lon.length);
    if (std::abs(double(lon.length) * lonStep - 360.0) < lonStep
        && evenlySpaced(lon, lon.values.front(), circleStep, 0.1)) {
        lonStep = circleStep;
        wraps = true;
    } else if (!evenlySpaced(lon, lon.values.front(), lonStep, 0.01)) {
        error = QStringLiteral("%1: longitude axis %2 is not evenly spaced").arg(path, lon.name);
        return false;
    }

    std::vector<float> raw(lat.length * lon.length);
    if (int s = nc_get_var_float(nc, var, raw.data()); s != NC_NOERR) {
        error = QStringLiteral("%1: %2").arg(path, ncError(s));
        return false;
    }
    double missing = 0, fill = 0, scale = 1, offset = 0;
    const bool hasMissing = doubleAttribute(nc, var, "missing_value", missing);
    const bool hasFill = doubleAttribute(nc, var, "_FillValue", fill);
    doubleAttribute(nc, var, "scale_factor", scale);
    doubleAttribute(nc, var, "add_offset", offset);
    const float missingF = float(missing), fillF = float(fill);

    out = LatLonGrid{};
    out.rows = int(lat.length);
    out.cols = int(lon.length);
    out.latStep = std::abs(latStep);
    out.lonStep = lonStep;
    out.northLat = std::max(lat.values.front(), lat.values.back());
    out.westLon = lon.values.front();
    out.wraps = wraps;
    out.values.resize(raw.size());
    const bool southFirst = latStep > 0;
    for (int r = 0; r < out.rows; ++r) {
        const size_t latIndex = southFirst ? size_t(out.rows - 1 - r) : size_t(r);
        for (int c = 0; c < out.cols; ++c) {
            const size_t i = latFirst ? latIndex * lon.length + size_t(c) : size_t(c) * lat.length + latIndex;
            const float v = raw[i];
            float &dst = out.at(r, c);
            if ((hasMissing && v == missingF) || (hasFill && v == fillF) || std::isnan(v))
                dst = std::numeric_limits<float>::quiet_NaN();
            else
                dst = float(double(v) * scale + offset);
        }
    }
    return true;
}

} // namespace plakodata
