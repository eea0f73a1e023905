// The population grid of the data set: the Esri ASCII grid read, its half-degree counts put on the
// land of the quarter-degree cells of the ".tdp" rows with every total kept, and the file's bytes.
#include "population.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace plakodata;

namespace {

// A world grid of `pas` degree cells from 90° N, 180° W, of no data but the given cells.
QByteArray Grille(double pas, const QList<std::tuple<int, int, QByteArray>> &cellules)
{
    const int colonnes = int(360 / pas), lignes = int(180 / pas);
    QList<QByteArray> valeurs(colonnes * lignes, QByteArray("-9999"));
    for (const auto &[ligne, colonne, texte] : cellules)
        valeurs[ligne * colonnes + colonne] = texte;
    QByteArray texte = QStringLiteral("ncols %1\nnrows %2\nxllcorner -180\nyllcorner -90\ncellsize %3\nNODATA_value -9999\n")
                           .arg(colonnes).arg(lignes).arg(pas).toLatin1();
    for (int r = 0; r < lignes; ++r) {
        for (int c = 0; c < colonnes; ++c)
            texte += valeurs[r * colonnes + c] + ' ';
        texte += '\n';
    }
    return texte;
}

// The land of the quarter cells of the sphere: none but the given fractions, by quarter row
// (from 90° N) and column (from 180° W).
std::vector<float> Terres(const QList<std::tuple<int, int, float>> &cellules)
{
    std::vector<float> terres(std::size_t(kQuarterRows) * kQuarterColumns, 0.0f);
    for (const auto &[q, c, part] : cellules)
        terres[std::size_t(q) * kQuarterColumns + std::size_t(c)] = part;
    return terres;
}

// The count of a quarter cell of the sphere in the file (whose first row is quarter row 25).
std::uint32_t Cellule(const QuarterDegreeCounts &q, int rangQuart, int colonne)
{
    return q.cells[std::size_t(rangQuart - 25) * 1440 + std::size_t(colonne)];
}

std::uint64_t Somme(const QuarterDegreeCounts &q)
{
    std::uint64_t s = 0;
    for (std::uint32_t n : q.cells)
        s += n;
    return s;
}

bool Compter(const QByteArray &texte, const std::vector<float> &terres, QuarterDegreeCounts &q, QString &erreur)
{
    AsciiGrid grille;
    return parseAsciiGrid(texte, grille, erreur) && quarterDegreeCounts(grille, terres, q, erreur);
}

} // namespace

class TestPopulation : public QObject {
    Q_OBJECT
private slots:
    void partageParLesTerres_data();
    void partageParLesTerres();
    void celluleSansTerre();
    void bordsDesLignes();
    void octets();
    void grillesRefusees_data();
    void grillesRefusees();
};

// The half-degree cell 0-0.5° N, 0-0.5° E (row 179, column 360) covers quarter rows 358 (north)
// and 359, columns 720 and 721. Its quarter cells share its count by their land: the two rows'
// areas differ by 3 parts in 100 000, so a quarter cell half covered takes half the share of a
// covered one to within that; the whole inhabitants left by the whole parts go to the largest
// fractions. A cell with no land gets nobody; the count is rounded half to even first.
void TestPopulation::partageParLesTerres_data()
{
    QTest::addColumn<QByteArray>("compte");
    QTest::addColumn<QList<float>>("terres");   // north-west, north-east, south-west, south-east
    QTest::addColumn<QList<std::uint32_t>>("attendus");
    QTest::newRow("terre partout") << QByteArray("1000") << QList<float>{1, 1, 1, 1} << QList<std::uint32_t>{250, 250, 250, 250};
    // Quotas 499.998, 249.999, 0, 250.003: 499 + 249 + 250, and the two left to the largest
    // fractions.
    QTest::newRow("côte") << QByteArray("1000") << QList<float>{1, 0.5f, 0, 0.5f} << QList<std::uint32_t>{500, 250, 0, 250};
    QTest::newRow("une seule maille de terre") << QByteArray("16.5") << QList<float>{0, 0, 0.01f, 0}
                                               << QList<std::uint32_t>{0, 0, 16, 0};
    // 3 over 4 equal lands: the south row is larger by a hair, so its two cells take one each
    // first, then the north-west one.
    QTest::newRow("reste") << QByteArray("3") << QList<float>{1, 1, 1, 1} << QList<std::uint32_t>{1, 0, 1, 1};
}

void TestPopulation::partageParLesTerres()
{
    QFETCH(QByteArray, compte);
    QFETCH(QList<float>, terres);
    QFETCH(QList<std::uint32_t>, attendus);
    QuarterDegreeCounts q;
    QString erreur;
    QVERIFY2(Compter(Grille(0.5, {{179, 360, compte}}),
                     Terres({{358, 720, terres[0]}, {358, 721, terres[1]}, {359, 720, terres[2]}, {359, 721, terres[3]}}), q,
                     erreur),
             qPrintable(erreur));
    QCOMPARE(q.cells.size(), std::size_t(559 * 1440));
    const QList<std::uint32_t> obtenus{Cellule(q, 358, 720), Cellule(q, 358, 721), Cellule(q, 359, 720), Cellule(q, 359, 721)};
    QCOMPARE(obtenus, attendus);
    std::uint64_t total = 0;
    for (std::uint32_t n : attendus)
        total += n;
    QCOMPARE(q.total, total);
    QCOMPARE(Somme(q), total);
    QCOMPARE(q.moved, std::uint64_t(0));
}

// 300 people on a half-degree cell with no land (10-10.5° N, 0-0.5° E, centre 10.25° N, 0.25° E)
// go whole to the nearest quarter cell with land: of (9.75-10° N, 0.25-0.5° E), 0.40° of arc away,
// and (10.25-10.5° N, 1-1.25° E), 0.87° away though nearer in the grid's rows, the first.
void TestPopulation::celluleSansTerre()
{
    QuarterDegreeCounts q;
    QString erreur;
    // Quarter row 320 is 10-9.75° N; 318 is 10.5-10.25° N; column 724 is 1-1.25° E.
    QVERIFY2(Compter(Grille(0.5, {{159, 360, "300"}, {179, 360, "8"}}), Terres({{318, 724, 1}, {320, 721, 0.2f}, {358, 720, 1}}), q,
                     erreur),
             qPrintable(erreur));
    QCOMPARE(Cellule(q, 320, 721), 300u);
    QCOMPARE(Cellule(q, 318, 724), 0u);
    QCOMPARE(Cellule(q, 358, 720), 8u);
    QCOMPARE(q.total, std::uint64_t(308));
    QCOMPARE(Somme(q), std::uint64_t(308));
    QCOMPARE(q.moved, std::uint64_t(300));
    QCOMPARE(q.movedCells, 1);
    // From (10.25, 0.25) to (9.875, 0.375): 0.395° of arc, 6371 km a radian.
    const double d = std::acos(std::sin(10.25 * std::numbers::pi / 180) * std::sin(9.875 * std::numbers::pi / 180)
                               + std::cos(10.25 * std::numbers::pi / 180) * std::cos(9.875 * std::numbers::pi / 180)
                                     * std::cos(0.125 * std::numbers::pi / 180))
                     * 6371;
    QVERIFY2(std::abs(q.movedKm - d) < 0.01, qPrintable(QString::number(q.movedKm)));

    // No land at all in the file's rows: nowhere to put them.
    QVERIFY(!Compter(Grille(0.5, {{159, 360, "300"}}), Terres({{10, 0, 1}}), q, erreur));
    QVERIFY2(erreur.contains(QStringLiteral("no land")), qPrintable(erreur));
}

// The file holds 83.75° N to 56° S: of 83.5-84° N (half-degree row 12) only the southern quarter
// row takes the count, whatever land the other one has; a cell wholly beyond is counted outside.
// 1° cells are shared the same way.
void TestPopulation::bordsDesLignes()
{
    QuarterDegreeCounts q;
    QString erreur;
    QVERIFY2(Compter(Grille(0.5, {{12, 0, "12"}, {0, 0, "5"}, {291, 719, "8"}, {292, 719, "3"}}),
                     Terres({{24, 0, 1}, {25, 0, 1}, {25, 1, 1}, {582, 1438, 1}, {583, 1439, 1}, {584, 1439, 1}}), q, erreur),
             qPrintable(erreur));
    QCOMPARE(Cellule(q, 25, 0) + Cellule(q, 25, 1), 12u);
    QCOMPARE(q.outside, std::uint64_t(5 + 3));
    // 55.5-56° S: quarter rows 582 and 583, the last of the file.
    QCOMPARE(Cellule(q, 582, 1438) + Cellule(q, 583, 1439), 8u);
    QCOMPARE(q.total, std::uint64_t(12 + 8));

    QVERIFY2(Compter(Grille(1, {{44, 180, "17"}}), Terres({{179, 723, 1}}), q, erreur), qPrintable(erreur));
    QCOMPARE(Cellule(q, 179, 723), 17u);
}

void TestPopulation::octets()
{
    QuarterDegreeCounts q;
    q.cells = {1, 0x01020304, 0xFFFFFFFF};
    QCOMPARE(populationFile(q), QByteArray("\x01\x00\x00\x00\x04\x03\x02\x01\xFF\xFF\xFF\xFF", 12));
}

void TestPopulation::grillesRefusees_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("message");
    QTest::newRow("no header") << QByteArray("1 2 3") << "no \"ncols\"";
    QTest::newRow("short") << QByteArray("ncols 2\nnrows 2\nxllcorner -180\nyllcorner -90\ncellsize 1\nNODATA_value -9999\n1 2 3\n")
                           << "holds 3 values, not 2 x 2";
    QTest::newRow("half the world") << QByteArray("ncols 2\nnrows 1\nxllcorner -180\nyllcorner -90\ncellsize 90\n"
                                                  "NODATA_value -9999\n1 2\n")
                                    << "not of cells of whole quarter degrees";
    QTest::newRow("not a number") << QByteArray("ncols 1\nnrows 1\nxllcorner -180\nyllcorner -90\ncellsize 1\nNODATA_value -9999\nx\n")
                                  << "value 1 of the grid is not a number";
    // Sizes that no int holds are refused before they become one.
    for (const char *n : {"nan", "inf", "2147483648", "1e300", "0", "2.5"})
        QTest::newRow(qPrintable(QStringLiteral("ncols %1").arg(QLatin1String(n))))
            << QByteArray("ncols ") + n + "\nnrows 1\nxllcorner -180\nyllcorner -90\ncellsize 1\nNODATA_value -9999\n1\n"
            << "ncols and nrows must be whole numbers from 1 to 43200";
    QTest::newRow("nrows inf") << QByteArray("ncols 1\nnrows inf\nxllcorner -180\nyllcorner -90\ncellsize 1\nNODATA_value -9999\n1\n")
                               << "ncols and nrows must be whole numbers from 1 to 43200";
    QTest::newRow("cell size NaN") << QByteArray("ncols 1\nnrows 1\nxllcorner -180\nyllcorner -90\ncellsize nan\nNODATA_value -9999\n1\n")
                                   << "the header does not describe a grid on the globe";
    QTest::newRow("north of the pole") << QByteArray("ncols 1\nnrows 2\nxllcorner -180\nyllcorner 89\ncellsize 1\nNODATA_value -9999\n1 2\n")
                                       << "the header does not describe a grid on the globe";
    QTest::newRow("ten billion people in a cell")
        << QByteArray("ncols 1\nnrows 1\nxllcorner -180\nyllcorner -90\ncellsize 1\nNODATA_value -9999\n1e10\n")
        << "value 1 of the grid, 1e+10, is more people than a cell can hold";
}

void TestPopulation::grillesRefusees()
{
    QFETCH(QByteArray, texte);
    QFETCH(QString, message);
    QuarterDegreeCounts q;
    QString erreur;
    QVERIFY(!Compter(texte, Terres({{100, 100, 1}}), q, erreur));
    QVERIFY2(erreur.contains(message), qPrintable(erreur));
}

QTEST_APPLESS_MAIN(TestPopulation)
#include "tst_population.moc"
