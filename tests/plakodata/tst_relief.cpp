// Relief colouring: tint ramps, hill shading under a north-west light, land-sea mixing.
#include "relief.h"

#include <QTest>

using namespace plakodata;

namespace {

QImage landCover(int width, int height, int value)
{
    QImage image(width, height, QImage::Format_Alpha8);
    image.fill(0);
    for (int j = 0; j < height; ++j)
        std::fill_n(image.scanLine(j), width, uchar(value));
    return image;
}

// A plane rising `eastRise` metres a pixel eastwards and `northRise` northwards, at `base`
// metres in the middle of the picture.
std::vector<float> plane(int width, int height, double eastRise, double northRise, double base = 1000)
{
    std::vector<float> e(size_t(width) * size_t(height));
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            e[size_t(j) * size_t(width) + size_t(i)] = float(base + eastRise * (i - width / 2) - northRise * (j - height / 2));
    return e;
}

int lightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

} // namespace

class TestRelief : public QObject {
    Q_OBJECT
private slots:
    void tintRamps_data();
    void tintRamps();
    void seaDarkensWithDepth();
    void flatGroundKeepsItsTint();
    void slopesFacingTheLightAreBrighter();
    void coastPixelsMixLandAndSea();
    void sameWithTwoThreads();
    void halving();
};

void TestRelief::tintRamps_data()
{
    QTest::addColumn<bool>("land");
    QTest::addColumn<float>("metres");
    QTest::addColumn<QString>("kind");
    QTest::newRow("lowland") << true << 50.0f << "green";
    QTest::newRow("plateau at 1200 m") << true << 1200.0f << "yellow-brown";
    QTest::newRow("mountains at 3000 m") << true << 3000.0f << "brown";
    QTest::newRow("summits above 6000 m") << true << 7000.0f << "white";
    QTest::newRow("shelf at 50 m") << false << 50.0f << "pale blue";
    QTest::newRow("abyss at 5000 m") << false << 5000.0f << "deep blue";
}

void TestRelief::tintRamps()
{
    QFETCH(bool, land);
    QFETCH(float, metres);
    QFETCH(QString, kind);
    const QRgb c = tintAt(land ? landTints() : seaTints(), metres);
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (kind == QLatin1String("green"))
        QVERIFY(g > r && g > b);
    else if (kind == QLatin1String("yellow-brown") || kind == QLatin1String("brown"))
        QVERIFY(r > g && g > b);
    else if (kind == QLatin1String("white"))
        QVERIFY(r > 230 && g > 230 && b > 230);
    else if (kind == QLatin1String("pale blue"))
        QVERIFY(b > r && b > g && r > 150);
    else
        QVERIFY(b > 2 * r && b < 200);
}

void TestRelief::seaDarkensWithDepth()
{
    int previous = lightness(tintAt(seaTints(), 0));
    for (float depth = 100; depth <= 11000; depth += 100) {
        const int l = lightness(tintAt(seaTints(), depth));
        QVERIFY2(l <= previous, qPrintable(QString::number(depth)));
        previous = l;
    }
    QCOMPARE(tintAt(seaTints(), 20000), tintAt(seaTints(), 11000));
}

void TestRelief::flatGroundKeepsItsTint()
{
    const QImage land = shadedRelief(plane(40, 20, 0, 0, 250), landCover(40, 20, 255), 40, 20);
    QCOMPARE(land.pixel(20, 10), tintAt(landTints(), 250));
    const QImage sea = shadedRelief(plane(40, 20, 0, 0, -4000), landCover(40, 20, 0), 40, 20);
    QCOMPARE(sea.pixel(20, 10), tintAt(seaTints(), 4000));
}

// Light from the north-west: ground rising to the south-east faces the light.
void TestRelief::slopesFacingTheLightAreBrighter()
{
    const int w = 360, h = 180;
    const QImage cover = landCover(w, h, 255);
    const QImage flat = shadedRelief(plane(w, h, 0, 0), cover, w, h);
    const QImage facing = shadedRelief(plane(w, h, 2000, -2000), cover, w, h);
    const QImage away = shadedRelief(plane(w, h, -2000, 2000), cover, w, h);
    const int f = lightness(flat.pixel(180, 90));
    QVERIFY(lightness(facing.pixel(180, 90)) > f);
    QVERIFY(lightness(away.pixel(180, 90)) < f);
}

void TestRelief::coastPixelsMixLandAndSea()
{
    const QImage mixed = shadedRelief(plane(8, 4, 0, 0, 0), landCover(8, 4, 128), 8, 4);
    const QRgb l = tintAt(landTints(), 0), s = tintAt(seaTints(), 0), m = mixed.pixel(4, 2);
    QVERIFY(std::abs(qGreen(m) - (qGreen(l) + qGreen(s)) / 2) <= 1);
    QVERIFY(std::abs(qBlue(m) - (qBlue(l) + qBlue(s)) / 2) <= 1);
}

void TestRelief::sameWithTwoThreads()
{
    std::vector<float> e(size_t(300) * 200);
    for (size_t k = 0; k < e.size(); ++k)
        e[k] = float((k * 7919) % 9000) - 4500.0f;
    const QImage cover = landCover(300, 200, 200);
    QCOMPARE(shadedRelief(e, cover, 300, 200, {}, 1), shadedRelief(e, cover, 300, 200, {}, 2));
}

void TestRelief::halving()
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 10, 255));
    image.setPixel(1, 0, qRgb(1, 10, 255));
    image.setPixel(0, 1, qRgb(2, 11, 255));
    image.setPixel(1, 1, qRgb(3, 11, 254));
    for (int i = 2; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            image.setPixel(i, j, qRgb(100, 100, 100));
    const QImage half = halve(image);
    QCOMPARE(half.size(), QSize(2, 1));
    QCOMPARE(half.pixel(0, 0), qRgb(2, 11, 255));  // (6 + 2) / 4, (42 + 2) / 4, (1019 + 2) / 4
    QCOMPARE(half.pixel(1, 0), qRgb(100, 100, 100));
}

QTEST_GUILESS_MAIN(TestRelief)
#include "tst_relief.moc"
