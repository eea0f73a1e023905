// The `build` command: the default data set from ETOPO5, Natural Earth and (optionally) the
// 2-minute relief tiles of Marble; the default catalogues from the published lists carried in
// tools/plakodata/data (USGS ComCat, the GVP volcano list, NGL MIDAS velocities), or on request a
// station table modelled by a plate motion model at IGS station positions.
#pragma once

#include <QString>
#include <QTextStream>

namespace plakodata {

struct BuildOptions {
    QString outDir;
    QString etopo5 = QStringLiteral("/usr/share/ferret-vis/data/etopo5.cdf");
    QString srtmDir = QStringLiteral("/usr/share/marble/data/maps/earth/srtm");
    bool srtmGiven = false;      // an explicit --srtm must exist; the default may be absent
    QString worldAtlasDir;
    QString listsDir = QStringLiteral(PLAKODATA_LISTS_DIR);   // the carried lists (tools/plakodata/data)
    bool modelledGps = false;   // table2.txt modelled from sinex and platePoles instead of measured
    QString sinex = QStringLiteral("/usr/share/rtklib/igs20P2131_wocov.snx");
    QString platePoles = QStringLiteral("/usr/share/proj/ITRF2014");
    int threads = 2;
};

// Version of what the builder writes; bump it when any output changes for the same inputs.
constexpr int kBuildFormatVersion = 3;
inline const QString kStampName = QStringLiteral(".plakodata-stamp");

// Builds the data set in options.outDir, or does nothing when it is up to date. Progress goes to
// `log`; on failure returns false with a one-line reason.
bool buildDataSet(const BuildOptions &options, QTextStream &log, QString &error);

} // namespace plakodata
