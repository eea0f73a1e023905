// Latitude-longitude grids in netCDF classic files (ETOPO5): an accepted grid has evenly spaced
// axes going south and east, and as many values as nodes. netCDF-4 files (HDF5) are left out: on
// damaged ones libnetcdf 4.9.0 itself leaks what its failed open allocated. On a damaged classic
// header it allocates what the header announces (hundreds of MB): run by name only, not by
// test.sh. The builder reads only its carried grids in these formats.
#include "check.h"

#include "netcdfgrid.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size >= 4 && std::memcmp(data, "\x89HDF", 4) == 0)
        return 0;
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
