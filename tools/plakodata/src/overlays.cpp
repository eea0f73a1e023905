#include "overlays.h"

#include "agepicture.h"
#include "gzipfile.h"
#include "netcdfgrid.h"
#include "outputs.h"
#include "population.h"

#include <QDir>

#include <cmath>

namespace plakodata {
namespace {

const QString kPopulationSource = QStringLiteral("gpw_v4_population_count_rev11_2020_30_min.asc.gz");
const QString kAgeSource = QStringLiteral("age.3.20.nc");
const QString kPopulation = QStringLiteral("Pop9515.tdp");
const QString kAgePicture = QStringLiteral("age_unavcob.png");
const QString kAgeScale = QStringLiteral("echelle_age.png");

// The age picture: three pixels a degree, the grid's own node spacing (20').
constexpr int kAgeWidth = 1080, kAgeHeight = 540;

} // namespace

QStringList overlaySources(const QString &listsDir)
{
    const QDir lists(listsDir);
    return {lists.filePath(kPopulationSource), lists.filePath(kAgeSource)};
}

QStringList overlayOutputs()
{
    return {kPopulation, kAgePicture, kAgeScale};
}

bool writeOverlays(const QString &listsDir, const QString &dir, const std::vector<float> &landOfQuarters,
                   QTextStream &log, QString &error)
{
    const QDir out(dir);
    const QStringList sources = overlaySources(listsDir);

    QByteArray text;
    AsciiGrid grid;
    QuarterDegreeCounts counts;
    if (!readGzip(sources[0], text, error))
        return false;
    if (!parseAsciiGrid(text, grid, error) || !quarterDegreeCounts(grid, landOfQuarters, counts, error)) {
        error = sources[0] + QStringLiteral(": ") + error;
        return false;
    }
    const QByteArray population = populationFile(counts);
    if (!writeText(out.filePath(kPopulation), population, error))
        return false;
    log << QStringLiteral("  %1: %2 inhabitants in quarter-degree cells, each count of the source shared out by land "
                          "area (%3 outside 83.75° N - 56° S left out; %4 of %5 cells with no land put on the "
                          "nearest land, %6 km at most)")
               .arg(kPopulation).arg(counts.total).arg(counts.outside).arg(counts.moved).arg(counts.movedCells)
               .arg(counts.movedKm, 0, 'f', 0)
        << Qt::endl;

    LatLonGrid ages;
    if (!readNetcdfGrid(sources[1], "z", ages, error))
        return false;
    if (!writePng(out.filePath(kAgePicture), agePicture(ages, kAgeWidth, kAgeHeight), error)
        || !writePng(out.filePath(kAgeScale), ageScalePicture(), error))
        return false;
    log << QStringLiteral("  %1 (%2 x %3), %4: ocean-floor age, 0 to %5 million years and older")
               .arg(kAgePicture).arg(kAgeWidth).arg(kAgeHeight).arg(kAgeScale).arg(kAgeScaleMax)
        << Qt::endl;
    return true;
}

} // namespace plakodata
