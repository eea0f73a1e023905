#include "build.h"

#include "defaultcatalogues.h"
#include "elevationgrid.h"
#include "netcdfgrid.h"
#include "outputs.h"
#include "overlays.h"
#include "platecarree.h"
#include "plateboundaries.h"
#include "pn2.h"
#include "population.h"
#include "relief.h"
#include "resample.h"
#include "srtmtiles.h"
#include "stationpictures.h"
#include "stamp.h"
#include "topojson.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace plakodata {
namespace {

const QString kGridFile = QStringLiteral("etopo10.bil");
// ETOPO1 at 10', carried in the lists: the heights of the low land of the grid.
const QString kSmoothRelief = QStringLiteral("earth-topography-10arcmin.nc");

// Beyond this median misfit on land the tiles' grey levels are not read as heights.
constexpr double kMaxTileMisfitMetres = 200;

bool loadTopology(const QString &path, Topology &topology, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    if (!parseTopology(file.readAll(), topology, error)) {
        error = path + QStringLiteral(": ") + error;
        return false;
    }
    return true;
}

const QString kGlaciers = QStringLiteral("ne_50m_glaciated_areas.pn2");
const QString kIceShelves = QStringLiteral("ne_50m_antarctic_ice_shelves_polys.pn2");
const QString kLakes = QStringLiteral("ne_50m_lakes.pn2");

bool loadPn2Areas(const QString &path, std::vector<std::vector<LonLatLine>> &areas, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    std::vector<Pn2Shape> shapes;
    if (!readPn2(file, shapes, error)) {
        error = path + QStringLiteral(": ") + error;
        return false;
    }
    areas = pn2Areas(shapes);
    return true;
}

class Steps {
public:
    explicit Steps(QTextStream &log) : m_log(log) { m_total.start(); m_step.start(); }
    void done(const QString &what)
    {
        m_log << QStringLiteral("  %1 (%2 s)").arg(what).arg(m_step.elapsed() / 1000.0, 0, 'f', 1) << Qt::endl;
        m_step.restart();
    }
    double total() const { return m_total.elapsed() / 1000.0; }

private:
    QTextStream &m_log;
    QElapsedTimer m_total, m_step;
};

} // namespace

const QStringList &surfaceLayerNames()
{
    static const QStringList names = {kGlaciers, kIceShelves, kLakes};
    return names;
}

bool loadSurfaces(const QString &dir, int width, int height, Surfaces &surfaces, QStringList &missing,
                  QString &error)
{
    std::vector<QPainterPath> ice, lakes;
    for (const QString &name : surfaceLayerNames()) {
        const QString path = QDir(dir).filePath(name);
        if (!QFileInfo(path).isFile()) {
            missing << path;
            continue;
        }
        std::vector<std::vector<LonLatLine>> areas;
        if (!loadPn2Areas(path, areas, error))
            return false;
        for (const std::vector<LonLatLine> &area : areas)
            (name == kLakes ? lakes : ice).push_back(polygonsPath(area, {width, height}));
    }
    surfaces = {};
    if (!ice.empty())
        surfaces.ice = coverage(ice, width, height);
    if (!lakes.empty())
        surfaces.lakes = coverage(lakes, width, height);
    return true;
}

bool buildDataSet(const BuildOptions &options, QTextStream &log, QString &error)
{
    const QDir out(options.outDir);
    const QString land10m = QDir(options.worldAtlasDir).filePath(QStringLiteral("land-10m.json"));
    const QString countries10m = QDir(options.worldAtlasDir).filePath(QStringLiteral("countries-10m.json"));
    if (options.worldAtlasDir.isEmpty()) {
        error = QStringLiteral("--world-atlas DIR is required (the folder of the npm package world-atlas)");
        return false;
    }
    const CatalogueSources catalogues =
        catalogueSources(options.listsDir, options.modelledGps, options.sinex, options.platePoles);
    const QString smoothRelief = QDir(options.listsDir).filePath(kSmoothRelief);
    const QStringList carriedFiles = QStringList{smoothRelief} + overlaySources(options.listsDir)
                                     + plateSources(options.listsDir) + seriesSources(options.listsDir);
    for (const QString &path : QStringList{options.etopo5, land10m, countries10m} + sourceFiles(catalogues) + carriedFiles)
        if (!QFileInfo(path).isFile()) {
            error = QStringLiteral("input not found: %1").arg(path);
            return false;
        }
    if (!QDir().mkpath(options.outDir)) {
        error = QStringLiteral("cannot create the folder %1").arg(options.outDir);
        return false;
    }

    QStringList inputs = QStringList{options.etopo5, land10m, countries10m} + sourceFiles(catalogues) + carriedFiles;
    const QStringList tiles = tilePaths(options.srtmDir);
    const bool useTiles = std::all_of(tiles.begin(), tiles.end(), [](const QString &p) { return QFileInfo(p).isFile(); });
    for (const QString &name : surfaceLayerNames())
        if (const QString path = QDir(options.naturalEarthDir).filePath(name); QFileInfo(path).isFile())
            inputs << path;
    if (useTiles)
        inputs += tiles;
    else if (options.srtmGiven) {
        error = QStringLiteral("no level-3 relief tiles in %1 (expected %2)").arg(options.srtmDir, tiles.front());
        return false;
    }
    QByteArray inputState = describeInputs(kBuildFormatVersion, inputs);
    if (options.modelledGps)
        inputState += "modelled GPS table\n";
    if (isUpToDate(options.outDir, kStampName, inputState)) {
        log << "plakodata: " << options.outDir << " is up to date" << Qt::endl;
        return true;
    }
    QFile::remove(out.filePath(kStampName));
    log << "plakodata: building " << options.outDir << Qt::endl;
    Steps steps(log);

    LatLonGrid etopo;
    if (!readNetcdfGrid(options.etopo5, "ROSE", etopo, error))
        return false;
    for (float v : etopo.values)
        if (std::isnan(v)) {
            error = QStringLiteral("%1 has missing values; the builder needs a complete grid").arg(options.etopo5);
            return false;
        }
    steps.done(QStringLiteral("read %1 (%2 x %3 nodes)").arg(options.etopo5).arg(etopo.cols).arg(etopo.rows));

    Topology landTopology;
    if (!loadTopology(land10m, landTopology, error))
        return false;
    const QImage land = coverage({polygonsPath(objectRings(landTopology, QStringLiteral("land")), {7200, 3600})}, 7200, 3600);
    const CellGrid tenMinutes{1081, 2161, 90.0, -180.0, 1.0 / 6.0};
    const CellGrid quarterDegrees{kQuarterRows, kQuarterColumns, 89.875, -179.875, 0.25};
    std::vector<float> landOfCells, landOfQuarters;
    {
        const LatLonGrid landNodes = coverageNodes(land);
        landOfCells = areaMean(landNodes, tenMinutes);
        landOfQuarters = areaMean(landNodes, quarterDegrees);
    }
    steps.done(QStringLiteral("land mask"));

    LatLonGrid smooth;
    if (!readNetcdfGrid(smoothRelief, "topography", smooth, error))
        return false;
    const std::vector<float> smoothCells = areaMean(smooth, tenMinutes);
    for (float v : smoothCells)
        if (std::isnan(v)) {
            error = QStringLiteral("%1 has missing values; the builder needs a complete grid").arg(smoothRelief);
            return false;
        }
    const std::vector<std::int16_t> heights =
        roundToInt16(elevationCells(areaMean(etopo, tenMinutes), smoothCells, landOfCells));
    if (!writeInt16File(out.filePath(kGridFile), heights, error))
        return false;
    steps.done(QStringLiteral("%1: ETOPO5 area means, ETOPO1 (%2) on land up to %3 m, mixed up to %4 m")
                   .arg(kGridFile, kSmoothRelief).arg(kLowlandTop).arg(kHighlandBase));

    Surfaces surfaces;
    QStringList missingLayers;
    if (!loadSurfaces(options.naturalEarthDir, 7200, 3600, surfaces, missingLayers, error))
        return false;
    for (const QString &path : missingLayers)
        log << "  " << path << " not found: the planispheres go without that layer" << Qt::endl;
    steps.done(QStringLiteral("glaciers, ice shelves and lakes"));

    std::vector<float> elevation = cubicToPicture(etopo, 7200, 3600, options.threads);
    if (useTiles) {
        QImage mosaic;
        if (!loadMosaic(options.srtmDir, mosaic, error))
            return false;
        const GreyCalibration calibration =
            calibrateGreyLevels(mosaic, cubicToPicture(etopo, mosaic.width() / 2, mosaic.height() / 2, options.threads),
                                mosaic.width() / 2, mosaic.height() / 2);
        log << QStringLiteral("  relief tiles: grey %1 is sea level, grey 255 is %2 m; median misfit on land %3 m")
                   .arg(calibration.seaLevelGrey)
                   .arg(calibration.metres[255], 0, 'f', 0)
                   .arg(calibration.medianAbsResidual, 0, 'f', 0)
            << Qt::endl;
        if (calibration.medianAbsResidual > kMaxTileMisfitMetres) {
            log << "  the tiles do not fit ETOPO5: land relief from ETOPO5 alone" << Qt::endl;
        } else {
            const std::vector<float> tileHeights = mosaicToPicture(mosaic, calibration, 7200, 3600, options.threads);
            // Land from the tiles, sea floor from ETOPO5, coast pixels mixed by their land cover.
            for (int j = 0; j < 3600; ++j) {
                const uchar *cover = land.constScanLine(j);
                for (int i = 0; i < 7200; ++i) {
                    const size_t k = size_t(j) * 7200 + size_t(i);
                    elevation[k] += (tileHeights[k] - elevation[k]) * float(cover[i]) / 255.0f;
                }
            }
        }
        steps.done(QStringLiteral("relief tiles"));
    } else {
        log << "  no relief tiles in " << options.srtmDir << ": land relief from ETOPO5 alone" << Qt::endl;
    }
    const QImage relief = shadedRelief(elevation, land, 7200, 3600, ShadingStyle{}, options.threads, surfaces);
    steps.done(QStringLiteral("shaded relief"));
    if (!writeJpeg(out.filePath(QStringLiteral("planisphere7200.jpg")), relief, 90, error)
        || !writeJpeg(out.filePath(QStringLiteral("planisphere3600.jpg")), halve(relief), 90, error))
        return false;
    steps.done(QStringLiteral("planisphere7200.jpg, planisphere3600.jpg"));

    Topology countries;
    if (!loadTopology(countries10m, countries, error))
        return false;
    const Outlines lines = outlines(countries, QStringLiteral("countries"));
    if (!writeJpeg(out.filePath(QStringLiteral("planispherenb.jpg")),
                   outlineMap(lines, 7200, 3600, OutlineStyle{Qt::black, 1.6, QColor(120, 120, 120), 1.1}), 90, error)
        || !writeJpeg(out.filePath(QStringLiteral("planisphere_nb2.jpg")),
                      outlineMap(lines, 3600, 1800, OutlineStyle{Qt::black, 1.0, QColor(120, 120, 120), 0.7}), 90, error))
        return false;
    steps.done(QStringLiteral("planispherenb.jpg, planisphere_nb2.jpg"));

    if (!writeDefaultCatalogues(catalogues, options.outDir, log, error))
        return false;
    steps.done(catalogueOutputs().join(QStringLiteral(", ")));

    if (!writeOverlays(options.listsDir, options.outDir, landOfQuarters, log, error))
        return false;
    steps.done(overlayOutputs().join(QStringLiteral(", ")));

    if (!writePlateBoundaries(options.listsDir, options.outDir, log, error))
        return false;
    steps.done(plateOutputs().join(QStringLiteral(", ")));

    if (!writeStationPictures(options.listsDir, options.outDir, log, error))
        return false;
    steps.done(QStringLiteral("station pictures"));

    if (!writeCrLfLines(out.filePath(QStringLiteral("config.pks")), settingsFileNames(), error))
        return false;
    const QStringList outputs = QStringList{kGridFile, QStringLiteral("planisphere7200.jpg"), QStringLiteral("planisphere3600.jpg"),
                                            QStringLiteral("planispherenb.jpg"), QStringLiteral("planisphere_nb2.jpg"),
                                            QStringLiteral("config.pks")}
                              + catalogueOutputs() + overlayOutputs() + plateOutputs() + stationPictureOutputs();
    if (!writeStamp(options.outDir, kStampName, inputState, outputs, error))
        return false;
    log << QStringLiteral("plakodata: built in %1 s").arg(steps.total(), 0, 'f', 1) << Qt::endl;
    return true;
}

} // namespace plakodata
