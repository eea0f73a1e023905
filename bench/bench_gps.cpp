// Speed of the GPS vector layer: a full redraw of a 7200 x 3600 layer holding 20 000 stations with
// every vector shown (thick points, arrows of width 1), against a baseline of the same run that
// draws the same 20 000 segments as one-pixel antialiased lines with QPainter.
//
// Stations and velocities are real: the NGL MIDAS velocity field of ../shared/realdata with the
// coordinates of the NGL station list, repeated in file order to reach 20 000. Without those files
// every benchmark is skipped.
#include "coucheGPS.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

using namespace plako;

namespace {

constexpr int StationsVoulues = 20'000;
constexpr int Largeur = 7200;
constexpr int Hauteur = 3600;

QString DossierDonneesReelles()
{
    const QByteArray env = qgetenv("PLAKO_REALDATA");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../shared/realdata");
}

QList<QByteArray> Champs(const QByteArray &ligne)
{
    QList<QByteArray> champs;
    for (const QByteArray &c : ligne.simplified().split(' '))
        if (!c.isEmpty())
            champs.append(c);
    return champs;
}

// Stations of the MIDAS file (velocities in m/yr, columns vE 9, vN 10, sN 13) placed with the
// coordinates of the station list (Sta Lat Long ...); stations missing from the list are left out.
std::vector<TStationGPS> LireStations()
{
    const QString dossier = DossierDonneesReelles() + QStringLiteral("/gps/velocities/");
    QFile midas(dossier + QStringLiteral("midas.IGS08.txt"));
    QFile positions(dossier + QStringLiteral("ngl_DataHoldings.txt"));
    if (!midas.open(QIODevice::ReadOnly) || !positions.open(QIODevice::ReadOnly))
        return {};
    QHash<QByteArray, QPair<double, double>> coordonnees;
    positions.readLine();   // column names
    while (!positions.atEnd()) {
        const QList<QByteArray> c = Champs(positions.readLine());
        bool ok1 = false, ok2 = false;
        if (c.size() >= 3) {
            const double lat = c[1].toDouble(&ok1);
            const double lon = c[2].toDouble(&ok2);
            if (ok1 && ok2)
                coordonnees.insert(c[0], {lat, lon});
        }
    }
    std::vector<TStationGPS> reelles;
    while (!midas.atEnd()) {
        const QList<QByteArray> c = Champs(midas.readLine());
        if (c.size() < 24 || !coordonnees.contains(c[0]))
            continue;
        bool ok[3];
        TStationGPS s;
        s.Code = QString::fromLatin1(c[0]);
        s.VitLongitude = c[8].toDouble(&ok[0]) * 1000.0;
        s.VitLatitude = c[9].toDouble(&ok[1]) * 1000.0;
        s.IncVitLatitude = c[13].toDouble(&ok[2]) * 1000.0;
        if (!ok[0] || !ok[1] || !ok[2])
            continue;
        const auto p = coordonnees.value(c[0]);
        s.Latitude = p.first;
        s.Longitude = p.second > 180.0 ? p.second - 360.0 : p.second;
        s.Affiche = 1;
        reelles.push_back(s);
    }
    if (reelles.empty())
        return {};
    std::vector<TStationGPS> stations;
    stations.reserve(StationsVoulues);
    for (int i = 0; i < StationsVoulues; ++i) {
        stations.push_back(reelles[static_cast<std::size_t>(i) % reelles.size()]);
        stations.back().Numero = static_cast<std::int16_t>(i);
    }
    return stations;
}

const std::vector<TStationGPS> &Stations()
{
    static const std::vector<TStationGPS> stations = LireStations();
    return stations;
}

GeometrieCarte Geometrie()
{
    GeometrieCarte g;
    g.DefinirTaille(Largeur, Hauteur);
    return g;
}

void BM_DessinerGPS(benchmark::State &state)
{
    const std::vector<TStationGPS> &stations = Stations();
    if (stations.empty()) {
        state.SkipWithError("real GPS velocities not found");
        return;
    }
    const GeometrieCarte g = Geometrie();
    const ReglagesCarte reglages;   // thick points: arrows of width 1
    const EtatGPS etat;
    Bitmap32 couche(Largeur, Hauteur);
    for (auto _ : state) {
        DessinerGPS(couche, stations, etat, true, g, reglages);
        benchmark::DoNotOptimize(couche.Ligne(0));
    }
    state.counters["stations"] = double(stations.size());
}
BENCHMARK(BM_DessinerGPS)->Unit(benchmark::kMillisecond);

// Baseline: the same segments (station point to arrow tip) as one-pixel antialiased QPainter lines.
void BM_LignesQPainter(benchmark::State &state)
{
    const std::vector<TStationGPS> &stations = Stations();
    if (stations.empty()) {
        state.SkipWithError("real GPS velocities not found");
        return;
    }
    const GeometrieCarte g = Geometrie();
    const EtatGPS etat;
    std::vector<QLineF> lignes;
    for (const TStationGPS &s : stations) {
        ComposantesVecteur c;
        if (!CalculerComposantes(s.Longitude, s.VitLatitude, s.VitLongitude, etat, nullptr, c))
            continue;
        const QPoint p = g.GeoVersPixel(s.Latitude, s.Longitude);
        lignes.emplace_back(p, QPointF(p.x() + c.t, p.y() - c.u));
    }
    QImage image(Largeur, Hauteur, QImage::Format_ARGB32);
    image.fill(0);
    for (auto _ : state) {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setPen(QPen(QColor(0xA2, 0x03, 0xFB), 1.0));
        for (const QLineF &l : lignes)
            peintre.drawLine(l);
        peintre.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["lignes"] = double(lignes.size());
}
BENCHMARK(BM_LignesQPainter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
