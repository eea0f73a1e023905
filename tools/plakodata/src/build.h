// The `build` command: the default data set from ETOPO5, Natural Earth and (optionally) the
// 2-minute relief tiles of Marble; the default catalogues from the published lists carried in
// tools/plakodata/data (USGS ComCat, the GVP volcano list, NGL MIDAS velocities), or on request a
// station table modelled by a plate motion model at IGS station positions; the overlays and the
// plate boundaries from the other carried files.
#pragma once

#include "relief.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace plakodata {

struct BuildOptions {
    QString outDir;
    QString etopo5 = QStringLiteral("/usr/share/ferret-vis/data/etopo5.cdf");
    QString srtmDir = QStringLiteral("/usr/share/marble/data/maps/earth/srtm");
    bool srtmGiven = false;      // an explicit --srtm must exist; the default may be absent
    QString naturalEarthDir = QStringLiteral("/usr/share/marble/data/naturalearth");   // may be absent
    QString worldAtlasDir;
    QString listsDir = QStringLiteral(PLAKODATA_LISTS_DIR);   // the carried lists (tools/plakodata/data)
    bool modelledGps = false;   // table2.txt modelled from sinex and platePoles instead of measured
    QString sinex = QStringLiteral("/usr/share/rtklib/igs20P2131_wocov.snx");
    QString platePoles = QStringLiteral("/usr/share/proj/ITRF2014");
    int threads = 2;
};

// Version of what the builder writes; bump it when any output changes for the same inputs.
constexpr int kBuildFormatVersion = 6;
inline const QString kStampName = QStringLiteral(".plakodata-stamp");

// The Natural Earth layers (Marble's .pn2 files) laid over the colour planispheres: glaciated
// areas and Antarctic ice shelves as ice, lakes as water.
const QStringList &surfaceLayerNames();

// Coverages of those layers in `dir` for a width x height plate carree picture. Layers whose file
// is absent are left out and named in `missing`; a file that cannot be read fails with the reason.
bool loadSurfaces(const QString &dir, int width, int height, Surfaces &surfaces, QStringList &missing,
                  QString &error);

// Builds the data set in options.outDir, or does nothing when it is up to date. Progress goes to
// `log`; on failure returns false with a one-line reason.
bool buildDataSet(const BuildOptions &options, QTextStream &log, QString &error);

} // namespace plakodata
