// Speed of the readers of published earthquake lists on the real ComCat export of
// ../shared/realdata (18 334 events, M5+ 2013-2023): the CSV through the loader's entry (choice by
// content, then reading), and the same events as a GeoJSON FeatureCollection written here from the
// CSV rows (the collection holds no GeoJSON copy of it), each against a plain read of the same
// file into memory. Without the real data every benchmark is skipped.
#include "champsTexte.h"
#include "importsSeismes.h"
#include "ligneTexte.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace plako;

namespace {

QString DossierDonneesReelles()
{
    const QByteArray env = qgetenv("PLAKO_REALDATA");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../shared/realdata");
}

// The CSV rows as GeoJSON features: coordinates [longitude, latitude, depth], properties mag,
// time in ms since 1970 and type, numbers copied as the CSV writes them.
QByteArray GeoJSONDepuisCSV(const QByteArray &csv)
{
    QByteArray json = "{\"type\":\"FeatureCollection\",\"features\":[\n";
    const QList<QByteArrayView> lignes = DecouperLignes(SansBOM(csv));
    QList<QByteArray> c;
    bool premier = true;
    for (qsizetype n = 1; n < lignes.size(); ++n) {
        if (!DecouperChampsCSV(lignes[n], c) || c.size() < 15)
            continue;
        const QDateTime t = QDateTime::fromString(QString::fromLatin1(c[0]), Qt::ISODateWithMs);
        json += (premier ? "" : ",\n") + QByteArray("{\"type\":\"Feature\",\"properties\":{\"mag\":") + c[4]
              + ",\"time\":" + QByteArray::number(t.toMSecsSinceEpoch()) + ",\"type\":\"" + c[14]
              + "\"},\"geometry\":{\"type\":\"Point\",\"coordinates\":[" + c[2] + ',' + c[1] + ',' + c[3] + "]}}";
        premier = false;
    }
    return json + "]}\n";
}

struct Fichiers {
    QTemporaryDir dossier;
    QString csv, geojson;
};

const Fichiers *Donnees()
{
    static const std::unique_ptr<Fichiers> f = [] {
        auto d = std::make_unique<Fichiers>();
        d->csv = DossierDonneesReelles() + QStringLiteral("/earthquakes/usgs_comcat_M5plus_2013-2023.csv");
        QFile source(d->csv);
        if (!source.open(QIODevice::ReadOnly))
            return std::unique_ptr<Fichiers>();
        d->geojson = d->dossier.filePath(QStringLiteral("comcat.geojson"));
        QFile sortie(d->geojson);
        if (!sortie.open(QIODevice::WriteOnly) || sortie.write(GeoJSONDepuisCSV(source.readAll())) < 0)
            return std::unique_ptr<Fichiers>();
        return d;
    }();
    return f.get();
}

void Lire(benchmark::State &etat, bool geojson, bool importer)
{
    const Fichiers *d = Donnees();
    if (!d) {
        etat.SkipWithError("données réelles absentes (../shared/realdata)");
        return;
    }
    std::vector<TSeisme> seismes;
    qint64 octets = 0;
    for (auto _ : etat) {
        QFile f(geojson ? d->geojson : d->csv);
        f.open(QIODevice::ReadOnly);
        if (importer) {
            const ResultatFichier r = ImporterSeismes(f, Separateurs(), seismes);
            if (!r)
                etat.SkipWithError(qPrintable(r.erreur));
        } else {
            const QByteArray tout = f.readAll();
            benchmark::DoNotOptimize(tout.data());
            octets = tout.size();
        }
        benchmark::ClobberMemory();
    }
    if (importer)
        etat.counters["seismes"] = double(seismes.size());
    else
        etat.counters["octets"] = double(octets);
}

void BM_ComCatCSV(benchmark::State &etat) { Lire(etat, false, true); }
void BM_ComCatCSV_LectureSeule(benchmark::State &etat) { Lire(etat, false, false); }
void BM_ComCatGeoJSON(benchmark::State &etat) { Lire(etat, true, true); }
void BM_ComCatGeoJSON_LectureSeule(benchmark::State &etat) { Lire(etat, true, false); }

} // namespace

BENCHMARK(BM_ComCatCSV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComCatCSV_LectureSeule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComCatGeoJSON)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComCatGeoJSON_LectureSeule)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
