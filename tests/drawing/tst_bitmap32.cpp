// Colours, the 32-bit bitmap and its pixel rules.
#include "bitmap32.h"

#include <QBuffer>
#include <QTest>

using namespace plako;

class TestBitmap32 : public QObject {
    Q_OBJECT
private slots:
    void over_data();
    void over();
    void transparentsDistincts();
    void ecrituresRognees();
    void remplirRect_data();
    void remplirRect();
    void rouler_data();
    void rouler();
    void chargerPng();
    void chargerEchecLaisseLeBitmap();
    void tracerPoint_data();
    void tracerPoint();
};

void TestBitmap32::over_data()
{
    QTest::addColumn<quint32>("dessous");
    QTest::addColumn<quint32>("dessus");
    QTest::addColumn<quint32>("attendu");
    // Over a fully transparent pixel the source comes out unchanged, colour included.
    QTest::newRow("sur transparent blanc") << 0x00FFFFFFu << 0x80102030u << 0x80102030u;
    QTest::newRow("sur transparent noir") << 0x00000000u << 0x01FFFFFFu << 0x01FFFFFFu;
    // A transparent source leaves the destination, whatever its colour bytes.
    QTest::newRow("source transparente") << 0xFF123456u << 0x00FFFFFFu << 0xFF123456u;
    QTest::newRow("source opaque") << 0xFF123456u << 0xFFABCDEFu << 0xFFABCDEFu;
    // Half red over opaque blue: 128/255 red, 127/255 blue, opaque.
    QTest::newRow("moitie sur opaque") << 0xFF0000FFu << 0x80FF0000u << 0xFF80007Fu;
    // Half white over half black: alpha 128 + 128 x 127 / 255 = 191.75 -> 192; colour
    // 255 x (128 x 255) / (128 x 255 + 128 x 127) = 170.2 -> 170.
    QTest::newRow("moitie sur moitie") << 0x80000000u << 0x80FFFFFFu << 0xC0AAAAAAu;
}

void TestBitmap32::over()
{
    QFETCH(quint32, dessous);
    QFETCH(quint32, dessus);
    QFETCH(quint32, attendu);
    QCOMPARE(Over(dessous, dessus), attendu);
    Bitmap32 b(1, 1, dessous);
    b.MelangerPixel(0, 0, dessus);
    QCOMPARE(b.Pixel(0, 0), attendu);
}

void TestBitmap32::transparentsDistincts()
{
    Bitmap32 b(2, 1);
    QCOMPARE(b.Image().format(), QImage::Format_ARGB32);
    QCOMPARE(b.Pixel(0, 0), BlancTransparent);
    b.EcrirePixel(1, 0, NoirTransparent);
    QCOMPARE(b.Pixel(0, 0), 0x00FFFFFFu);
    QCOMPARE(b.Pixel(1, 0), 0x00000000u);
    // A plain write replaces the alpha too.
    b.EcrirePixel(0, 0, 0x40FF0000);
    QCOMPARE(b.Pixel(0, 0), 0x40FF0000u);
    b.Redimensionner(3, 2);
    QCOMPARE(b.Largeur(), 3);
    QCOMPARE(b.Pixel(2, 1), BlancTransparent);
    b.Redimensionner(0, 0);
    QVERIFY(b.Vide());
}

void TestBitmap32::ecrituresRognees()
{
    Bitmap32 b(4, 3, 0xFF000000);
    const QImage avant = b.Image().copy();
    for (const QPoint p : {QPoint(-1, 0), QPoint(4, 0), QPoint(0, -1), QPoint(0, 3), QPoint(-5, 9)}) {
        b.EcrirePixel(p.x(), p.y(), 0xFFFFFFFF);
        b.MelangerPixel(p.x(), p.y(), 0xFFFFFFFF);
        QCOMPARE(b.Pixel(p.x(), p.y()), 0u);
    }
    QCOMPARE(b.Image(), avant);
    Bitmap32 vide;
    vide.EcrirePixel(0, 0, 0xFFFFFFFF);
    vide.RemplirRect(QRect(0, 0, 5, 5), 0xFFFFFFFF);
    vide.Rouler(3);
    QVERIFY(vide.Vide());
}

void TestBitmap32::remplirRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("rempli");   // what must change, within the 5 x 4 bitmap
    QTest::newRow("dedans") << QRect(1, 1, 2, 2) << QRect(1, 1, 2, 2);
    QTest::newRow("deborde en haut a gauche") << QRect(-3, -2, 5, 4) << QRect(0, 0, 2, 2);
    QTest::newRow("deborde a droite et en bas") << QRect(3, 2, 10, 10) << QRect(3, 2, 2, 2);
    QTest::newRow("tout dehors") << QRect(6, 0, 2, 2) << QRect();
}

void TestBitmap32::remplirRect()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, rempli);
    Bitmap32 b(5, 4, 0xFF000000);
    b.RemplirRect(rect, 0x7F00FF00);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            QCOMPARE(b.Pixel(x, y), rempli.contains(x, y) ? 0x7F00FF00u : 0xFF000000u);
}

void TestBitmap32::rouler_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("dx");
    const int largeurs[] = {7, 8};
    const int decalages[] = {0, 1, 3, 4, 6, -1, -3, -6, 7, 8, 15, -15, 700001, -700001};
    for (int w : largeurs)
        for (int dx : decalages)
            QTest::addRow("w%d dx%d", w, dx) << w << dx;
}

void TestBitmap32::rouler()
{
    QFETCH(int, largeur);
    QFETCH(int, dx);
    Bitmap32 b(largeur, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < largeur; ++x)
            b.EcrirePixel(x, y, Argb(x * 10, y, x, 255 - x));
    b.Rouler(dx);
    // Independent route: the pixel now at x came from ((x - dx) mod W).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < largeur; ++x) {
            const int source = static_cast<int>(((x - static_cast<long long>(dx)) % largeur + largeur) % largeur);
            QCOMPARE(b.Pixel(x, y), Argb(source * 10, y, source, 255 - source));
        }
}

void TestBitmap32::chargerPng()
{
    // A PNG with straight alpha and a palette picture both come back as ARGB32, the transparent
    // white and transparent black pixels still told apart.
    QImage source(3, 2, QImage::Format_ARGB32);
    source.fill(0xFF336699);
    source.setPixel(0, 0, 0x00FFFFFF);
    source.setPixel(1, 0, 0x00000000);
    source.setPixel(2, 1, 0x80FF0000);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QVERIFY(source.save(&png, "PNG"));
    png.close();
    png.open(QIODevice::ReadOnly);
    Bitmap32 b;
    QString erreur;
    QVERIFY(b.Charger(png, &erreur));
    QCOMPARE(b.Image().format(), QImage::Format_ARGB32);
    QCOMPARE(b.Pixel(0, 0), 0x00FFFFFFu);
    QCOMPARE(b.Pixel(1, 0), 0x00000000u);
    QCOMPARE(b.Pixel(2, 1), 0x80FF0000u);
    QCOMPARE(b.Pixel(1, 1), 0xFF336699u);

    QImage indexee(2, 2, QImage::Format_Indexed8);
    indexee.setColorTable({0xFF00FF00, 0xFF0000FF});
    indexee.fill(1);
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    QVERIFY(indexee.save(&bmp, "BMP"));
    bmp.close();
    bmp.open(QIODevice::ReadOnly);
    QVERIFY(b.Charger(bmp));
    QCOMPARE(b.Image().format(), QImage::Format_ARGB32);
    QCOMPARE(b.Largeur(), 2);
    QCOMPARE(b.Pixel(1, 1), 0xFF0000FFu);
}

void TestBitmap32::chargerEchecLaisseLeBitmap()
{
    Bitmap32 b(2, 2, 0xFF010203);
    QBuffer dechet;
    dechet.setData("\x89PNG\r\n\x1a\n this is not a picture");
    dechet.open(QIODevice::ReadOnly);
    QString erreur;
    QVERIFY(!b.Charger(dechet, &erreur));
    QVERIFY(!erreur.isEmpty());
    QCOMPARE(b.Largeur(), 2);
    QCOMPARE(b.Pixel(1, 1), 0xFF010203u);

    erreur.clear();
    QVERIFY(!b.Charger(QStringLiteral("/nonexistent/fond.jpg"), &erreur));
    QVERIFY(!erreur.isEmpty());
    QCOMPARE(b.Pixel(0, 0), 0xFF010203u);
}

void TestBitmap32::tracerPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("epais");
    QTest::addColumn<QList<QPoint>>("ecrits");   // in a 4 x 3 bitmap
    QTest::newRow("fin") << QPoint(1, 1) << false << QList<QPoint>{{1, 1}};
    QTest::newRow("fin dehors") << QPoint(4, 1) << false << QList<QPoint>{};
    QTest::newRow("epais au milieu") << QPoint(1, 1) << true
                                     << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1},
                                                      {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    QTest::newRow("epais au coin") << QPoint(0, 0) << true << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    QTest::newRow("epais centre dehors") << QPoint(4, 3) << true << QList<QPoint>{{3, 2}};
    QTest::newRow("epais loin dehors") << QPoint(-2, 1) << true << QList<QPoint>{};
}

void TestBitmap32::tracerPoint()
{
    QFETCH(QPoint, point);
    QFETCH(bool, epais);
    QFETCH(QList<QPoint>, ecrits);
    Bitmap32 b(4, 3, 0xFF000000);
    // A plain write: a half-transparent colour replaces the pixel instead of blending.
    TracerPoint(b, point.x(), point.y(), epais, 0x40FF0000);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            QCOMPARE(b.Pixel(x, y), ecrits.contains(QPoint(x, y)) ? 0x40FF0000u : 0xFF000000u);
}

QTEST_APPLESS_MAIN(TestBitmap32)
#include "tst_bitmap32.moc"
