// The two overlays of the data set: the population grid (Pop9515.tdp) and the ocean-floor age
// picture with its scale (age_unavcob.png, echelle_age.png).
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace plakodata {

// The carried files they are made from, in `listsDir`.
QStringList overlaySources(const QString &listsDir);
QStringList overlayOutputs();

// Writes them into `dir`, the population on the land of each quarter-degree cell of the sphere
// (`landOfQuarters`, the covered fraction of each, see quarterDegreeCounts); a summary line of
// each goes to `log`.
bool writeOverlays(const QString &listsDir, const QString &dir, const std::vector<float> &landOfQuarters,
                   QTextStream &log, QString &error);

} // namespace plakodata
