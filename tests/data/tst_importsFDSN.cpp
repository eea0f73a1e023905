// The text form of the FDSN event services: the headers services write, the values of a line, what
// is skipped and counted, the lists that are not of the form, reading line by line into a catalogue
// that grows, and the ids of the events in the three published forms.
#include "catalogues.h"
#include "dateCatalogue.h"
#include "importsSeismes.h"
#include "messagesDonnees.h"
#include "sourceGoutte.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

namespace {

const QByteArray EnteteComCat =
    "#EventID|Time|Latitude|Longitude|Depth/km|Author|Catalog|Contributor|ContributorID|MagType|Magnitude|MagAuthor|"
    "EventLocationName\n";
// The 2024 Noto earthquake as ComCat's text form gives it.
const QByteArray Noto = "us6000m0xl|2024-01-01T07:10:09.476|37.4874|137.2710|10|us|us|us|us6000m0xl|mww|7.5|us|"
                        "Noto Peninsula, Japan\n";
const TSeisme SeismeNoto{EncoderDateHeure(2024, 1, 1, 7, 10, 9), 37.4874f, 137.2710f, 10.0f, 7.5f};

ResultatFichier Lire(const QByteArray &texte, std::vector<TSeisme> &seismes, std::vector<quint64> *cles = nullptr,
                     OptionsSeismes options = {})
{
    QByteArray copie = texte;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    return ImporterSeismesFDSN(tampon, options, seismes, cles);
}

} // namespace

class TestImportsFDSN : public QObject {
    Q_OBJECT
private slots:
    // Headers as the services write them: the values are found by the names of the columns.
    void entetes_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::newRow("ComCat") << EnteteComCat + Noto;
        QTest::newRow("with EventType (GEOFON, INGV)")
            << QByteArray("#EventID|Time|Latitude|Longitude|Depth/km|Author|Catalog|Contributor|ContributorID|MagType|"
                          "Magnitude|MagAuthor|EventLocationName|EventType\n"
                          "gfz2024abcd|2024-01-01T07:10:09.47|37.4874|137.2710|10.0|||GFZ|gfz2024abcd|Mw|7.5||"
                          "Eastern Honshu, Japan|earthquake\n");
        QTest::newRow("Depth/Km and -- (INGV)")
            << QByteArray("#EventID|Time|Latitude|Longitude|Depth/Km|Author|Catalog|Contributor|ContributorID|MagType|"
                          "Magnitude|MagAuthor|EventLocationName|EventType\n"
                          "123|2024-01-01T07:10:09.476000|37.4874|137.2710|10.0|SURVEY-INGV||||Mw|7.5|--|Japan|earthquake\n");
        QTest::newRow("blanks around the bars")
            << QByteArray("#EventID | Time | Latitude | Longitude | Depth/km | Author | Catalog | Contributor | "
                          "ContributorID | MagType | Magnitude | MagAuthor | EventLocationName\n"
                          "5197722 | 2024-01-01T07:10:09 | 37.4874 | 137.2710 | 10.0 | us | NEIC PDE | us | us6000m0xl | "
                          "Mww | 7.5 | us | NEAR WEST COAST OF HONSHU, JAPAN\n");
        QTest::newRow("byte order mark, CR LF, blank lines")
            << QByteArray("\xEF\xBB\xBF\r\n") + QByteArray(EnteteComCat).replace("\n", "\r\n") + "\r\n"
                   + QByteArray(Noto).replace("\n", "\r\n");
        QTest::newRow("columns in another order, no id")
            << QByteArray("#Magnitude|Time|Depth/km|Longitude|Latitude\n7.5|2024-01-01T07:10:09Z|10|137.2710|37.4874\n");
        QTest::newRow("last line without a line end") << EnteteComCat + Noto.chopped(1);
    }

    void entetes()
    {
        QFETCH(QByteArray, texte);
        std::vector<TSeisme> seismes;
        const ResultatFichier r = Lire(texte, seismes);
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(seismes, std::vector<TSeisme>{SeismeNoto});
        QCOMPARE(r.lignesIgnorees, 0);
    }

    // Lines that cannot be read are skipped and counted, the first one named; the others are read.
    void lignesIgnorees_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        QTest::newRow("time without seconds") << QByteArray("a|2024-01-01T07:10|37.4|137.2|10|us|us|us|a|mww|7.5|us|x");
        QTest::newRow("day out of range") << QByteArray("a|2024-02-30T07:10:09|37.4|137.2|10|us|us|us|a|mww|7.5|us|x");
        QTest::newRow("empty magnitude") << QByteArray("a|2024-01-01T07:10:09|37.4|137.2|10|us|us|us|a|mww||us|x");
        QTest::newRow("empty depth") << QByteArray("a|2024-01-01T07:10:09|37.4|137.2||us|us|us|a|mww|7.5|us|x");
        QTest::newRow("latitude 95") << QByteArray("a|2024-01-01T07:10:09|95|137.2|10|us|us|us|a|mww|7.5|us|x");
        QTest::newRow("decimal comma") << QByteArray("a|2024-01-01T07:10:09|37,4|137.2|10|us|us|us|a|mww|7.5|us|x");
        QTest::newRow("fields missing") << QByteArray("a|2024-01-01T07:10:09|37.4|137.2|10|us|us|us|a|mww");
        QTest::newRow("longer than a line may be")
            << QByteArray("a|2024-01-01T07:10:09|37.4|137.2|10|us|us|us|a|mww|7.5|us|") + QByteArray(LongueurLigneFDSN, 'x');
    }

    void lignesIgnorees()
    {
        QFETCH(QByteArray, ligne);
        std::vector<TSeisme> seismes;
        const ResultatFichier r = Lire(EnteteComCat + Noto + ligne + '\n' + Noto, seismes);
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(seismes, (std::vector<TSeisme>{SeismeNoto, SeismeNoto}));
        QCOMPARE(r.lignesIgnorees, 1);
        QCOMPARE(r.premiereLigneIgnoree, 3);
    }

    // Events of another type are left out and counted, unless every type is asked for; an empty
    // type is an earthquake.
    void types()
    {
        const QByteArray texte =
            "#EventID|Time|Latitude|Longitude|Depth/km|Magnitude|EventType\n"
            "a|2024-01-01T07:10:09|37.4874|137.2710|10|7.5|earthquake\n"
            "b|2024-01-02T00:00:00|45.0|6.0|0|2.1|quarry blast\n"
            "c|2024-01-01T07:10:09|37.4874|137.2710|10|7.5|\n";
        std::vector<TSeisme> seismes;
        ResultatFichier r = Lire(texte, seismes);
        QCOMPARE(seismes.size(), std::size_t(2));
        QCOMPARE(r.autresEvenements, 1);
        seismes.clear();
        r = Lire(texte, seismes, nullptr, {true});
        QCOMPARE(seismes.size(), std::size_t(3));
        QCOMPARE(r.autresEvenements, 0);
    }

    // Answers put end to end repeat their header: lines of "#" are not events.
    void entetesRepetes()
    {
        std::vector<TSeisme> seismes;
        const ResultatFichier r = Lire(EnteteComCat + Noto + EnteteComCat + "# a comment\n" + Noto, seismes);
        QCOMPARE(seismes.size(), std::size_t(2));
        QCOMPARE(r.lignesIgnorees, 0);
    }

    void nonReconnus_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<std::size_t>("evenements");
        QTest::newRow("header alone: an empty list") << EnteteComCat << true << std::size_t(0);
        QTest::newRow("no header") << Noto << false << std::size_t(0);
        QTest::newRow("header without Magnitude")
            << QByteArray("#EventID|Time|Latitude|Longitude|Depth/km\n") + Noto << false << std::size_t(0);
        QTest::newRow("header without #") << EnteteComCat.mid(1) + Noto << false << std::size_t(0);
        QTest::newRow("no line an event") << EnteteComCat + "<html>\n<body>busy</body>\n" << false << std::size_t(0);
        QTest::newRow("an HTML page") << QByteArray("<!DOCTYPE html>\n<html></html>\n") << false << std::size_t(0);
        QTest::newRow("empty") << QByteArray() << false << std::size_t(0);
    }

    void nonReconnus()
    {
        QFETCH(QByteArray, texte);
        QFETCH(bool, ok);
        QFETCH(std::size_t, evenements);
        std::vector<TSeisme> seismes;
        const ResultatFichier r = Lire(texte, seismes);
        QCOMPARE(r.ok, ok);
        if (!ok)
            QCOMPARE(r.erreur, TexteFormatSeismesNonReconnu());
        QCOMPARE(seismes.size(), evenements);
    }

    // Each list read adds to what the catalogue holds: answers of several queries gather.
    void ajouteAuCatalogue()
    {
        std::vector<TSeisme> seismes{SeismeNoto};
        std::vector<quint64> cles{7};
        QVERIFY(Lire(EnteteComCat + Noto, seismes, &cles));
        QCOMPARE(seismes, (std::vector<TSeisme>{SeismeNoto, SeismeNoto}));
        QCOMPARE(cles, (std::vector<quint64>{7, CleIdentifiant("us6000m0xl")}));
    }

    // The same id gives the same key in the three published forms and the three lists of one
    // event hand it; an empty id has none.
    void identifiants()
    {
        QCOMPARE(CleIdentifiant(" us6000m0xl\t"), CleIdentifiant("us6000m0xl"));
        QVERIFY(CleIdentifiant("us6000m0xl") != CleIdentifiant("us6000m0xm"));
        QCOMPARE(CleIdentifiant(""), quint64(0));
        QCOMPARE(CleIdentifiant("  "), quint64(0));
        // FNV-1a of "a", worked out from its definition: (offset ^ 0x61) * prime mod 2^64.
        QCOMPARE(CleIdentifiant("a"), quint64(0xaf63dc4c8601ec8cULL));

        const quint64 noto = CleIdentifiant("us6000m0xl");
        std::vector<TSeisme> seismes;
        std::vector<quint64> cles;
        QVERIFY(Lire(EnteteComCat + Noto, seismes, &cles));
        QCOMPARE(cles, std::vector<quint64>{noto});

        const QByteArray csv = "time,latitude,longitude,depth,mag,magType,id,place,type\n"
                               "2024-01-01T07:10:09.476Z,37.4874,137.2710,10,7.5,mww,us6000m0xl,\"Noto, Japan\",earthquake\n";
        QVERIFY(ImporterSeismesComCatCSV(csv, {}, seismes, &cles));
        QCOMPARE(cles, std::vector<quint64>{noto});

        const QByteArray geojson = R"({"type":"FeatureCollection","features":[{"type":"Feature","id":"us6000m0xl",
            "properties":{"mag":7.5,"time":1704093009476,"type":"earthquake"},
            "geometry":{"type":"Point","coordinates":[137.2710,37.4874,10]}}]})";
        QVERIFY(ImporterSeismesGeoJSON(geojson, {}, seismes, &cles));
        QCOMPARE(seismes, std::vector<TSeisme>{SeismeNoto});
        QCOMPARE(cles, std::vector<quint64>{noto});
    }

    // Told by its content, from a device that hands out a byte at a time as from a file, and
    // loaded as the catalogue with its ids.
    void parContenu()
    {
        std::vector<TSeisme> seismes;
        std::vector<quint64> cles;
        SourceGoutte goutte(EnteteComCat + Noto);
        QVERIFY(ImporterSeismes(goutte, Separateurs(), seismes, {}, &cles));
        QCOMPARE(seismes, std::vector<TSeisme>{SeismeNoto});

        QTemporaryDir dossier;
        QFile f(dossier.filePath(QStringLiteral("query.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(EnteteComCat + Noto + Noto);
        f.close();
        CatalogueSeismes catalogue;
        QVERIFY(catalogue.ChargerFichierSeismes(f.fileName(), Separateurs()));
        QCOMPARE(catalogue.Seismes, (std::vector<TSeisme>{SeismeNoto, SeismeNoto}));
        QCOMPARE(catalogue.Cles, (std::vector<quint64>{CleIdentifiant("us6000m0xl"), CleIdentifiant("us6000m0xl")}));
        QCOMPARE(FormeListeSeismes(EnteteComCat), FormeListe::FDSN);
    }
};

QTEST_GUILESS_MAIN(TestImportsFDSN)
#include "tst_importsFDSN.moc"
