// The default catalogues of the data set: s.fse, volcans.fvo, table2.txt, and the stations of the
// GPS exercises, exemples.txt.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace plakodata {

struct CatalogueSources {
    QString earthquakes;     // USGS ComCat CSV export (gzip)
    QString volcanoes;       // GVP list of Holocene volcanoes, CSV (gzip)
    QString midas;           // NGL MIDAS velocities (gzip)
    QString midasStations;   // NGL station list placing them (gzip)
    // Plate rotations (proj-data "ITRF2014"): the plates the stations of the exercises move with,
    // and the velocities of the modelled table.
    QString platePoles;
    // The modelled table instead of the measured one, at IGS station positions.
    bool modelledStations = false;
    QString sinex;
};

// The carried lists of `listsDir` (tools/plakodata/data), the plate poles, and for a modelled table
// the station positions.
CatalogueSources catalogueSources(const QString &listsDir, bool modelledStations, const QString &sinex,
                                  const QString &platePoles);
// The files read, those of the modelled table only when it is asked for.
QStringList sourceFiles(const CatalogueSources &sources);

// File names the catalogues are written to, as config.pks names them.
QStringList catalogueOutputs();

// Writes the catalogues into `dir` through the program's own writers; a summary line of
// each goes to `log`.
bool writeDefaultCatalogues(const CatalogueSources &sources, const QString &dir, QTextStream &log, QString &error);

} // namespace plakodata
