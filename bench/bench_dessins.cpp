// Redraw of a drawing sheet: 300 drawing objects of every kind (freehand strokes, lines with arrow
// heads, rectangles and circles with and without fills, dashed or not, markup texts) drawn into
// the sheet's 1188 x 840 object layer, as a whole-sheet redraw does. The objects are laid out on a
// regular pattern across the page; Arg(kind) draws only the 60 objects of one kind.
#include "dessins.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace plako;

namespace {

constexpr int LargeurPage = 1188;
constexpr int HauteurPage = 840;
constexpr int NombreObjets = 300;
const std::uint8_t Genres[] = {DessinMainLevee, DessinLigne, DessinRectangle, DessinCercle, DessinTexte};

std::vector<std::unique_ptr<TDessin>> Feuille(int genreSeul)
{
    std::vector<std::unique_ptr<TDessin>> objets;
    const TColor32 couleurs[] = {0xFF000000, 0xFFC00000, 0xFF0000C0, 0xFF008000, 0xC0800080};
    for (int i = 0; i < NombreObjets; ++i) {
        const std::uint8_t genre = Genres[i % 5];
        if (genreSeul >= 0 && genre != genreSeul)
            continue;
        auto d = std::make_unique<TDessin>();
        // Sheet units: page x - 30. A 20 x 15 grid of cells of about 57 x 56 pixels, objects
        // reaching into the neighbouring cells.
        const float x = static_cast<float>((i % 20) * 57 + 10);
        const float y = static_cast<float>((i / 20) * 56 + 10);
        d->GenreDessin = genre;
        d->Epaisseur = static_cast<std::uint8_t>(i % 6);
        d->CouleurDessin = couleurs[i % 5];
        d->StyleTrait = static_cast<std::uint8_t>((i / 5) % 2);
        d->Remplissage = static_cast<std::uint8_t>((i / 10) % 8);
        d->X1 = x;
        d->Y1 = y;
        d->X2 = x + 40 + static_cast<float>(i % 7) * 10;
        d->Y2 = y + 30 + static_cast<float>(i % 3) * 8;
        switch (genre) {
        case DessinMainLevee:
            for (int k = 0; k <= 60; ++k) {
                const double px = x + k * 1.5;
                const double py = y + 20 + 15 * std::sin(k / 6.0);
                d->TraceLibre.Ajouter({VersFixe(px), VersFixe(py)});
                if (k == 60) {
                    d->X2 = static_cast<float>(px);
                    d->Y2 = static_cast<float>(py);
                } else if (k == 0) {
                    d->Y1 = static_cast<float>(py);
                }
            }
            break;
        case DessinLigne:
            d->Fleche = static_cast<std::uint8_t>(i % 3);
            break;
        case DessinCercle:
            d->X3 = x + 25;
            d->Y3 = y + 25;
            d->Rayon = static_cast<float>(10 + (i % 4) * 8);
            break;
        case DessinTexte:
            d->X3 = x;
            d->Y3 = y;
            d->TailleFonte = static_cast<float>(10 + (i % 4) * 4);
            d->LignesTexte = {QStringLiteral("H<sub>2</sub>O"), QStringLiteral("<b>km</b><sup>3</sup>")};
            d->AlignementTexte = static_cast<std::uint8_t>(i % 3);
            break;
        default:
            break;
        }
        objets.push_back(std::move(d));
    }
    return objets;
}

void BM_RedessinFeuille(benchmark::State &state)
{
    const auto objets = Feuille(static_cast<int>(state.range(0)));
    Bitmap32 calque(LargeurPage, HauteurPage, BlancTransparent);
    for (auto _ : state) {
        calque.Effacer(BlancTransparent);
        for (const auto &d : objets)
            benchmark::DoNotOptimize(d->Dessiner(calque, 30, 0, 1.0));
        benchmark::ClobberMemory();
    }
    state.counters["objets"] = static_cast<double>(objets.size());
}

} // namespace

// -1: the whole sheet; then one kind at a time.
BENCHMARK(BM_RedessinFeuille)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);   // fonts for the texts
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
