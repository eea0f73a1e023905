// The heights of the data set's grid from the two relief models and the land outline.
#include "elevationgrid.h"

#include <QTest>

#include <limits>

using namespace plakodata;

class TestElevationGrid : public QObject {
    Q_OBJECT
private slots:
    void heights_data();
    void heights();
};

void TestElevationGrid::heights_data()
{
    QTest::addColumn<float>("blockMean");
    QTest::addColumn<float>("smooth");
    QTest::addColumn<float>("land");
    QTest::addColumn<float>("height");
    // A low plain where ETOPO5 comes in steps: the smooth model's height.
    QTest::newRow("plain") << 30.0f << 17.0f << 1.0f << 17.0f;
    QTest::newRow("half land") << 30.0f << 17.0f << 0.5f << 17.0f;
    QTest::newRow("block mean under sea level") << -4.0f << 6.0f << 0.9f << 6.0f;
    QTest::newRow("smooth up to 300 m") << 250.0f << 300.0f << 1.0f << 300.0f;
    // Between 300 and 600 m the mix goes linearly over: a third of the way at 400 m.
    QTest::newRow("mix at 400 m") << 460.0f << 400.0f << 1.0f << 420.0f;
    QTest::newRow("mountains") << 3200.0f << 2900.0f << 1.0f << 3200.0f;
    // The coast mostly of sea, the sea floor, and land that either model puts below sea level.
    QTest::newRow("mostly sea") << 12.0f << 25.0f << 0.49f << 12.0f;
    QTest::newRow("sea floor") << -3500.0f << -3400.0f << 0.0f << -3500.0f;
    QTest::newRow("steep coast pulled under") << 40.0f << -14.0f << 0.8f << 40.0f;
    QTest::newRow("rounds to 0 m") << -3.0f << 0.4f << 1.0f << -3.0f;
    QTest::newRow("depression") << -28.0f << -60.0f << 1.0f << -28.0f;
    QTest::newRow("no smooth value") << 8.0f << std::numeric_limits<float>::quiet_NaN() << 1.0f << 8.0f;
}

void TestElevationGrid::heights()
{
    QFETCH(float, blockMean);
    QFETCH(float, smooth);
    QFETCH(float, land);
    QFETCH(float, height);
    const std::vector<float> cells = elevationCells({blockMean, 1.0f}, {smooth, 1.0f}, {land, 0.0f});
    QCOMPARE(cells.size(), std::size_t(2));
    QCOMPARE(cells[0], height);
    QCOMPARE(cells[1], 1.0f);
}

QTEST_APPLESS_MAIN(TestElevationGrid)
#include "tst_elevationgrid.moc"
