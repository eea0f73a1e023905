// Building and drawing a section across the Tonga trench with 20 000 earthquakes in the catalogue:
// the default s.fse (ComCat M5+ 2013-2023) completed to 20 000 events with the head of the ComCat
// M5+ CSV of ../shared/realdata, both real lists. Needs the built data set (data/ beside the
// sources); skipped without it.
#include "altitudes.h"
#include "catalogues.h"
#include "constructionCoupe.h"
#include "dessinCoupe.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace plako;

namespace {

constexpr std::size_t NombreSeismes = 20000;

QString Source(const QString &relatif)
{
    return QStringLiteral(PLAKO_SOURCE_DIR "/") + relatif;
}

struct Donnees {
    GrilleAltitudes grille;
    std::vector<TSeisme> seismes;
    bool pret = false;

    Donnees()
    {
        CatalogueSeismes fse, csv;
        const Separateurs seps{QLatin1Char('.'), QLatin1Char(','), QLatin1Char(' ')};
        if (!grille.LireFichier(Source(QStringLiteral("data/etopo10.bil")))
            || !fse.ChargerFichierSeismes(Source(QStringLiteral("data/s.fse")), seps).ok)
            return;
        csv.ChargerFichierSeismes(
            Source(QStringLiteral("../shared/realdata/earthquakes/usgs_comcat_M5plus_2013-2023.csv")), seps);
        seismes = fse.Seismes;
        for (std::size_t i = 0; seismes.size() < NombreSeismes && i < csv.Seismes.size(); ++i)
            seismes.push_back(csv.Seismes[i]);
        seismes.resize(std::min(seismes.size(), NombreSeismes));
        pret = seismes.size() == NombreSeismes;
    }
};

void ConstruireEtDessiner(benchmark::State &state)
{
    static const Donnees donnees;
    if (!donnees.pret) {
        state.SkipWithError("jeu de données absent");
        return;
    }
    GeometrieCarte g;
    g.DefinirTaille(3600, 1800);
    g.DefinirDecalage(180);
    const auto bout = [&](double lat, double lon) {
        return BoutCoupe{int(std::lround(lat * 6)), int(std::lround(lon * 6)), g.GeoVersPixel(lat, lon)};
    };
    DonneesCoupe d;
    d.geometrie = g;
    d.a = bout(-22, 175);
    d.b = bout(-22, -170);
    OrdonnerBoutsCoupe(d.a, d.b, 6);
    d.altitude = [&](QPoint p) { return AltitudePixel(donnees.grille, g, p); };
    d.seismes = &donnees.seismes;
    Bitmap32 cadre(1200, 800);
    for (auto _ : state) {
        TBitmapSIG coupe;
        coupe.Genre = DocumentCoupe;
        ConstruireCoupe(d, coupe);
        DessinerDocument(coupe, cadre);
        benchmark::DoNotOptimize(cadre.Pixel(600, 400));
    }
}
BENCHMARK(ConstruireEtDessiner)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
