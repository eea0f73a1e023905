// The elevation grid: file order and byte order of the cells, short files, extremes, bounds,
// and the cell of a geographic point.
#include "altitudes.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

namespace {

// Little-endian bytes of a sequence of cells.
QByteArray Cellules(std::initializer_list<int> valeurs)
{
    QByteArray octets;
    for (int v : valeurs) {
        const auto u = static_cast<quint16>(static_cast<qint16>(v));
        octets.append(char(u & 0xFF));
        octets.append(char(u >> 8));
    }
    return octets;
}

constexpr int Lignes = 1081;
constexpr int Colonnes = 2161;
constexpr qsizetype OctetsGrille = qsizetype(Lignes) * Colonnes * 2;

// A whole grid file: the given cells first, zeros after them.
QByteArray Grille(std::initializer_list<int> premieres)
{
    QByteArray octets = Cellules(premieres);
    octets.append(QByteArray(OctetsGrille - octets.size(), '\0'));
    return octets;
}

std::optional<GrilleAltitudes::Extremes> LireOctets(GrilleAltitudes &grille, QByteArray octets)
{
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    return grille.Lire(tampon);
}

// A value that differs from one cell to its neighbours, from -19980 at (-540, -1080) to 19980 at (540, 1080).
qint16 Motif(int ligne, int colonne)
{
    return static_cast<qint16>(ligne * 23 + colonne * 7);
}

} // namespace

class TstAltitudes : public QObject {
    Q_OBJECT

private slots:
    void grilleComplete();
    void premieresCellules();
    void fichierCourt_data();
    void fichierCourt();
    void extremes_data();
    void extremes();
    void illisible_data();
    void illisible();
    void lireFichier();
    void bornes_data();
    void bornes();
    void mailleDepuisGeo_data();
    void mailleDepuisGeo();
};

void TstAltitudes::grilleComplete()
{
    // 2161 x 1081 x 2 = 4 672 082 bytes, the cell (l, c) at offset ((540 - l) x 2161 + c + 1080) x 2.
    QByteArray octets(Lignes * Colonnes * 2, '\0');
    for (int l = -540; l <= 540; ++l) {
        for (int c = -1080; c <= 1080; ++c) {
            const qsizetype position = (qsizetype(540 - l) * Colonnes + (c + 1080)) * 2;
            const auto u = static_cast<quint16>(Motif(l, c));
            octets[position] = char(u & 0xFF);
            octets[position + 1] = char(u >> 8);
        }
    }
    QCOMPARE(octets.size(), 4672082);

    GrilleAltitudes grille;
    const auto ext = LireOctets(grille, octets);
    QVERIFY(ext.has_value());
    QCOMPARE(ext->mini, Motif(-540, -1080));
    QCOMPARE(ext->maxi, Motif(540, 1080));
    const int cellules[][2] = {{540, -1080}, {540, 1080}, {539, -1080}, {0, 0}, {-1, 17}, {-540, 1080}, {-540, -1080}};
    for (const auto &lc : cellules)
        QCOMPARE(grille.Altitude(lc[0], lc[1]), std::optional<int>(Motif(lc[0], lc[1])));
}

void TstAltitudes::premieresCellules()
{
    // 1234 = 0x04D2 and -1000 = 0xFC18, low byte first whatever the machine.
    const QByteArray octets = QByteArray("\xD2\x04\x18\xFC", 4) + QByteArray(OctetsGrille - 4, '\0');
    GrilleAltitudes grille;
    const auto ext = LireOctets(grille, octets);
    QVERIFY(ext.has_value());
    QCOMPARE(grille.Altitude(540, -1080), std::optional<int>(1234));
    QCOMPARE(grille.Altitude(540, -1079), std::optional<int>(-1000));
    QCOMPARE(grille.Altitude(540, -1078), std::optional<int>(0));
    QCOMPARE(grille.Altitude(-540, -1080), std::optional<int>(0));
    QCOMPARE(ext->mini, -1000);
    QCOMPARE(ext->maxi, 1234);
}

void TstAltitudes::fichierCourt_data()
{
    QTest::addColumn<QByteArray>("octets");

    QByteArray rangee;
    for (int k = 1; k <= Colonnes; ++k)
        rangee += Cellules({k});
    QTest::newRow("vide") << QByteArray();
    // One whole row of 1..2161, one more cell, and half a cell.
    QTest::newRow("une rangée et demie cellule") << rangee + Cellules({-7}) + '\x55';
    QTest::newRow("moitié de la grille") << Grille({-5, 9000}).left(OctetsGrille / 2);
    QTest::newRow("un octet de moins") << Grille({-5, 9000}).chopped(1);
}

void TstAltitudes::fichierCourt()
{
    // A truncated grid is not loaded at all: no extremes, and every cell keeps its value.
    QFETCH(QByteArray, octets);
    GrilleAltitudes grille;
    grille.Definir(540, -1080, 11);
    grille.Definir(539, -1079, 33);
    grille.Definir(0, 0, 44);

    QVERIFY(!LireOctets(grille, octets).has_value());
    QCOMPARE(grille.Altitude(540, -1080), std::optional<int>(11));
    QCOMPARE(grille.Altitude(540, -1079), std::optional<int>(0));
    QCOMPARE(grille.Altitude(539, -1079), std::optional<int>(33));
    QCOMPARE(grille.Altitude(0, 0), std::optional<int>(44));
}

void TstAltitudes::extremes_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("mini");
    QTest::addColumn<int>("maxi");

    QTest::newRow("tout sous la mer") << Grille({-5, -4000, -1, -32768}) << -32768 << 0;
    QTest::newRow("tout au-dessus") << Grille({5, 8848, 1, 32767}) << 0 << 32767;
    QTest::newRow("mêlé") << Grille({-10, 0, 3000, -2}) << -10 << 3000;
    QTest::newRow("tout à zéro") << Grille({}) << 0 << 0;
    // Bytes after the last cell are not read.
    QTest::newRow("octets en trop") << Grille({-10, 3000}) + Cellules({-20000, 20000}) << -10 << 3000;
}

void TstAltitudes::extremes()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, mini);
    QFETCH(int, maxi);

    GrilleAltitudes grille;
    const auto ext = LireOctets(grille, octets);
    QVERIFY(ext.has_value());
    QCOMPARE(ext->mini, mini);
    QCOMPARE(ext->maxi, maxi);
}

void TstAltitudes::illisible_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("fermé") << int(QIODevice::NotOpen);
    QTest::newRow("écriture seule") << int(QIODevice::WriteOnly);
}

void TstAltitudes::illisible()
{
    QFETCH(int, mode);
    QByteArray octets = Cellules({100, 200});
    QBuffer tampon(&octets);
    if (mode != QIODevice::NotOpen)
        QVERIFY(tampon.open(QIODevice::OpenMode(mode)));

    GrilleAltitudes grille;
    grille.Definir(540, -1080, 9);
    QVERIFY(!grille.Lire(tampon).has_value());
    QCOMPARE(grille.Altitude(540, -1080), std::optional<int>(9));
}

void TstAltitudes::lireFichier()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("etopo10.bil"));

    GrilleAltitudes grille;
    QString message = QStringLiteral("avant");
    QVERIFY(!grille.LireFichier(chemin, &message).has_value());
    QVERIFY(message.isEmpty());   // the grid is optional: a missing file is not reported

    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(Grille({-321, 654}));
    fichier.close();

    const auto ext = grille.LireFichier(chemin, &message);
    QVERIFY(ext.has_value());
    QVERIFY(message.isEmpty());
    QCOMPARE(ext->mini, -321);
    QCOMPARE(ext->maxi, 654);
    QCOMPARE(grille.Altitude(540, -1079), std::optional<int>(654));
}

void TstAltitudes::bornes_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<bool>("dedans");

    QTest::newRow("coin nord-est") << 540 << 1080 << true;
    QTest::newRow("coin sud-ouest") << -540 << -1080 << true;
    QTest::newRow("au nord") << 541 << 0 << false;
    QTest::newRow("au sud") << -541 << 0 << false;
    QTest::newRow("à l'est") << 0 << 1081 << false;
    QTest::newRow("à l'ouest") << 0 << -1081 << false;
}

void TstAltitudes::bornes()
{
    QFETCH(int, ligne);
    QFETCH(int, colonne);
    QFETCH(bool, dedans);

    GrilleAltitudes grille;
    grille.Definir(ligne, colonne, 123);   // ignored outside
    QCOMPARE(grille.Altitude(ligne, colonne), dedans ? std::optional<int>(123) : std::nullopt);
}

void TstAltitudes::mailleDepuisGeo_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("colonne");

    QTest::newRow("origine") << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("pôle nord, 180° E") << 90.0 << 180.0 << 540 << 1080;
    QTest::newRow("pôle sud, 180° O") << -90.0 << -180.0 << -540 << -1080;
    QTest::newRow("arrondi ordinaire") << 45.3 << 6.1 << 272 << 37;
    // 0.25 x 6 = 1.5 and 0.75 x 6 = 4.5: halves to the even neighbour.
    QTest::newRow("demis pairs") << 0.25 << 0.75 << 2 << 4;
    QTest::newRow("demis négatifs") << -0.25 << -0.75 << -2 << -4;
    QTest::newRow("au-delà de 180° E") << 10.0 << 180.1 << 60 << -1079;
    QTest::newRow("au-delà de 180° O") << 10.0 << -180.25 << 60 << 1078;
    QTest::newRow("200° E") << 0.0 << 200.0 << 0 << -960;
}

void TstAltitudes::mailleDepuisGeo()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, ligne);
    QFETCH(int, colonne);

    const Maille m = MailleDepuisGeo(latitude, longitude);
    QCOMPARE(m.ligne, ligne);
    QCOMPARE(m.colonne, colonne);
}

QTEST_GUILESS_MAIN(TstAltitudes)
#include "tst_altitudes.moc"
