// Pattern fills: the ink rule of each style, the colour ranges, and the breadth-first flood.
#include "remplissage.h"

#include <QTest>

using namespace plako;

namespace {

constexpr TColor32 RougeVif = 0xFFFF0000;
constexpr TColor32 Noir = 0xFF000000;

// A transparent-white bitmap with an opaque black frame whose corners are (x1, y1) and (x2, y2).
Bitmap32 Cadre(int w, int h, int x1, int y1, int x2, int y2)
{
    Bitmap32 b(w, h, BlancTransparent);
    for (int x = x1; x <= x2; ++x) {
        b.EcrirePixel(x, y1, Noir);
        b.EcrirePixel(x, y2, Noir);
    }
    for (int y = y1; y <= y2; ++y) {
        b.EcrirePixel(x1, y, Noir);
        b.EcrirePixel(x2, y, Noir);
    }
    return b;
}

int CompterDifferents(const Bitmap32 &b, TColor32 c)
{
    int n = 0;
    for (int y = 0; y < b.Hauteur(); ++y)
        for (int x = 0; x < b.Largeur(); ++x)
            n += b.Pixel(x, y) != c;
    return n;
}

} // namespace

class TestRemplissage : public QObject {
    Q_OBJECT
private slots:
    void encre_data();
    void encre();
    void ecarts();
    void plage_data();
    void plage();
    void interieurDuCadre_data();
    void interieurDuCadre();
    void obliquesRangee();
    void germeSurLeBord();
    void germeSansVoisinVide();
    void germeHorsBitmap();
    void fuiteParUneBreche();
    void referenceDistincte();
    void zoneBlanche();
    void couleurTransparente();
    void bitmapEntier();
};

void TestRemplissage::encre_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("encre");
    QTest::newRow("vide") << 0 << 0 << 0 << false;
    QTest::newRow("plein") << 1 << 3 << 4 << true;
    QTest::newRow("verticales x=10") << 2 << 10 << 3 << true;
    QTest::newRow("verticales x=11") << 2 << 11 << 0 << false;
    QTest::newRow("verticales x=-10") << 2 << -10 << 1 << true;
    QTest::newRow("horizontales y=15") << 3 << 2 << 15 << true;
    QTest::newRow("horizontales y=14") << 3 << 0 << 14 << false;
    QTest::newRow("quadrillage par x") << 4 << 5 << 1 << true;
    QTest::newRow("quadrillage par y") << 4 << 1 << 20 << true;
    QTest::newRow("quadrillage ni l'un ni l'autre") << 4 << 1 << 2 << false;
    QTest::newRow("obliques 1, x-y=7") << 5 << 10 << 3 << true;
    QTest::newRow("obliques 1, x-y=-7") << 5 << 3 << 10 << true;
    QTest::newRow("obliques 1, x-y=-14") << 5 << 0 << 14 << true;
    QTest::newRow("obliques 1, x-y=5 (espacement 7)") << 5 << 5 << 0 << false;
    QTest::newRow("obliques 1, x-y=-6") << 5 << 4 << 10 << false;
    QTest::newRow("obliques 2, x+y=14") << 6 << 9 << 5 << true;
    QTest::newRow("obliques 2, x+y=-7") << 6 << -10 << 3 << true;
    QTest::newRow("obliques 2, x+y=10") << 6 << 4 << 6 << false;
    QTest::newRow("quadrillage oblique par x-y") << 7 << 2 << 9 << true;
    QTest::newRow("quadrillage oblique par x+y") << 7 << 3 << 4 << true;
    QTest::newRow("quadrillage oblique ni l'un ni l'autre") << 7 << 3 << 5 << false;
    QTest::newRow("style 8 sans encre") << 8 << 0 << 0 << false;
    QTest::newRow("style -1 sans encre") << -1 << 0 << 0 << false;
}

void TestRemplissage::encre()
{
    QFETCH(int, style);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, encre);
    QCOMPARE(EstEncre(x, y, style, EcartStyle(style)), encre);
}

void TestRemplissage::ecarts()
{
    for (int style = 1; style <= 4; ++style)
        QCOMPARE(EcartStyle(style), 5);
    for (int style = 5; style <= 7; ++style)
        QCOMPARE(EcartStyle(style), 7);   // round(5 x sqrt 2)
    QCOMPARE(LegendeRemplissage(5), QStringLiteral("Rayures &Obliques 1"));
    QCOMPARE(LegendeRemplissage(7), QStringLiteral("Q&uadrillage oblique"));
}

void TestRemplissage::plage_data()
{
    QTest::addColumn<TPlageCouleur>("plage");
    QTest::addColumn<TColor32>("couleur");
    QTest::addColumn<bool>("contient");
    QTest::newRow("vides: blanc transparent") << PlagePixelsVides << BlancTransparent << true;
    QTest::newRow("vides: noir transparent") << PlagePixelsVides << NoirTransparent << true;
    QTest::newRow("vides: alpha 1") << PlagePixelsVides << TColor32(0x01FFFFFF) << false;
    QTest::newRow("vides: opaque") << PlagePixelsVides << RougeVif << false;
    // Blue is the second pair of bytes: blue 10..20, everything else free.
    const TPlageCouleur bleus{0, 255, 10, 20, 0, 255, 0, 255};
    QTest::newRow("bleu 15") << bleus << TColor32(0xFF00000F) << true;
    QTest::newRow("rouge 15, bleu 0") << bleus << TColor32(0xFF0F0000) << false;
    QTest::newRow("bleu 21") << bleus << TColor32(0xFF000015) << false;
    const TPlageCouleur rouges{0, 255, 0, 255, 0, 255, 200, 255};
    QTest::newRow("rouge 200") << rouges << TColor32(0x00C80000) << true;
    QTest::newRow("rouge 199") << rouges << TColor32(0x00C70000) << false;
}

void TestRemplissage::plage()
{
    QFETCH(TPlageCouleur, plage);
    QFETCH(TColor32, couleur);
    QFETCH(bool, contient);
    QCOMPARE(plage.Contient(couleur), contient);
}

void TestRemplissage::interieurDuCadre_data()
{
    QTest::addColumn<int>("style");
    for (int style = 1; style <= 7; ++style)
        QTest::addRow("style %d", style) << style;
}

void TestRemplissage::interieurDuCadre()
{
    // Frame (3, 2)-(15, 12): the inside is 11 x 9 pixels, every one of them written.
    QFETCH(int, style);
    Bitmap32 b = Cadre(20, 16, 3, 2, 15, 12);
    const Bitmap32 avant = b;
    QCOMPARE(RemplirZone(5, 5, RougeVif, b, b, PlagePixelsVides, style), 99);
    int encre = 0;
    for (int y = 0; y < b.Hauteur(); ++y) {
        for (int x = 0; x < b.Largeur(); ++x) {
            const bool dedans = x > 3 && x < 15 && y > 2 && y < 12;
            if (!dedans) {
                QCOMPARE(b.Pixel(x, y), avant.Pixel(x, y));
                continue;
            }
            const TColor32 p = b.Pixel(x, y);
            QVERIFY2(p == RougeVif || p == CouleurTrou(RougeVif), qPrintable(QString::number(p, 16)));
            encre += p == RougeVif;
        }
    }
    if (style == 1)
        QCOMPARE(encre, 99);
    else
        QVERIFY(encre > 0 && encre < 99);
}

void TestRemplissage::obliquesRangee()
{
    // Style 5, spacing 7: on row 5 of the inside (x 4..14) the ink is where x - 5 is a multiple of 7,
    // i.e. x = 5 and x = 12; on row 10, x = 10 (and x = 3 is the frame).
    Bitmap32 b = Cadre(20, 16, 3, 2, 15, 12);
    RemplirZone(8, 8, RougeVif, b, b, PlagePixelsVides, RayuresObliques1);
    for (int x = 4; x <= 14; ++x) {
        QCOMPARE(b.Pixel(x, 5), (x == 5 || x == 12) ? RougeVif : CouleurTrou(RougeVif));
        QCOMPARE(b.Pixel(x, 10), x == 10 ? RougeVif : CouleurTrou(RougeVif));
    }
}

void TestRemplissage::germeSurLeBord()
{
    // A seed on the frame is not painted, yet the fill spreads from its empty neighbours.
    Bitmap32 b = Cadre(20, 16, 3, 2, 15, 12);
    const int n = RemplirZone(3, 6, RougeVif, b, b, PlagePixelsVides, RemplissagePlein);
    QCOMPARE(b.Pixel(3, 6), Noir);
    QCOMPARE(b.Pixel(4, 6), RougeVif);
    QCOMPARE(b.Pixel(2, 6), RougeVif);
    QCOMPARE(n, 20 * 16 - 44);   // everything but the frame's 44 pixels
}

void TestRemplissage::germeSansVoisinVide()
{
    Bitmap32 b(6, 6, Noir);
    b.EcrirePixel(0, 0, BlancTransparent);   // empty, but not next to the seed
    QCOMPARE(RemplirZone(3, 3, RougeVif, b, b, PlagePixelsVides, RemplissagePlein), 0);
    QCOMPARE(b.Pixel(0, 0), BlancTransparent);
}

void TestRemplissage::germeHorsBitmap()
{
    Bitmap32 b(6, 6, BlancTransparent);
    QCOMPARE(RemplirZone(-1, 3, RougeVif, b, b, PlagePixelsVides, RemplissagePlein), 0);
    QCOMPARE(RemplirZone(3, 6, RougeVif, b, b, PlagePixelsVides, RemplissagePlein), 0);
    QCOMPARE(RemplirZoneBlanche(6, 0, RougeVif, b, RemplissagePlein), 0);
    QCOMPARE(CompterDifferents(b, BlancTransparent), 0);
}

void TestRemplissage::fuiteParUneBreche()
{
    // One missing pixel of the frame lets the fill reach every empty pixel of the bitmap.
    Bitmap32 b = Cadre(20, 16, 3, 2, 15, 12);
    b.EcrirePixel(9, 12, BlancTransparent);
    QCOMPARE(RemplirZone(8, 8, RougeVif, b, b, PlagePixelsVides, Quadrillage), 20 * 16 - 43);
    QCOMPARE(CompterDifferents(b, BlancTransparent), 20 * 16);
}

void TestRemplissage::referenceDistincte()
{
    // The region comes from the reference (light pixels), the writes go to a blank target.
    Bitmap32 reference(12, 8, 0xFFFFFFFF);
    for (int y = 0; y < 8; ++y)
        reference.EcrirePixel(5, y, Noir);   // a dark wall at x = 5
    Bitmap32 cible(12, 8, NoirTransparent);
    const TPlageCouleur claires{0, 255, 128, 255, 128, 255, 128, 255};
    QCOMPARE(RemplirZone(1, 1, RougeVif, cible, reference, claires, RemplissagePlein), 5 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            QCOMPARE(cible.Pixel(x, y), x < 5 ? RougeVif : NoirTransparent);
    // Target pixels that are no longer empty stop the fill even where the reference allows it.
    Bitmap32 cible2(12, 8, NoirTransparent);
    cible2.EcrirePixel(1, 1, CouleurTrou(Noir));
    QCOMPARE(RemplirZone(1, 1, RougeVif, cible2, reference, claires, RemplissagePlein), 5 * 8 - 1);
}

void TestRemplissage::zoneBlanche()
{
    // Only exact transparent white is empty: transparent black bounds the region.
    Bitmap32 b(10, 6, BlancTransparent);
    for (int y = 0; y < 6; ++y)
        b.EcrirePixel(4, y, NoirTransparent);
    QCOMPARE(RemplirZoneBlanche(1, 1, RougeVif, b, RayuresVerticales), 4 * 6);
    for (int y = 0; y < 6; ++y) {
        QCOMPARE(b.Pixel(0, y), RougeVif);            // x = 0: ink
        QCOMPARE(b.Pixel(2, y), CouleurTrou(RougeVif));
        QCOMPARE(b.Pixel(4, y), NoirTransparent);
        QCOMPARE(b.Pixel(5, y), BlancTransparent);
    }
}

void TestRemplissage::couleurTransparente()
{
    // A fully transparent fill colour still marks its pixels, so both floods end.
    Bitmap32 b(8, 8, BlancTransparent);
    QCOMPARE(RemplirZone(2, 2, 0x00FF0000, b, b, PlagePixelsVides, RemplissagePlein), 64);
    QCOMPARE(Alpha(b.Pixel(5, 5)), 1);
    Bitmap32 c(8, 8, BlancTransparent);
    QCOMPARE(RemplirZoneBlanche(2, 2, 0x00FFFFFF, c, RemplissagePlein), 64);
    QCOMPARE(CompterDifferents(c, BlancTransparent), 64);
}

void TestRemplissage::bitmapEntier()
{
    // A whole 7200 x 3600 bitmap from its centre: no recursion, every pixel once.
    Bitmap32 b(7200, 3600, BlancTransparent);
    QCOMPARE(RemplirZone(3600, 1800, RougeVif, b, b, PlagePixelsVides, RemplissagePlein), 7200 * 3600);
    QCOMPARE(b.Pixel(0, 0), RougeVif);
    QCOMPARE(b.Pixel(7199, 3599), RougeVif);
    Bitmap32 c(7200, 3600, BlancTransparent);
    QCOMPARE(RemplirZoneBlanche(0, 0, RougeVif, c, Quadrillage), 7200 * 3600);
}

QTEST_GUILESS_MAIN(TestRemplissage)
#include "tst_remplissage.moc"
