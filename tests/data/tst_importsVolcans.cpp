// The Smithsonian GVP list of Holocene volcanoes: type words, the last known eruption as an
// activity code, names, the quirks of the export (title line, byte order mark, CR LF, quoted
// names with commas, empty elevations) and the choice of the reader by content.
#include "codesVolcans.h"
#include "importsVolcans.h"
#include "messagesDonnees.h"

#include <QBuffer>
#include <QTest>

using namespace plako;

namespace {

const QByteArray TitreGVP = "Global Volcanism Program - Volcanoes of the World 4.9.0,,,Basic List of Holocene Volcanoes,,"
                            "Downloaded on 10 Jun 2020 at 12:21 AM,,,,,,,";
const QByteArray EnteteGVP = "Volcano Number,Volcano Name,Country,Primary Volcano Type,Activity Evidence,Last Known Eruption,"
                             "Region,Subregion,Latitude,Longitude,Elevation (m),Dominant Rock Type,Tectonic Setting";

ResultatFichier Importer(const QByteArray &texte, std::vector<TVolcan> &volcans)
{
    QByteArray copie = texte;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    return ImporterVolcans(tampon, Separateurs(), volcans);
}

} // namespace

class TestImportsVolcans : public QObject {
    Q_OBJECT
private slots:
    void types_data();
    void types();
    void activites_data();
    void activites();
    void noms_data();
    void noms();
    void listeGVP();
    void lignesIgnorees();
    void nonReconnus_data();
    void nonReconnus();
};

void TestImportsVolcans::types_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("code");
    // The types of the GVP list, with the codes of the type table.
    QTest::newRow("Stratovolcano") << QByteArray("Stratovolcano") << 20;
    QTest::newRow("Stratovolcano(es)") << QByteArray("Stratovolcano(es)") << 20;
    QTest::newRow("Stratovolcano?") << QByteArray("Stratovolcano?") << 20;
    QTest::newRow("Shield") << QByteArray("Shield") << 3;
    QTest::newRow("Shield(s)") << QByteArray("Shield(s)") << 3;
    QTest::newRow("Submarine") << QByteArray("Submarine") << 6;
    QTest::newRow("Submarine(es)") << QByteArray("Submarine(es)") << 6;
    QTest::newRow("Subglacial") << QByteArray("Subglacial") << 7;
    QTest::newRow("Complex(es)") << QByteArray("Complex(es)") << 27;
    QTest::newRow("Compound") << QByteArray("Compound") << 26;
    QTest::newRow("Pyroclastic cone(s)") << QByteArray("Pyroclastic cone(s)") << 24;
    QTest::newRow("Pyroclastic shield") << QByteArray("Pyroclastic shield") << 25;
    QTest::newRow("Volcanic field") << QByteArray("Volcanic field") << 2;
    QTest::newRow("Fissure vent(s)") << QByteArray("Fissure vent(s)") << 1;
    QTest::newRow("Lava dome(s)") << QByteArray("Lava dome(s)") << 13;
    QTest::newRow("Lava cone(es)") << QByteArray("Lava cone(es)") << 4;
    QTest::newRow("Crater rows") << QByteArray("Crater rows") << 5;
    QTest::newRow("Maar(s)") << QByteArray("Maar(s)") << 10;
    QTest::newRow("Caldera(s)") << QByteArray("Caldera(s)") << 11;
    QTest::newRow("Tuff ring(s)") << QByteArray("Tuff ring(s)") << 22;
    QTest::newRow("Explosion crater(s)") << QByteArray("Explosion crater(s)") << 12;
    QTest::newRow("upper case") << QByteArray("STRATOVOLCANO") << 20;
    QTest::newRow("Cone(s): no code") << QByteArray("Cone(s)") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
}

void TestImportsVolcans::types()
{
    QFETCH(QByteArray, type);
    QFETCH(int, code);
    QCOMPARE(int(CodeTypeVolcan(MotsTypeVolcanListe(type))), code);
}

void TestImportsVolcans::activites_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<int>("code");
    QTest::newRow("2020 CE") << QByteArray("2020 CE") << 1;
    QTest::newRow("1964 CE") << QByteArray("1964 CE") << 1;
    QTest::newRow("1963 CE") << QByteArray("1963 CE") << 2;
    QTest::newRow("1900 CE") << QByteArray("1900 CE") << 2;
    QTest::newRow("1899 CE") << QByteArray("1899 CE") << 3;
    QTest::newRow("1800 CE") << QByteArray("1800 CE") << 3;
    QTest::newRow("1799 CE") << QByteArray("1799 CE") << 4;
    QTest::newRow("1700 CE") << QByteArray("1700 CE") << 4;
    QTest::newRow("1699 CE") << QByteArray("1699 CE") << 5;
    QTest::newRow("1500 CE") << QByteArray("1500 CE") << 5;
    QTest::newRow("1499 CE") << QByteArray("1499 CE") << 6;
    QTest::newRow("1 CE") << QByteArray("1 CE") << 6;
    QTest::newRow("8300 BCE") << QByteArray("8300 BCE") << 7;
    QTest::newRow("50 BCE") << QByteArray("50 BCE") << 7;
    QTest::newRow("Unknown") << QByteArray("Unknown") << 8;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("no era") << QByteArray("1950") << 0;
    QTest::newRow("0 CE, as the list writes the turn of the era") << QByteArray("0 CE") << 6;
    QTest::newRow("negative year") << QByteArray("-5 CE") << 0;
    QTest::newRow("other era") << QByteArray("1950 AD") << 0;
}

void TestImportsVolcans::activites()
{
    QFETCH(QByteArray, texte);
    QFETCH(int, code);
    QCOMPARE(int(ActiviteDerniereEruption(texte)), code);
}

void TestImportsVolcans::noms_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("nom");
    QTest::newRow("inverted") << "Fournaise, Piton de la" << "Piton de la Fournaise";
    QTest::newRow("plain") << "Etna" << "Etna";
    QTest::newRow("non-ASCII") << "Cabalían" << "Cabalían";
    QTest::newRow("two commas kept") << "A, B, C" << "A, B, C";
}

void TestImportsVolcans::noms()
{
    QFETCH(QString, liste);
    QFETCH(QString, nom);
    QCOMPARE(NomVolcanListe(liste), nom);
}

void TestImportsVolcans::listeGVP()
{
    // Rows of the GVP export: a BOM and a title line before the header, CR LF, a quoted name
    // holding a comma, quoted regions holding commas, a name longer than a record holds, non-ASCII
    // names; the last row is the first one with its elevation left empty.
    const QByteArray texte = "\xEF\xBB\xBF" + TitreGVP + "\r\n" + EnteteGVP + "\r\n"
        "210010,West Eifel Volcanic Field,Germany,Maar(s),Eruption Dated,8300 BCE,Mediterranean and Western Asia,"
        "Western Europe,50.17,6.85,600,Foidite,Rift zone / Continental crust (>25 km)\r\n"
        "233020,\"Fournaise, Piton de la\",France,Shield,Eruption Observed,2020 CE,Middle East and Indian Ocean,"
        "Indian Ocean (western),-21.244,55.708,2632,Basalt / Picro-Basalt,Intraplate / Oceanic crust (< 15 km)\r\n"
        "284305,Mariana Back-Arc Segment at 15.5°N,United States,Submarine,Eruption Dated,2015 CE,"
        "\"Japan, Taiwan, Marianas\",\"Izu, Volcano, and Mariana Islands\",15.406,144.506,-4100,,"
        "Subduction zone / Oceanic crust (< 15 km)\r\n"
        "272050,Cabalían,Philippines,Stratovolcano,Eruption Dated,1820 CE,Philippines and SE Asia,Central Philippines,"
        "10.285,125.218,912,Andesite / Basaltic Andesite,Subduction zone / Continental crust (>25 km)\r\n"
        "210010,West Eifel Volcanic Field,Germany,Maar(s),Eruption Dated,8300 BCE,Mediterranean and Western Asia,"
        "Western Europe,50.17,6.85,,Foidite,Rift zone / Continental crust (>25 km)\r\n";
    std::vector<TVolcan> volcans;
    const ResultatFichier r = Importer(texte, volcans);
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(r.lignesIgnorees, 0);
    QCOMPARE(volcans.size(), std::size_t(5));
    QCOMPARE(volcans[0].Nom, QStringLiteral("West Eifel Volcanic Fiel"));   // 24 characters
    QCOMPARE(volcans[0].Latitude, 50.17f);
    QCOMPARE(volcans[0].Longitude, 6.85f);
    QCOMPARE(volcans[0].Altitude, 600.0f);
    QCOMPARE(int(volcans[0].TypeVolcan), 10);
    QCOMPARE(int(volcans[0].Activite), 7);
    QCOMPARE(volcans[1].Nom, QStringLiteral("Piton de la Fournaise"));
    QCOMPARE(int(volcans[1].TypeVolcan), 3);
    QCOMPARE(int(volcans[1].Activite), 1);
    QCOMPARE(volcans[1].Latitude, -21.244f);
    QCOMPARE(volcans[2].Nom, QStringLiteral("Mariana Back-Arc Segment"));
    QCOMPARE(volcans[2].Latitude, 15.406f);
    QCOMPARE(volcans[2].Altitude, -4100.0f);
    QCOMPARE(int(volcans[2].TypeVolcan), 6);
    QCOMPARE(volcans[3].Nom, QStringLiteral("Cabalían"));
    QCOMPARE(int(volcans[3].Activite), 3);
    QCOMPARE(TexteTypeVolcan(volcans[3].TypeVolcan), QStringLiteral("Strato-volcan"));
    QCOMPARE(volcans[4].Altitude, float(AltitudeInconnue));
}

void TestImportsVolcans::lignesIgnorees()
{
    const QByteArray bonne = "1,A,X,Caldera,E,Unknown,R,S,1.5,2.5,100,B,T";
    const QByteArray texte = TitreGVP + '\n' + EnteteGVP + '\n' + bonne + '\n'
        + "2,B,X,Caldera,E,Unknown,R,S,95,2.5,100,B,T\n"       // latitude beyond 90
        + "3,C,X,Caldera,E,Unknown,R,S,1.5,,100,B,T\n"         // no longitude
        + "4,D,X,Caldera,E,Unknown,R,S,1.5,2.5,12000,B,T\n"    // elevation beyond 9000 m
        + "5,\"E,X,Caldera\n"                                  // quote left open
        // Neither known (it rounds to the unknown -10000 m) nor unknown: no text export holds it.
        + "6,F,X,Caldera,E,Unknown,R,S,1.5,2.5,-9999.6,B,T\n"
        + bonne + '\n';
    std::vector<TVolcan> volcans;
    const ResultatFichier r = Importer(texte, volcans);
    QVERIFY(r.ok);
    QCOMPARE(volcans.size(), std::size_t(2));
    QCOMPARE(r.lignesIgnorees, 5);
    QCOMPARE(r.premiereLigneIgnoree, 4);
}

void TestImportsVolcans::nonReconnus_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::newRow("header too late") << QByteArray("a\nb\nc\n" + EnteteGVP + "\n1,A,X,Caldera,E,Unknown,R,S,1.5,2.5,100,B,T\n");
    QTest::newRow("header without elevation")
        << QByteArray("Volcano Name,Primary Volcano Type,Last Known Eruption,Latitude,Longitude\nA,Caldera,Unknown,1,2\n");
    QTest::newRow("nothing readable") << QByteArray(EnteteGVP + "\n1,A,X,Caldera,E,Unknown,R,S,north,east,100,B,T\n");
    QTest::newRow("JSON list") << QByteArray(R"([{"name":"V","lat":1.5,"lon":-2.5}])");
}

void TestImportsVolcans::nonReconnus()
{
    QFETCH(QByteArray, texte);
    std::vector<TVolcan> volcans;
    const ResultatFichier r = Importer(texte, volcans);
    QVERIFY(!r.ok);
    QCOMPARE(r.erreur, TexteFormatVolcansNonReconnu());
    QVERIFY(r.erreur.contains(QStringLiteral("Global Volcanism Program")));
}

QTEST_APPLESS_MAIN(TestImportsVolcans)
#include "tst_importsVolcans.moc"
