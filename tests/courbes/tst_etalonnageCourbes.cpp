#include "etalonnageCourbes.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace plako;

class TestEtalonnageCourbes : public QObject {
    Q_OBJECT
private:
    static Separateurs Point() { return {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(' ')}; }
    // Time references at x = 100 for 2000.0 and x = 300 for 2004.0, latitude references at
    // y = 50 for 1 cm and y = 150 for -1 cm.
    static ReperesEtalonnage ReperesExemple()
    {
        ReperesEtalonnage r;
        r.position1[AxeTemps] = 100;
        r.position2[AxeTemps] = 300;
        r.valeur1[AxeTemps] = 2000.0;
        r.valeur2[AxeTemps] = 2004.0;
        r.position1[AxeLatitude] = 50;
        r.position2[AxeLatitude] = 150;
        r.valeur1[AxeLatitude] = 1.0;
        r.valeur2[AxeLatitude] = -1.0;
        return r;
    }

private slots:
    void exempleDeReference()
    {
        Etalonnage e;
        QVERIFY(AppliquerReperes(ReperesExemple(), e));
        QCOMPARE(e.pente[AxeTemps], 0.02);
        QCOMPARE(e.origine[AxeTemps], 1998.0);
        QCOMPARE(e.pente[AxeLatitude], -0.02);
        QCOMPARE(e.origine[AxeLatitude], 2.0);
        const LectureCourbes l = LireCourbes(e, {200, 100}, Point());
        QCOMPARE(l.date, QStringLiteral("Date : 2002"));
        QCOMPARE(l.variation, QStringLiteral("Variation de latitude (mm): 0"));
        QVERIFY(DepartMesurePossible(e, {100, 50}));
        const std::optional<VitesseMesuree> v = MesurerVitesse(e, {100, 50}, {300, 150});
        QVERIFY(v);
        QCOMPARE(v->axe, int(AxeLatitude));
        QCOMPARE(v->mmParAn, -5.0);
        QCOMPARE(TexteVitesse(*v, Point()), QStringLiteral("Vitesse en latitude (mm/an): -5"));
    }

    // Readouts go to the decimal of one pixel: references 0.3 cm at y = 40 and -0.3 cm at y = 100
    // make 0.1 mm a pixel; the line between them at y = 70 reads 0, whatever the arithmetic leaves
    // there, and y = 41 reads 2.9 mm; the time axis' 0.02 year a pixel gives dates to 0.01 year.
    void lectureALaPrecisionDuPixel_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("variation");
        QTest::newRow("ligne du zéro") << QPoint(200, 70) << "Date : 2002" << "Variation de latitude (mm): 0";
        QTest::newRow("un pixel sous le repère")
            << QPoint(201, 41) << "Date : 2002" << "Variation de latitude (mm): 2.9";
        QTest::newRow("au repère") << QPoint(555, 40) << "Date : 2009.1" << "Variation de latitude (mm): 3";
    }
    void lectureALaPrecisionDuPixel()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, date);
        QFETCH(QString, variation);
        ReperesEtalonnage r = ReperesExemple();
        r.position1[AxeLatitude] = 40;
        r.position2[AxeLatitude] = 100;
        r.valeur1[AxeLatitude] = 0.3;
        r.valeur2[AxeLatitude] = -0.3;
        Etalonnage e;
        QVERIFY(AppliquerReperes(r, e));
        QVERIFY(e.Valeur(AxeLatitude, 70) != 0.0);   // 70 x slope + origin is not exactly 0 in doubles
        const LectureCourbes l = LireCourbes(e, point, Point());
        QCOMPARE(l.date, date);
        QCOMPARE(l.variation, variation);
    }

    // Only the latitude axis calibrated: the other graphs read nothing and measure nothing.
    void axesNonDefinis()
    {
        Etalonnage e;
        QVERIFY(AppliquerReperes(ReperesExemple(), e));
        for (int y : {300, 550}) {
            QCOMPARE(LireCourbes(e, {200, y}, Point()).variation, QString());
            QCOMPARE(LireCourbes(e, {200, y}, Point()).date, QStringLiteral("Date : 2002"));
            QVERIFY(!DepartMesurePossible(e, {200, y}));
            QVERIFY(!MesurerVitesse(e, {100, y}, {300, y + 50}));
        }
    }

    void zones_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("lu");
        QTest::newRow("dedans") << QPoint(56, 35) << true;
        QTest::newRow("bord gauche") << QPoint(55, 100) << false;
        QTest::newRow("bord droit") << QPoint(565, 100) << false;
        QTest::newRow("bord haut") << QPoint(200, 34) << false;
        QTest::newRow("bord bas") << QPoint(200, 205) << false;
        QTest::newRow("entre deux graphes") << QPoint(200, 230) << false;
        QTest::newRow("dernier graphe") << QPoint(564, 657) << true;
    }
    void zones()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, lu);
        Etalonnage e;
        for (int a = 0; a < 4; ++a) {
            e.pente[std::size_t(a)] = 0.5;
            e.origine[std::size_t(a)] = 1.0;
        }
        QCOMPARE(!LireCourbes(e, point, Point()).date.isEmpty(), lu);
        QCOMPARE(DepartMesurePossible(e, point), lu);
    }

    void mesuresRefusees_data()
    {
        QTest::addColumn<QPoint>("fin");
        QTest::newRow("meme date") << QPoint(100, 150);
        QTest::newRow("meme hauteur") << QPoint(300, 50);
        QTest::newRow("hors du temps") << QPoint(570, 150);
        QTest::newRow("entre les graphes") << QPoint(300, 230);
    }
    void mesuresRefusees()
    {
        QFETCH(QPoint, fin);
        Etalonnage e;
        QVERIFY(AppliquerReperes(ReperesExemple(), e));
        QVERIFY(!MesurerVitesse(e, {100, 50}, fin));
    }

    // A line starting in the latitude graph and ending in another one is measured on latitude.
    void grapheDuDepart()
    {
        Etalonnage e;
        QVERIFY(AppliquerReperes(ReperesExemple(), e));
        const std::optional<VitesseMesuree> v = MesurerVitesse(e, {100, 50}, {300, 300});
        QVERIFY(v);
        QCOMPARE(v->axe, int(AxeLatitude));
        QCOMPARE(v->mmParAn, (50 - 300) * 10 * -0.02 / ((100 - 300) * 0.02));
    }

    // Axes whose positions or values are equal keep what they had; none computed: false.
    void reperesIncomplets()
    {
        Etalonnage e;
        e.pente[AxeAltitude] = 0.25;
        e.origine[AxeAltitude] = -3;
        ReperesEtalonnage r = ReperesExemple();
        r.position2[AxeTemps] = r.position1[AxeTemps];
        r.valeur2[AxeLatitude] = r.valeur1[AxeLatitude];
        r.position1[AxeAltitude] = 500;
        r.position2[AxeAltitude] = 600;   // values both 0: not computed
        QVERIFY(!AppliquerReperes(r, e));
        QCOMPARE(e.pente[AxeAltitude], 0.25);
        QCOMPARE(e.origine[AxeAltitude], -3.0);
        QVERIFY(!e.Defini(AxeTemps));
    }

    void fichierEtl()
    {
        Etalonnage e;
        QVERIFY(AppliquerReperes(ReperesExemple(), e));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(EcrireEtalonnage(buffer, e));
        const QByteArray octets = buffer.data();
        QCOMPARE(octets.size(), 64);
        // Time slope first, then time origin: 0.02 and 1998 as little-endian doubles.
        QCOMPARE(octets.left(8).toHex(), QByteArray("7b14ae47e17a943f"));
        QCOMPARE(octets.mid(8, 8).toHex(), QByteArray("0000000000389f40"));
        QBuffer lecture;
        lecture.setData(octets);
        lecture.open(QIODevice::ReadOnly);
        Etalonnage relu;
        QVERIFY(LireEtalonnage(lecture, relu));
        QCOMPARE(relu.pente, e.pente);
        QCOMPARE(relu.origine, e.origine);
    }

    void fichierEtlIllisible_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("court") << QByteArray(63, '\0');
        QByteArray nan(64, '\0');
        const double n = std::numeric_limits<double>::quiet_NaN();
        qToLittleEndian<double>(n, nan.data() + 16);
        QTest::newRow("NaN") << nan;
        QByteArray inf(64, '\0');
        qToLittleEndian<double>(std::numeric_limits<double>::infinity(), inf.data());
        QTest::newRow("infini") << inf;
    }
    void fichierEtlIllisible()
    {
        QFETCH(QByteArray, octets);
        QBuffer b(&octets);
        b.open(QIODevice::ReadOnly);
        Etalonnage e;
        e.pente[AxeTemps] = 7;
        QVERIFY(!LireEtalonnage(b, e));
        QCOMPARE(e.pente[AxeTemps], 7.0);
    }
};

QTEST_APPLESS_MAIN(TestEtalonnageCourbes)
#include "tst_etalonnageCourbes.moc"
