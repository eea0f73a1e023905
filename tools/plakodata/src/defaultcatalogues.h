// The three default catalogues of the data set: s.fse, volcans.fvo and table2.txt.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace plakodata {

struct CatalogueSources {
    QString earthquakes;   // USGS GeoJSON feed
    QString volcanoes;     // JSON volcano list
    QString sinex;         // IGS station positions
    QString platePoles;    // plate rotation poles (proj "ITRF2014" file)
};

// The sources inside the npm package folders and the given files.
CatalogueSources catalogueSources(const QString &vegaDatasetsDir, const QString &globeGlDir, const QString &sinex,
                                  const QString &platePoles);
QStringList sourceFiles(const CatalogueSources &sources);

// File names the catalogues are written to, as config.pks names them.
QStringList catalogueOutputs();

// Writes the three catalogues into `dir` through the program's own writers; a summary line of
// each goes to `log`.
bool writeDefaultCatalogues(const CatalogueSources &sources, const QString &dir, QTextStream &log, QString &error);

} // namespace plakodata
