// The ocean-floor age overlay: colours of the scale, white only where there is no age, the
// picture in the map's projection, and its scale picture.
#include "agepicture.h"

#include <QTest>

#include <cmath>

using namespace plakodata;

class TestAgePicture : public QObject {
    Q_OBJECT
private slots:
    void colours();
    void picture();
    void scale();
};

void TestAgePicture::colours()
{
    QCOMPARE(ageColour(0), QColor(230, 0, 0));
    QCOMPARE(ageColour(kAgeScaleMax), QColor(120, 0, 170));
    // Older floor than the scale, and negative ages, take the end colours.
    QCOMPARE(ageColour(280), ageColour(kAgeScaleMax));
    QCOMPARE(ageColour(-1), ageColour(0));
    // Half way between two stops (20 and 40 million years).
    QCOMPARE(ageColour(30), QColor(248, 190, 0));
    for (double age = 0; age <= 280; age += 0.5)
        QVERIFY(ageColour(age) != QColor(Qt::white));
}

// A grid of nodes every 90° (like the age grids, from 180° W to 180° E both included): each
// pixel takes the nearest node, white where the node has no age.
void TestAgePicture::picture()
{
    LatLonGrid ages;
    ages.rows = 3;
    ages.cols = 5;
    ages.northLat = 90;
    ages.westLon = -180;
    ages.latStep = ages.lonStep = 90;
    ages.values = {NAN, NAN, NAN, NAN, NAN,
                   0, 40, NAN, 200, 0,
                   NAN, NAN, NAN, NAN, NAN};
    const QImage image = agePicture(ages, 8, 4);
    QCOMPARE(image.size(), QSize(8, 4));
    // Row 1 (22.5° N) and row 2 (22.5° S) are nearest the equator nodes.
    QCOMPARE(QColor(image.pixel(0, 1)), ageColour(0));      // 157.5° W, nearest 180° W
    QCOMPARE(QColor(image.pixel(2, 1)), ageColour(40));     // 67.5° W, nearest 90° W
    QCOMPARE(QColor(image.pixel(4, 2)), QColor(Qt::white)); // 22.5° E, nearest 0°: no age
    QCOMPARE(QColor(image.pixel(5, 2)), ageColour(200));    // 67.5° E, nearest 90° E
    QCOMPARE(QColor(image.pixel(3, 0)), QColor(Qt::white)); // 67.5° N, nearest the pole row
}

void TestAgePicture::scale()
{
    const QImage scale = ageScalePicture();
    QVERIFY(scale.width() > 400 && scale.height() > 40);
    // The bar runs from the youngest colour on the left to the oldest on the right.
    QCOMPARE(QColor(scale.pixel(13, 15)), ageColour(1.5 / 400 * kAgeScaleMax));
    QCOMPARE(QColor(scale.pixel(12 + 398, 15)), ageColour(398.5 / 400 * kAgeScaleMax));
}

QTEST_APPLESS_MAIN(TestAgePicture)
#include "tst_agepicture.moc"
