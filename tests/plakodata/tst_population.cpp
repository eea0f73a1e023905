// The population grid of the data set: the Esri ASCII grid read, its 1° counts shared out into
// the quarter-degree cells of the ".tdp" rows with every total kept, and the file's bytes.
#include "population.h"

#include <QTest>

using namespace plakodata;

namespace {

// A 1° world grid (360 x 180, rows from 90° N) of no data but the given cells.
QByteArray Grille(const QList<std::tuple<int, int, QByteArray>> &cellules)
{
    QList<QByteArray> valeurs(360 * 180, QByteArray("-9999"));
    for (const auto &[ligne, colonne, texte] : cellules)
        valeurs[ligne * 360 + colonne] = texte;
    QByteArray texte = "ncols         360\r\nnrows         180\r\nxllcorner     -180\r\nyllcorner     -90\r\n"
                       "cellsize      1\r\nNODATA_value  -9999\r\n";
    for (int r = 0; r < 180; ++r) {
        for (int c = 0; c < 360; ++c)
            texte += valeurs[r * 360 + c] + ' ';
        texte += "\r\n";
    }
    return texte;
}

std::uint32_t Cellule(const QuarterDegreeCounts &q, int ligneFichier, int colonne)
{
    return q.cells[std::size_t(ligneFichier) * 1440 + std::size_t(colonne)];
}

} // namespace

class TestPopulation : public QObject {
    Q_OBJECT
private slots:
    void partage();
    void bordsDesLignes();
    void octets();
    void grillesRefusees_data();
    void grillesRefusees();
};

// 17 inhabitants over the 16 quarter cells of 45-46° N, 0-1° E: one each, the first one more.
// A fractional count is rounded half to even first.
void TestPopulation::partage()
{
    AsciiGrid grille;
    QString erreur;
    QVERIFY2(parseAsciiGrid(Grille({{44, 180, "17"}, {44, 181, "16.5"}, {44, 182, "17.5"}}), grille, erreur), qPrintable(erreur));
    QuarterDegreeCounts q;
    QVERIFY2(quarterDegreeCounts(grille, q, erreur), qPrintable(erreur));
    QCOMPARE(q.cells.size(), std::size_t(559 * 1440));
    QCOMPARE(q.total, std::uint64_t(17 + 16 + 18));
    QCOMPARE(q.outside, std::uint64_t(0));
    // 46° N is the north edge of quarter row (85 - 46) * 4 = 156, file row 151; 0° E is column 720.
    QCOMPARE(Cellule(q, 151, 720), 2u);
    for (int r = 151; r < 155; ++r)
        for (int c = 720; c < 724; ++c)
            if (r != 151 || c != 720)
                QCOMPARE(Cellule(q, r, c), 1u);
    QCOMPARE(Cellule(q, 150, 720), 0u);
    QCOMPARE(Cellule(q, 155, 720), 0u);
    QCOMPARE(Cellule(q, 151, 724), 1u);   // 16 (16.5 to even) over 16 cells
    QCOMPARE(Cellule(q, 151, 728), 2u);   // 18 (17.5 to even): two cells of 2
    QCOMPARE(Cellule(q, 151, 729), 2u);
    QCOMPARE(Cellule(q, 151, 730), 1u);
}

// The file holds 83.75° N to 56° S: of 83-84° N the three southern quarter rows take the count;
// cells wholly beyond are counted outside.
void TestPopulation::bordsDesLignes()
{
    AsciiGrid grille;
    QString erreur;
    QVERIFY(parseAsciiGrid(Grille({{6, 0, "12"}, {0, 0, "5"}, {145, 359, "8"}, {146, 359, "3"}}), grille, erreur));
    QuarterDegreeCounts q;
    QVERIFY(quarterDegreeCounts(grille, q, erreur));
    QCOMPARE(q.total, std::uint64_t(12 + 8));
    QCOMPARE(q.outside, std::uint64_t(5 + 3));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(Cellule(q, r, c), 1u);
    // 55-56° S: the last four rows of the file, columns 1436-1439.
    QCOMPARE(Cellule(q, 555, 1436), 1u);
    QCOMPARE(Cellule(q, 558, 1439), 0u);
    std::uint64_t somme = 0;
    for (int r = 555; r < 559; ++r)
        for (int c = 1436; c < 1440; ++c)
            somme += Cellule(q, r, c);
    QCOMPARE(somme, std::uint64_t(8));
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
                                    << "not of whole-degree cells";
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
    AsciiGrid grille;
    QuarterDegreeCounts q;
    QString erreur;
    const bool ok = parseAsciiGrid(texte, grille, erreur) && quarterDegreeCounts(grille, q, erreur);
    QVERIFY(!ok);
    QVERIFY2(erreur.contains(message), qPrintable(erreur));
}

QTEST_APPLESS_MAIN(TestPopulation)
#include "tst_population.moc"
