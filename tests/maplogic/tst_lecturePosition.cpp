// Readouts under the cursor: texts in a "," and a "." setting, hemispheres, outside the grid.
#include "lecturePosition.h"

#include <QTest>

using namespace plako;

class TestLecturePosition : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_geometrie.DefinirTaille(3600, 1800);
        // A recognisable altitude at 45 N, 6 E (cell 270, 36) and one on the equator.
        m_grille.Definir(270, 36, 4807);
        m_grille.Definir(0, 0, -12);
    }

    void textes_data()
    {
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::addColumn<QString>("altitude");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");

        // Pixel (1860, 450) is 45 N, 6 E; (1800, 900) is the origin.
        QTest::newRow("virgule nord-est") << QChar(',') << 1860 << 450 << "altitude : 4807"
                                          << "Latitude : 45 ° N" << "Longitude : 6 ° E";
        QTest::newRow("point nord-est") << QChar('.') << 1860 << 450 << "altitude : 4807"
                                        << "Latitude : 45 ° N" << "Longitude : 6 ° E";
        QTest::newRow("origine sans hemisphere") << QChar(',') << 1800 << 900 << "altitude : -12"
                                                 << "Latitude : 0 °" << "Longitude : 0 °";
        // (1234, 1517): longitude (1234 - 1800) / 10 = -56.6, latitude (900 - 1517) / 10 = -61.7.
        QTest::newRow("virgule sud-ouest") << QChar(',') << 1234 << 1517 << "altitude : 0"
                                           << "Latitude : 61,7 ° S" << "Longitude : 56,6 ° O";
        QTest::newRow("point sud-ouest") << QChar('.') << 1234 << 1517 << "altitude : 0"
                                         << "Latitude : 61.7 ° S" << "Longitude : 56.6 ° O";
        // Below the picture: the cell lies outside the grid, the labels show their captions.
        QTest::newRow("hors grille") << QChar(',') << 1800 << 1900 << "altitude : "
                                     << "Latitude : " << "Longitude : ";
    }

    void textes()
    {
        QFETCH(QChar, decimal);
        QFETCH(int, px);
        QFETCH(int, py);
        Separateurs seps;
        seps.decimal = decimal;
        seps.autre = decimal == u',' ? QChar(u'.') : QChar(u',');
        const LecturePosition l = LirePosition(QPoint(px, py), m_geometrie, m_grille, seps);
        QTEST(l.texteAltitude, "altitude");
        QTEST(l.texteLatitude, "latitude");
        QTEST(l.texteLongitude, "longitude");
    }

    void arrondisPourLesTraces()
    {
        // 2.5 rounds to 2 and -0.5 to 0: halves go to the even neighbour.
        const LecturePosition l = LirePosition(QPoint(1825, 905), m_geometrie, m_grille, {});
        QCOMPARE(l.longArrondie, 2);
        QCOMPARE(l.latArrondie, 0);
        QCOMPARE(l.pixel, QPoint(1825, 905));
    }

private:
    GeometrieCarte m_geometrie;
    GrilleAltitudes m_grille;
};

QTEST_APPLESS_MAIN(TestLecturePosition)
#include "tst_lecturePosition.moc"
