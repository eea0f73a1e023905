// Lines, great-circle arcs, the zone frame, label placement and the redraw of kept traces, checked
// against pixels computed by hand on a 360 x 180 map (one pixel per degree).
#include "etatTraces.h"
#include "reglagesCarte.h"
#include "traces.h"

#include <QTest>

#include <climits>
#include <cmath>

using namespace plako;

namespace {

QVector<QPoint> PixelsEncres(const Bitmap32 &b)
{
    QVector<QPoint> points;
    for (int y = 0; y < b.Hauteur(); ++y)
        for (int x = 0; x < b.Largeur(); ++x)
            if (Alpha(b.Pixel(x, y)) != 0)
                points.append(QPoint(x, y));
    return points;
}

GeometrieCarte Carte360()
{
    GeometrieCarte g;
    g.DefinirTaille(360, 180);
    return g;
}

} // namespace

class TestTraces : public QObject {
    Q_OBJECT

private slots:
    void ligneDernierPixel()
    {
        Bitmap32 b(20, 20);
        TracerLigne(b, {2, 3}, {12, 3}, 0xFF000000, false);
        QCOMPARE(PixelsEncres(b).size(), 10);
        QCOMPARE(b.Pixel(12, 3), BlancTransparent);
        TracerLigne(b, {2, 5}, {9, 12}, 0xFF000000, true);
        QCOMPARE(b.Pixel(9, 12), 0xFF000000u);
        // Clipped: a line leaving the bitmap writes nothing outside and does not fail.
        TracerLigne(b, {-30, -30}, {40, 40}, 0xFF000000, true);
        QCOMPARE(b.Pixel(19, 19), 0xFF000000u);
    }

    void arcEquateurDroit()
    {
        Bitmap32 b(360, 180);
        const GeometrieCarte g = Carte360();
        TracerArc({0, -60, 0, 60}, 0xFFFFFFFF, b, g);
        const QVector<QPoint> points = PixelsEncres(b);
        QCOMPARE(points.size(), 120);   // x = 120 .. 239, the end excluded
        for (const QPoint &p : points)
            QCOMPARE(p.y(), 90);
    }

    void arcHauteLatitudeVersLePole()
    {
        Bitmap32 b(360, 180);
        const GeometrieCarte g = Carte360();
        TracerArc({45, -10, 45, -170}, 0xFFFFFFFF, b, g);
        // Both ends at y = 45; the circle's vertex at 90 W has tan(lat) = tan 45 / cos 80, lat
        // 80.15, so y = round(90 - 80.15) = 10 in column 90.
        QVERIFY(Alpha(b.Pixel(90, 10)));
        for (const QPoint &p : PixelsEncres(b))
            QVERIFY2(p.y() <= 45, "the arc bends towards the pole");
        QVERIFY(Alpha(b.Pixel(10, 45)));
        QVERIFY(Alpha(b.Pixel(170, 45)));
    }

    void arcCasDroits_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("long1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("long2");
        QTest::addColumn<QPoint>("debut");
        QTest::addColumn<QPoint>("finExclue");
        // The end above 89 degrees: vertical at the other end's column.
        QTest::newRow("depart au pole") << 89.5 << 10.0 << 30.0 << 50.0 << QPoint(230, 0) << QPoint(230, 60);
        QTest::newRow("arrivee au pole") << 30.0 << 50.0 << -89.6 << 10.0 << QPoint(230, 60) << QPoint(230, 180);
        // Ends less than 15 pixels apart: a straight line.
        QTest::newRow("court") << 40.0 << 0.0 << 60.0 << 14.0 << QPoint(180, 50) << QPoint(194, 30);
    }

    void arcCasDroits()
    {
        QFETCH(double, lat1);
        QFETCH(double, long1);
        QFETCH(double, lat2);
        QFETCH(double, long2);
        QFETCH(QPoint, debut);
        QFETCH(QPoint, finExclue);
        Bitmap32 b(360, 181);
        TracerArc({lat1, long1, lat2, long2}, 0xFFFFFFFF, b, Carte360());
        Bitmap32 attendu(360, 181);
        TracerLigne(attendu, debut, finExclue, 0xFFFFFFFF, false);
        QCOMPARE(b.Image(), attendu.Image());
    }

    // Arcs between any two points end in bounded time and join their ends: on one meridian, half a
    // turn apart (through a pole), antipodes, the poles, the 0, 90 and 180 meridians, at any shift.
    void arcsEntreDeuxPointsQuelconques_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("long1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("long2");
        QTest::addColumn<int>("decalage");
        const struct {
            const char *nom;
            double lat1, long1, lat2, long2;
        } paires[] = {
            {"0 et 180", 45, 0, -30, 180},
            {"0 et -180", 45, 0, -30, -180},
            {"90 et -90", 20, 90, -20, -90},
            {"antipodes", 30, 40, -30, -140},
            {"meme point", 10, 10, 10, 10},
            {"meme meridien", 60, 90, -60, 90},
            {"pole nord et pole sud", 90, 0, -90, 0},
            {"pole nord", 90, 0, 10, 50},
            {"-180 et 180", 60, -180, 20, 180},
            {"equateur et 90", 0, 0, 40, 90},
            {"presque la moitie", 50, -89.9, -50, 90},
        };
        for (const auto &p : paires)
            for (int decalage : {0, 30, -180})
                QTest::addRow("%s, decalage %d", p.nom, decalage) << p.lat1 << p.long1 << p.lat2 << p.long2 << decalage;
    }

    void arcsEntreDeuxPointsQuelconques()
    {
        QFETCH(double, lat1);
        QFETCH(double, long1);
        QFETCH(double, lat2);
        QFETCH(double, long2);
        QFETCH(int, decalage);
        GeometrieCarte g = Carte360();
        g.DefinirDecalage(decalage);
        Bitmap32 b(360, 181);
        const QRect zone = TracerArc({lat1, long1, lat2, long2}, 0xFFFFFFFF, b, g);
        const QVector<QPoint> points = PixelsEncres(b);
        for (const QPoint &p : points)
            QVERIFY(zone.contains(p));
        if (lat1 == lat2 && long1 == long2)
            return;   // a line from a point to itself leaves out its end: nothing
        QVERIFY(!points.isEmpty());
        if (std::fabs(lat1) > 89 || std::fabs(lat2) > 89)
            return;   // drawn straight down the other end's meridian
        // The start is drawn; so is the end, or a pixel next to it (the last step stops short).
        const QPoint debut = g.GeoVersPixel(lat1, long1);
        QVERIFY(Alpha(b.Pixel(debut.x() % 360, debut.y())));
        const QPoint fin = g.GeoVersPixel(lat2, long2);
        const int x = fin.x() % 360;
        QVERIFY(Alpha(b.Pixel(x, fin.y())) || Alpha(b.Pixel(x, std::max(0, fin.y() - 1)))
                || Alpha(b.Pixel(x, std::min(180, fin.y() + 1))) || Alpha(b.Pixel((x + 1) % 360, fin.y()))
                || Alpha(b.Pixel((x + 359) % 360, fin.y())));
    }

    // 45 N 0 to 30 S 180: one meridian circle, the shorter way over the North Pole.
    void arcParLePole()
    {
        Bitmap32 b(360, 181);
        TracerArc({45, 0, -30, 180}, 0xFFFFFFFF, b, Carte360());
        for (const QPoint &p : PixelsEncres(b))
            QVERIFY(p.x() == 180 || p.x() == 0);
        QVERIFY(Alpha(b.Pixel(180, 1)) && Alpha(b.Pixel(0, 1)));
        QVERIFY(!Alpha(b.Pixel(180, 150)));
    }

    // Japan to California goes over the Pacific, through the picture's edge, not over Europe; on a
    // map centred on the Pacific the same arc is one piece in the middle.
    void arcLePlusCourtTraverseLeBord()
    {
        Bitmap32 b(360, 180);
        TracerArc({35, 140, 35, -120}, 0xFFFFFFFF, b, Carte360());
        bool bordEst = false, bordOuest = false;
        for (const QPoint &p : PixelsEncres(b)) {
            QVERIFY(p.x() >= 320 || p.x() <= 60);
            QVERIFY(p.y() <= 55);   // bends towards the pole
            bordEst |= p.x() == 359;
            bordOuest |= p.x() == 0;
        }
        QVERIFY(bordEst && bordOuest);

        GeometrieCarte pacifique = Carte360();
        pacifique.DefinirDecalage(-180);
        Bitmap32 centre(360, 180);
        TracerArc({35, 140, 35, -120}, 0xFFFFFFFF, centre, pacifique);
        for (const QPoint &p : PixelsEncres(centre))
            QVERIFY(p.x() >= 140 && p.x() <= 240);
    }

    // Points far out of range or not numbers draw nothing instead of walking a line for ever.
    void coordonneesAberrantes()
    {
        Bitmap32 b(50, 50);
        TracerLigne(b, {INT_MIN, 0}, {10, 10}, 0xFF000000, true);
        TracerLigne(b, {0, 0}, {10, 1 << 30}, 0xFF000000, true);
        TracerLigneLissee(b, {0, 0}, {INT_MAX, 3}, 0xFF000000);
        QVERIFY(PixelsEncres(b).isEmpty());
        const double nan = std::nan("");
        QVERIFY(TracerArc({nan, 0, 10, 10}, 0xFF000000, b, Carte360()).isEmpty());
        QVERIFY(TracerArc({10, 0, 10, HUGE_VAL}, 0xFF000000, b, Carte360()).isEmpty());
        QVERIFY(PixelsEncres(b).isEmpty());
    }

    void cadreTroisPixels()
    {
        Bitmap32 b(40, 30);
        TracerCadreEpais(b, {20, 15}, {10, 10}, 0xFFFFFFFF);
        // Outlines of 9..21 x 9..16, 10..20 x 10..15 and 11..19 x 11..14: 38 + 30 + 22 pixels.
        QCOMPARE(PixelsEncres(b).size(), 90);
        QVERIFY(Alpha(b.Pixel(9, 9)));
        QVERIFY(Alpha(b.Pixel(21, 16)));
        QVERIFY(Alpha(b.Pixel(19, 14)));
        QCOMPARE(b.Pixel(15, 12), BlancTransparent);
    }

    void etiquettes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPoint>("coin");
        // Point (100, 50), text 30 x 12.
        QTest::newRow("S") << "S" << QPoint(85, 54);
        QTest::newRow("O") << "O" << QPoint(66, 44);
        QTest::newRow("N") << "N" << QPoint(85, 34);
        QTest::newRow("E") << "E" << QPoint(104, 44);
        QTest::newRow("P") << "P" << QPoint(100, 50);
    }

    void etiquettes()
    {
        QFETCH(QString, code);
        QTEST(PositionEtiquette(code, {100, 50}, 30, 12), "coin");
    }

    void dessinerTraces()
    {
        Bitmap32 couche(360, 180);
        couche.Effacer(0xFF123456);   // anything left from before goes
        EnsemblesReperes reperes;
        reperes.AjouterEnsemble(false, false);
        reperes.Reperes[0].append({QString(), 10, 20, QStringLiteral("O")});
        reperes.Reperes[0].append({QString(), -30, -40, QStringLiteral("P")});
        ReglagesCarte reglages;
        reglages.couleurReperes = 0xFF0000FF;
        reglages.couleurArc = 0xFF00FF00;
        DessinerTraces(couche, Carte360(), reperes, {{0, -60, 0, 60}}, {}, reglages, QFont());
        // The "O" point is drawn thick at (200, 80); the "P" point (140, 120) has no dot.
        QCOMPARE(couche.Pixel(200, 80), 0xFF0000FFu);
        QCOMPARE(couche.Pixel(201, 81), 0xFF0000FFu);
        QCOMPARE(couche.Pixel(140, 120), NoirTransparent);
        QCOMPARE(couche.Pixel(150, 90), 0xFF00FF00u);
        QCOMPARE(couche.Pixel(5, 5), NoirTransparent);
    }

    void ordonnerZone_data()
    {
        QTest::addColumn<QList<int>>("bornes");    // BorneLatA, BorneLatB, BorneLongA, BorneLongB
        QTest::addColumn<bool>("versLOuest");      // released left of the press
        QTest::addColumn<QList<int>>("attendu");   // the same, ordered
        QTest::addColumn<int>("centre");
        QTest::newRow("vers le sud-est") << QList<int>{60, 10, 0, 40} << false << QList<int>{10, 60, 0, 40} << 20;
        QTest::newRow("vers l'ouest") << QList<int>{10, 60, 40, 0} << true << QList<int>{10, 60, 0, 40} << 20;
        QTest::newRow("par-dessus 180") << QList<int>{-30, 10, 150, -150} << false << QList<int>{-30, 10, 150, 210} << 180;
        QTest::newRow("centre au-dela de 180") << QList<int>{0, 20, 170, -130} << false << QList<int>{0, 20, 170, 230} << -160;
    }

    void ordonnerZone()
    {
        QFETCH(QList<int>, bornes);
        QFETCH(bool, versLOuest);
        QFETCH(QList<int>, attendu);
        QFETCH(int, centre);
        EtatTraces t;
        t.BorneLatA = bornes[0];
        t.BorneLatB = bornes[1];
        t.BorneLongA = bornes[2];
        t.BorneLongB = bornes[3];
        t.XAppui = 100;
        t.XRelache = versLOuest ? 50 : 150;
        QCOMPARE(OrdonnerZone(t), centre);
        QCOMPARE((QList<int>{t.BorneLatA, t.BorneLatB, t.BorneLongA, t.BorneLongB}), attendu);
    }

    void echelleZone()
    {
        // Fitted scale 2, view twice as wide as high, a degree of margin on each span: a zone of
        // 59 x 89 degrees is limited by its height (360 x 0.5 / 60 = 3), a zone of 20 x 119 by
        // its width (360 / 120 = 3).
        QCOMPARE(EchelleZone(59, 89, 0.5, 2.0, 40.0), 6.0);
        QCOMPARE(EchelleZone(20, 119, 0.5, 2.0, 40.0), 6.0);
        QCOMPARE(EchelleZone(1, 1, 0.5, 2.0, 40.0), 40.0);
    }

    // The delimited zone in control pixels, dragged either way; less than 15 pixels is no zone.
    void zoneDelimitee_data()
    {
        QTest::addColumn<QList<int>>("points");   // press x, y, release x, y
        QTest::addColumn<QRect>("zone");
        QTest::newRow("vers le bas à droite") << QList<int>{10, 20, 210, 120} << QRect(10, 20, 200, 100);
        QTest::newRow("vers le haut à gauche") << QList<int>{210, 120, 10, 20} << QRect(10, 20, 200, 100);
        QTest::newRow("15 x 15") << QList<int>{5, 5, 20, 20} << QRect(5, 5, 15, 15);
        QTest::newRow("200 x 14") << QList<int>{0, 0, 200, 14} << QRect();
        QTest::newRow("14 x 200") << QList<int>{30, 200, 16, 0} << QRect();
    }
    void zoneDelimitee()
    {
        QFETCH(QList<int>, points);
        QFETCH(QRect, zone);
        EtatTraces t;
        t.XAppui = points[0];
        t.YAppui = points[1];
        t.XRelache = points[2];
        t.YRelache = points[3];
        QCOMPARE(ZoneDelimitee(t).value_or(QRect()), zone);
    }
};

QTEST_MAIN(TestTraces)
#include "tst_traces.moc"
