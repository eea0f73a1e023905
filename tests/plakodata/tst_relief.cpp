// Relief colouring: tint ramps, hill shading under a north-west light, land-sea mixing.
#include "build.h"
#include "installedFiles.h"
#include "relief.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

// White-blue hue, shaded or not: blue above green above red.
bool hasIceHue(QRgb c) { return qBlue(c) > qRed(c) && qBlue(c) >= qGreen(c) && qGreen(c) >= qRed(c); }

const QString kNaturalEarthDir = QStringLiteral("/usr/share/marble/data/naturalearth");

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
    void iceIsShadedLakesAreFlat();
    void naturalSurfacesOnTheMap_data();
    void naturalSurfacesOnTheMap();
    void missingLayersAreNamed();
    void damagedLayerFailsWithItsName();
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

void TestRelief::iceIsShadedLakesAreFlat()
{
    const int w = 360, h = 180;
    const QImage full = landCover(w, h, 255);
    const QRgb flatIce = shadedRelief(plane(w, h, 0, 0), full, w, h, {}, 1, {full, {}}).pixel(180, 90);
    QCOMPARE(flatIce, tintAt(iceTints(), 1000));
    QVERIFY(hasIceHue(flatIce) && qRed(flatIce) > 195);
    const QRgb facing = shadedRelief(plane(w, h, 2000, -2000), full, w, h, {}, 1, {full, {}}).pixel(180, 90);
    const QRgb away = shadedRelief(plane(w, h, -2000, 2000), full, w, h, {}, 1, {full, {}}).pixel(180, 90);
    QVERIFY(lightness(facing) > lightness(flatIce));
    QVERIFY(lightness(away) < lightness(flatIce));
    QVERIFY(hasIceHue(away));
    for (const std::vector<float> &ground : {plane(w, h, 2000, -2000), plane(w, h, -2000, 2000), plane(w, h, 0, 0)})
        QCOMPARE(shadedRelief(ground, full, w, h, {}, 1, {full, full}).pixel(180, 90), lakeBlue());
    // A lake shore pixel half covered is half way between the ground and the lake.
    const QRgb shore = shadedRelief(plane(8, 4, 0, 0, 0), landCover(8, 4, 255), 8, 4, {}, 1, {{}, landCover(8, 4, 128)}).pixel(4, 2);
    const QRgb ground = tintAt(landTints(), 0);
    QVERIFY(std::abs(qBlue(shore) - (qBlue(ground) + qBlue(lakeBlue())) / 2) <= 1);
    QVERIFY(std::abs(qRed(shore) - (qRed(ground) + qRed(lakeBlue())) / 2) <= 1);
}

// The builder's layers at half a degree a pixel over flat ground at 500 m, south of 78 degrees S
// a flat sea floor 500 m deep (the Ross Ice Shelf floats over it).
void TestRelief::naturalSurfacesOnTheMap_data()
{
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("lat");
    QTest::addColumn<QString>("kind");
    QTest::newRow("Greenland's interior") << -40.0 << 72.0 << "ice";
    QTest::newRow("East Antarctica") << 60.0 << -75.0 << "ice";
    QTest::newRow("Ross Ice Shelf") << -175.0 << -81.0 << "ice";
    QTest::newRow("Lake Victoria") << 33.0 << -1.0 << "lake";
    QTest::newRow("Lake Superior") << -87.5 << 47.7 << "lake";
    QTest::newRow("Sahara") << 10.0 << 25.0 << "land";
    QTest::newRow("Amazonia") << -60.0 << -5.0 << "land";
}

void TestRelief::naturalSurfacesOnTheMap()
{
    QFETCH(double, lon);
    QFETCH(double, lat);
    QFETCH(QString, kind);
    const int w = 720, h = 360, seaRows = 24;   // 78 to 90 degrees S
    Surfaces surfaces;
    QStringList missing;
    QString error;
    QVERIFY2(loadSurfaces(kNaturalEarthDir, w, h, surfaces, missing, error), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missingFile(missing.join(QStringLiteral(", ")), "marble-qt-data")));
    QImage land = landCover(w, h, 255);
    std::vector<float> e(size_t(w) * size_t(h), 500.0f);
    for (int j = h - seaRows; j < h; ++j) {
        std::fill_n(land.scanLine(j), w, uchar(0));
        std::fill_n(e.begin() + std::ptrdiff_t(j) * w, w, -500.0f);
    }
    const QImage picture = shadedRelief(e, land, w, h, {}, 2, surfaces);
    const QRgb c = picture.pixel(int((lon + 180) * 2), int((90 - lat) * 2));
    const bool overSea = (90 - lat) * 2 >= h - seaRows;
    if (kind == QLatin1String("ice")) {
        QCOMPARE(c, tintAt(iceTints(), overSea ? 0 : 500));
        QVERIFY(hasIceHue(c) && qRed(c) > 195);
    } else if (kind == QLatin1String("lake")) {
        QCOMPARE(c, lakeBlue());
    } else {
        QCOMPARE(c, tintAt(landTints(), 500));
        QVERIFY(!hasIceHue(c));
    }
}

void TestRelief::missingLayersAreNamed()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    Surfaces surfaces;
    QStringList missing;
    QString error;
    QVERIFY(loadSurfaces(empty.path(), 72, 36, surfaces, missing, error));
    QCOMPARE(missing.size(), surfaceLayerNames().size());
    for (const QString &name : surfaceLayerNames())
        QVERIFY(missing.contains(QDir(empty.path()).filePath(name)));
    QVERIFY(surfaces.ice.isNull() && surfaces.lakes.isNull());
}

void TestRelief::damagedLayerFailsWithItsName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lakes = QDir(dir.path()).filePath(surfaceLayerNames().back());
    QFile file(lakes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("0200000001"));   // the header cut short
    file.close();
    Surfaces surfaces;
    QStringList missing;
    QString error;
    QVERIFY(!loadSurfaces(dir.path(), 72, 36, surfaces, missing, error));
    QVERIFY2(error.startsWith(lakes) && error.contains(QLatin1String("truncated")), qPrintable(error));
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
