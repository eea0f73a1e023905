// The sea-level model, the sea-level mask and the population layer against the plain work they
// cannot avoid: one pass over the grid, one pass writing every pixel, reading the population file
// and writing the pixels the layer covers. Runs on the default data (PLAKO_DATA or ./data).
#include "altitudes.h"
#include "donneesBench.h"
#include "geodesie.h"
#include "geometrieCarte.h"
#include "masqueNiveau.h"
#include "modeleNiveauMarin.h"
#include "population.h"
#include "reglagesCarte.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

using namespace plako;

namespace {

const GrilleAltitudes *Grille(benchmark::State &state)
{
    static GrilleAltitudes grille;
    static const bool lue = grille.LireFichier(QDir(DossierDonnees()).filePath(QStringLiteral("etopo10.bil"))).has_value();
    if (!lue)
        state.SkipWithError("no etopo10.bil in the data folder: run ./run.sh once or set PLAKO_DATA");
    return lue ? &grille : nullptr;
}

QString FichierPopulation() { return QDir(DossierDonnees()).filePath(QStringLiteral("Pop9515.tdp")); }

// One sweep of the kind that defines the model: every cell read with its area, the area of the
// cells below sea level summed.
void BM_PassageGrille(benchmark::State &state)
{
    const GrilleAltitudes *grille = Grille(state);
    if (!grille)
        return;
    const auto &surfaces = Mailles().surface;
    for (auto _ : state) {
        double s = 0;
        for (int j = -540; j <= 540; ++j) {
            const double a = surfaces[std::size_t(std::abs(j))];
            for (const std::int16_t h : grille->Ligne(j))
                if (h < 0)
                    s += a;
        }
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_PassageGrille)->Unit(benchmark::kMillisecond);

void BM_ModeleNiveau(benchmark::State &state)
{
    const GrilleAltitudes *grille = Grille(state);
    if (!grille)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculerModeleNiveau(*grille));
}
BENCHMARK(BM_ModeleNiveau)->Unit(benchmark::kMillisecond);

// Every pixel of a 7200 x 3600 layer written once, one colour a row.
void BM_EcriturePixels7200(benchmark::State &state)
{
    Bitmap32 couche(7200, 3600);
    for (auto _ : state) {
        for (int y = 0; y < couche.Hauteur(); ++y)
            std::fill_n(couche.Ligne(y), couche.Largeur(), y & 1 ? CouleurEauNiveau : CouleurTerreNiveau);
        benchmark::DoNotOptimize(couche.Ligne(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EcriturePixels7200)->Unit(benchmark::kMillisecond);

void BM_MasqueNiveau7200(benchmark::State &state)
{
    const GrilleAltitudes *grille = Grille(state);
    if (!grille)
        return;
    Bitmap32 couche(7200, 3600);
    GeometrieCarte geometrie;
    geometrie.DefinirTaille(7200, 3600);
    for (auto _ : state) {
        DessinerMasqueNiveau(couche, geometrie, *grille, 10);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MasqueNiveau7200)->Unit(benchmark::kMillisecond);

// Reading the population file and writing the rows of pixels the layer covers (from the first
// row of cells to the last one), at the width of the normal and of the precise map.
void BM_LecturePopulationEtPixels(benchmark::State &state)
{
    const int w = int(state.range(0));
    Bitmap32 couche(w, w / 2);
    const double b = w / 1440.0;
    const int haut = int(std::nearbyint(5 * b + 20.5 * b));
    const int bas = int(std::nearbyint(563 * b + 20.5 * b));
    for (auto _ : state) {
        QFile f(FichierPopulation());
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no Pop9515.tdp in the data folder");
            return;
        }
        const QByteArray octets = f.readAll();
        if (octets.size() < w) {
            state.SkipWithError("Pop9515.tdp is shorter than a row of pixels");
            return;
        }
        // Each pixel takes one byte of the file as its alpha.
        for (int y = haut; y <= bas; ++y) {
            TColor32 *ligne = couche.Ligne(y);
            const auto *source = reinterpret_cast<const uchar *>(octets.constData())
                + std::size_t(y) * 5760 % std::size_t(octets.size() - w);
            for (int x = 0; x < w; ++x)
                ligne[x] = 0x00FF0000u | (TColor32(source[x]) << 24);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LecturePopulationEtPixels)->Arg(3600)->Arg(7200)->Unit(benchmark::kMillisecond);

// The layer drawn by one thread a core (the map's way), then by one thread alone: args are the
// width and the number of threads (0: one a core). Times are wall-clock, CPU times of all threads.
void BM_CouchePopulation(benchmark::State &state)
{
    const int w = int(state.range(0));
    const int fils = int(state.range(1));
    Bitmap32 couche(w, w / 2);
    const ReglagesCarte reglages;
    for (auto _ : state) {
        QFile f(FichierPopulation());
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no Pop9515.tdp in the data folder");
            return;
        }
        const auto grille = LireGrillePopulation(f, PremiereLignePopulation(f.fileName()));
        benchmark::DoNotOptimize(DessinerPopulation(couche, *grille, reglages, fils));
    }
}
BENCHMARK(BM_CouchePopulation)
    ->Args({3600, 0})->Args({7200, 0})->Args({3600, 1})->Args({7200, 1})
    ->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
