// Area means onto coarser cells and interpolation onto pictures.
#include "resample.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace plakodata;

namespace {

double sinDeg(double d) { return std::sin(d * std::numbers::pi / 180.0); }

// Nodes every degree, 90 N to 90 S, 0 to 359 E, all zero: the small version of ETOPO5's grid.
LatLonGrid degreeNodes(float value = 0)
{
    LatLonGrid g;
    g.rows = 181;
    g.cols = 360;
    g.northLat = 90;
    g.westLon = 0;
    g.latStep = g.lonStep = 1;
    g.wraps = true;
    g.values.assign(size_t(g.rows * g.cols), value);
    return g;
}

// Cells of two degrees centred on even degrees, 90 N to 90 S and 180 W to 180 E, both edge
// columns included: the small version of the 10-minute grid.
const CellGrid kTwoDegreeCells{91, 181, 90.0, -180.0, 2.0};

float cellAt(const std::vector<float> &cells, double lat, double lon)
{
    const int r = int(std::lround((90 - lat) / 2)), c = int(std::lround((lon + 180) / 2));
    return cells[size_t(r) * 181 + size_t(c)];
}

} // namespace

class TestResample : public QObject {
    Q_OBJECT
private slots:
    void areaMeanOfOneNode_data();
    void areaMeanOfOneNode();
    void areaMeanKeepsAConstant();
    void areaMeanSkipsMissingNodes();
    void rounding_data();
    void rounding();
    void cubicPassesThroughNodes();
    void cubicSameWithTwoThreads();
};

void TestResample::areaMeanOfOneNode_data()
{
    QTest::addColumn<double>("nodeLat");
    QTest::addColumn<double>("nodeLon");
    QTest::addColumn<double>("cellLat");
    QTest::addColumn<double>("cellLon");
    QTest::addColumn<double>("expected");
    // A cell [-1, 1] x [-1, 1] holds its centre node whole (latitude band [-0.5, 0.5]), the
    // nodes on its edges by halves. Area weights: sin(b) - sin(a) of each band times the
    // longitude fraction.
    const double centre = 2 * sinDeg(0.5);
    const double cellArea = 2 * sinDeg(1) * 2;
    QTest::newRow("centre node") << 0.0 << 0.0 << 0.0 << 0.0 << centre * 1 / cellArea;
    QTest::newRow("node on the east edge") << 0.0 << 1.0 << 0.0 << 0.0 << centre * 0.5 / cellArea;
    QTest::newRow("node on the west edge of the next cell") << 0.0 << 1.0 << 0.0 << 2.0 << centre * 0.5 / cellArea;
    QTest::newRow("corner node") << 1.0 << 1.0 << 0.0 << 0.0 << (sinDeg(1) - sinDeg(0.5)) * 0.5 / cellArea;
    QTest::newRow("node outside the cell") << 0.0 << 3.0 << 0.0 << 0.0 << 0.0;
    // At 60 N the band of a node is narrower on the sphere than at the equator.
    QTest::newRow("centre node at 60 N") << 60.0 << 10.0 << 60.0 << 10.0
                                          << (sinDeg(60.5) - sinDeg(59.5)) / ((sinDeg(61) - sinDeg(59)) * 2);
    // The polar cell spans [89, 90] only: the pole node covers [89.5, 90], the node at 89 N
    // the band [89, 89.5], which holds three quarters of the cap's area.
    QTest::newRow("node beside the pole") << 89.0 << 0.0 << 90.0 << 0.0
                                          << (sinDeg(89.5) - sinDeg(89)) / ((sinDeg(90) - sinDeg(89)) * 2);
    // Longitudes wrap: 359 E is on the west edge of the cell at 0.
    QTest::newRow("node across the prime meridian") << 0.0 << 359.0 << 0.0 << 0.0 << centre * 0.5 / cellArea;
    // Both edge columns are the 180th meridian.
    QTest::newRow("180 E seen from 180 W") << 0.0 << 180.0 << 0.0 << -180.0 << centre / cellArea;
    QTest::newRow("180 E seen from 180 E") << 0.0 << 180.0 << 0.0 << 180.0 << centre / cellArea;
}

void TestResample::areaMeanOfOneNode()
{
    QFETCH(double, nodeLat);
    QFETCH(double, nodeLon);
    QFETCH(double, cellLat);
    QFETCH(double, cellLon);
    QFETCH(double, expected);
    LatLonGrid nodes = degreeNodes();
    nodes.at(int(90 - nodeLat), int(nodeLon)) = 1.0f;
    const std::vector<float> cells = areaMean(nodes, kTwoDegreeCells);
    QVERIFY2(std::abs(cellAt(cells, cellLat, cellLon) - expected) < 1e-6,
             qPrintable(QStringLiteral("%1 instead of %2").arg(cellAt(cells, cellLat, cellLon)).arg(expected)));
}

void TestResample::areaMeanKeepsAConstant()
{
    const std::vector<float> cells = areaMean(degreeNodes(-3712.5f), kTwoDegreeCells);
    QCOMPARE(cells.size(), size_t(91 * 181));
    for (float v : cells)
        QVERIFY(std::abs(v + 3712.5f) < 1e-3f);
}

void TestResample::areaMeanSkipsMissingNodes()
{
    LatLonGrid nodes = degreeNodes();
    nodes.at(90, 0) = std::numeric_limits<float>::quiet_NaN();  // the centre node of cell (0, 0)
    nodes.at(90, 1) = 100.0f;
    const std::vector<float> cells = areaMean(nodes, kTwoDegreeCells);
    const double centre = 2 * sinDeg(0.5), cellArea = 2 * sinDeg(1) * 2;
    QVERIFY(std::abs(cellAt(cells, 0, 0) - 100 * centre * 0.5 / (cellArea - centre)) < 1e-4);
    for (int r = 89; r <= 91; ++r)
        for (int c = 359; c <= 361; ++c)
            nodes.at(r, c % 360) = std::numeric_limits<float>::quiet_NaN();
    QVERIFY(std::isnan(cellAt(areaMean(nodes, kTwoDegreeCells), 0, 0)));
}

void TestResample::rounding_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("half to even, down") << 2.5f << 2;
    QTest::newRow("half to even, up") << 3.5f << 4;
    QTest::newRow("negative half") << -10.5f << -10;
    QTest::newRow("plain") << -10907.4f << -10907;
    QTest::newRow("above the 16-bit range") << 40000.0f << 32767;
    QTest::newRow("below the 16-bit range") << -40000.0f << -32768;
    QTest::newRow("missing") << std::numeric_limits<float>::quiet_NaN() << -1;
}

void TestResample::rounding()
{
    QFETCH(float, value);
    QFETCH(int, expected);
    QCOMPARE(int(roundToInt16({value}, -1).front()), expected);
}

// The picture's pixel centres that fall on nodes take the node values exactly.
void TestResample::cubicPassesThroughNodes()
{
    LatLonGrid nodes = degreeNodes();
    for (int r = 0; r < nodes.rows; ++r)
        for (int c = 0; c < nodes.cols; ++c)
            nodes.at(r, c) = float((r * 7 + c * 13) % 101);
    // 720 x 360 pixels of half a degree: pixel i is centred at -179.75 + 0.5 i; with the nodes
    // shifted by a quarter degree, every second pixel centre is a node.
    nodes.westLon = 0.25;
    nodes.northLat = 89.75;
    const std::vector<float> picture = cubicToPicture(nodes, 720, 360);
    for (int j = 0; j < 360; j += 2)
        for (int i = 0; i < 720; i += 2) {
            const double lon = -179.75 + 0.5 * i, lat = 89.75 - 0.5 * j;
            const int c = int(std::lround(lon - 0.25 + 360)) % 360, r = int(std::lround(89.75 - lat));
            QVERIFY(std::abs(picture[size_t(j) * 720 + size_t(i)] - nodes.at(r, c)) < 1e-3f);
        }
}

void TestResample::cubicSameWithTwoThreads()
{
    LatLonGrid nodes = degreeNodes();
    for (size_t k = 0; k < nodes.values.size(); ++k)
        nodes.values[k] = float(k % 977) - 400.0f;
    QVERIFY(cubicToPicture(nodes, 500, 250, 1) == cubicToPicture(nodes, 500, 250, 2));
}

QTEST_GUILESS_MAIN(TestResample)
#include "tst_resample.moc"
