// Great-circle distance, the rounding rule, the plane of a great circle and the cell-size tables.
#include "arrondi.h"
#include "geodesie.h"

#include <QTest>

#include <cmath>

using namespace plako;

class TstGeodesie : public QObject {
    Q_OBJECT

private slots:
    void arrondi_data();
    void arrondi();
    void distance_data();
    void distance();
    void distanceDemiKilometre_data();
    void distanceDemiKilometre();
    void planGrandCercle_data();
    void planGrandCercle();
    void cerclesParticuliers_data();
    void cerclesParticuliers();
    void cercleCalculeALaMain_data();
    void cercleCalculeALaMain();
    void mailles();
};

void TstGeodesie::arrondi_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<qint64>("arrondi");
    QTest::addColumn<qint64>("tronque");

    QTest::newRow("0,5") << 0.5 << qint64(0) << qint64(0);
    QTest::newRow("1,5") << 1.5 << qint64(2) << qint64(1);
    QTest::newRow("2,5") << 2.5 << qint64(2) << qint64(2);
    QTest::newRow("3,5") << 3.5 << qint64(4) << qint64(3);
    QTest::newRow("-1,5") << -1.5 << qint64(-2) << qint64(-1);
    QTest::newRow("-2,5") << -2.5 << qint64(-2) << qint64(-2);
    QTest::newRow("2,7") << 2.7 << qint64(3) << qint64(2);
    QTest::newRow("-2,7") << -2.7 << qint64(-3) << qint64(-2);
    QTest::newRow("sous la moitié") << 0.49999999999999994 << qint64(0) << qint64(0);
    QTest::newRow("grand demi") << 4503599627370495.5 << qint64(4503599627370496) << qint64(4503599627370495);
}

void TstGeodesie::arrondi()
{
    QFETCH(double, valeur);
    QFETCH(qint64, arrondi);
    QFETCH(qint64, tronque);

    QCOMPARE(Arrondi(valeur), arrondi);
    QCOMPARE(Tronquer(valeur), tronque);
    if (std::abs(arrondi) < 1000000)
        QCOMPARE(ArrondiInt(valeur), int(arrondi));
}

void TstGeodesie::distance_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("long1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("long2");
    QTest::addColumn<qint64>("km");

    QTest::newRow("même point") << 45.5 << 6.1 << 45.5 << 6.1 << qint64(0);
    QTest::newRow("même point au pôle") << 90.0 << 30.0 << 90.0 << 30.0 << qint64(0);
    // round(pi x 6371) = round(20015.09)
    QTest::newRow("antipodes sur l'équateur") << 0.0 << 0.0 << 0.0 << 180.0 << qint64(20015);
    QTest::newRow("pôle à pôle") << 90.0 << 0.0 << -90.0 << 0.0 << qint64(20015);
    QTest::newRow("antipodes quelconques") << 30.0 << 40.0 << -30.0 << -140.0 << qint64(20015);
    // round(pi / 2 x 6371) = round(10007.54)
    QTest::newRow("équateur au pôle") << 0.0 << 0.0 << 90.0 << 0.0 << qint64(10008);
    QTest::newRow("quart d'équateur") << 0.0 << 0.0 << 0.0 << 90.0 << qint64(10008);
    // pi / 180 x 6371 = 111.19
    QTest::newRow("un degré d'équateur") << 0.0 << 0.0 << 0.0 << 1.0 << qint64(111);
    QTest::newRow("par la ligne de changement de date") << 0.0 << 179.5 << 0.0 << -179.5 << qint64(111);
    // Values from the haversine formula, an independent route on the same sphere.
    QTest::newRow("Paris - New York") << 48.8566 << 2.3522 << 40.7128 << -74.0060 << qint64(5837);
    QTest::newRow("Sydney - Londres") << -33.8688 << 151.2093 << 51.5074 << -0.1278 << qint64(16994);
    QTest::newRow("Tokyo - São Paulo") << 35.6762 << 139.6503 << -23.5505 << -46.6333 << qint64(18537);
}

void TstGeodesie::distance()
{
    QFETCH(double, lat1);
    QFETCH(double, long1);
    QFETCH(double, lat2);
    QFETCH(double, long2);
    QFETCH(qint64, km);

    QCOMPARE(DistanceKm(lat1, long1, lat2, long2), km);
    QCOMPARE(DistanceKm(lat2, long2, lat1, long1), km);
}

void TstGeodesie::distanceDemiKilometre_data()
{
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("demi");
    QTest::addColumn<qint64>("km");

    // Longitudes picked so that, from (0, 0) along the equator, angle x 6371 is exactly
    // 9994.5 and 9995.5 in double precision.
    QTest::newRow("9994,5 vers le pair inférieur") << 89.882697903547523 << 9994.5 << qint64(9994);
    QTest::newRow("9995,5 vers le pair supérieur") << 89.891691119606705 << 9995.5 << qint64(9996);
}

void TstGeodesie::distanceDemiKilometre()
{
    QFETCH(double, longitude);
    QFETCH(double, demi);
    QFETCH(qint64, km);

    // The exact distance is the half, to far better than a metre.
    const long double exacte = longitude * 3.14159265358979323846264338327950288L / 180.0L * 6371.0L;
    QVERIFY(std::fabs(static_cast<double>(exacte - demi)) < 1e-9);

    QCOMPARE(DistanceKm(0.0, 0.0, 0.0, longitude), km);
    QCOMPARE(DistanceKm(0.0, longitude, 0.0, 0.0), km);
}

void TstGeodesie::planGrandCercle_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("long1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("long2");

    QTest::newRow("hémisphère nord") << 10.0 << 20.0 << 30.0 << 80.0;
    QTest::newRow("deux hémisphères") << -45.0 << -100.0 << 20.0 << 160.0;
    QTest::newRow("haute latitude") << 60.0 << 0.0 << 10.0 << 45.0;
    QTest::newRow("proche de 90° E") << 30.0 << 89.9999 << 20.0 << 140.0;
    // The first point on the meridian 90° E or 90° W: its x coordinate is 0.
    QTest::newRow("premier point à 90° E") << 30.0 << 90.0 << 20.0 << 140.0;
    QTest::newRow("premier point à 90° O") << -40.0 << -90.0 << 35.0 << 10.0;
}

void TstGeodesie::planGrandCercle()
{
    QFETCH(double, lat1);
    QFETCH(double, long1);
    QFETCH(double, lat2);
    QFETCH(double, long2);

    const PlanCercle plan = PlanGrandCercle(lat1, long1, lat2, long2);
    QVERIFY(std::isfinite(plan.M) && std::isfinite(plan.N));
    QVERIFY(!plan.meridien);

    struct Vecteur {
        long double x, y, z;
    };
    const long double rad = 3.14159265358979323846264338327950288L / 180.0L;
    auto unitaire = [&](double lat, double lon) {
        return Vecteur{std::cos(lat * rad) * std::cos(lon * rad), std::cos(lat * rad) * std::sin(lon * rad),
                       std::sin(lat * rad)};
    };
    const Vecteur a = unitaire(lat1, long1);
    const Vecteur b = unitaire(lat2, long2);
    // The middle of the arc between them lies on the same circle.
    Vecteur m{a.x + b.x, a.y + b.y, a.z + b.z};
    const long double n = std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z);
    m = {m.x / n, m.y / n, m.z / n};

    for (const Vecteur &p : {a, b, m}) {
        const long double ecart = p.z + plan.M * p.y + plan.N * p.x;
        // Near 90° E the division by the small x of the first point costs a few digits.
        QVERIFY2(std::fabs(static_cast<double>(ecart)) < 1e-9, qPrintable(QString::number(double(ecart))));
        const double lat = static_cast<double>(std::asin(p.z) / rad);
        const double lon = static_cast<double>(std::atan2(p.y, p.x) / rad);
        QVERIFY2(std::fabs(LatitudeSurCercle(plan, lon) - lat) < 1e-7,
                 qPrintable(QStringLiteral("%1 au lieu de %2").arg(LatitudeSurCercle(plan, lon)).arg(lat)));
    }
}

void TstGeodesie::cerclesParticuliers_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("long1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("long2");
    QTest::addColumn<bool>("meridien");

    QTest::newRow("A(45, 0), B(-30, 180)") << 45.0 << 0.0 << -30.0 << 180.0 << true;
    QTest::newRow("C(20, 90), D(-20, -90)") << 20.0 << 90.0 << -20.0 << -90.0 << true;
    QTest::newRow("même point") << 35.0 << 40.0 << 35.0 << 40.0 << true;
    QTest::newRow("même point sur 90° E") << 20.0 << 90.0 << 20.0 << 90.0 << true;
    QTest::newRow("antipodes") << 35.0 << 40.0 << -35.0 << -140.0 << true;
    QTest::newRow("antipodes sur l'équateur") << 0.0 << 90.0 << 0.0 << -90.0 << true;
    QTest::newRow("pôle nord") << 90.0 << 0.0 << 30.0 << 45.0 << true;
    QTest::newRow("pôle sud en second") << -10.0 << -120.0 << -90.0 << 0.0 << true;
    QTest::newRow("les deux pôles") << 90.0 << 0.0 << -90.0 << 0.0 << true;
    QTest::newRow("méridien 0") << 10.0 << 0.0 << 50.0 << 0.0 << true;
    QTest::newRow("méridien 90° O") << -60.0 << -90.0 << 10.0 << -90.0 << true;
    QTest::newRow("méridien 180° par 180 et -180") << 10.0 << 180.0 << -40.0 << -180.0 << true;
    QTest::newRow("méridien 30° E") << 10.0 << 30.0 << 50.0 << 30.0 << true;
    QTest::newRow("équateur, 0 et 90") << 0.0 << 0.0 << 0.0 << 90.0 << false;
    QTest::newRow("méridiens 0 et 90") << 30.0 << 0.0 << 20.0 << 90.0 << false;
    QTest::newRow("méridiens 90° O et 180") << 10.0 << -90.0 << 20.0 << 180.0 << false;
    QTest::newRow("méridiens 180 et 90° E") << -45.0 << 180.0 << 45.0 << 90.0 << false;
}

void TstGeodesie::cerclesParticuliers()
{
    QFETCH(double, lat1);
    QFETCH(double, long1);
    QFETCH(double, lat2);
    QFETCH(double, long2);
    QFETCH(bool, meridien);

    const PlanCercle plan = PlanGrandCercle(lat1, long1, lat2, long2);
    QVERIFY(std::isfinite(plan.M) && std::isfinite(plan.N));
    QCOMPARE(plan.meridien, meridien);

    // Both points lie in the plane K z + M y + N x = 0 (K = 0 for a meridian), measured with
    // unit vectors computed here in long double.
    const long double rad = 3.14159265358979323846264338327950288L / 180.0L;
    const long double K = plan.meridien ? 0.0L : 1.0L;
    const long double norme = std::sqrt(K * K + (long double)plan.M * plan.M + (long double)plan.N * plan.N);
    QVERIFY(norme > 0.5L);
    for (const auto &[lat, lon] : {std::pair(lat1, long1), std::pair(lat2, long2)}) {
        const long double x = std::cos(lat * rad) * std::cos(lon * rad);
        const long double y = std::cos(lat * rad) * std::sin(lon * rad);
        const long double z = std::sin(lat * rad);
        const double ecart = static_cast<double>((K * z + plan.M * y + plan.N * x) / norme);
        QVERIFY2(std::fabs(ecart) < 1e-12, qPrintable(QStringLiteral("(%1, %2) : %3").arg(lat).arg(lon).arg(ecart)));
        if (!plan.meridien)
            QVERIFY(std::fabs(LatitudeSurCercle(plan, lon) - lat) < 1e-9);
    }
    // Every latitude along the circle is a latitude.
    for (double lon = -360.0; lon <= 360.0; lon += 0.25) {
        const double lat = LatitudeSurCercle(plan, lon);
        QVERIFY2(std::isfinite(lat) && std::fabs(lat) <= 90.0, qPrintable(QStringLiteral("%1 à %2").arg(lat).arg(lon)));
    }
}

void TstGeodesie::cercleCalculeALaMain_data()
{
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("latitude");

    // Through (0, 0) and (45, 90) the circle is the plane z = y: tan(latitude) = sin(longitude).
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("30") << 30.0 << 26.565051177077990;   // atan(1/2)
    QTest::newRow("90") << 90.0 << 45.0;
    QTest::newRow("-90") << -90.0 << -45.0;
    QTest::newRow("150") << 150.0 << 26.565051177077990;
    QTest::newRow("-30") << -30.0 << -26.565051177077990;
}

void TstGeodesie::cercleCalculeALaMain()
{
    QFETCH(double, longitude);
    QFETCH(double, latitude);

    const PlanCercle plan = PlanGrandCercle(0.0, 0.0, 45.0, 90.0);
    QVERIFY(!plan.meridien);
    QVERIFY(std::fabs(LatitudeSurCercle(plan, longitude) - latitude) < 1e-12);
}

void TstGeodesie::mailles()
{
    const TablesMailles &t = Mailles();
    // 500 / 27 km at the equator, its square for the area.
    QCOMPARE(t.largeur[0], 18.518518f);
    QCOMPARE(t.surface[0], 342.93552f);
    // 45° and 60°: cos = sqrt(2) / 2 and 1 / 2.
    QCOMPARE(t.largeur[270], 13.094570f);
    QCOMPARE(t.surface[270], 242.49204f);
    QCOMPARE(t.largeur[360], 9.259259f);
    QCOMPARE(t.surface[360], 171.46776f);
    // The pole: cos(pi / 2) is not 0 in floating point.
    QVERIFY(t.surface[540] != 0.0f);
    QVERIFY(std::fabs(t.surface[540]) < 1e-12f);
    for (int i = 1; i <= 540; ++i) {
        QVERIFY(t.largeur[i] < t.largeur[i - 1]);
        QVERIFY(t.surface[i] < t.surface[i - 1]);
    }
}

QTEST_GUILESS_MAIN(TstGeodesie)
#include "tst_geodesie.moc"
