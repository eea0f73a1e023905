#include "defaultcatalogues.h"

#include "examples.h"
#include "gzipfile.h"
#include "outputs.h"
#include "platemotion.h"
#include "stationselection.h"
#include "stationpictures.h"

#include "catalogues.h"
#include "fichiersGPS.h"
#include "fichiersSeismes.h"
#include "fichiersVolcans.h"
#include "importsGPS.h"
#include "importsSeismes.h"
#include "importsVolcans.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace plakodata {
namespace {

const QString kEarthquakes = QStringLiteral("s.fse");
const QString kVolcanoes = QStringLiteral("volcans.fvo");
const QString kStations = QStringLiteral("table2.txt");
const QString kExamples = QStringLiteral("exemples.txt");

bool failed(const plako::ResultatFichier &result, QString &error)
{
    if (result)
        return false;
    error = result.erreur;
    return true;
}

// The selection of the measured table: the stations whose time series the data set draws take
// their cell, so that the station table reaches their pictures.
StationSelection measuredSelection()
{
    StationSelection rules;
    rules.preferred = seriesStations();
    return rules;
}

// The stations of the measured table: the MIDAS stations selected by selectStations.
struct MeasuredTable {
    std::vector<plako::TStationGPS> stations;
    std::size_t measured = 0;   // stations MIDAS measured and the station list placed
    qint64 unplaced = 0;        // those it did not place
    std::map<QString, std::vector<Position>> interiors;   // where the plates' interior stations are
};

bool measuredStations(const CatalogueSources &sources, MeasuredTable &table, QString &error)
{
    QByteArray velocities, positions;
    if (!readGzip(sources.midas, velocities, error) || !readGzip(sources.midasStations, positions, error))
        return false;
    std::vector<plako::StationMidas> all;
    const plako::ResultatFichier read = plako::LireMidas(velocities, positions, all);
    if (!read) {
        error = sources.midas + QStringLiteral(": ") + read.erreur;
        return false;
    }
    std::vector<plako::TStationGPS> placed;
    for (const plako::StationMidas &m : all)
        placed.push_back(m.station);
    table = {selectStations(all, measuredSelection()), all.size(), read.lignesIgnorees, interiorStations(placed)};
    return true;
}

// The measured table: the selected MIDAS stations after lines saying where they come from (none
// holds the "LAT " of the table's header).
bool writeMeasuredStations(const MeasuredTable &measured, const QString &path, QTextStream &log, QString &error)
{
    const StationSelection rules = measuredSelection();
    QByteArray text = QStringLiteral(
        "GNSS velocities measured by the Nevada Geodetic Laboratory: MIDAS trends in the IGS08 frame (Blewitt et "
        "al. 2016, doi:10.1002/2015JB012552), positions from the NGL station list.\r\n"
        "One station per %1 x %1 degree cell, the longest series of the cell or the station with a time-series picture, series of %2 years or more, horizontal "
        "speed up to %3 mm/an.\r\n"
        "Heights in m, velocities and their uncertainties in mm/an; no position uncertainty is given (0).\r\n")
                           .arg(rules.cellDegrees).arg(rules.minimumYears).arg(rules.maximumHorizontal).toLatin1();
    QByteArray table;
    QBuffer buffer(&table);
    buffer.open(QIODevice::WriteOnly);
    if (failed(plako::EcrireGPSTexte(buffer, measured.stations), error) || !writeText(path, text + table, error))
        return false;
    log << QStringLiteral("  %1: %2 stations of %3 measured by MIDAS (%4 not placed by the station list)")
               .arg(kStations).arg(measured.stations.size()).arg(measured.measured).arg(measured.unplaced)
        << Qt::endl;
    return true;
}

bool readPlatePoles(const QString &path, std::map<QString, Vec3> &poles, QString &error)
{
    QByteArray bytes;
    if (!readFile(path, bytes, error))
        return false;
    if (!parsePlatePoles(bytes, poles, error)) {
        error = path + QStringLiteral(": ") + error;
        return false;
    }
    return true;
}

// The stations of the exercises, chosen among those of the measured table.
bool writeExamples(const CatalogueSources &sources, const MeasuredTable &measured, const QString &path,
                   QTextStream &log, QString &error)
{
    std::map<QString, Vec3> poles;
    if (!readPlatePoles(sources.platePoles, poles, error))
        return false;
    const std::vector<Example> examples = chooseExamples(measured.stations, poles, measured.interiors, ExampleRules{});
    if (!writeText(path, examplesText(examples), error))
        return false;
    QStringList plates;
    for (const Example &e : examples)
        plates << e.plate;
    log << QStringLiteral("  %1: %2 measured stations, each moving with its plate of %3 (%4)")
               .arg(kExamples).arg(examples.size()).arg(QFileInfo(sources.platePoles).fileName(), plates.join(QLatin1Char(' ')))
        << Qt::endl;
    return true;
}

bool writeModelledStations(const CatalogueSources &sources, const QString &path, QTextStream &log, QString &error)
{
    std::map<QString, SinexSite> sites;
    std::map<QString, Vec3> poles;
    std::vector<plako::TStationGPS> stations;
    QByteArray bytes;
    if (!readFile(sources.sinex, bytes, error))
        return false;
    if (!parseSinexPositions(bytes, sites, error)) {
        error = sources.sinex + QStringLiteral(": ") + error;
        return false;
    }
    if (!readPlatePoles(sources.platePoles, poles, error))
        return false;
    if (!modelledStations(sites, poles, stations, error)
        || !writeText(path, modelledTableText(stations, QFileInfo(sources.sinex).fileName()), error))
        return false;
    log << QStringLiteral("  %1: %2 stations, velocities modelled from the poles of %3")
               .arg(kStations).arg(stations.size()).arg(QFileInfo(sources.platePoles).fileName())
        << Qt::endl;
    return true;
}

} // namespace

CatalogueSources catalogueSources(const QString &listsDir, bool modelledStations, const QString &sinex,
                                  const QString &platePoles)
{
    const QDir lists(listsDir);
    return {lists.filePath(QStringLiteral("usgs_comcat_M5plus_2013-2023.csv.gz")),
            lists.filePath(QStringLiteral("GVP_Volcano_List_Holocene_VOTW4.9.0.csv.gz")),
            lists.filePath(QStringLiteral("midas.IGS08.txt.gz")),
            lists.filePath(QStringLiteral("ngl_DataHoldings.txt.gz")),
            platePoles, modelledStations, sinex};
}

QStringList sourceFiles(const CatalogueSources &sources)
{
    QStringList files{sources.earthquakes, sources.volcanoes, sources.midas, sources.midasStations, sources.platePoles};
    if (sources.modelledStations)
        files << sources.sinex;
    return files;
}

QStringList catalogueOutputs()
{
    return {kStations, kEarthquakes, kVolcanoes, kExamples};
}

bool writeDefaultCatalogues(const CatalogueSources &sources, const QString &dir, QTextStream &log, QString &error)
{
    const QDir out(dir);
    QByteArray bytes;

    if (!readGzip(sources.earthquakes, bytes, error))
        return false;
    std::vector<plako::TSeisme> events;
    const plako::ResultatFichier quakes = plako::ImporterSeismesComCatCSV(bytes, {}, events);
    if (!quakes) {
        error = sources.earthquakes + QStringLiteral(": ") + quakes.erreur;
        return false;
    }
    if (failed(plako::EcrireFichier(out.filePath(kEarthquakes),
                                    [&](QIODevice &f) { return plako::EcrireSeismesBinaire(f, events); }),
               error))
        return false;
    const auto deep = std::count_if(events.begin(), events.end(), [](const plako::TSeisme &e) { return e.Profondeur > 300; });
    log << QStringLiteral("  %1: %2 earthquakes, %3 deeper than 300 km (%4 other events and %5 unreadable lines left out)")
               .arg(kEarthquakes).arg(events.size()).arg(deep).arg(quakes.autresEvenements).arg(quakes.lignesIgnorees)
        << Qt::endl;

    if (!readGzip(sources.volcanoes, bytes, error))
        return false;
    std::vector<plako::TVolcan> volcanoes;
    const plako::ResultatFichier list = plako::ImporterVolcansGVP(bytes, volcanoes);
    if (!list) {
        error = sources.volcanoes + QStringLiteral(": ") + list.erreur;
        return false;
    }
    if (failed(plako::EcrireFichier(out.filePath(kVolcanoes),
                                    [&](QIODevice &f) { return plako::EcrireVolcansBinaire(f, volcanoes); }),
               error))
        return false;
    const auto typed = std::count_if(volcanoes.begin(), volcanoes.end(), [](const plako::TVolcan &v) { return v.TypeVolcan != 0; });
    const auto dated = std::count_if(volcanoes.begin(), volcanoes.end(), [](const plako::TVolcan &v) { return v.Activite >= 1 && v.Activite <= 7; });
    log << QStringLiteral("  %1: %2 volcanoes, %3 of a known type, %4 with a dated last eruption (%5 unreadable lines left out)")
               .arg(kVolcanoes).arg(volcanoes.size()).arg(typed).arg(dated).arg(list.lignesIgnorees)
        << Qt::endl;

    MeasuredTable measured;
    if (!measuredStations(sources, measured, error))
        return false;
    const QString stations = out.filePath(kStations);
    if (!(sources.modelledStations ? writeModelledStations(sources, stations, log, error)
                                   : writeMeasuredStations(measured, stations, log, error)))
        return false;
    return writeExamples(sources, measured, out.filePath(kExamples), log, error);
}

} // namespace plakodata
