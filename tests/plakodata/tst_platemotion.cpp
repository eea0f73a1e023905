// The modelled station table: rotation poles and station positions read from their files,
// geodetic coordinates, velocities predicted by the poles, and the written table as the program's
// importer reads it.
#include "platemotion.h"
#include "installedFiles.h"

#include "catalogues.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace plakodata;

namespace {

const QString kSinex = QStringLiteral("/usr/share/rtklib/igs20P2131_wocov.snx");
const QString kPoles = QStringLiteral("/usr/share/proj/ITRF2014");
constexpr double kMasPerYear = std::numbers::pi / (180.0 * 3600.0 * 1000.0);

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Forward conversion on GRS80, written out from the textbook formulas.
Vec3 cartesian(double latitude, double longitude, double height)
{
    const double a = 6378137.0, f = 1 / 298.257222101, e2 = f * (2 - f);
    const double phi = latitude * std::numbers::pi / 180, lambda = longitude * std::numbers::pi / 180;
    const double n = a / std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
    return {(n + height) * std::cos(phi) * std::cos(lambda), (n + height) * std::cos(phi) * std::sin(lambda),
            (n * (1 - e2) + height) * std::sin(phi)};
}

} // namespace

class TestPlateMotion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void poles();
    void polesErrors_data();
    void polesErrors();
    void sinex();
    void geodetic_data();
    void geodetic();
    void modelVelocities_data();
    void modelVelocities();
    void tableReadByImporter();
};

// Installed by ./test.sh: rtklib's SINEX file and proj-data's ITRF2014 poles.
void TestPlateMotion::initTestCase()
{
    QVERIFY2(QFileInfo::exists(kSinex), qPrintable(missingFile(kSinex, "rtklib")));
    QVERIFY2(QFileInfo::exists(kPoles), qPrintable(missingFile(kPoles, "proj-data")));
}

void TestPlateMotion::poles()
{
    const QByteArray text = "# rates in arc seconds per year\n"
                            "<ITRF2008> +proj=helmert +x=0.0016 +y=0.0019 +dz=-0.0001 +t_epoch=2010.0 +convention=position_vector\n"
                            "<ITRF97> +proj=helmert +rz=0.00026 +drz=0.00002 +convention=position_vector\n"
                            "\n"
                            "<EURA> +proj=helmert +drx=-0.000085 +dry=-0.000531 +drz=0.000770 +convention=position_vector\n"
                            "<FLIP> +proj=helmert +drx=0.001 +dry=0 +drz=-0.002 +convention=coordinate_frame\n";
    std::map<QString, Vec3> poles;
    QString error;
    QVERIFY2(parsePlatePoles(text, poles, error), qPrintable(error));
    // Transformations between frames are not plates, even with a rotation rate among their terms.
    QCOMPARE(poles.size(), size_t(2));
    const Vec3 eura = poles.at(QStringLiteral("EURA"));
    QVERIFY(std::abs(eura.x - -0.085 * kMasPerYear) < 1e-15);
    QVERIFY(std::abs(eura.y - -0.531 * kMasPerYear) < 1e-15);
    QVERIFY(std::abs(eura.z - 0.770 * kMasPerYear) < 1e-15);
    const Vec3 flip = poles.at(QStringLiteral("FLIP"));
    QVERIFY(std::abs(flip.x - -1.0 * kMasPerYear) < 1e-15);
    QVERIFY(std::abs(flip.z - 2.0 * kMasPerYear) < 1e-15);
}

void TestPlateMotion::polesErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("no plate") << QByteArray("<ITRF2008> +proj=helmert +x=0.0016\n") << "no plate rotation poles";
    QTest::newRow("rate not a number") << QByteArray("\n<EURA> +proj=helmert +drx=abc +dry=0 +drz=0\n") << "line 2: +drx=abc";
}

void TestPlateMotion::polesErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    std::map<QString, Vec3> poles;
    QString error;
    QVERIFY(!parsePlatePoles(text, poles, error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestPlateMotion::sinex()
{
    // Lines of rtklib's IGS weekly solution. SOLUTION/APRIORI holds other values of the same codes:
    // only the estimates count.
    const QByteArray text =
        "%=SNX 2.02 IGN 20:332:69442 IGN 20:312:75600 20:320:43200 C  1685 2 S E\n"
        "+SOLUTION/APRIORI\n"
        "  1588 STAX   WTZR  A    3 20:316:43200 m    2  4.07558028700961e+06 0.00000e+00\n"
        "-SOLUTION/APRIORI\n"
        "+SOLUTION/ESTIMATE\n"
        "*INDEX _TYPE_ CODE PT SOLN _REF_EPOCH__ UNIT S ___ESTIMATED_VALUE___ __STD_DEV__\n"
        "  1588 STAX   WTZR  A    3 20:316:43200 m    2  4.07558028839302e+06 3.90521e-04\n"
        "  1589 STAY   WTZR  A    3 20:316:43200 m    2  9.31854068459978e+05 1.91753e-04\n"
        "  1590 STAZ   WTZR  A    3 20:316:43200 m    2  4.80156828521145e+06 4.23154e-04\n"
        "  1676 LOD    ---- --    1 20:313:43200 ms   2  4.82615861265777e-02 7.67415e-04\n"
        "-SOLUTION/ESTIMATE\n";
    std::map<QString, SinexSite> sites;
    QString error;
    QVERIFY2(parseSinexPositions(text, sites, error), qPrintable(error));
    QCOMPARE(sites.size(), size_t(1));
    const SinexSite &w = sites.at(QStringLiteral("WTZR"));
    QCOMPARE(w.xyz.x, 4075580.28839302);
    QCOMPARE(w.xyz.y, 931854.068459978);
    QCOMPARE(w.xyz.z, 4801568.28521145);
    QCOMPARE(w.sigma.z, 4.23154e-4);

    QByteArray missingZ = text;
    missingZ.replace("STAZ", "STAQ");
    QVERIFY(!parseSinexPositions(missingZ, sites, error));
    QVERIFY2(error.contains(QStringLiteral("WTZR lacks one of STAX, STAY, STAZ")), qPrintable(error));
    QVERIFY(!parseSinexPositions("+SITE/ID\n-SITE/ID\n", sites, error));
    QVERIFY2(error.contains(QStringLiteral("no SOLUTION/ESTIMATE")), qPrintable(error));

    // A standard deviation of 1e200 m made the north, east and up deviations infinite.
    for (const auto &[from, to] : {std::pair{"4.23154e-04", "1.35529e200"}, {"4.23154e-04", "-1.00000e-04"},
                                   {"4.80156828521145e+06", "4.80156828521145e+16"}}) {
        QByteArray damaged = text;
        damaged.replace(from, to);
        QVERIFY(!parseSinexPositions(damaged, sites, error));
        QCOMPARE(error, QStringLiteral("line 9: a station coordinate or its standard deviation beyond 64000 km"));
    }
}

void TestPlateMotion::geodetic_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("height");
    QTest::newRow("equator, Greenwich") << 0.0 << 0.0 << 0.0;
    QTest::newRow("Wettzell") << 49.144 << 12.879 << 666.0;
    QTest::newRow("southern, western") << -33.9 << -70.7 << 723.0;
    QTest::newRow("Antarctic plateau") << -89.5 << 139.0 << 2800.0;
    QTest::newRow("North Pole") << 90.0 << 0.0 << 10.0;
    QTest::newRow("date line, below the ellipsoid") << 10.0 << 180.0 << -40.0;
}

void TestPlateMotion::geodetic()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, height);
    const Geodetic g = toGeodetic(cartesian(latitude, longitude, height));
    QVERIFY2(std::abs(g.latitude - latitude) < 1e-9, qPrintable(QString::number(g.latitude, 'g', 15)));
    if (std::abs(latitude) < 90)
        QVERIFY2(std::abs(std::remainder(g.longitude - longitude, 360.0)) < 1e-9, qPrintable(QString::number(g.longitude, 'g', 15)));
    QVERIFY2(std::abs(g.height - height) < 1e-4, qPrintable(QString::number(g.height, 'g', 15)));
}

void TestPlateMotion::modelVelocities_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("north");
    QTest::addColumn<double>("east");
    // Worked out by hand on a sphere of 6371 km from the published ITRF2014-PMM poles in their
    // latitude, longitude and rate form (Eurasia 55.07 N, 99.09 W, 0.261 deg/Myr; ...) at the
    // stations' approximate positions of the SITE/ID block:
    // v_north = w R cos(plat) sin(lon - plon), v_east = w R (sin(plat) cos(lat) - cos(plat) sin(lat) cos(lon - plon)).
    // A station of western Europe moves about 24 mm/an to the north-east.
    QTest::newRow("BRUX, Eurasia") << "BRUX" << 16.15 << 18.03;
    QTest::newRow("NLIB, North America") << "NLIB" << -1.33 << -15.71;
    QTest::newRow("ALIC, Australia") << "ALIC" << 58.92 << 31.95;
    QTest::newRow("KOKV, Pacific") << "KOKV" << 34.71 << -62.29;
    QTest::newRow("BRAZ, South America") << "BRAZ" << 12.42 << -3.80;
    QTest::newRow("HARB, Nubia") << "HARB" << 18.21 << 17.70;
}

void TestPlateMotion::modelVelocities()
{
    QFETCH(QString, code);
    QFETCH(double, north);
    QFETCH(double, east);
    std::map<QString, SinexSite> sites;
    std::map<QString, Vec3> poles;
    std::vector<plako::TStationGPS> stations;
    QString error;
    QVERIFY2(parseSinexPositions(readFile(kSinex), sites, error), qPrintable(error));
    QVERIFY2(parsePlatePoles(readFile(kPoles), poles, error), qPrintable(error));
    QCOMPARE(poles.size(), size_t(11));
    QVERIFY2(modelledStations(sites, poles, stations, error), qPrintable(error));
    const auto s = std::find_if(stations.begin(), stations.end(), [&](const plako::TStationGPS &st) { return st.Code == code; });
    QVERIFY(s != stations.end());
    // The sphere and the ellipsoid differ by a fraction of a mm/an at these rates.
    QVERIFY2(std::abs(s->VitLatitude - north) < 0.4, qPrintable(QString::number(s->VitLatitude)));
    QVERIFY2(std::abs(s->VitLongitude - east) < 0.4, qPrintable(QString::number(s->VitLongitude)));
    QCOMPARE(s->VitAltitude, 0.0);
    QVERIFY(s->IncVitLatitude > 0 && s->IncVitLongitude > 0 && s->IncVitAltitude > 0);
    // Positions from the weekly solution are good to a few mm.
    QVERIFY(s->IncLatitude > 0 && s->IncLatitude < 10);
}

void TestPlateMotion::tableReadByImporter()
{
    std::map<QString, SinexSite> sites;
    std::map<QString, Vec3> poles;
    std::vector<plako::TStationGPS> stations;
    QString error;
    QVERIFY(parseSinexPositions(readFile(kSinex), sites, error));
    QVERIFY(parsePlatePoles(readFile(kPoles), poles, error));
    QVERIFY2(modelledStations(sites, poles, stations, error), qPrintable(error));
    QCOMPARE(stations.size(), modelStations().size());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table2.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray text = modelledTableText(stations, QStringLiteral("igs20P2131_wocov.snx"));
    file.write(text);
    file.close();
    QVERIFY(text.startsWith("MODELLED VELOCITIES, NOT MEASURED"));
    QVERIFY(text.contains("\r\n") && !text.contains("\n\n"));

    for (const QChar decimal : {QLatin1Char(','), QLatin1Char('.')}) {
        plako::CatalogueGPS catalogue;
        const plako::Separateurs seps{decimal, decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(','), QLatin1Char(' ')};
        const plako::ResultatFichier r = catalogue.ChargerFichierGPS(path, seps);
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QVERIFY(catalogue.StationsChargees);
        QCOMPARE(catalogue.StationsGPS.size(), stations.size());
        for (size_t i = 0; i < stations.size(); ++i) {
            const plako::TStationGPS &read = catalogue.StationsGPS[i], &written = stations[i];
            QCOMPARE(read.Code, written.Code);
            QCOMPARE(read.Numero, std::int16_t(i));
            QCOMPARE(read.Latitude, written.Latitude);
            QCOMPARE(read.Longitude, written.Longitude);
            QCOMPARE(read.Altitude, written.Altitude);
            QCOMPARE(read.VitLatitude, written.VitLatitude);
            QCOMPARE(read.VitLongitude, written.VitLongitude);
            QCOMPARE(read.IncVitLatitude, written.IncVitLatitude);
            QCOMPARE(read.IncAltitude, written.IncAltitude);
        }
    }
}

QTEST_APPLESS_MAIN(TestPlateMotion)
#include "tst_platemotion.moc"
