// The relief tiles: assembling the mosaic and measuring the grey-to-height curve.
#include "netcdfgrid.h"
#include "installedFiles.h"
#include "resample.h"
#include "srtmtiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace plakodata;

class TestSrtmTiles : public QObject {
    Q_OBJECT
private slots:
    void tileNames();
    void mosaicAssembly();
    void missingTile();
    void calibrationRecoversTheCurve();
    void calibrationOfTheRealTiles();
};

void TestSrtmTiles::tileNames()
{
    const QStringList paths = tilePaths(QStringLiteral("/srtm"));
    QCOMPARE(paths.size(), 128);
    QCOMPARE(paths.front(), QStringLiteral("/srtm/3/000000/000000_000000.jpg"));
    QCOMPARE(paths[16 * 2 + 5], QStringLiteral("/srtm/3/000002/000002_000005.jpg"));
    QCOMPARE(paths.back(), QStringLiteral("/srtm/3/000007/000007_000015.jpg"));
}

void TestSrtmTiles::mosaicAssembly()
{
    QTemporaryDir dir;
    const TileLayout layout{1, 2, 2, 16};
    const QStringList paths = tilePaths(dir.path(), layout);
    const int greys[4] = {20, 90, 160, 230};  // row 0: west, east; row 1: west, east
    for (int k = 0; k < 4; ++k) {
        QVERIFY(QDir().mkpath(QFileInfo(paths[k]).path()));
        QImage tile(16, 16, QImage::Format_Grayscale8);
        tile.fill(QColor(greys[k], greys[k], greys[k]));
        QVERIFY(tile.save(paths[k], "jpg", 95));
    }
    QImage mosaic;
    QString error;
    QVERIFY2(loadMosaic(dir.path(), mosaic, error, layout), qPrintable(error));
    QCOMPARE(mosaic.size(), QSize(32, 32));
    auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    QVERIFY(near(qGray(mosaic.pixel(3, 3)), 20));
    QVERIFY(near(qGray(mosaic.pixel(28, 3)), 90));
    QVERIFY(near(qGray(mosaic.pixel(3, 28)), 160));
    QVERIFY(near(qGray(mosaic.pixel(28, 28)), 230));
}

void TestSrtmTiles::missingTile()
{
    QTemporaryDir dir;
    QImage mosaic;
    QString error;
    QVERIFY(!loadMosaic(dir.path(), mosaic, error, TileLayout{1, 2, 1, 8}));
    QVERIFY2(error.contains(QStringLiteral("1/000000/000000_000000.jpg")), qPrintable(error));
}

// Heights encoded by a known monotone curve come back within the 10 m bins of the histograms;
// levels that no sample has are interpolated, and the curve never decreases.
void TestSrtmTiles::calibrationRecoversTheCurve()
{
    // Sea floor 100 m a level below grey 100, land ((grey - 100) / 2)^2 m above it.
    auto height = [](int grey) { return grey < 100 ? (grey - 100) * 100.0 : std::pow((grey - 100) / 2.0, 2); };
    const int w = 400, h = 200;
    std::vector<float> reference(size_t(w) * h);
    QImage mosaic(2 * w, 2 * h, QImage::Format_Grayscale8);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int grey = 10 + (i * 7 + j * 3) % 235;
            if (grey == 120)
                grey = 119;  // no sample has level 120
            reference[size_t(j) * w + size_t(i)] = float(height(grey));
            for (int y = 0; y < 2; ++y)
                std::fill_n(mosaic.scanLine(2 * j + y) + 2 * i, 2, uchar(grey));
        }
    const GreyCalibration c = calibrateGreyLevels(mosaic, reference, w, h, 50);
    for (int grey : {20, 60, 99, 101, 150, 200, 244})
        QVERIFY2(std::abs(c.metres[size_t(grey)] - height(grey)) <= 10,
                 qPrintable(QStringLiteral("grey %1: %2 m").arg(grey).arg(c.metres[size_t(grey)])));
    QVERIFY(c.metres[120] > c.metres[119] && c.metres[120] < c.metres[121]);
    for (int g = 1; g < 256; ++g)
        QVERIFY(c.metres[size_t(g)] >= c.metres[size_t(g - 1)]);
    QCOMPARE(c.seaLevelGrey, 100);
    QVERIFY(c.medianAbsResidual <= 10);
}

// The curve of the tiles installed by marble-qt-data, measured against ETOPO5.
void TestSrtmTiles::calibrationOfTheRealTiles()
{
    const QString etopo5 = QStringLiteral("/usr/share/ferret-vis/data/etopo5.cdf");
    const QString tiles = QStringLiteral("/usr/share/marble/data/maps/earth/srtm");
    QVERIFY2(QFileInfo::exists(etopo5), qPrintable(missingFile(etopo5, "ferret-datasets")));
    QVERIFY2(QFileInfo::exists(tilePaths(tiles).back()), qPrintable(missingFile(tiles, "marble-qt-data")));
    LatLonGrid nodes;
    QString error;
    QVERIFY(readNetcdfGrid(etopo5, "ROSE", nodes, error));
    QImage mosaic;
    QVERIFY2(loadMosaic(tiles, mosaic, error), qPrintable(error));
    QCOMPARE(mosaic.size(), QSize(10800, 5400));
    const int w = mosaic.width() / 2, h = mosaic.height() / 2;
    const GreyCalibration c = calibrateGreyLevels(mosaic, cubicToPicture(nodes, w, h, 2), w, h);
    QVERIFY2(c.seaLevelGrey > 85 && c.seaLevelGrey < 110, qPrintable(QString::number(c.seaLevelGrey)));
    QVERIFY2(c.medianAbsResidual < 150, qPrintable(QString::number(c.medianAbsResidual)));
    // The curve steepens with height: equal grey steps cover more metres higher up.
    QVERIFY(c.metres[200] - c.metres[180] > c.metres[140] - c.metres[120]);
    QVERIFY(c.metres[10] < -7000);
}

QTEST_GUILESS_MAIN(TestSrtmTiles)
#include "tst_srtmtiles.moc"
