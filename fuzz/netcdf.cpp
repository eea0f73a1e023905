// Latitude-longitude grids in netCDF (ETOPO5, the ocean-floor age): an accepted grid has evenly
// spaced axes going south and east, and as many values as nodes.
#include "check.h"

#include "netcdfgrid.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grille.nc"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    plakodata::LatLonGrid grid;
    QString error;
    if (!plakodata::readNetcdfGrid(path, nullptr, grid, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(grid.rows > 0 && grid.cols > 0);
    FUZZ_CHECK(grid.values.size() == std::size_t(grid.rows) * std::size_t(grid.cols));
    FUZZ_CHECK(grid.latStep > 0 && grid.lonStep > 0 && std::isfinite(grid.northLat) && std::isfinite(grid.westLon));
    return 0;
}
