// The three default catalogues of the data set: s.fse, volcans.fvo and table2.txt.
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
    // The modelled table instead of the measured one: IGS station positions and plate poles.
    bool modelledStations = false;
    QString sinex;
    QString platePoles;
};

// The carried lists of `listsDir` (tools/plakodata/data), and for a modelled table the given files.
CatalogueSources catalogueSources(const QString &listsDir, bool modelledStations, const QString &sinex,
                                  const QString &platePoles);
// The files read, those of the modelled table only when it is asked for.
QStringList sourceFiles(const CatalogueSources &sources);

// File names the catalogues are written to, as config.pks names them.
QStringList catalogueOutputs();

// Writes the three catalogues into `dir` through the program's own writers; a summary line of
// each goes to `log`.
bool writeDefaultCatalogues(const CatalogueSources &sources, const QString &dir, QTextStream &log, QString &error);

} // namespace plakodata
