// The band of a section and the kept section traces on a 360 x 180 map (one pixel per degree):
// the outline and the centre line follow the segment as drawn, across the edge of the map too.
#include "traceCoupe.h"

#include <QTest>

#include <numbers>

using namespace plako;

namespace {

GeometrieCarte Carte360(int decalage = 0)
{
    GeometrieCarte g;
    g.DefinirTaille(360, 180);
    g.DefinirDecalage(decalage);
    return g;
}

int EncresColonnes(const Bitmap32 &b, int x0, int x1)
{
    int n = 0;
    for (int y = 0; y < b.Hauteur(); ++y)
        for (int x = x0; x <= x1; ++x)
            n += Alpha(b.Pixel(x, y)) != 0;
    return n;
}

} // namespace

class TestTraceCoupe : public QObject {
    Q_OBJECT
private slots:
    void bandeHorizontale()
    {
        // Along 10° N from 0° to 40° E, half-width 3°: corners at 13° N and 7° N.
        const BandeCoupe b = CalculerBandeCoupe(10, 0, 10, 40, 3);
        QCOMPARE(b.alpha, 0.0);
        Bitmap32 couche(360, 180);
        const QRect zone = DessinerBandeCoupe(couche, Carte360(), b, 0xFF000000);
        QCOMPARE(zone, QRect(180, 77, 41, 7));
        QCOMPARE(couche.Pixel(200, 77), 0xFF000000u);   // 13° N
        QCOMPARE(couche.Pixel(200, 83), 0xFF000000u);   // 7° N
        QCOMPARE(couche.Pixel(200, 80), BlancTransparent);
    }

    void traceAuTraversDu180()
    {
        // Kept from 175° E to 190° E (170° W): drawn at both edges of the unshifted layer, not across it.
        TTraceCoupe t;
        t.Lat1 = -22;
        t.Long1 = 175;
        t.Lat2 = -22;
        t.Long2 = 190;
        t.DemiLargeur = 3;
        Bitmap32 couche(360, 180);
        DessinerTraceCoupe(t, couche, Carte360(), 0xFF000000, 0xFFFFFFFF);
        QVERIFY(EncresColonnes(couche, 352, 359) > 0);
        QVERIFY(EncresColonnes(couche, 0, 10) > 0);
        QCOMPARE(EncresColonnes(couche, 20, 340), 0);
        QCOMPARE(couche.Pixel(5, 112), 0xFFFFFFFFu);   // the centre line at 22° S, 175° W
    }
};

QTEST_GUILESS_MAIN(TestTraceCoupe)
#include "tst_traceCoupe.moc"
