// Speed of the earthquake catalogue files and layer, each against a plain baseline of the same
// run: importing a text export of 1 000 000 lines against reading its lines, ".fse" reading and
// writing against a file copy, DessinerSeismes against a loop writing the same pixels.
//
// The input is built from the real ComCat catalogue of ../shared/realdata (its events repeated
// with shifted longitudes, written in the catalogue's fixed-column export layout); without it
// every benchmark is skipped.
#include "catalogues.h"
#include "dessinSeismesVolcans.h"
#include "fichiersSeismes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

using namespace plako;

namespace {

constexpr int LignesVoulues = 1'000'000;

QString DossierDonneesReelles()
{
    const QByteArray env = qgetenv("PLAKO_REALDATA");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../shared/realdata");
}

struct Donnees {
    QTemporaryDir dossier;
    QString texte;                 // the 1 000 000-line export
    QString fse;                   // the same events as a ".fse" file
    std::vector<TSeisme> seismes;
};

// A ComCat CSV row "2013-01-01T03:51:13.000Z,-20.809,-69.667,56.1,5.1,..." to an export line.
std::optional<QByteArray> LigneExport(const QByteArray &csv, double decalageLongitude)
{
    const QList<QByteArray> champs = csv.split(',');
    if (champs.size() < 5 || champs[0].size() < 19)
        return std::nullopt;
    bool ok[4];
    const double lat = champs[1].toDouble(&ok[0]);
    double lon = champs[2].toDouble(&ok[1]);
    const double prof = champs[3].toDouble(&ok[2]);
    const double mag = champs[4].toDouble(&ok[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
        return std::nullopt;
    lon += decalageLongitude;
    if (lon > 180)
        lon -= 360;
    QByteArray date = champs[0].left(19);   // 2013-01-01T03:51:13
    date[4] = '/';
    date[7] = '/';
    date[10] = ' ';
    auto champ = [](double v, int d, int l) { return QByteArray::number(v, 'f', d).rightJustified(l, ' '); };
    return date + ".00 " + champ(lat, 4, 8) + ' ' + champ(lon, 4, 9) + ' ' + champ(prof, 2, 6) + ' '
           + champ(mag, 2, 5) + "   mb\r\n";
}

Donnees *Preparer()
{
    // Built once, removed with its folder at exit.
    static const std::unique_ptr<Donnees> donnees = []() -> std::unique_ptr<Donnees> {
        QFile csv(DossierDonneesReelles() + QStringLiteral("/earthquakes/usgs_comcat_M5plus_2013-2023.csv"));
        if (!csv.open(QIODevice::ReadOnly))
            return nullptr;
        QList<QByteArray> lignes = csv.readAll().split('\n');
        lignes.removeFirst();   // column names
        auto d = std::make_unique<Donnees>();
        d->texte = d->dossier.filePath(QStringLiteral("export.txt"));
        d->fse = d->dossier.filePath(QStringLiteral("export.fse"));
        QFile sortie(d->texte);
        if (!sortie.open(QIODevice::WriteOnly))
            return nullptr;
        sortie.write("Date       Time             Lat       Lon  Depth   Mag Magt\r\n"
                     "------------------------------------------------------------\r\n");
        int ecrites = 0;
        for (int tour = 0; ecrites < LignesVoulues; ++tour) {
            for (const QByteArray &l : lignes) {
                if (ecrites == LignesVoulues)
                    break;
                if (const auto e = LigneExport(l.trimmed(), tour * 0.37)) {
                    sortie.write(*e);
                    ++ecrites;
                }
            }
        }
        sortie.write("</PRE>\r\n");
        sortie.close();
        CatalogueSeismes c;
        if (!c.ChargerFichierSeismes(d->texte, Separateurs()) || c.Seismes.size() != LignesVoulues)
            return nullptr;
        if (!c.EnregistrerSeismesBinaire(d->fse))
            return nullptr;
        d->seismes = std::move(c.Seismes);
        return d;
    }();
    return donnees.get();
}

#define DONNEES_OU_SAUTER(d)                                                       \
    Donnees *d = Preparer();                                                       \
    if (!d) {                                                                      \
        state.SkipWithError("catalogue réel absent (../shared/realdata/earthquakes)"); \
        return;                                                                    \
    }

void LectureLignesSimple(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    char ligne[1024];
    for (auto _ : state) {
        QFile f(d->texte);
        f.open(QIODevice::ReadOnly);
        qint64 lignes = 0;
        while (f.readLine(ligne, sizeof ligne) > 0)
            ++lignes;
        benchmark::DoNotOptimize(lignes);
    }
}
BENCHMARK(LectureLignesSimple)->Unit(benchmark::kMillisecond);

void ImportSeismesTexte(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    const Separateurs seps;
    for (auto _ : state) {
        QFile f(d->texte);
        f.open(QIODevice::ReadOnly);
        std::vector<TSeisme> seismes;
        ImporterSeismesTexte(f, seps, seismes);
        if (seismes.size() != LignesVoulues)
            state.SkipWithError("import incomplet");
        benchmark::DoNotOptimize(seismes.data());
    }
}
BENCHMARK(ImportSeismesTexte)->Unit(benchmark::kMillisecond);

void CopieFichierFse(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    const QString copie = d->dossier.filePath(QStringLiteral("copie.bin"));
    for (auto _ : state) {
        QFile source(d->fse);
        QFile cible(copie);
        source.open(QIODevice::ReadOnly);
        cible.open(QIODevice::WriteOnly);
        const QByteArray octets = source.readAll();
        cible.write(octets);
    }
}
BENCHMARK(CopieFichierFse)->Unit(benchmark::kMillisecond);

void LireFse(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    for (auto _ : state) {
        QFile f(d->fse);
        f.open(QIODevice::ReadOnly);
        std::vector<TSeisme> seismes;
        LireSeismesBinaire(f, seismes);
        benchmark::DoNotOptimize(seismes.data());
    }
}
BENCHMARK(LireFse)->Unit(benchmark::kMillisecond);

void EcrireFse(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    const QString cible = d->dossier.filePath(QStringLiteral("ecrit.fse"));
    for (auto _ : state) {
        QFile f(cible);
        f.open(QIODevice::WriteOnly);
        EcrireSeismesBinaire(f, d->seismes);
    }
}
BENCHMARK(EcrireFse)->Unit(benchmark::kMillisecond);

// The whole save as the window does it: QSaveFile, committed (and synced) at the end.
void EnregistrerFseQSaveFile(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    CatalogueSeismes c;
    c.Seismes = d->seismes;
    const QString cible = d->dossier.filePath(QStringLiteral("enregistre.fse"));
    for (auto _ : state)
        c.EnregistrerSeismesBinaire(cible);
}
BENCHMARK(EnregistrerFseQSaveFile)->Unit(benchmark::kMillisecond);

struct Carte {
    GeometrieCarte geometrie;
    ReglagesCarte reglages;
    Bitmap32 couche{7200, 3600};
    Carte() { geometrie.DefinirTaille(7200, 3600); }
};

void BouclePixels(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    Carte carte;
    // The pixels DessinerSeismes writes, worked out beforehand.
    struct Point { int x, y; TColor32 c; };
    std::vector<Point> points;
    points.reserve(d->seismes.size());
    for (const TSeisme &s : d->seismes) {
        const QPoint p = carte.geometrie.GeoVersPixel(s.Latitude, s.Longitude);
        points.push_back({p.x(), p.y(), CouleurProfondeur(carte.reglages.couleurBaseSeismes, s.Profondeur,
                                                          carte.reglages.profLimite)});
    }
    const int w = carte.couche.Largeur();
    const int h = carte.couche.Hauteur();
    for (auto _ : state) {
        carte.couche.Effacer(0);
        for (const Point &p : points)
            for (int y = p.y - 1; y <= p.y + 1; ++y) {
                if (y < 0 || y >= h)
                    continue;
                TColor32 *ligne = carte.couche.Ligne(y);
                for (int x = p.x - 1; x <= p.x + 1; ++x)
                    if (x >= 0 && x < w)
                        ligne[x] = p.c;
            }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BouclePixels)->Unit(benchmark::kMillisecond);

void DessinerSeismesCouche(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    Carte carte;
    for (auto _ : state) {
        DessinerSeismes(carte.couche, d->seismes, carte.geometrie, carte.reglages);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DessinerSeismesCouche)->Unit(benchmark::kMillisecond);

// The ratios the catalogue must keep, measured pairwise in each iteration so that a load
// change of the machine hits both sides alike: counter "rapport" = candidate / baseline.
template <typename Base, typename Candidat>
void Rapport(benchmark::State &state, Base &&base, Candidat &&candidat)
{
    using Horloge = std::chrono::steady_clock;
    double tBase = 0, tCandidat = 0;
    for (auto _ : state) {
        auto t0 = Horloge::now();
        base();
        auto t1 = Horloge::now();
        candidat();
        auto t2 = Horloge::now();
        tBase += std::chrono::duration<double>(t1 - t0).count();
        tCandidat += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["base_ms"] = tBase * 1000 / double(state.iterations());
    state.counters["candidat_ms"] = tCandidat * 1000 / double(state.iterations());
    state.counters["rapport"] = tCandidat / tBase;
}

// A plain file copy through one 256 KiB buffer: the disk-copy speed.
void CopierFichier(const QString &source, const QString &cible)
{
    QFile s(source);
    QFile c(cible);
    s.open(QIODevice::ReadOnly);
    c.open(QIODevice::WriteOnly);
    static char tampon[1 << 18];
    for (qint64 n; (n = s.read(tampon, sizeof tampon)) > 0;)
        c.write(tampon, n);
}

void RapportImportTexte(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    Rapport(state, [d] {
        QFile f(d->texte);
        f.open(QIODevice::ReadOnly);
        char ligne[1024];
        qint64 lignes = 0;
        while (f.readLine(ligne, sizeof ligne) > 0)
            ++lignes;
        benchmark::DoNotOptimize(lignes);
    }, [d] {
        QFile f(d->texte);
        f.open(QIODevice::ReadOnly);
        std::vector<TSeisme> seismes;
        ImporterSeismesTexte(f, Separateurs(), seismes);
        benchmark::DoNotOptimize(seismes.data());
    });
}
BENCHMARK(RapportImportTexte)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same with the records' memory kept from one import to the next: the parse alone, without
// the first touch of 24 MB of fresh pages (which a virtual machine may make very slow).
void RapportImportTexteMemoireGardee(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    std::vector<TSeisme> seismes;
    Rapport(state, [d] {
        QFile f(d->texte);
        f.open(QIODevice::ReadOnly);
        char ligne[1024];
        qint64 lignes = 0;
        while (f.readLine(ligne, sizeof ligne) > 0)
            ++lignes;
        benchmark::DoNotOptimize(lignes);
    }, [d, &seismes] {
        QFile f(d->texte);
        f.open(QIODevice::ReadOnly);
        ImporterSeismesTexte(f, Separateurs(), seismes);
        benchmark::DoNotOptimize(seismes.data());
    });
}
BENCHMARK(RapportImportTexteMemoireGardee)->Unit(benchmark::kMillisecond)->Iterations(10);

void RapportLectureFse(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    const QString copie = d->dossier.filePath(QStringLiteral("copie.bin"));
    Rapport(state, [d, copie] { CopierFichier(d->fse, copie); }, [d] {
        QFile f(d->fse);
        f.open(QIODevice::ReadOnly);
        std::vector<TSeisme> seismes;
        LireSeismesBinaire(f, seismes);
        benchmark::DoNotOptimize(seismes.data());
    });
}
BENCHMARK(RapportLectureFse)->Unit(benchmark::kMillisecond)->Iterations(10);

void RapportEcritureFse(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    const QString copie = d->dossier.filePath(QStringLiteral("copie.bin"));
    const QString cible = d->dossier.filePath(QStringLiteral("ecrit.fse"));
    Rapport(state, [d, copie] { CopierFichier(d->fse, copie); }, [d, cible] {
        QFile f(cible);
        f.open(QIODevice::WriteOnly);
        EcrireSeismesBinaire(f, d->seismes);
    });
}
BENCHMARK(RapportEcritureFse)->Unit(benchmark::kMillisecond)->Iterations(10);

void RapportDessinerSeismes(benchmark::State &state)
{
    DONNEES_OU_SAUTER(d);
    Carte carte;
    struct Point { int x, y; TColor32 c; };
    std::vector<Point> points;
    for (const TSeisme &s : d->seismes) {
        const QPoint p = carte.geometrie.GeoVersPixel(s.Latitude, s.Longitude);
        points.push_back({p.x(), p.y(), CouleurProfondeur(carte.reglages.couleurBaseSeismes, s.Profondeur,
                                                          carte.reglages.profLimite)});
    }
    const int w = carte.couche.Largeur();
    const int h = carte.couche.Hauteur();
    Rapport(state, [&] {
        carte.couche.Effacer(0);
        for (const Point &p : points)
            for (int y = p.y - 1; y <= p.y + 1; ++y) {
                if (y < 0 || y >= h)
                    continue;
                TColor32 *ligne = carte.couche.Ligne(y);
                for (int x = p.x - 1; x <= p.x + 1; ++x)
                    if (x >= 0 && x < w)
                        ligne[x] = p.c;
            }
        benchmark::ClobberMemory();
    }, [&] {
        DessinerSeismes(carte.couche, d->seismes, carte.geometrie, carte.reglages);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(RapportDessinerSeismes)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
