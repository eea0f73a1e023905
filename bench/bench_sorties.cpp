// Saving the precise map (planisphere7200.jpg, 7200 x 3600, from the data folder: $PLAKO_DATA,
// else data/ in the source tree, which ./run.sh builds) through the program's picture files,
// against Qt's own writer on the same picture (PNG, JPEG) and against giflib writing the picture
// already in palette indices (GIF). Each run writes a file in a temporary folder. Counters: the
// file's size in bytes, and for PNG whether the picture reads back identical (1) or not (0).
#include "enregistrementImage.h"
#include "reductionCouleurs.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

using namespace plako;

namespace {

const QImage &Carte()
{
    static const QImage carte = [] {
        const QByteArray env = qgetenv("PLAKO_DATA");
        const QString dossier = env.isEmpty() ? QStringLiteral(PLAKO_SOURCE_DIR "/data") : QString::fromLocal8Bit(env);
        return QImage(dossier + QStringLiteral("/planisphere7200.jpg")).convertToFormat(QImage::Format_RGB32);
    }();
    return carte;
}

QTemporaryDir &Dossier()
{
    static QTemporaryDir dossier;
    return dossier;
}

bool CartePresente(benchmark::State &state)
{
    if (Carte().width() == 7200)
        return true;
    state.SkipWithError("planisphere7200.jpg not found (set PLAKO_DATA to the data folder)");
    return false;
}

void Compter(benchmark::State &state, const QString &fichier, bool relire)
{
    state.counters["octets"] = double(QFileInfo(fichier).size());
    if (relire)
        state.counters["identique"] = QImage(fichier).convertToFormat(QImage::Format_RGB32) == Carte() ? 1 : 0;
}

void Programme(benchmark::State &state, const char *nom)
{
    if (!CartePresente(state))
        return;
    const QString fichier = Dossier().filePath(QString::fromLatin1(nom));
    for (auto _ : state)
        if (!EnregistrerImage(Carte(), fichier))
            state.SkipWithError("write failed");
    Compter(state, fichier, fichier.endsWith(QLatin1String(".png")));
}

void EcrivainQt(benchmark::State &state, const char *format)
{
    if (!CartePresente(state))
        return;
    const QString fichier = Dossier().filePath(QStringLiteral("qt.") + QLatin1String(format));
    for (auto _ : state) {
        QImageWriter ecrivain(fichier, format);
        if (!ecrivain.write(Carte()))
            state.SkipWithError("write failed");
    }
    Compter(state, fichier, qstrcmp(format, "png") == 0);
}

void BM_PNG_Programme(benchmark::State &state) { Programme(state, "carte.png"); }
void BM_PNG_Qt(benchmark::State &state) { EcrivainQt(state, "png"); }
void BM_JPEG_Programme(benchmark::State &state) { Programme(state, "carte.jpeg"); }
void BM_JPEG_Qt(benchmark::State &state) { EcrivainQt(state, "jpeg"); }
void BM_GIF_Programme(benchmark::State &state) { Programme(state, "carte.gif"); }

void BM_GIF_giflibIndexee(benchmark::State &state)
{
    if (!CartePresente(state))
        return;
    const ImageIndexee indexee = IndexerImage(Carte());
    QFile fichier(Dossier().filePath(QStringLiteral("indexee.gif")));
    for (auto _ : state) {
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) || !EcrireGIF(indexee, fichier))
            state.SkipWithError("write failed");
        fichier.close();
    }
}

void BM_GIF_Reduction(benchmark::State &state)
{
    if (!CartePresente(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(IndexerImage(Carte()).palette.size());
}

} // namespace

BENCHMARK(BM_PNG_Programme)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PNG_Qt)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_JPEG_Programme)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_JPEG_Qt)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GIF_Programme)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GIF_giflibIndexee)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GIF_Reduction)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
