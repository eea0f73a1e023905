// Rectangles and circles: runs and dashes anchored to the bitmap, the circle's point rule, gaps,
// edges and fills, checked against hand-computed pixels.
#include "dessins.h"
#include "outilsDessin.h"
#include "primitives.h"
#include "remplissage.h"

#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

using namespace plako;
using namespace plako::test;

class TestFormes : public QObject {
    Q_OBJECT
private slots:
    void rectangle_data();
    void rectangle();
    void ordreDesCoins();
    void rectangleEnTirets();
    void tiretsRetiennentLeRemplissage();
    void rectangleHachure();
    void rectangleTropPetitPourRemplir_data();
    void rectangleTropPetitPourRemplir();
    void rectangleDebordant();
    void pointsDuCercle();
    void cercleEnTirets();
    void cercleEpais();
    void cercleRempli();
    void cercleCentreHorsBitmap();
    void valeursDemesurees_data();
    void valeursDemesurees();
};

void TestFormes::rectangle_data()
{
    QTest::addColumn<int>("w");
    QTest::newRow("w = 0") << 0;
    QTest::newRow("w = 1") << 1;
    QTest::newRow("w = 2") << 2;
}

void TestFormes::rectangle()
{
    // Corners (10, 10) and (30, 24): a frame of 2w + 1 pixels centred on the corner points.
    QFETCH(int, w);
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = 10; d.Y1 = 10; d.X2 = 30; d.Y2 = 24;
    d.Epaisseur = static_cast<std::uint8_t>(w);
    Bitmap32 b(50, 40, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Etendue(b), QRect(QPoint(10 - w, 10 - w), QPoint(30 + w, 24 + w)));
    const int exterieur = (21 + 2 * w) * (15 + 2 * w);
    const int interieur = (21 - 2 * w - 2) * (15 - 2 * w - 2);
    QCOMPARE(Compter(b, [](int, int, TColor32 p) { return p == Noir; }), exterieur - interieur);
    QCOMPARE(b.Pixel(10 + w + 1, 10 + w + 1), BlancTransparent);
}

void TestFormes::ordreDesCoins()
{
    // Any order of the two corners draws the same frame.
    const QList<QList<float>> ordres{{10, 10, 30, 24}, {30, 24, 10, 10}, {30, 10, 10, 24}, {10, 24, 30, 10}};
    Bitmap32 reference;
    for (const auto &o : ordres) {
        TDessin d;
        d.GenreDessin = DessinRectangle;
        d.X1 = o[0]; d.Y1 = o[1]; d.X2 = o[2]; d.Y2 = o[3];
        d.Epaisseur = 1;
        d.StyleTrait = 1;
        d.Remplissage = 4;
        Bitmap32 b(50, 40, BlancTransparent);
        QVERIFY(d.Dessiner(b, 0, 0, 1.0));
        if (reference.Vide())
            reference = b;
        else
            QCOMPARE(b.Image(), reference.Image());
    }
}

void TestFormes::rectangleEnTirets()
{
    // w = 0, period 4: a pixel gets the colour where its absolute coordinate along the run mod 4 is
    // 0 or 1, the invisible gap colour where it is 2 or 3, whatever the corner.
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = 3; d.Y1 = 3; d.X2 = 21; d.Y2 = 13;
    d.StyleTrait = 1;
    d.CouleurDessin = BleuVif;
    Bitmap32 b(30, 20, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    const TColor32 trou = 0x010000FF;
    const QList<TColor32> haut{trou, BleuVif, BleuVif, trou, trou, BleuVif, BleuVif};   // x = 3..9 on row 3
    for (int i = 0; i < haut.size(); ++i) {
        QCOMPARE(b.Pixel(3 + i, 3), haut[i]);
        if (i > 0)
            QCOMPARE(b.Pixel(3 + i, 13), haut[i]);
    }
    // The vertical runs come after the horizontal ones: corners follow the vertical pattern.
    QCOMPARE(b.Pixel(3, 13), BleuVif);   // 13 mod 4 = 1
    QCOMPARE(b.Pixel(21, 3), trou);      // 3 mod 4 = 3, though 21 mod 4 = 1
    const QList<TColor32> gauche{trou, BleuVif, BleuVif, trou, trou, BleuVif, BleuVif};  // y = 3..9 on column 3
    for (int i = 0; i < gauche.size(); ++i) {
        QCOMPARE(b.Pixel(3, 3 + i), gauche[i]);
        QCOMPARE(b.Pixel(21, 3 + i), gauche[i]);
    }
    // w = 1: period 8, runs of 4.
    d.Epaisseur = 1;
    Bitmap32 e(30, 20, BlancTransparent);
    QVERIFY(d.Dessiner(e, 0, 0, 1.0));
    for (int x = 2; x <= 12; ++x)
        QCOMPARE(e.Pixel(x, 2), x % 8 < 4 ? BleuVif : trou);
}

void TestFormes::tiretsRetiennentLeRemplissage()
{
    // The gaps of a dashed frame hold a solid fill: the whole inside and nothing outside.
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = 3; d.Y1 = 3; d.X2 = 20; d.Y2 = 12;
    d.StyleTrait = 1;
    d.Remplissage = RemplissagePlein;
    d.CouleurDessin = BleuVif;
    Bitmap32 b(30, 20, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) { return x > 3 && x < 20 && y > 3 && y < 12 && p == BleuVif; }),
             16 * 8);
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) {
                 return (x < 3 || x > 20 || y < 3 || y > 12) && p != BlancTransparent;
             }),
             0);
}

void TestFormes::rectangleHachure()
{
    // Style 5 inside (10, 10)-(30, 24), w = 1: the inside starts at 12; on row 15, ink at x - 15
    // divisible by 7, i.e. x = 15 and 22.
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = 10; d.Y1 = 10; d.X2 = 30; d.Y2 = 24;
    d.Epaisseur = 1;
    d.Remplissage = RayuresObliques1;
    Bitmap32 b(40, 40, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    for (int x = 12; x <= 28; ++x)
        QCOMPARE(b.Pixel(x, 15), (x == 15 || x == 22) ? Noir : CouleurTrou(Noir));
}

void TestFormes::rectangleTropPetitPourRemplir_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("cote");
    QTest::addColumn<bool>("rempli");
    QTest::newRow("w = 0, écart 1") << 0 << 1 << false;
    QTest::newRow("w = 0, écart 2") << 0 << 2 << true;
    QTest::newRow("w = 1, écart 3") << 1 << 3 << false;
    QTest::newRow("w = 1, écart 4") << 1 << 4 << true;
    QTest::newRow("w = 2, écart 5") << 2 << 5 << false;
}

void TestFormes::rectangleTropPetitPourRemplir()
{
    // Filled only when 2w + 1 < x2 - x1 and 2w + 1 < y2 - y1; a narrower frame has no inside, and its
    // seed would lie on the frame and leak to the whole bitmap. The vertical hatch marks the
    // pixels between its lines with alpha 1, which the frame never writes.
    QFETCH(int, w);
    QFETCH(int, cote);
    QFETCH(bool, rempli);
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = 10; d.Y1 = 10; d.X2 = 10 + cote; d.Y2 = 30;
    d.Epaisseur = static_cast<std::uint8_t>(w);
    d.Remplissage = RayuresVerticales;
    Bitmap32 b(40, 40, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Compter(b, [](int, int, TColor32 p) { return Alpha(p) == 1; }) > 0, rempli);
    QCOMPARE(b.Pixel(0, 0), BlancTransparent);
    QCOMPARE(Etendue(b), QRect(QPoint(10 - w, 10 - w), QPoint(10 + cote + w, 30 + w)));
}

void TestFormes::rectangleDebordant()
{
    // A rectangle larger than the bitmap is clipped on every side; its fill starts from the first
    // visible pixel of the inside, (0, 8), since the corner (-7, 8) lies outside the bitmap.
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = -10; d.Y1 = 5; d.X2 = 100; d.Y2 = 15;
    d.Epaisseur = 2;
    d.StyleTrait = 1;
    d.Remplissage = RemplissagePlein;
    Bitmap32 b(30, 30, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Etendue(b), QRect(QPoint(0, 3), QPoint(29, 17)));
    QCOMPARE(Compter(b, [](int, int y, TColor32 p) { return y >= 8 && y <= 12 && p == Noir; }), 30 * 5);
    // Inside wholly outside the bitmap: no fill, and no leak into the bitmap.
    d.X1 = -50; d.X2 = -20;
    Bitmap32 c(30, 30, BlancTransparent);
    QVERIFY(d.Dessiner(c, 0, 0, 1.0));
    QCOMPARE(Touches(c), 0);
}

void TestFormes::pointsDuCercle()
{
    // r = 10, w = 0 around (50, 50): 70 steps; step 0 at (60, 50), step 17 (a = 1.526) at
    // (50 + round(0.45), 50 + round(9.99)) = (50, 60), step 35 at (40, 50), step 52 at (50, 40).
    TDessin d;
    d.GenreDessin = DessinCercle;
    d.X3 = 50; d.Y3 = 50; d.Rayon = 10;
    Bitmap32 b(100, 100, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    for (const QPoint p : {QPoint(60, 50), QPoint(50, 60), QPoint(40, 50), QPoint(50, 40)})
        QCOMPARE(b.Pixel(p.x(), p.y()), Noir);
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) {
                 return p != BlancTransparent && std::abs(std::hypot(x - 50, y - 50) - 10) > 0.75;
             }),
             0);
    const int n = Touches(b);
    QVERIFY(n > 50 && n <= 70);
    QCOMPARE(Compter(b, [](int, int, TColor32 p) { return p != BlancTransparent && p != Noir; }), 0);
}

void TestFormes::cercleEnTirets()
{
    // Dashed, w = 0: steps k with k mod 4 >= 2 are gaps. Step 1 (a = 0.0898) at (60, 51), step 2
    // (0.1795) at (60, 52), step 3 (0.2693) at (60, 53), step 4 (0.3590) at (59, 54).
    TDessin d;
    d.GenreDessin = DessinCercle;
    d.X3 = 50; d.Y3 = 50; d.Rayon = 10;
    d.StyleTrait = 1;
    d.CouleurDessin = BleuVif;
    Bitmap32 b(100, 100, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(b.Pixel(60, 50), BleuVif);
    QCOMPARE(b.Pixel(60, 51), BleuVif);
    QCOMPARE(b.Pixel(60, 52), CouleurTrou(BleuVif));
    QCOMPARE(b.Pixel(60, 53), CouleurTrou(BleuVif));
    QCOMPARE(b.Pixel(59, 54), BleuVif);
}

void TestFormes::cercleEpais()
{
    // r = 20, w = 2 around (50, 50): body radii 20 -+ 0, 0.5, 1, 1.5 and edges at 18 and 22 put
    // x = 68..72 of row 50 in full colour; the centre and x = 66, 74 stay untouched.
    TDessin d;
    d.GenreDessin = DessinCercle;
    d.X3 = 50; d.Y3 = 50; d.Rayon = 20;
    d.Epaisseur = 2;
    Bitmap32 b(100, 100, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    for (int x = 68; x <= 72; ++x)
        QCOMPARE(b.Pixel(x, 50), Noir);
    for (int x = 28; x <= 32; ++x)
        QCOMPARE(b.Pixel(x, 50), Noir);
    QCOMPARE(b.Pixel(50, 50), BlancTransparent);
    QCOMPARE(b.Pixel(66, 50), BlancTransparent);
    QCOMPARE(b.Pixel(74, 50), BlancTransparent);
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) {
                 const double r = std::hypot(x - 50, y - 50);
                 return p != BlancTransparent && (r < 16.5 || r > 23.5);
             }),
             0);
}

void TestFormes::cercleRempli()
{
    // Every pixel within 9 of the centre is filled; nothing beyond the ring is written.
    TDessin d;
    d.GenreDessin = DessinCercle;
    d.X3 = 50; d.Y3 = 50; d.Rayon = 10;
    d.StyleTrait = 1;
    d.Remplissage = RemplissagePlein;
    d.CouleurDessin = BleuVif;
    Bitmap32 b(100, 100, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) { return std::hypot(x - 50, y - 50) <= 9 && p != BleuVif; }), 0);
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) { return std::hypot(x - 50, y - 50) > 11 && p != BlancTransparent; }), 0);
}

void TestFormes::cercleCentreHorsBitmap()
{
    // Centre (-5, 20), r = 15: the visible arc is drawn, and the visible part of the inside is
    // filled from the bitmap pixel nearest to the centre, (0, 20).
    TDessin d;
    d.GenreDessin = DessinCercle;
    d.X3 = -5; d.Y3 = 20; d.Rayon = 15;
    d.Remplissage = RemplissagePlein;
    d.CouleurDessin = BleuVif;
    Bitmap32 b(40, 40, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(b.Pixel(10, 20), BleuVif);
    QCOMPARE(b.Pixel(0, 20), BleuVif);
    QCOMPARE(b.Pixel(8, 20), BleuVif);
    QCOMPARE(b.Pixel(12, 20), BlancTransparent);
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) { return std::hypot(x + 5, y - 20) > 16 && p != BlancTransparent; }), 0);
    // A bitmap wholly outside the inside is not filled.
    d.X3 = -30;
    Bitmap32 c(40, 40, BlancTransparent);
    QVERIFY(d.Dessiner(c, 0, 0, 1.0));
    QCOMPARE(Touches(c), 0);
}

namespace {

enum class Primitive {
    Ligne,
    Rectangle,
    Cercle,
    MainLevee,
    Pastille,
    LigneAA,
    RunHorizontal,
    RunVertical,
    Incruster,
    Dessin,
};

} // namespace

void TestFormes::valeursDemesurees_data()
{
    QTest::addColumn<int>("primitive");
    QTest::addColumn<double>("a");   // a coordinate, a radius or a width, as the primitive takes
    QTest::addColumn<bool>("dessine");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("ligne, -1e6 : dessinée") << int(Primitive::Ligne) << -1e6 << true;
    QTest::newRow("ligne, -2e6") << int(Primitive::Ligne) << -2e6 << false;
    QTest::newRow("ligne, INT_MIN") << int(Primitive::Ligne) << double(INT_MIN) << false;
    QTest::newRow("ligne, épaisseur 12") << int(Primitive::Ligne) << 12.0 << false;
    QTest::newRow("rectangle, INT_MIN") << int(Primitive::Rectangle) << double(INT_MIN) << false;
    QTest::newRow("rectangle, épaisseur -1") << int(Primitive::Rectangle) << -1.0 << false;
    QTest::newRow("cercle, rayon 1e5 : dessiné") << int(Primitive::Cercle) << 1e5 << true;
    QTest::newRow("cercle, rayon 2e6") << int(Primitive::Cercle) << 2e6 << false;
    QTest::newRow("cercle, rayon INT_MAX") << int(Primitive::Cercle) << double(INT_MAX) << false;
    QTest::newRow("main levée, INT_MIN") << int(Primitive::MainLevee) << double(INT_MIN) << false;
    QTest::newRow("pastille, épaisseur 11 : dessinée") << int(Primitive::Pastille) << 11.0 << true;
    QTest::newRow("pastille, épaisseur 1000") << int(Primitive::Pastille) << 1000.0 << false;
    QTest::newRow("pastille, épaisseur INT_MAX") << int(Primitive::Pastille) << double(INT_MAX) << false;
    QTest::newRow("ligne AA, NaN") << int(Primitive::LigneAA) << nan << false;
    QTest::newRow("ligne AA, infinie") << int(Primitive::LigneAA) << -inf << false;
    QTest::newRow("ligne AA, -1e300") << int(Primitive::LigneAA) << -1e300 << false;
    QTest::newRow("run horizontal, INT_MIN") << int(Primitive::RunHorizontal) << double(INT_MIN) << false;
    QTest::newRow("run vertical, INT_MIN") << int(Primitive::RunVertical) << double(INT_MIN) << false;
    QTest::newRow("incrustation, INT_MIN") << int(Primitive::Incruster) << double(INT_MIN) << false;
    QTest::newRow("dessin, épaisseur 200") << int(Primitive::Dessin) << 200.0 << false;
}

void TestFormes::valeursDemesurees()
{
    // Values that no drawing can mean draw nothing (and return at once) instead of writing a
    // clipped piece of an absurd shape or running a loop over their range.
    QFETCH(int, primitive);
    QFETCH(double, a);
    QFETCH(bool, dessine);
    Bitmap32 b(40, 40, BlancTransparent);
    const int i = std::isfinite(a) ? static_cast<int>(std::clamp(a, double(INT_MIN), double(INT_MAX))) : 0;
    switch (Primitive(primitive)) {
    case Primitive::Ligne:
        if (std::fabs(a) < 100)
            TracerLigne(b, 5, 20, 30, 20, i, Noir, false, 0);   // a is the width
        else
            TracerLigne(b, i, 20, 30, 20, 0, Noir, false, 0);
        break;
    case Primitive::Rectangle:
        if (std::fabs(a) < 100)
            TracerRectangle(b, 5, 5, 30, 30, i, Noir, false, 0);
        else
            TracerRectangle(b, i, 5, 30, 30, 0, Noir, false, 0);
        break;
    case Primitive::Cercle:
        // The ring passes through the bitmap, its centre far to the left.
        TracerCercle(b, 20 - i, 20, i, 0, Noir, false, 0);
        break;
    case Primitive::MainLevee: {
        TPolygone32 trace;
        trace.Ajouter({VersFixe(5), VersFixe(20)});
        trace.Ajouter({VersFixe(30), VersFixe(20)});
        Bitmap32 tuile;
        TracerMainLevee(b, trace, i, 20, 30, 20, 2, Noir, tuile);
        break;
    }
    case Primitive::Pastille:
        DessinerPastille(b, i, Noir);
        break;
    case Primitive::LigneAA:
        LigneAA(b, a, 20.0, 30.0, 20.0, Noir, true);
        break;
    case Primitive::RunHorizontal:
        RunHorizontal(b, i, 30, 20, Noir);
        break;
    case Primitive::RunVertical:
        RunVertical(b, 20, i, 30, Noir);
        break;
    case Primitive::Incruster: {
        const Bitmap32 source(60, 60, Noir);
        Incruster(b, source, i, 0);
        break;
    }
    case Primitive::Dessin: {
        TDessin d;
        d.GenreDessin = DessinLigne;
        d.X1 = 5;
        d.Y1 = d.Y2 = 20;
        d.X2 = 30;
        d.Epaisseur = static_cast<std::uint8_t>(i);
        QVERIFY(!d.Dessiner(b, 0, 0, 1.0));
        break;
    }
    }
    QCOMPARE(Touches(b) > 0, dessine);
}

QTEST_MAIN(TestFormes)
#include "tst_formes.moc"
