#include "defaultcatalogues.h"

#include "eventlists.h"
#include "platemotion.h"

#include "catalogues.h"
#include "fichiersSeismes.h"
#include "fichiersVolcans.h"
#include "importsSeismes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace plakodata {
namespace {

const QString kEarthquakes = QStringLiteral("s.fse");
const QString kVolcanoes = QStringLiteral("volcans.fvo");
const QString kStations = QStringLiteral("table2.txt");

bool readAll(const QString &path, QByteArray &bytes, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    bytes = file.readAll();
    return true;
}

bool failed(const plako::ResultatFichier &result, QString &error)
{
    if (result)
        return false;
    error = result.erreur;
    return true;
}

} // namespace

CatalogueSources catalogueSources(const QString &vegaDatasetsDir, const QString &globeGlDir, const QString &sinex,
                                  const QString &platePoles)
{
    return {QDir(vegaDatasetsDir).filePath(QStringLiteral("data/earthquakes.json")),
            QDir(globeGlDir).filePath(QStringLiteral("example/datasets/world_volcanoes.json")), sinex, platePoles};
}

QStringList sourceFiles(const CatalogueSources &sources)
{
    return {sources.earthquakes, sources.volcanoes, sources.sinex, sources.platePoles};
}

QStringList catalogueOutputs()
{
    return {kStations, kEarthquakes, kVolcanoes};
}

bool writeDefaultCatalogues(const CatalogueSources &sources, const QString &dir, QTextStream &log, QString &error)
{
    const QDir out(dir);
    QByteArray bytes;

    if (!readAll(sources.earthquakes, bytes, error))
        return false;
    std::vector<plako::TSeisme> events;
    const plako::ResultatFichier read = plako::ImporterSeismesGeoJSON(bytes, {}, events);
    if (!read) {
        error = sources.earthquakes + QStringLiteral(": ") + read.erreur;
        return false;
    }
    if (failed(plako::EcrireFichier(out.filePath(kEarthquakes),
                                    [&](QIODevice &f) { return plako::EcrireSeismesBinaire(f, events); }),
               error))
        return false;
    log << QStringLiteral("  %1: %2 earthquakes (%3 other events and %4 incomplete ones left out)")
               .arg(kEarthquakes).arg(events.size()).arg(read.autresEvenements).arg(read.lignesIgnorees)
        << Qt::endl;

    if (!readAll(sources.volcanoes, bytes, error))
        return false;
    std::vector<plako::TVolcan> volcanoes;
    if (!volcanoesFromJson(bytes, volcanoes, error)) {
        error = sources.volcanoes + QStringLiteral(": ") + error;
        return false;
    }
    if (failed(plako::EcrireFichier(out.filePath(kVolcanoes),
                                    [&](QIODevice &f) { return plako::EcrireVolcansBinaire(f, volcanoes); }),
               error))
        return false;
    const auto typed = std::count_if(volcanoes.begin(), volcanoes.end(), [](const plako::TVolcan &v) { return v.TypeVolcan != 0; });
    log << QStringLiteral("  %1: %2 volcanoes, %3 of a known type").arg(kVolcanoes).arg(volcanoes.size()).arg(typed)
        << Qt::endl;

    std::map<QString, SinexSite> sites;
    std::map<QString, Vec3> poles;
    std::vector<plako::TStationGPS> stations;
    if (!readAll(sources.sinex, bytes, error))
        return false;
    if (!parseSinexPositions(bytes, sites, error)) {
        error = sources.sinex + QStringLiteral(": ") + error;
        return false;
    }
    if (!readAll(sources.platePoles, bytes, error))
        return false;
    if (!parsePlatePoles(bytes, poles, error)) {
        error = sources.platePoles + QStringLiteral(": ") + error;
        return false;
    }
    if (!modelledStations(sites, poles, stations, error))
        return false;
    const QByteArray table = modelledTableText(stations, QFileInfo(sources.sinex).fileName());
    QSaveFile file(out.filePath(kStations));
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size() || !file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    log << QStringLiteral("  %1: %2 stations, velocities modelled from the poles of %3")
               .arg(kStations).arg(stations.size()).arg(QFileInfo(sources.platePoles).fileName())
        << Qt::endl;
    return true;
}

} // namespace plakodata
