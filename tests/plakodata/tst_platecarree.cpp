// Drawing longitude-latitude geometry on plate carree pictures, across the 180th meridian and
// round the poles.
#include "platecarree.h"
#include "resample.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace plakodata;

namespace {

// Coverage (0-255) of the pixel containing (lon, lat) in a 36 x 18 picture of 10-degree pixels.
int coverAt(const QImage &image, double lon, double lat)
{
    const int i = int((lon + 180) / 10), j = int((90 - lat) / 10);
    return image.pixelColor(i, j).alpha();
}

QImage rasterise(const std::vector<LonLatLine> &rings)
{
    return coverage({polygonsPath(rings, {36, 18})}, 36, 18);
}

} // namespace

class TestPlateCarree : public QObject {
    Q_OBJECT
private slots:
    void unwrap_data();
    void unwrap();
    void polygonWithHole();
    void coverageOfSeveralPathsIsTheirUnion();
    void polygonAcrossTheDateLine();
    void ringRoundTheSouthPole();
    void edgePixelsArePartlyCovered();
    void coveredFractionOfCells();
    void cutAlongTheDateLine();
    void linesAcrossTheDateLine();
};

void TestPlateCarree::unwrap_data()
{
    QTest::addColumn<LonLatLine>("line");
    QTest::addColumn<LonLatLine>("expected");
    QTest::newRow("no crossing") << LonLatLine{{10, 0}, {20, 0}, {-30, 5}} << LonLatLine{{10, 0}, {20, 0}, {-30, 5}};
    QTest::newRow("eastward across 180") << LonLatLine{{170, 1}, {179, 2}, {-179, 3}, {-170, 4}}
                                         << LonLatLine{{170, 1}, {179, 2}, {181, 3}, {190, 4}};
    QTest::newRow("westward across 180 and back") << LonLatLine{{-175, 0}, {178, 1}, {-176, 2}}
                                                  << LonLatLine{{-175, 0}, {-182, 1}, {-176, 2}};
}

void TestPlateCarree::unwrap()
{
    QFETCH(LonLatLine, line);
    QFETCH(LonLatLine, expected);
    QCOMPARE(unwrapLongitudes(line), expected);
}

void TestPlateCarree::polygonWithHole()
{
    const LonLatLine outer = {{-60, 40}, {60, 40}, {60, -40}, {-60, -40}, {-60, 40}};
    const LonLatLine hole = {{-20, 20}, {20, 20}, {20, -20}, {-20, -20}, {-20, 20}};
    const QImage image = rasterise({outer, hole});
    QCOMPARE(coverAt(image, -45, 25), 255);
    QCOMPARE(coverAt(image, 5, 5), 0);
    QCOMPARE(coverAt(image, 95, 5), 0);
}

// An island from 170 E to 170 W (stored as it comes, with the jump at 180) covers both ends
// of the picture and nothing in between.
// A hole of one path (an island in a glacier) is still covered by another path (an ice shelf),
// and two paths over the same ground do not cancel as one even-odd path would.
void TestPlateCarree::coverageOfSeveralPathsIsTheirUnion()
{
    const LonLatLine outer = {{-60, 40}, {60, 40}, {60, -40}, {-60, -40}, {-60, 40}};
    const LonLatLine hole = {{-20, 20}, {20, 20}, {20, -20}, {-20, -20}, {-20, 20}};
    const LonLatLine patch = {{-30, 30}, {0, 30}, {0, -30}, {-30, -30}, {-30, 30}};
    const PlateCarree map{36, 18};
    const QImage image = coverage({polygonsPath({outer, hole}, map), polygonsPath({patch}, map)}, 36, 18);
    QCOMPARE(coverAt(image, -5, 5), 255);    // in the hole, under the patch
    QCOMPARE(coverAt(image, 5, 5), 0);       // in the hole, beside the patch
    QCOMPARE(coverAt(image, -25, 25), 255);  // under both
    QCOMPARE(coverAt(image, 45, 0), 255);
    QCOMPARE(coverAt(image, 100, 0), 0);
}

void TestPlateCarree::polygonAcrossTheDateLine()
{
    const LonLatLine island = {{170, 10}, {-170, 10}, {-170, -10}, {170, -10}, {170, 10}};
    const QImage image = rasterise({island});
    QCOMPARE(coverAt(image, 175, 5), 255);
    QCOMPARE(coverAt(image, -175, -5), 255);
    QCOMPARE(coverAt(image, 0, 5), 0);
    QCOMPARE(coverAt(image, 165, 5), 0);
    QCOMPARE(coverAt(image, -165, 5), 0);
}

// Antarctica's outline goes once round the pole; its inside is the cap south of it.
void TestPlateCarree::ringRoundTheSouthPole()
{
    // Eastward from 180 W to 175 E, then closed on 180 W, as the Natural Earth data store it.
    LonLatLine ring;
    for (int lon = -180; lon <= 150; lon += 30)
        ring.emplace_back(lon, -60);
    ring.emplace_back(175, -60);
    ring.emplace_back(-180, -60);
    const QImage image = rasterise({ring});
    for (double lon : {-175.0, -5.0, 95.0, 175.0}) {
        QCOMPARE(coverAt(image, lon, -65), 255);
        QCOMPARE(coverAt(image, lon, -85), 255);
        QCOMPARE(coverAt(image, lon, -55), 0);
        QCOMPARE(coverAt(image, lon, 85), 0);
    }
}

void TestPlateCarree::edgePixelsArePartlyCovered()
{
    // From 0 to 15 E: the pixel [10, 20] is half inside.
    const LonLatLine square = {{0, 20}, {15, 20}, {15, 0}, {0, 0}, {0, 20}};
    const int half = coverAt(rasterise({square}), 15, 5);
    QVERIFY2(half > 110 && half < 145, qPrintable(QString::number(half)));
}

// The coverage as nodes, averaged over 20-degree cells centred on 180 W, 160 W... and 80 N, 60 N...:
// the covered share of each cell's area on the sphere, north up, wrapping at the date line.
void TestPlateCarree::coveredFractionOfCells()
{
    const LonLatLine island = {{0, 20}, {20, 20}, {20, 0}, {0, 0}, {0, 20}};
    const LonLatLine acrossDateLine = {{170, 10}, {-170, 10}, {-170, -10}, {170, -10}, {170, 10}};
    const std::vector<float> cells = areaMean(coverageNodes(rasterise({island, acrossDateLine})), CellGrid{9, 18, 80, -180, 20});
    const auto at = [&](double lat, double lon) { return cells[std::size_t((80 - lat) / 20) * 18 + std::size_t((lon + 180) / 20)]; };
    const auto sinDeg = [](double d) { return std::sin(d * std::numbers::pi / 180); };
    // 10-20 N of the band 10-30 N, by area.
    const double band = (sinDeg(20) - sinDeg(10)) / (sinDeg(30) - sinDeg(10));
    QCOMPARE_LT(std::abs(at(0, 0) - 0.25), 1e-5);        // 0-10 E, 0-10 N of its cell
    QCOMPARE_LT(std::abs(at(20, 0) - 0.5 * band), 1e-5);
    QCOMPARE_LT(std::abs(at(20, 20) - 0.5 * band), 1e-5);
    QCOMPARE_LT(std::abs(at(0, -180) - 1), 1e-5);        // 170 E - 170 W, both edges of the picture
    QCOMPARE(at(-20, 0), 0.0f);
    QCOMPARE(at(0, 160), 0.0f);
}

void TestPlateCarree::cutAlongTheDateLine()
{
    // A polygon cut at the date line runs along it from (180, 10) to (180, -10): that step is
    // no coast, nor is the step over to (-180, -12). The pieces on either side are kept.
    const LonLatLine arc = {{175, 10}, {180, 10}, {180, -10}, {-180, -12}, {-175, -12}};
    const std::vector<LonLatLine> pieces = cutAtDateLine(arc);
    QCOMPARE(pieces.size(), size_t(2));
    QCOMPARE(pieces[0], (LonLatLine{{175, 10}, {180, 10}}));
    QCOMPARE(pieces[1], (LonLatLine{{-180, -12}, {-175, -12}}));
    const LonLatLine through = {{175, 10}, {-175, 10}};
    QCOMPARE(cutAtDateLine(through), (std::vector<LonLatLine>{{{175, 10}, {185, 10}}}));
}

// A coast crossing the 180th meridian is drawn at both edges, never as a stroke across the map.
void TestPlateCarree::linesAcrossTheDateLine()
{
    QImage image(360, 180, QImage::Format_RGB32);
    image.fill(Qt::white);
    strokeLines(image, cutAtDateLine({{170, 0.5}, {-170, 0.5}}), Qt::black, 1.0);
    auto dark = [&](int i) { return qGray(image.pixel(i, 89)) < 128; };
    QVERIFY(dark(355) && dark(359));
    QVERIFY(dark(0) && dark(5));
    for (int i = 20; i < 340; ++i)
        QVERIFY2(!dark(i), qPrintable(QString::number(i)));
}

QTEST_GUILESS_MAIN(TestPlateCarree)
#include "tst_platecarree.moc"
