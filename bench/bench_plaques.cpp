// Speed of the plate boundary layer: a full redraw of a 7200 x 3600 layer with every step of the
// PB2002 model (the carried files, turned into the data set's file by the data builder), against
// a baseline that draws the same steps as antialiased QPainter polylines of the same width into a
// picture of the same size, one polyline for each run of joined steps of one colour.
#include "bitmap32.h"
#include "dessinPlaques.h"
#include "geometrieCarte.h"
#include "modeleReel.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <benchmark/benchmark.h>

using namespace plako;

namespace {

constexpr int Largeur = 7200;
constexpr int Hauteur = 3600;

const ModelePlaques &Modele()
{
    static const ModelePlaques modele = ModeleReel();
    return modele;
}

GeometrieCarte Geometrie()
{
    GeometrieCarte g;
    g.DefinirTaille(Largeur, Hauteur);
    return g;
}

void DessinLimites(benchmark::State &state)
{
    if (Modele().pas.empty()) {
        state.SkipWithError("no plate model");
        return;
    }
    const GeometrieCarte g = Geometrie();
    Bitmap32 couche(Largeur, Hauteur);
    for (auto _ : state) {
        DessinerLimites(couche, Modele(), g);
        benchmark::DoNotOptimize(couche.Pixel(0, 0));
    }
}
BENCHMARK(DessinLimites)->Unit(benchmark::kMillisecond);

void PolylignesQPainter(benchmark::State &state)
{
    if (Modele().pas.empty()) {
        state.SkipWithError("no plate model");
        return;
    }
    const GeometrieCarte g = Geometrie();
    std::vector<std::pair<TColor32, QPolygonF>> lignes;
    for (const PasLimite &pas : Modele().pas) {
        const SegmentPixels s = PixelsDuPas(pas, g);
        const TColor32 c = CouleurLimite(pas.type);
        if (lignes.empty() || lignes.back().first != c || lignes.back().second.back() != s.debut)
            lignes.push_back({c, QPolygonF{s.debut}});
        lignes.back().second << s.fin;
    }
    QImage image(Largeur, Hauteur, QImage::Format_ARGB32);
    const int w = EpaisseurLimites(Largeur);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        for (const auto &[c, ligne] : lignes) {
            p.setPen(QPen(QColor::fromRgba(c), w));
            p.drawPolyline(ligne);
        }
        p.end();
        benchmark::DoNotOptimize(image.pixel(0, 0));
    }
    state.counters["polylignes"] = double(lignes.size());
}
BENCHMARK(PolylignesQPainter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
