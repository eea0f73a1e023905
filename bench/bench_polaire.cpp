// The polar view's computation from the 3600 x 1800 colour planisphere against gdalwarp making
// the same two azimuthal equidistant hemispheres of the same picture with nearest-neighbour
// resampling (Debian gdal-bin), in the same run. Wall-clock times, five repetitions each (compare
// the medians).
// Runs on the default data set: PLAKO_DATA or ./data.
#include "calculPolaire.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace plako;

namespace {

// The Pacific - North America pole of NUVEL-1A (48.7 N, 78.2 W), in whole degrees as the view
// takes it.
constexpr int LatPole = 48;
constexpr int LongPole = -78;

QString Planisphere()
{
    const QByteArray env = qgetenv("PLAKO_DATA");
    return (env.isEmpty() ? QStringLiteral("data") : QString::fromLocal8Bit(env)) + QStringLiteral("/planisphere3600.jpg");
}

bool ChargerPlanisphere(benchmark::State &state, Bitmap32 &source)
{
    if (source.Charger(Planisphere()))
        return true;
    state.SkipWithError("no planisphere3600.jpg: run ./run.sh once or set PLAKO_DATA");
    return false;
}

// The computation alone, with `fils` threads (0: one per core).
void BM_VuePolaire(benchmark::State &state)
{
    Bitmap32 source;
    if (!ChargerPlanisphere(state, source))
        return;
    const ProjectionPolaire projection(source.Hauteur(), LatPole, LongPole);
    Bitmap32 carte;
    for (auto _ : state) {
        CalculerVuePolaire(source, projection, carte, int(state.range(0)));
        benchmark::DoNotOptimize(carte.Ligne(0));
    }
}
BENCHMARK(BM_VuePolaire)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);

// What the window does at each computation: decode the planisphere, then compute.
void BM_VuePolaireAvecDecodage(benchmark::State &state)
{
    Bitmap32 essai;
    if (!ChargerPlanisphere(state, essai))
        return;
    Bitmap32 carte;
    for (auto _ : state) {
        Bitmap32 source;
        source.Charger(Planisphere());
        CalculerVuePolaire(source, ProjectionPolaire(source.Hauteur(), LatPole, LongPole), carte);
        benchmark::DoNotOptimize(carte.Ligne(0));
    }
}
BENCHMARK(BM_VuePolaireAvecDecodage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);

// gdalwarp -r near, once for the hemisphere round the pole and once round its antipode, each
// 1800 x 1800 pixels over the disc's square (radius: a quarter of a great circle), to GeoTIFF.
// The planisphere is given its place on the globe by a VRT made before the timing.
void BM_Gdalwarp(benchmark::State &state)
{
    const QString gdalwarp = QStandardPaths::findExecutable(QStringLiteral("gdalwarp"));
    const QString translate = QStandardPaths::findExecutable(QStringLiteral("gdal_translate"));
    if (gdalwarp.isEmpty() || translate.isEmpty() || !QFileInfo::exists(Planisphere())) {
        state.SkipWithError("gdalwarp (Debian gdal-bin) or the planisphere is missing");
        return;
    }
    QTemporaryDir dossier;
    const QString vrt = dossier.filePath(QStringLiteral("planisphere.vrt"));
    if (QProcess::execute(translate, {QStringLiteral("-q"), QStringLiteral("-of"), QStringLiteral("VRT"),
                                      QStringLiteral("-a_srs"), QStringLiteral("+proj=longlat +R=6371000 +no_defs"),
                                      QStringLiteral("-a_ullr"), QStringLiteral("-180"), QStringLiteral("90"),
                                      QStringLiteral("180"), QStringLiteral("-90"),
                                      QFileInfo(Planisphere()).absoluteFilePath(), vrt})
        != 0) {
        state.SkipWithError("gdal_translate failed");
        return;
    }
    const QString e = QString::number(6371000.0 * M_PI / 2, 'f', 1);
    const auto hemisphere = [&](double lat, double lon, const QString &sortie) {
        return QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite"), QStringLiteral("-r"), QStringLiteral("near"),
                           QStringLiteral("-t_srs"),
                           QStringLiteral("+proj=aeqd +lat_0=%1 +lon_0=%2 +R=6371000 +no_defs").arg(lat).arg(lon),
                           QStringLiteral("-te"), QStringLiteral("-") + e, QStringLiteral("-") + e, e, e,
                           QStringLiteral("-ts"), QStringLiteral("1800"), QStringLiteral("1800"), vrt, sortie};
    };
    const QStringList pole = hemisphere(LatPole, LongPole, dossier.filePath(QStringLiteral("pole.tif")));
    const QStringList antipode = hemisphere(-LatPole, LongPole + 180, dossier.filePath(QStringLiteral("antipode.tif")));
    for (auto _ : state) {
        if (QProcess::execute(gdalwarp, pole) != 0 || QProcess::execute(gdalwarp, antipode) != 0) {
            state.SkipWithError("gdalwarp failed");
            return;
        }
    }
}
BENCHMARK(BM_Gdalwarp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
