// GNSS velocity fields: NGL's MIDAS file placed by its station list, EarthScope ".vel" files,
// units and longitudes of the catalogue, skipped lines, and the choice of the reader by content
// with the station list found next to a MIDAS file by the loader.
#include "catalogues.h"
#include "importsGPS.h"
#include "messagesDonnees.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

namespace {

// Rows of NGL's files (midas.IGS08.txt and DataHoldings.txt).
const QByteArray MidasALBH = "ALBH MIDAS4 1994.1848 2019.6742 25.4894 9213 7843  11916 -0.008153 -0.007951  0.000568"
                             "  0.000175 0.000143 0.000463   0.015687   0.005137  -0.003151 0.076 0.066 0.056 0.002436"
                             " 0.002007 0.006532 10";
const QByteArray Midas00NA = "00NA MIDAS4 2008.2355 2018.7324 10.4969 3157 2767   4969  0.035924  0.058611 -0.001527"
                             "  0.000339 0.000367 0.001042  -0.000431   0.001396   0.015189 0.071 0.110 0.091 0.003067"
                             " 0.003242 0.009312  2";
const QByteArray ListeNGL = "Sta  Lat(deg)   Long(deg) Hgt(m)  X(m)           Y(m)         Z(m)          Dtbeg      Dtend"
                            "      Dtmod      NumSol StaOrigName\n"
                            "00NA -12.4666   130.8440  104.851 -4073662.2759  4712064.7454 -1367874.5096 2008-03-27"
                            " 2018-09-25 2022-05-10   3190\n"
                            "ALBH  48.3898   236.5125   31.768 -2341332.9341 -3539049.5241  4745791.3564 1994-01-01"
                            " 2023-06-10 2023-06-17  10708\n";

// The head of a ".vel" file (shortened field description) and real rows: two of one station
// (same velocity, positions of two periods), one of another.
const QByteArray EnteteVel = "PBO Velocity file from PBO_vel_180915_IGS14.org Reference Frame : IGS14\n"
                             "Format Version: 1.1.0\nStart Field Description\nDot#        4-character identifier for a given station\n"
                             "End Field Description \n"
                             "*Dot#     Name           Ref_epoch      Ref_jday      Ref_X          Ref_Y           Ref_Z"
                             "         Ref_Nlat        Ref_Elong     Ref_Up...\n";
const QByteArray Vel1LSU = " 1LSU Louisiana_St     20180912120000 58373.5000   -113403.00189 -5504361.31548  3209404.17941"
                           "   30.4074245958  268.8197369420   -6.57937   -0.01263  0.00287 -0.00231 0.00045 0.00052 0.00036"
                           "  0.029 -0.030 -0.741   -0.00068 -0.01269 -0.00342 0.00021 0.00045 0.00060  0.010  0.054 -0.021"
                           " 20030426000000 20080615000000";
const QByteArray Vel1LSUSuite = " 1LSU Louisiana_St     20180912120000 58373.5000   -113403.00036 -5504361.30670  3209404.17911"
                                "   30.4074246337  268.8197369561   -6.58712   -0.01263  0.00287 -0.00231 0.00045 0.00052 0.00036"
                                "  0.029 -0.030 -0.740   -0.00068 -0.01269 -0.00342 0.00021 0.00045 0.00060  0.010  0.054 -0.021"
                                " 20080628000000 20100411000000";
const QByteArray Vel1NSU = " 1NSU Northwestern     20180912120000 58373.5000   -293349.65018 -5420742.32363  3336980.82312"
                           "   31.7508005198  266.9023950571   28.04232   -0.01298  0.00175 -0.00092 0.00012 0.00053 0.00038"
                           "  0.099 -0.090 -0.739   -0.00023 -0.01306 -0.00137 0.00022 0.00012 0.00061 -0.034  0.046  0.125"
                           " 20040124000000 20100725000000";

ResultatFichier Importer(const QByteArray &texte, std::vector<TStationGPS> &stations,
                         std::optional<QByteArray> liste = std::nullopt)
{
    QByteArray copie = texte;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    return ImporterGPS(tampon, Separateurs(), stations, [&liste] { return liste; });
}

} // namespace

class TestImportsGPS : public QObject {
    Q_OBJECT
private slots:
    void midas();
    void midasSansListe();
    void midasLignesIgnorees_data();
    void midasLignesIgnorees();
    void vel();
    void velLignesIgnorees();
    void nonReconnus_data();
    void nonReconnus();
    void chargerAvecListeDuDossier();
};

void TestImportsGPS::midas()
{
    std::vector<TStationGPS> stations;
    // CR LF ends and a byte order mark on the list.
    QByteArray liste = "\xEF\xBB\xBF" + ListeNGL;
    liste.replace("\n", "\r\n");
    const ResultatFichier r = Importer(Midas00NA + '\n' + MidasALBH + '\n', stations, liste);
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(r.lignesIgnorees, 0);
    QCOMPARE(stations.size(), std::size_t(2));
    const TStationGPS &albh = stations[1];
    QCOMPARE(albh.Code, QStringLiteral("ALBH"));
    QCOMPARE(albh.Numero, 1);
    QCOMPARE(albh.Affiche, 1);
    QCOMPARE(albh.Latitude, 48.3898);
    QCOMPARE(albh.Longitude, 236.5125 - 360);   // east of 180° comes back west of Greenwich
    QCOMPARE(albh.Altitude, 31.768);
    // m/yr in the file (east, north, up), mm/an in the record (north, east, up).
    QCOMPARE(albh.VitLatitude, -7.951);
    QCOMPARE(albh.VitLongitude, -8.153);
    QCOMPARE(albh.VitAltitude, 0.568);
    QCOMPARE(albh.IncVitLatitude, 0.143);
    QCOMPARE(albh.IncVitLongitude, 0.175);
    QCOMPARE(albh.IncVitAltitude, 0.463);
    QCOMPARE(albh.IncLatitude, 0.0);
    // Exactly the values the file writes, in mm/an: no binary noise of the unit change in the
    // tables that the converter writes.
    QVERIFY(albh.VitLatitude == -7.951 && albh.VitLongitude == -8.153 && albh.IncVitAltitude == 0.463);
    QCOMPARE(stations[0].Longitude, 130.844);

    std::vector<StationMidas> series;
    QVERIFY(LireMidas(MidasALBH, ListeNGL, series).ok);
    QCOMPARE(series.size(), std::size_t(1));
    QCOMPARE(series[0].debut, 1994.1848);
    QCOMPARE(series[0].fin, 2019.6742);
    QCOMPARE(series[0].duree, 25.4894);
}

void TestImportsGPS::midasSansListe()
{
    std::vector<TStationGPS> stations;
    ResultatFichier r = Importer(MidasALBH + '\n', stations);
    QVERIFY(!r.ok);
    QCOMPARE(r.erreur, TexteCoordonneesMidasAbsentes());
    r = Importer(MidasALBH + '\n', stations, QByteArray("Sta Lon Lat\n"));
    QCOMPARE(r.erreur, TexteCoordonneesMidasAbsentes());
}

void TestImportsGPS::midasLignesIgnorees_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QByteArray>("liste");
    QByteArray inconnue = MidasALBH;
    inconnue.replace("ALBH", "ZZZZ");
    QTest::newRow("station not in the list") << inconnue << ListeNGL;
    QTest::newRow("cut short") << MidasALBH.left(60) << ListeNGL;
    QByteArray illisible = MidasALBH;
    illisible.replace("-0.008153", "-0.0O8153");
    QTest::newRow("unreadable velocity") << illisible << ListeNGL;
    QByteArray rapide = MidasALBH;
    rapide.replace("-0.008153", "-120.0000");
    QTest::newRow("velocity beyond 100 m/yr") << rapide << ListeNGL;
    QByteArray sansIncertitude = MidasALBH;
    sansIncertitude.replace("0.000143", "0.000000");
    QTest::newRow("north uncertainty 0") << sansIncertitude << ListeNGL;
    // A longitude beyond 360° in the list is no position, not one brought back into -180..180.
    QTest::newRow("list longitude 707") << inconnue
        << ListeNGL + "ZZZZ  48.3898   707.0000   31.768 -2341332.9341 -3539049.5241  4745791.3564 1994-01-01"
                      " 2023-06-10 2023-06-17  10708\n";
}

void TestImportsGPS::midasLignesIgnorees()
{
    QFETCH(QByteArray, ligne);
    QFETCH(QByteArray, liste);
    std::vector<TStationGPS> stations;
    const ResultatFichier r = Importer(Midas00NA + '\n' + ligne + '\n' + MidasALBH + '\n', stations, liste);
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(stations.size(), std::size_t(2));
    QCOMPARE(r.lignesIgnorees, 1);
    QCOMPARE(r.premiereLigneIgnoree, 2);
}

void TestImportsGPS::vel()
{
    std::vector<TStationGPS> stations;
    QByteArray texte = EnteteVel + Vel1LSU + '\n' + Vel1LSUSuite + '\n' + Vel1NSU + '\n';
    texte.replace("\n", "\r");   // CR line ends
    const ResultatFichier r = Importer(texte, stations);
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(r.lignesIgnorees, 0);
    QCOMPARE(stations.size(), std::size_t(2));   // one per station
    const TStationGPS &s = stations[0];
    QCOMPARE(s.Code, QStringLiteral("1LSU"));
    QCOMPARE(s.Latitude, 30.4074245958);
    QCOMPARE(s.Longitude, 268.8197369420 - 360);
    QCOMPARE(s.Altitude, -6.57937);
    QCOMPARE(s.VitLatitude, -0.68);
    QCOMPARE(s.VitLongitude, -12.69);
    QCOMPARE(s.VitAltitude, -3.42);
    QCOMPARE(s.IncVitLatitude, 0.21);
    QCOMPARE(s.IncVitLongitude, 0.45);
    QCOMPARE(s.IncVitAltitude, 0.60);
    QCOMPARE(stations[1].Code, QStringLiteral("1NSU"));
    QCOMPARE(stations[1].Numero, 1);
    QCOMPARE(stations[1].Longitude, 266.9023950571 - 360);
    QCOMPARE(stations[1].VitLongitude, -13.06);
}

void TestImportsGPS::velLignesIgnorees()
{
    QByteArray court = Vel1NSU;
    court.chop(15);
    std::vector<TStationGPS> stations;
    const ResultatFichier r = Importer(EnteteVel + court + '\n' + Vel1LSU + '\n', stations);
    QVERIFY(r.ok);
    QCOMPARE(stations.size(), std::size_t(1));
    QCOMPARE(r.lignesIgnorees, 1);
    QCOMPARE(r.premiereLigneIgnoree, 7);
}

void TestImportsGPS::nonReconnus_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::newRow("station list alone") << ListeNGL;
    QTest::newRow(".vel head without rows readable") << QByteArray(EnteteVel + " 1LSU Louisiana 1 2 3\n");
    QTest::newRow("time series") << QByteArray("LHAS 2000.0014 51546 -0.0123 0.0045 0.0321\n");
}

void TestImportsGPS::nonReconnus()
{
    QFETCH(QByteArray, texte);
    std::vector<TStationGPS> stations;
    const ResultatFichier r = Importer(texte, stations, ListeNGL);
    QVERIFY(!r.ok);
    QCOMPARE(r.erreur, TexteFormatGPSNonReconnu());
    QVERIFY(r.erreur.contains(QStringLiteral("MIDAS")));
}

// The loader finds NGL's list in the folder of the velocity file; without it the catalogue stays.
void TestImportsGPS::chargerAvecListeDuDossier()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString vitesses = dossier.filePath(QStringLiteral("midas.IGS08.txt"));
    QFile f(vitesses);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(MidasALBH + '\n');
    f.close();

    CatalogueGPS catalogue;
    catalogue.StationsGPS.resize(3);
    ResultatFichier r = catalogue.ChargerFichierGPS(vitesses, Separateurs());
    QVERIFY(!r.ok);
    QVERIFY(r.erreur.contains(TexteCoordonneesMidasAbsentes()));
    QCOMPARE(catalogue.StationsGPS.size(), std::size_t(3));

    QFile liste(dossier.filePath(QStringLiteral("ngl_DataHoldings.txt")));
    QVERIFY(liste.open(QIODevice::WriteOnly));
    liste.write(ListeNGL);
    liste.close();
    r = catalogue.ChargerFichierGPS(vitesses, Separateurs());
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(catalogue.StationsGPS.size(), std::size_t(1));
    QCOMPARE(catalogue.StationsGPS[0].Code, QStringLiteral("ALBH"));
    QVERIFY(catalogue.StationsChargees);
}

QTEST_APPLESS_MAIN(TestImportsGPS)
#include "tst_importsGPS.moc"
