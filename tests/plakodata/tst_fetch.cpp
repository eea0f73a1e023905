// plakodata fetch against a real HTTP service on 127.0.0.1 answering from the ComCat list carried
// with the data builder: the files it writes (the ".fse" and the answers beside it, one file for
// text answers), the day bounds, a zone across 180°, answers cut short, no event, and the
// arguments it refuses.
#include "cliRun.h"

#include "catalogues.h"
#include "gzipfile.h"
#include "importsSeismes.h"
#include "serveurFDSN.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace plakodata;

namespace {

QByteArray Contenu(const QString &nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<plako::TSeisme> Lus(const QString &nom)
{
    plako::CatalogueSeismes c;
    return c.ChargerFichierSeismes(nom, plako::Separateurs()) ? c.Seismes : std::vector<plako::TSeisme>{};
}

std::vector<plako::TSeisme> Tries(std::vector<plako::TSeisme> v)
{
    std::sort(v.begin(), v.end(), [](const plako::TSeisme &a, const plako::TSeisme &b) {
        return std::tie(a.DateHeure, a.Latitude, a.Longitude, a.Profondeur, a.Magnitude)
             < std::tie(b.DateHeure, b.Latitude, b.Longitude, b.Profondeur, b.Magnitude);
    });
    return v;
}

// The earthquakes of the carried list read by its own CSV reader, from `debut` to `fin` (days since
// 1899-12-30, both included), of magnitude 5 or more.
std::vector<plako::TSeisme> Attendus(double debut, double fin)
{
    QByteArray liste;
    QString erreur;
    std::vector<plako::TSeisme> tous, choisis;
    if (readGzip(QStringLiteral(PLAKO_LISTE_COMCAT), liste, erreur))
        plako::ImporterSeismesComCatCSV(liste, {}, tous);
    for (const plako::TSeisme &s : tous)
        if (s.DateHeure >= debut && s.DateHeure <= fin)
            choisis.push_back(s);
    return Tries(choisis);
}

} // namespace

class TestFetch : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFDSN> m_liste;    // the list held once, for every test
    std::unique_ptr<ServeurFDSN> m_copies;   // held three times, for the test that needs it
    ServeurFDSN *m_serveur = nullptr;
    QTemporaryDir m_dossier;

    QString Chemin(const QString &nom) const { return m_dossier.filePath(nom); }
    QStringList Fichiers() const { return QDir(m_dossier.path()).entryList(QDir::Files, QDir::Name); }
    QStringList Demande(const QString &debut, const QString &fin, const QString &sortie) const
    {
        return {"fetch", "--service", m_serveur->Adresse(), "--start", debut, "--end", fin, "--minmag", "5", Chemin(sortie)};
    }

private slots:
    void initTestCase()
    {
        m_liste = std::make_unique<ServeurFDSN>();
        QVERIFY(m_liste->Ecoute());
    }

    void init()
    {
        m_liste->ajuster = nullptr;
        m_liste->requetes.clear();
        m_liste->limite = 20000;
        m_serveur = m_liste.get();
        QDir dossier(m_dossier.path());
        for (const QString &f : dossier.entryList(QDir::Files))
            dossier.remove(f);
    }

    // January 2015, its last day included: the ".fse" holds the list's earthquakes of the month
    // in time order, and the answer beside it reads as the same earthquakes.
    void janvier()
    {
        const Run r = run(Demande("2015-01-01", "2015-01-31", "janvier.fse"));
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(QStringLiteral("earthquakes from 127.0.0.1 in 1 query")));
        const QUrlQuery q = m_serveur->requetes.front().parametres;
        QCOMPARE(q.queryItemValue(QStringLiteral("endtime")), QStringLiteral("2015-02-01T00:00:00"));
        QCOMPARE(Fichiers(), (QStringList{"janvier.fse", "janvier.txt"}));
        // 42005 is 2015-01-01 (days from 1899-12-30), 42036 is 2015-02-01.
        const std::vector<plako::TSeisme> attendus = Attendus(42005, 42036);
        QVERIFY(attendus.size() > 100);
        QCOMPARE(Tries(Lus(Chemin("janvier.fse"))), attendus);
        QCOMPARE(Lus(Chemin("janvier.txt")), Lus(Chemin("janvier.fse")));
    }

    // Three queries under the service's limit: one ".fse", one answer file with one header.
    void troisRequetesUnFichier()
    {
        m_copies = std::make_unique<ServeurFDSN>(3);
        QVERIFY(m_copies->Ecoute());
        m_serveur = m_copies.get();
        const Run r = run(Demande("2013-01-01", "2023-11-04", "tout.fse"));
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QStringLiteral("54825 earthquakes from 127.0.0.1 in 4 queries, 177 events of other types")),
                 qPrintable(r.out));
        QCOMPARE(Fichiers(), (QStringList{"tout.fse", "tout.txt"}));
        const QByteArray source = Contenu(Chemin("tout.txt"));
        QCOMPARE(source.count("#EventID"), 1);
        QCOMPARE(source.count('\n'), 1 + 3 * 18334);
        QCOMPARE(Lus(Chemin("tout.txt")), Lus(Chemin("tout.fse")));
        QCOMPARE(Lus(Chemin("tout.fse")).size(), std::size_t(3 * 18275));
    }

    // GeoJSON answers cannot be put end to end: one file per answer.
    void geojsonEnPlusieursFichiers()
    {
        m_serveur->limite = 8000;
        const Run r = run(Demande("2013-01-01", "2023-11-04", "tout.fse") + QStringList{"--format", "geojson"});
        QCOMPARE(r.code, 0);
        QCOMPARE(Fichiers(), (QStringList{"tout-2.geojson", "tout-3.geojson", "tout.fse", "tout.geojson"}));
        std::size_t n = 0;
        for (const char *f : {"tout.geojson", "tout-2.geojson", "tout-3.geojson"})
            n += Lus(Chemin(QLatin1String(f))).size();
        QCOMPARE(n, std::size_t(18275));
    }

    // A zone whose west bound is east of its east bound crosses 180°: two queries.
    void zoneA180Degres()
    {
        const Run r = run(Demande("2015-01-01", "2015-12-31", "tonga.fse")
                          + QStringList{"--minlat", "-30", "--maxlat", "-10", "--minlon", "170", "--maxlon", "-170"});
        QCOMPARE(r.code, 0);
        QCOMPARE(m_serveur->requetes.size(), 2);
        QCOMPARE(m_serveur->requetes[0].parametres.queryItemValue(QStringLiteral("minlongitude")), QStringLiteral("170"));
        QCOMPARE(m_serveur->requetes[0].parametres.queryItemValue(QStringLiteral("maxlongitude")), QStringLiteral("180"));
        QCOMPARE(m_serveur->requetes[1].parametres.queryItemValue(QStringLiteral("minlongitude")), QStringLiteral("-180"));
        QCOMPARE(m_serveur->requetes[1].parametres.queryItemValue(QStringLiteral("maxlongitude")), QStringLiteral("-170"));
        const std::vector<plako::TSeisme> tonga = Lus(Chemin("tonga.fse"));
        QVERIFY(tonga.size() > 50);
        for (const plako::TSeisme &s : tonga)
            QVERIFY(s.Latitude >= -30 && s.Latitude <= -10 && (s.Longitude >= 170 || s.Longitude <= -170));
    }

    // An answer cut short: nothing written, unless the parts received whole are asked for.
    void reponseCoupee()
    {
        m_serveur->limite = 8000;
        m_serveur->ajuster = [](const ServeurFDSN::Requete &, int numero, ServeurFDSN::Reponse &r) {
            if (numero == 3)
                r.couperApres = 5000;
        };
        Run r = run(Demande("2013-01-01", "2023-11-04", "coupe.fse"));
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(QStringLiteral("2 parties sur 3 reçues entières, 1 manque")));
        QVERIFY(r.err.contains(QStringLiteral("--partial")));
        QCOMPARE(Fichiers(), QStringList());
        m_serveur->requetes.clear();
        r = run(Demande("2013-01-01", "2023-11-04", "coupe.fse") + QStringList{"--partial"});
        QCOMPARE(r.code, 0);
        QCOMPARE(Fichiers(), (QStringList{"coupe.fse", "coupe.txt"}));
        const std::size_t recus = Lus(Chemin("coupe.fse")).size();
        QVERIFY(recus > 10000 && recus < 18275);
    }

    // A search that finds nothing writes an empty catalogue.
    void aucunSeisme()
    {
        m_serveur->ajuster = [](const ServeurFDSN::Requete &, int, ServeurFDSN::Reponse &r) { r.statut = 204; };
        const Run r = run(Demande("2030-01-01", "2030-01-31", "vide.fse"));
        QCOMPARE(r.code, 0);
        QCOMPARE(Fichiers(), QStringList{"vide.fse"});
        QCOMPARE(QFileInfo(Chemin("vide.fse")).size(), 0);
    }

    // A file that cannot be written leaves nothing half-written beside it.
    void ecritureImpossible()
    {
        QVERIFY(QDir(m_dossier.path()).mkdir(QStringLiteral("bloque.txt")));
        const Run r = run(Demande("2015-01-01", "2015-01-31", "bloque.fse"));
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(QStringLiteral("bloque.txt")));
        QCOMPARE(Fichiers(), QStringList());
        QVERIFY(QDir(m_dossier.path()).rmdir(QStringLiteral("bloque.txt")));
    }

    void refus_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no magnitude") << QStringList{"--start", "2015-01-01", "--end", "2015-01-31", "o.fse"}
                                      << "--start, --end, --minmag and the output file OUT.fse are needed";
        QTest::newRow("not a date") << QStringList{"--start", "1er janvier", "--end", "2015-01-31", "--minmag", "5", "o.fse"}
                                    << "--start and --end need two dates";
        QTest::newRow("end before start") << QStringList{"--start", "2015-02-01", "--end", "2015-01-31", "--minmag", "5", "o.fse"}
                                          << "the end after the start";
        QTest::newRow("not a service")
            << QStringList{"--service", "earthquake.usgs.gov", "--start", "2015-01-01", "--end", "2015-01-31", "--minmag", "5", "o.fse"}
            << "« earthquake.usgs.gov » n'est pas l'adresse d'un service";
        QTest::newRow("zone without its longitudes")
            << QStringList{"--minlat", "0", "--maxlat", "10", "--start", "2015-01-01", "--end", "2015-01-31", "--minmag", "5", "o.fse"}
            << "a zone needs";
        QTest::newRow("unknown format") << QStringList{"--format", "quakeml", "o.fse"} << "unknown format \"quakeml\"";
        QTest::newRow("magnitude not a number") << QStringList{"--minmag", "cinq", "o.fse"} << "--minmag needs a number";
    }

    void refus()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run r = run(QStringList{"fetch"} + args);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(m_serveur->requetes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFetch)
#include "tst_fetch.moc"
