// Start-up of the map window against its unavoidable work (decoding the background picture and
// reading the elevation grid), and the cost of one mouse move over the map.
// Runs in the default data folder: PLAKO_DATA or ./data.
#include "altitudes.h"
#include "contexteCarte.h"
#include "delimCarte.h"
#include "donneesBench.h"
#include "imageView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

using namespace plako;

namespace {

bool EntrerDansDonnees(benchmark::State &state)
{
    if (!QDir::setCurrent(DossierDonnees()) && !QDir::current().exists(QStringLiteral("config.pks"))) {
        state.SkipWithError("no data folder: run ./run.sh once or set PLAKO_DATA");
        return false;
    }
    return true;
}

// What start-up cannot avoid: decode the colour background and read the grid.
void BM_DecodageFondEtGrille(benchmark::State &state)
{
    if (!EntrerDansDonnees(state))
        return;
    for (auto _ : state) {
        QImage image = QImageReader(QStringLiteral("planisphere3600.jpg")).read();
        benchmark::DoNotOptimize(image.bits());
        GrilleAltitudes grille;
        QFile f(QStringLiteral("etopo10.bil"));
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(grille.Lire(f));
    }
}
BENCHMARK(BM_DecodageFondEtGrille)->Unit(benchmark::kMillisecond)->MinTime(3);

// From nothing to the first painted map.
void BM_DemarrageJusquAPremierDessin(benchmark::State &state)
{
    if (!EntrerDansDonnees(state))
        return;
    for (auto _ : state) {
        TCarte carte;
        carte.show();
        carte.FormCreate();
        carte.Contexte().vue->viewport()->repaint();
        state.PauseTiming();
        carte.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DemarrageJusquAPremierDessin)->Unit(benchmark::kMillisecond)->MinTime(3);

// One mouse move over the map: conversion, grid read, label updates.
void BM_MouvementSouris(benchmark::State &state)
{
    if (!EntrerDansDonnees(state))
        return;
    TCarte carte;
    carte.show();
    carte.FormCreate();
    QWidget *vue = carte.Contexte().vue->viewport();
    int i = 0;
    for (auto _ : state) {
        const QPointF p(100 + (i++ % 500), 200);
        QMouseEvent event(QEvent::MouseMove, p, vue->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(vue, &event);
    }
}
BENCHMARK(BM_MouvementSouris)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
