// The earthquake lists of USGS ComCat (CSV and GeoJSON): dates, which events are kept, the
// quirks of real exports (quotes, byte order mark, line ends, empty fields, non-ASCII places),
// the choice of the reader by content, and what is counted when lines are skipped.
#include "dateCatalogue.h"
#include "importsSeismes.h"
#include "messagesDonnees.h"

#include <QBuffer>
#include <QTest>

#include <cmath>

using namespace plako;

namespace {

const QByteArray EnteteComCat = "time,latitude,longitude,depth,mag,magType,nst,gap,dmin,rms,net,id,updated,place,type,"
                                "horizontalError,depthError,magError,magNst,status,locationSource,magSource";

// One row of the 22-column export with the given fields.
QByteArray LigneComCat(const QByteArray &temps, const QByteArray &lat, const QByteArray &lon, const QByteArray &prof,
                       const QByteArray &mag, const QByteArray &lieu, const QByteArray &type = "earthquake")
{
    return temps + ',' + lat + ',' + lon + ',' + prof + ',' + mag + ",mww,,25,,0.9,us,us7000abcd,"
         + "2023-11-05T00:00:00.000Z," + lieu + ',' + type + ",,1.8,0.05,40,reviewed,us,us";
}

ResultatFichier Importer(const QByteArray &texte, std::vector<TSeisme> &seismes, OptionsSeismes options = {})
{
    QByteArray copie = texte;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    return ImporterSeismes(tampon, Separateurs(), seismes, options);
}

} // namespace

class TestImportsSeismes : public QObject {
    Q_OBJECT
private slots:
    void millisecondes_data();
    void millisecondes();
    void datesISO_data();
    void datesISO();
    void comcatCSV();
    void finsDeLigne_data();
    void finsDeLigne();
    void lignesIgnorees_data();
    void lignesIgnorees();
    void tousLesTypes();
    void geoJSON();
    void nonReconnus_data();
    void nonReconnus();
    void exportColonnesToujoursLu();
};

void TestImportsSeismes::millisecondes_data()
{
    QTest::addColumn<double>("ms");
    QTest::addColumn<double>("attendu");   // 0: not a date
    // Milliseconds since 1970-01-01 UTC worked out by hand from the calendar.
    QTest::newRow("epoch") << 0.0 << EncoderDateHeure(1970, 1, 1, 0, 0, 0);
    QTest::newRow("event of a feed") << 1517966773840.0 << EncoderDateHeure(2018, 2, 7, 1, 26, 13);
    QTest::newRow("last millisecond of a day") << 1517961599999.0 << EncoderDateHeure(2018, 2, 6, 23, 59, 59);
    QTest::newRow("leap day 2016") << 1456704000000.0 << EncoderDateHeure(2016, 2, 29, 0, 0, 0);
    QTest::newRow("before 1970") << -1000.0 << EncoderDateHeure(1969, 12, 31, 23, 59, 59);
    // 719162 days from 1 January of year 1 to 1970, 2932897 from 1970 to year 10000.
    QTest::newRow("first second of year 1") << -62135596800000.0 << EncoderDateHeure(1, 1, 1, 0, 0, 0);
    QTest::newRow("last second of year 9999") << 253402300799999.0 << EncoderDateHeure(9999, 12, 31, 23, 59, 59);
    QTest::newRow("year 0") << -62135596800001.0 << 0.0;
    QTest::newRow("year 10000") << 253402300800000.0 << 0.0;
    QTest::newRow("1e300, beyond any integer") << 1e300 << 0.0;
    QTest::newRow("-1e300") << -1e300 << 0.0;
    QTest::newRow("NaN") << std::nan("") << 0.0;
}

// The fraction of a second is dropped, never rounded up into the next second or day.
void TestImportsSeismes::millisecondes()
{
    QFETCH(double, ms);
    QFETCH(double, attendu);
    QCOMPARE(DateDepuisMillisecondesUnix(ms), attendu == 0.0 ? std::nullopt : std::optional<double>(attendu));
}

void TestImportsSeismes::datesISO_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<double>("attendu");   // 0: not a date
    QTest::newRow("ComCat") << QByteArray("2013-01-01T03:51:13.000Z") << EncoderDateHeure(2013, 1, 1, 3, 51, 13);
    QTest::newRow("fraction dropped, not rounded") << QByteArray("2023-12-31T23:59:59.999Z")
                                                   << EncoderDateHeure(2023, 12, 31, 23, 59, 59);
    QTest::newRow("no fraction, no Z") << QByteArray("2004-12-26T00:58:53") << EncoderDateHeure(2004, 12, 26, 0, 58, 53);
    QTest::newRow("blank for T") << QByteArray("2004-12-26 00:58:53.45") << EncoderDateHeure(2004, 12, 26, 0, 58, 53);
    QTest::newRow("29 February of a leap year") << QByteArray("2016-02-29T12:00:00Z") << EncoderDateHeure(2016, 2, 29, 12, 0, 0);
    QTest::newRow("29 February otherwise") << QByteArray("2015-02-29T12:00:00Z") << 0.0;
    QTest::newRow("hour 24") << QByteArray("2015-02-01T24:00:00Z") << 0.0;
    QTest::newRow("time zone offset") << QByteArray("2015-02-01T10:00:00+02:00") << 0.0;
    QTest::newRow("date only") << QByteArray("2015-02-01") << 0.0;
    QTest::newRow("slashes") << QByteArray("2015/02/01T10:00:00") << 0.0;
    QTest::newRow("dot without digits") << QByteArray("2015-02-01T10:00:00.Z") << 0.0;
}

void TestImportsSeismes::datesISO()
{
    QFETCH(QByteArray, texte);
    QFETCH(double, attendu);
    const std::optional<double> date = LireDateISO(texte);
    if (attendu == 0.0)
        QVERIFY(!date);
    else
        QCOMPARE(date.value_or(-1), attendu);
}

// Real rows of the M5+ 2013-2023 export.
const QByteArray Iquique = "2013-01-01T03:51:13.000Z,-20.809,-69.667,56.1,5.1,mb,64,109.1,,,us,usp000jxpn,"
                           "2014-11-07T01:49:43.070Z,\"83 km SE of Iquique, Chile\",earthquake,,,,18,reviewed,guc,us";
const QByteArray MatiasRomero = "2013-01-06T18:24:44.000Z,16.87,-95.02,55,5.2,mb,242,70.6,,,us,usp000jxzy,"
                                "2022-05-03T16:03:00.973Z,\"2 km ESE of Matías Romero, Mexico\",earthquake,,,,169,reviewed,unm,us";
const QByteArray SansLieu = "2013-02-06T01:36:06.530Z,-11.809,165.301,10,5.5,mb,31,112.5,,0.99,us,usp000jz12,"
                            "2022-03-10T00:31:59.123Z,\"\",earthquake,,,,10,reviewed,us,us";
const QByteArray Explosion = "2013-02-12T02:57:51.490Z,41.299,129.004,0,5.1,mb,426,39.1,,0.82,us,usc000f5t0,"
                             "2022-07-24T17:56:40.457Z,\"18 km ENE of S?ngjibaegam, North Korea\",nuclear explosion,,,,296,reviewed,us,us";
const QByteArray Eruption = "2018-05-29T11:56:11.570Z,19.4123333,-155.2828333,-0.27,5.3,mw,38,27,0.005433,0.12,hv,hv70204492,"
                            "2018-08-28T16:28:21.040Z,\"6 km WSW of Volcano, Hawaii\",volcanic eruption,0.12,0.11,,11,reviewed,hv,hv";

void TestImportsSeismes::comcatCSV()
{
    // A UTF-8 byte order mark, places in quotes holding a comma, a non-ASCII place, an empty
    // quoted place, CR LF line ends.
    const QByteArray texte = "\xEF\xBB\xBF" + EnteteComCat + "\r\n" + Iquique + "\r\n" + MatiasRomero + "\r\n"
                           + SansLieu + "\r\n";
    std::vector<TSeisme> seismes;
    const ResultatFichier r = Importer(texte, seismes);
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(r.lignesIgnorees, 0);
    QCOMPARE(seismes.size(), std::size_t(3));
    QCOMPARE(seismes[0].DateHeure, EncoderDateHeure(2013, 1, 1, 3, 51, 13));
    QCOMPARE(seismes[0].Latitude, -20.809f);
    QCOMPARE(seismes[0].Longitude, -69.667f);
    QCOMPARE(seismes[0].Profondeur, 56.1f);
    QCOMPARE(seismes[0].Magnitude, 5.1f);
    QCOMPARE(seismes[1].DateHeure, EncoderDateHeure(2013, 1, 6, 18, 24, 44));
    QCOMPARE(seismes[1].Longitude, -95.02f);
    QCOMPARE(seismes[2].Magnitude, 5.5f);
}

void TestImportsSeismes::finsDeLigne_data()
{
    QTest::addColumn<QByteArray>("fin");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
}

// Every line end reads the same, and a last line without one is not lost.
void TestImportsSeismes::finsDeLigne()
{
    QFETCH(QByteArray, fin);
    const QByteArray texte = EnteteComCat + fin + LigneComCat("2013-01-01T03:51:13.000Z", "1", "2", "3", "5", "a") + fin
                           + LigneComCat("2013-01-02T03:51:13.000Z", "4", "5", "6", "6", "b");
    std::vector<TSeisme> seismes;
    QVERIFY(Importer(texte, seismes).ok);
    QCOMPARE(seismes.size(), std::size_t(2));
    QCOMPARE(seismes[1].Latitude, 4.0f);
    QCOMPARE(seismes[1].Magnitude, 6.0f);
}

void TestImportsSeismes::lignesIgnorees_data()
{
    QTest::addColumn<QByteArray>("ligne");
    const QByteArray t = "2013-01-01T03:51:13.000Z";
    QTest::newRow("empty magnitude") << LigneComCat(t, "1", "2", "3", "", "a");
    QTest::newRow("empty depth") << LigneComCat(t, "1", "2", "", "5", "a");
    QTest::newRow("latitude beyond 90") << LigneComCat(t, "91", "2", "3", "5", "a");
    QTest::newRow("depth beyond 1000 km") << LigneComCat(t, "1", "2", "1200", "5", "a");
    QTest::newRow("magnitude beyond 10") << LigneComCat(t, "1", "2", "3", "12", "a");
    QTest::newRow("decimal comma") << LigneComCat(t, "1", "2", "3", "\"5,1\"", "a");
    QTest::newRow("unreadable date") << LigneComCat("2013-13-01T03:51:13.000Z", "1", "2", "3", "5", "a");
    QTest::newRow("quote left open") << LigneComCat(t, "1", "2", "3", "5", "\"Iquique, Chile");
    QTest::newRow("cut short") << QByteArray("2013-01-01T03:51:13.000Z,1,2,3");
}

// A line that cannot be read is skipped and counted, the first one named; the others are kept.
void TestImportsSeismes::lignesIgnorees()
{
    QFETCH(QByteArray, ligne);
    const QByteArray bonne = LigneComCat("2013-01-01T03:51:13.000Z", "1", "2", "3", "5", "a");
    const QByteArray texte = EnteteComCat + '\n' + bonne + '\n' + ligne + '\n' + bonne + '\n' + ligne + '\n';
    std::vector<TSeisme> seismes;
    const ResultatFichier r = Importer(texte, seismes);
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(seismes.size(), std::size_t(2));
    QCOMPARE(r.lignesIgnorees, 2);
    QCOMPARE(r.premiereLigneIgnoree, 3);
    QCOMPARE(TexteLignesIgnorees(r), QStringLiteral("2 ligne(s) illisible(s) ignorée(s) (première : ligne 3)."));
}

// Explosions and eruptions are left out and counted unless every type is asked for.
void TestImportsSeismes::tousLesTypes()
{
    const QByteArray texte = EnteteComCat + '\n' + Iquique + '\n' + Explosion + '\n' + MatiasRomero + '\n' + Eruption + '\n';
    std::vector<TSeisme> seismes;
    ResultatFichier r = Importer(texte, seismes);
    QVERIFY(r.ok);
    QCOMPARE(seismes.size(), std::size_t(2));
    QCOMPARE(r.autresEvenements, 2);
    QCOMPARE(r.lignesIgnorees, 0);
    r = Importer(texte, seismes, {true});
    QCOMPARE(seismes.size(), std::size_t(4));
    QCOMPARE(r.autresEvenements, 0);
    QCOMPARE(seismes[1].Latitude, 41.299f);
    QCOMPARE(seismes[3].Profondeur, -0.27f);   // above sea level

    // A list without a type column is all earthquakes.
    QVERIFY(Importer("time,latitude,longitude,depth,mag\n2013-01-01T03:51:13.000Z,-20.809,-69.667,56.1,5.1\n", seismes).ok);
    QCOMPARE(seismes.size(), std::size_t(1));
}

void TestImportsSeismes::geoJSON()
{
    // Shaped like the USGS feed: coordinates are longitude, latitude, depth (km).
    const QByteArray json = "\xEF\xBB\xBF" R"(
    {"type":"FeatureCollection","metadata":{"count":5},"features":[
      {"type":"Feature","properties":{"mag":2,"time":1517966773840,"type":"earthquake","place":"Açores"},
       "geometry":{"type":"Point","coordinates":[-118.6671667,34.4945,26.49]}},
      {"type":"Feature","properties":{"mag":1.4,"time":1517966000000,"type":"quarry blast"},
       "geometry":{"type":"Point","coordinates":[-117.1,33.2,-0.5]}},
      {"type":"Feature","properties":{"mag":null,"time":1517965000000,"type":"earthquake"},
       "geometry":{"type":"Point","coordinates":[-150.0,61.0,40.0]}},
      {"type":"Feature","properties":{"mag":4,"time":1517965000000,"type":"earthquake"},
       "geometry":{"type":"Point","coordinates":[-150.0,95.0,40.0]}},
      {"type":"Feature","properties":{"mag":4,"time":1e300,"type":"earthquake"},
       "geometry":{"type":"Point","coordinates":[-150.0,61.0,40.0]}},
      {"type":"Feature","properties":{"mag":-0.8,"time":1517964000000,"type":"earthquake"},
       "geometry":{"type":"Point","coordinates":[178.8275,-65.8617,-2.79]}}]})";
    std::vector<TSeisme> seismes;
    const ResultatFichier r = Importer(json, seismes);
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(seismes.size(), std::size_t(2));
    QCOMPARE(r.autresEvenements, 1);
    QCOMPARE(r.lignesIgnorees, 3);   // no magnitude; latitude 95; a time far beyond year 9999
    QCOMPARE(r.premiereLigneIgnoree, 0);
    QCOMPARE(TexteLignesIgnorees(r), QStringLiteral("3 entrée(s) illisible(s) ignorée(s). 1 événement(s) d'un autre "
                                                    "type que « earthquake » laissé(s) de côté."));
    QCOMPARE(seismes[0].Longitude, -118.6671667f);
    QCOMPARE(seismes[0].Latitude, 34.4945f);
    QCOMPARE(seismes[0].Profondeur, 26.49f);
    QCOMPARE(seismes[0].Magnitude, 2.0f);
    QCOMPARE(seismes[0].DateHeure, EncoderDateHeure(2018, 2, 7, 1, 26, 13));
    QCOMPARE(seismes[1].Profondeur, -2.79f);
    QCOMPARE(seismes[1].Magnitude, -0.8f);
}

void TestImportsSeismes::nonReconnus_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::newRow("JSON cut short") << QByteArray("{\"type\":\"FeatureCollection\",\"features\": [");
    QTest::newRow("JSON without features") << QByteArray("{\"type\":\"FeatureCollection\"}");
    QTest::newRow("JSON of another kind") << QByteArray("{\"type\":\"Feature\",\"features\":[]}");
    QTest::newRow("GeoJSON of which nothing reads")
        << QByteArray(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{}}]})");
    QTest::newRow("CSV of another catalogue") << QByteArray("Date,Time,Latitude,Longitude,Type,Depth,Magnitude\n"
                                                            "01/02/1965,13:44:18,19.246,145.616,Earthquake,131.6,6\n");
    QTest::newRow("ComCat header, nothing readable")
        << QByteArray(EnteteComCat + "\nnot,a,row\n");
    QTest::newRow("text without dashes") << QByteArray("2004/12/26 00:58:53.45   3.2950   95.9820  30.00  9.00\n");
}

// A file of none of the formats fails with one message naming those read.
void TestImportsSeismes::nonReconnus()
{
    QFETCH(QByteArray, texte);
    std::vector<TSeisme> seismes;
    const ResultatFichier r = Importer(texte, seismes);
    QVERIFY(!r.ok);
    QCOMPARE(r.erreur, TexteFormatSeismesNonReconnu());
    QVERIFY(r.erreur.contains(QStringLiteral("CSV ou GeoJSON")));
}

// The fixed-column export is still read through the same entry.
void TestImportsSeismes::exportColonnesToujoursLu()
{
    std::vector<TSeisme> seismes;
    const ResultatFichier r = Importer("<PRE>\r\n---------\r\n"
                                       "2004/12/26 00:58:53.45   3.2950   95.9820  30.00  9.00 Mw\r\n</PRE>\r\n", seismes);
    QVERIFY(r.ok);
    QCOMPARE(seismes.size(), std::size_t(1));
    QCOMPARE(seismes[0].Magnitude, 9.0f);
}

QTEST_APPLESS_MAIN(TestImportsSeismes)
#include "tst_importsSeismes.moc"
