// The 10-minute grid made from the real ETOPO5 file (Debian ferret-datasets) against physical
// facts about the Earth. The file is installed by ./test.sh.
#include "netcdfgrid.h"
#include "installedFiles.h"
#include "resample.h"

#include <QFileInfo>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace plakodata;

namespace {

const QString kEtopo5 = QStringLiteral("/usr/share/ferret-vis/data/etopo5.cdf");

struct TenMinuteGrid {
    std::vector<std::int16_t> cells;  // 1081 rows from 90 N, 2161 columns from 180 W
    std::int16_t at(double lat, double lon) const
    {
        return cells[size_t(std::lround((90 - lat) * 6)) * 2161 + size_t(std::lround((lon + 180) * 6))];
    }
};

double cellArea(int row) { return std::cos((90.0 - row / 6.0) * std::numbers::pi / 180.0); }

} // namespace

class TestEtopo5 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fileAxes();
    void layout();
    void landFractionAndOceanDepth();
    void deepestCells_data();
    void deepestCells();
    void poles();

private:
    LatLonGrid m_nodes;
    TenMinuteGrid m_grid;
};

void TestEtopo5::initTestCase()
{
    QVERIFY2(QFileInfo::exists(kEtopo5), qPrintable(missingFile(kEtopo5, "ferret-datasets")));
    QString error;
    QVERIFY2(readNetcdfGrid(kEtopo5, "ROSE", m_nodes, error), qPrintable(error));
    m_grid.cells = roundToInt16(areaMean(m_nodes, CellGrid{1081, 2161, 90.0, -180.0, 1.0 / 6.0}));
}

void TestEtopo5::fileAxes()
{
    QCOMPARE(m_nodes.rows, 2161);
    QCOMPARE(m_nodes.cols, 4320);
    QCOMPARE(m_nodes.northLat, 90.0);
    QVERIFY(m_nodes.wraps);
    QCOMPARE(m_nodes.lonStep, 1.0 / 12.0);
    QVERIFY(std::abs(m_nodes.latStep - 1.0 / 12.0) < 1e-12);
}

void TestEtopo5::layout()
{
    QCOMPARE(m_grid.cells.size(), size_t(4672082 / 2));
    for (int r = 0; r < 1081; ++r)
        QCOMPARE(m_grid.cells[size_t(r) * 2161], m_grid.cells[size_t(r) * 2161 + 2160]);
}

// About 29 % of the Earth's surface is land; the ocean is about 3.7 km deep on average.
void TestEtopo5::landFractionAndOceanDepth()
{
    double land = 0, total = 0, oceanArea = 0, oceanDepth = 0;
    for (int r = 0; r < 1081; ++r) {
        const double a = cellArea(r) * ((r == 0 || r == 1080) ? 0.5 : 1.0);
        for (int c = 0; c < 2160; ++c) {
            const int v = m_grid.cells[size_t(r) * 2161 + size_t(c)];
            total += a;
            if (v > 0)
                land += a;
            else {
                oceanArea += a;
                oceanDepth += a * v;
            }
        }
    }
    const double landShare = land / total, meanDepth = oceanDepth / oceanArea;
    QVERIFY2(landShare > 0.27 && landShare < 0.31, qPrintable(QString::number(landShare)));
    QVERIFY2(meanDepth > -3900 && meanDepth < -3500, qPrintable(QString::number(meanDepth)));
}

void TestEtopo5::deepestCells_data()
{
    QTest::addColumn<double>("south");
    QTest::addColumn<double>("north");
    QTest::addColumn<double>("west");
    QTest::addColumn<double>("east");
    QTest::addColumn<int>("deeperThan");
    QTest::addColumn<bool>("deepestOnEarth");
    QTest::newRow("Mariana trench, about 11.3 N 142.2 E") << 10.0 << 13.0 << 141.0 << 143.5 << -9500 << true;
    QTest::newRow("Tonga trench, about 23 S 175 W") << -26.0 << -15.0 << -177.0 << -172.0 << -9000 << false;
}

void TestEtopo5::deepestCells()
{
    QFETCH(double, south);
    QFETCH(double, north);
    QFETCH(double, west);
    QFETCH(double, east);
    QFETCH(int, deeperThan);
    QFETCH(bool, deepestOnEarth);
    int deepestInBox = 0;
    for (double lat = south; lat <= north; lat += 1.0 / 6)
        for (double lon = west; lon <= east; lon += 1.0 / 6)
            deepestInBox = std::min<int>(deepestInBox, m_grid.at(lat, lon));
    QVERIFY2(deepestInBox < deeperThan, qPrintable(QString::number(deepestInBox)));
    if (deepestOnEarth)
        QCOMPARE(deepestInBox, int(*std::min_element(m_grid.cells.begin(), m_grid.cells.end())));
}

// Row 540 is the North Pole, in the Arctic Ocean; the last row is the South Pole, on the
// Antarctic ice sheet at about 2800 m.
void TestEtopo5::poles()
{
    QVERIFY(m_grid.at(90, 0) < -3000);
    QVERIFY(m_grid.at(-90, 0) > 2500 && m_grid.at(-90, 0) < 3100);
    QVERIFY(m_grid.at(27.98, 86.92) > 5000);  // Everest, smoothed over a 10-minute cell
}

QTEST_GUILESS_MAIN(TestEtopo5)
#include "tst_etopo5.moc"
