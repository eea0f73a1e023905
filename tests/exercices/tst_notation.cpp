// Scores of the three questions and of the help, the squares of the world picture, the texts of
// a position and the directions accepted for a displacement.
#include "notation.h"

#include <QColor>
#include <QTest>

using namespace plako;

namespace {
const Separateurs Virgule{QLatin1Char(','), QLatin1Char('.'), QLatin1Char(' ')};
}

class TestNotation : public QObject {
    Q_OBJECT
private slots:
    void scores_data();
    void scores();
    void carres_data();
    void carres();
    void carreCliqueEtOrigine();
    void carteDesCarres();
    void textesPosition_data();
    void textesPosition();
    void orientations_data();
    void orientations();
};

void TestNotation::scores_data()
{
    // Steps: "J" right answer, "F" wrong answer, "A" help button; the note after each step.
    QTest::addColumn<QString>("pas");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<bool>("fait");
    QTest::newRow("wrong first answer") << "F" << QStringList{"-1/1"} << false;
    QTest::newRow("three right answers") << "JJJ" << QStringList{"1/1", "4/4", "10/10"} << true;
    QTest::newRow("three wrong answers") << "FFF" << QStringList{"-1/1", "-3/4", "-6/10"} << true;
    QTest::newRow("help is free the first time only") << "AAJAJ"
                                                      << QStringList{"0/0", "-1/0", "0/1", "-1/1", "2/4"} << false;
}

void TestNotation::scores()
{
    QFETCH(QString, pas);
    QFETCH(QStringList, notes);
    QFETCH(bool, fait);
    EtatExercice etat;
    QStringList vues;
    for (QChar p : pas) {
        if (p == QLatin1Char('A'))
            etat.DemanderAide();
        else
            QCOMPARE(etat.Repondre(p == QLatin1Char('J')), etat.fait);
        vues << etat.Note();
    }
    QCOMPARE(vues, notes);
    QCOMPARE(etat.fait, fait);
}

void TestNotation::carres_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("carre");
    QTest::newRow("Montreal: row 2, column 5") << 45.5 << -73.6 << 42;
    QTest::newRow("north-west corner") << 90.0 << -180.0 << 1;
    QTest::newRow("just south of the equator, Greenwich") << -0.1 << 0.0 << 4 * 18 + 9 + 1;
    QTest::newRow("the 180 E meridian in the last column") << 10.0 << 180.0 << 4 * 18 + 17 + 1;
    QTest::newRow("the south pole in the last row") << -90.0 << 10.0 << 8 * 18 + 9 + 1;
    // Far off the globe the nearest square, without converting a value that no int holds.
    QTest::newRow("latitude 4.3e10") << 4.3e10 << 0.0 << 9 + 1;
    QTest::newRow("longitude -1e300") << 0.0 << -1e300 << 4 * 18 + 1;
}

void TestNotation::carres()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, carre);
    QCOMPARE(CarreDeLaPosition(latitude, longitude), carre);
}

void TestNotation::carreCliqueEtOrigine()
{
    // A press anywhere in a 30-pixel square gives that square; the marker goes to its corner.
    QCOMPARE(CarreDuPixel({0, 0}), 1);
    QCOMPARE(CarreDuPixel({29, 29}), 1);
    QCOMPARE(CarreDuPixel({30, 0}), 2);
    QCOMPARE(CarreDuPixel({5 * 30 + 12, 2 * 30 + 29}), 42);
    QCOMPARE(CarreDuPixel({539, 269}), 162);
    QCOMPARE(OrigineCarre(42), QPoint(150, 60));
    QCOMPARE(OrigineCarre(162), QPoint(510, 240));
}

void TestNotation::textesPosition_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::newRow("north, east") << 45.5 << "Latitude : 45,5° N" << "Longitude : 45,5° E";
    QTest::newRow("south, west, four digits") << -73.5678 << "Latitude : 73,57° S" << "Longitude : 73,57° O";
    QTest::newRow("zero: no letter") << 0.0 << "Latitude : 0° " << "Longitude : 0° ";
}

void TestNotation::textesPosition()
{
    QFETCH(double, valeur);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QCOMPARE(TexteLatitude(valeur, Virgule), latitude);
    QCOMPARE(TexteLongitude(valeur, Virgule), longitude);
}

void TestNotation::orientations_data()
{
    QTest::addColumn<double>("nord");
    QTest::addColumn<double>("est");
    QTest::addColumn<QList<int>>("acceptees");
    QTest::addColumn<QString>("texte");
    QTest::newRow("(10, 0.9): N also") << 10.0 << 0.9 << QList<int>{Nord, NordEst} << " N-E (ou N)";
    QTest::newRow("(10, 1): only N-E") << 10.0 << 1.0 << QList<int>{NordEst} << " N-E";
    QTest::newRow("due east: S-E and E") << 0.0 << 5.0 << QList<int>{Est, SudEst} << " S-E (ou E)";
    QTest::newRow("north-west") << 3.0 << -4.0 << QList<int>{NordOuest} << " N-O";
    QTest::newRow("mostly west") << -1.0 << -40.0 << QList<int>{SudOuest, Ouest} << " S-O (ou O)";
    QTest::newRow("mostly south") << -40.0 << 1.0 << QList<int>{SudEst, Sud} << " S-E (ou S)";
    QTest::newRow("no motion") << 0.0 << 0.0 << QList<int>{SudOuest} << " S-O";
}

void TestNotation::orientations()
{
    QFETCH(double, nord);
    QFETCH(double, est);
    QFETCH(QList<int>, acceptees);
    QFETCH(QString, texte);
    const Orientation o = OrientationVecteur(nord, est);
    QList<int> vues;
    for (int d = 0; d < NombreDirections; ++d)
        if (o.Accepte(d))
            vues << d;
    QCOMPARE(vues, acceptees);
    QCOMPARE(o.texte, texte);
}

// The positioning exercise's world picture shows its squares: edges every 20 degrees (30 pixels at
// 1.5 pixels a degree), the equator 90 degrees below the top (row 135) and the Greenwich meridian
// 180 degrees from the left (column 270) in another colour, and the planisphere elsewhere.
void TestNotation::carteDesCarres()
{
    QImage blanc(1080, 540, QImage::Format_RGB32);
    blanc.fill(Qt::white);
    const QImage carte = CarteDesCarres(blanc);
    QCOMPARE(carte.size(), QSize(540, 270));
    const QRgb meridiens = carte.pixel(270, 10);
    QVERIFY(qRed(meridiens) > 2 * qGreen(meridiens));       // a red line, not a grey one
    QCOMPARE(carte.pixel(10, 135), meridiens);               // the equator alike
    for (int x = 0; x < 540; ++x) {
        const QRgb c = carte.pixel(x, 10);
        if (x == 270)
            continue;
        const bool bord = x % 30 == 0 && x > 0;
        QVERIFY2(bord ? qGray(c) < 200 && qRed(c) == qGreen(c) : c == qRgb(255, 255, 255),
                 qPrintable(QStringLiteral("colonne %1").arg(x)));
    }
    for (int y = 0; y < 270; ++y) {
        const QRgb c = carte.pixel(10, y);
        if (y == 135)
            continue;
        const bool bord = y % 30 == 0 && y > 0;
        QVERIFY2(bord ? qGray(c) < 200 : c == qRgb(255, 255, 255), qPrintable(QStringLiteral("ligne %1").arg(y)));
    }
    // Without a planisphere: the squares on grey.
    const QImage grise = CarteDesCarres(QImage());
    QCOMPARE(grise.size(), QSize(540, 270));
    QCOMPARE(grise.pixel(15, 15), QColor(Qt::lightGray).rgb());
    QVERIFY(qGray(grise.pixel(30, 15)) < qGray(grise.pixel(15, 15)));
}

QTEST_GUILESS_MAIN(TestNotation)
#include "tst_notation.moc"
