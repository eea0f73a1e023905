// The population grid file, its density layer and the people on flooded land.
#include "altitudes.h"
#include "population.h"
#include "primitives.h"
#include "reglagesCarte.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace plako;

namespace {

// A ".tdp" grid (rows 5..563) with a few populated cells.
GrillePopulation Grille(std::initializer_list<std::tuple<int, int, std::uint32_t>> cellules)
{
    GrillePopulation g;
    g.premiereLigne = 5;
    g.comptes.assign(std::size_t(559) * 1440, 0);
    for (const auto &[r, c, n] : cellules)
        g.comptes[std::size_t(r - 5) * 1440 + std::size_t(c)] = n;
    return g;
}

int AlphaEn(const Bitmap32 &b, int x, int y) { return int(Alpha(b.Pixel(x, y))); }

// A made-up grid shaped like settled land: a continent with scattered villages of every size and
// empty cells between them, a crowded city, a coast whose density climbs from nothing to far above
// the limit, and the edges: the first and the last row, a strip across column 1439 and column 0.
GrillePopulation GrilleTerres()
{
    GrillePopulation g = Grille({});
    const auto Poser = [&g](int r, int c, std::uint32_t n) { g.comptes[std::size_t(r - 5) * 1440 + std::size_t(c)] = n; };
    std::uint32_t hasard = 12345;
    const auto Tirer = [&hasard](std::uint32_t borne) {
        hasard = hasard * 1103515245u + 12345u;
        return (hasard >> 8) % borne;
    };
    for (int r = 140; r <= 300; ++r)
        for (int c = 250; c <= 520; ++c) {
            const double u = (r - 220) / 80.0, v = (c - 385) / 135.0;
            if (u * u + v * v < 1 && Tirer(4) != 0)
                Poser(r, c, Tirer(1u << Tirer(21)));   // from a few people to a million
        }
    for (int r = 198; r <= 202; ++r)
        for (int c = 398; c <= 402; ++c)
            Poser(r, c, 2000000);
    for (int c = 600; c < 680; ++c)
        Poser(350, c, std::uint32_t((c - 600) * (c - 600) * 20));
    for (int c = 0; c < 1440; c += 7)
        Poser(5, c, 50000);
    for (int c = 1000; c < 1100; ++c)
        Poser(563, c, 3000 + 700 * std::uint32_t(c % 9));
    for (int c : {1430, 1435, 1436, 1437, 1438, 1439, 0, 1, 2, 5})
        Poser(400, c, 90000);
    Poser(401, 1439, 90000);
    Poser(402, 0, 90000);
    return g;
}

// round(n / d) of whole numbers, halves to even: the quotient of two small whole numbers is
// correctly rounded in double, so its halves are exact.
int ArrondiQuotient(long long n, long long d) { return int(std::nearbyint(double(n) / double(d))); }

// The layer computed cell by cell and pixel by pixel as its rule reads, without any shortcut.
Bitmap32 CoucheDirecte(const GrillePopulation &g, int largeur, int hauteur, const ReglagesCarte &reglages)
{
    Bitmap32 couche(largeur, hauteur, NoirTransparent);
    const TPixels pixels(couche);
    const double b = largeur / 1440.0, K = 27.777777777777778;
    const double mini = reglages.densiteMini, limite = reglages.densiteLimite;
    const auto Peindre = [&](int x, int y, int alpha) {
        pixels.Ecrire(x, y, (reglages.couleurPopulation & 0x00FFFFFFu) | (TColor32(alpha) << 24));
    };
    std::vector<int> courant(std::size_t(largeur) + 1, 0), avant(std::size_t(largeur) + 1, 0);
    int xPrecedent = 10000, vPrecedent = 0, yPrecedent = 0;
    bool dessinee = false;
    for (int r = g.premiereLigne; r <= 563; ++r) {
        const double f = std::cos((84.875 - 0.25 * r) * std::numbers::pi / 180) * K;
        const int y = int(std::nearbyint(r * b + 20.5 * b));
        const auto Poser = [&](int x, int v) {
            avant[std::size_t(x)] = courant[std::size_t(x)];
            courant[std::size_t(x)] = v;
            Peindre(x, y, v);
        };
        for (int c = 0; c < 1440; ++c) {
            const double d = g.Compte(r, c) / f / K;
            int v = 0;
            if (d > mini)
                v = limite > mini ? int(std::clamp(std::nearbyint((d - mini) / (limite - mini) * 255), 0.0, 255.0)) : 255;
            int x = int(std::nearbyint(c * b));
            if (x > largeur - 1)
                x -= largeur;
            Poser(x, v);
            for (int i = xPrecedent + 1; i < x; ++i)
                Poser(i, ArrondiQuotient((long long)(i - xPrecedent) * (v - vPrecedent) + (long long)(vPrecedent) * (x - xPrecedent), x - xPrecedent));
            xPrecedent = x;
            vPrecedent = v;
        }
        for (int yy = yPrecedent + 1; dessinee && yy < y; ++yy)
            for (int i = 0; i < largeur; ++i) {
                const int a = avant[std::size_t(i)], c = courant[std::size_t(i)];
                Peindre(i, yy, std::min(255, ArrondiQuotient((long long)(yy - yPrecedent) * (c - a) + (long long)(a) * (y - yPrecedent), y - yPrecedent)));
            }
        dessinee = true;
        yPrecedent = y;
    }
    return couche;
}

} // namespace

class TestGrillePopulation : public QObject {
    Q_OBJECT

private slots:
    void premiereLigne_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("ligne");
        QTest::newRow("tdp") << "Pop9515.tdp" << 5;
        QTest::newRow("BIL") << "dossier/pop.BIL" << 0;
        QTest::newRow("bil") << "pop.bil" << 0;
        QTest::newRow("Bil dans le dossier") << "a.bil/pop.tdp" << 5;
        QTest::newRow("sans extension") << "pop" << 5;
    }
    void premiereLigne()
    {
        QFETCH(QString, nom);
        QFETCH(int, ligne);
        QCOMPARE(PremiereLignePopulation(nom), ligne);
    }

    void lecture()
    {
        QByteArray octets(564 * 1440 * 4, '\0');
        qToLittleEndian<quint32>(4000000000u, octets.data());
        qToLittleEndian<quint32>(7u, octets.data() + 4);
        qToLittleEndian<quint32>(9u, octets.data() + octets.size() - 4);
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        QString anomalie = QStringLiteral("avant");
        const auto g = LireGrillePopulation(tampon, 0, &anomalie);
        QVERIFY(g);
        QVERIFY(anomalie.isEmpty());
        QCOMPARE(g->comptes.size(), std::size_t(564) * 1440);
        QCOMPARE(g->Compte(0, 0), 4000000000u);
        QCOMPARE(g->Compte(0, 1), 7u);
        QCOMPARE(g->Compte(0, 2), 0u);
        QCOMPARE(g->Compte(563, 1439), 9u);

        QBuffer ferme;
        QVERIFY(!LireGrillePopulation(ferme, 5));
    }

    // The default layout: 559 rows of 1440 counts, the first centred on 83.625° N.
    void lectureTdp()
    {
        QByteArray octets(559 * 1440 * 4, '\0');
        qToLittleEndian<quint32>(11u, octets.data() + (2 * 1440 + 3) * 4);   // row 7, column 3
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        const auto g = LireGrillePopulation(tampon, 5);
        QVERIFY(g);
        QCOMPARE(g->comptes.size(), std::size_t(559) * 1440);
        QCOMPARE(g->Compte(7, 3), 11u);
    }

    // A cut grid would draw and count part of the world only (a ".tdp" cut to 1 MB held a seventh
    // of the people); a longer one is of another layout. Neither is read, and the reason says
    // what was read. 3 219 840 bytes make a whole ".tdp" grid.
    void grilleEndommagee_data()
    {
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<QString>("anomalie");
        const QLocale fr(QLocale::French);
        QTest::newRow("coupée à 1 Mo") << qint64(1 << 20)
            << QStringLiteral("grille de population incomplète, %1 octets lus sur %2 (%3 cellules sur %4)")
                   .arg(fr.toString(1048576), fr.toString(3219840), fr.toString(262144), fr.toString(804960));
        QTest::newRow("coupée au milieu d'une cellule") << qint64(3219838)
            << QStringLiteral("grille de population incomplète, %1 octets lus sur %2 (%3 cellules sur %4)")
                   .arg(fr.toString(3219838), fr.toString(3219840), fr.toString(804959), fr.toString(804960));
        QTest::newRow("vide") << qint64(0)
            << QStringLiteral("grille de population incomplète, 0 octets lus sur %1 (0 cellules sur %2)")
                   .arg(fr.toString(3219840), fr.toString(804960));
        QTest::newRow("un octet de trop") << qint64(3219841)
            << QStringLiteral("la grille de population de %1 octets est suivie d'autres octets").arg(fr.toString(3219840));
    }
    void grilleEndommagee()
    {
        QFETCH(qint64, taille);
        QFETCH(QString, anomalie);
        QByteArray octets(taille, '\1');
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        QString lue;
        QVERIFY(!LireGrillePopulation(tampon, 5, &lue));
        QCOMPARE(lue, anomalie);
    }

    // The file of the settings, named in the message: missing, or damaged.
    void fichierNomme()
    {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString nom = dossier.filePath(QStringLiteral("Pop9515.tdp"));
        QString erreur;
        QVERIFY(!LireFichierPopulation(nom, erreur));
        QCOMPARE(erreur, QStringLiteral("Fichier %1 non trouvé").arg(nom));

        QFile fichier(nom);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        QVERIFY(fichier.resize(1 << 20));
        fichier.close();
        QVERIFY(!LireFichierPopulation(nom, erreur));
        QVERIFY2(erreur.startsWith(QStringLiteral("Le fichier %1 est endommagé : grille de population incomplète, ").arg(nom)),
                 qPrintable(erreur));
        QVERIFY(erreur.endsWith(QStringLiteral(". Il n'est pas lu.")));

        QVERIFY(fichier.resize(559 * 1440 * 4));
        const auto g = LireFichierPopulation(nom, erreur);
        QVERIFY(g);
        QVERIFY(erreur.isEmpty());
        QCOMPARE(g->premiereLigne, 5);
    }

    // One picture pixel a cell: no column between cells is filled, and the total counts every cell.
    void unPixelParCellule()
    {
        ReglagesCarte reglages;
        const GrillePopulation g = Grille({{100, 700, 5000000}, {100, 702, 3}, {300, 0, 100000}});
        Bitmap32 couche(1440, 720);
        QCOMPARE(DessinerPopulation(couche, g, reglages), 5100003.0);
        const int y = 120;   // round(100 + 20.5), halves to even
        QCOMPARE(couche.Pixel(700, y), 0xFFFF0000u);
        QCOMPARE(AlphaEn(couche, 699, y), 0);
        QCOMPARE(AlphaEn(couche, 701, y), 0);
        QCOMPARE(AlphaEn(couche, 702, y), 0);   // 3 people on 387 km²: below the least density
        // The first column of a row lands on x = 0.
        QVERIFY(AlphaEn(couche, 0, 320) > 0);
        // Nothing above the first row of the file nor below the last one.
        QCOMPARE(AlphaEn(couche, 700, 20), 0);
        QCOMPARE(couche.Pixel(700, 20), NoirTransparent);
        QCOMPARE(couche.Pixel(700, 700), NoirTransparent);
    }

    // Two pixels a cell: the column and the row between two cells take the mean of their opacities.
    void interpolation()
    {
        ReglagesCarte reglages;
        reglages.couleurPopulation = 0x80123456;
        const GrillePopulation g = Grille({{100, 700, 5000000}});
        Bitmap32 couche(2880, 1440);
        DessinerPopulation(couche, g, reglages);
        const int y = 241;   // round(200 + 41)
        QCOMPARE(couche.Pixel(1400, y), 0xFF123456u);
        // Halfway to the empty neighbours: 127.5, rounded to the even 128.
        QCOMPARE(AlphaEn(couche, 1401, y), 128);
        QCOMPARE(AlphaEn(couche, 1399, y), 128);
        QCOMPARE(AlphaEn(couche, 1400, y - 1), 128);
        QCOMPARE(AlphaEn(couche, 1400, y + 1), 128);
        QCOMPARE(AlphaEn(couche, 1402, y), 0);
        QCOMPARE(couche.Pixel(1401, y + 1) & 0x00FFFFFFu, 0x123456u);
    }

    // Rows between two drawn rows of the same opacities repeat them; the last column, which no
    // cell of a 2880-pixel row reaches, takes the colour with the opacity of its bytes (0).
    void rangeesEgales()
    {
        ReglagesCarte reglages;
        reglages.couleurPopulation = 0xFF123456;
        GrillePopulation g = Grille({});
        for (int r : {100, 101})
            for (int c = 600; c < 616; ++c)
                g.comptes[std::size_t(r - 5) * 1440 + std::size_t(c)] = 5000000;
        Bitmap32 couche(2880, 1440);
        DessinerPopulation(couche, g, reglages);
        for (int x = 1200; x <= 1230; ++x)
            QCOMPARE(couche.Pixel(x, 242), 0xFF123456u);
        QCOMPARE(couche.Pixel(1231, 242), 0x80123456u);   // halfway to the empty cell 616
        QCOMPARE(couche.Pixel(1000, 242), 0x00123456u);
        QCOMPARE(couche.Pixel(2879, 242), 0x00123456u);
        QCOMPARE(couche.Pixel(2879, 241), NoirTransparent);
    }

    void densite_data()
    {
        QTest::addColumn<int>("mini");
        QTest::addColumn<int>("limite");
        QTest::addColumn<std::uint32_t>("comptes");
        QTest::addColumn<int>("alpha");
        // The cell (300, 0) at 9.875° N covers 27.78 x 27.36 = 760.0 km².
        QTest::newRow("vide") << 1 << 100 << 0u << 0;
        QTest::newRow("sous le minimum") << 1 << 100 << 700u << 0;
        QTest::newRow("au-delà de la limite") << 1 << 100 << 80000u << 255;
        QTest::newRow("moitié") << 0 << 100 << 38000u << 127;
        QTest::newRow("limite sous le minimum") << 50 << 10 << 38100u << 255;
        QTest::newRow("limite sous le minimum, en dessous") << 50 << 10 << 30000u << 0;
    }
    void densite()
    {
        QFETCH(int, mini);
        QFETCH(int, limite);
        QFETCH(std::uint32_t, comptes);
        QFETCH(int, alpha);
        ReglagesCarte reglages;
        reglages.densiteMini = mini;
        reglages.densiteLimite = limite;
        Bitmap32 couche(1440, 720);
        DessinerPopulation(couche, Grille({{300, 1, comptes}}), reglages);
        QCOMPARE(AlphaEn(couche, 1, 320), alpha);
    }

    // The layer as drawn against the same layer computed directly, over every pixel: pictures of
    // one pixel a cell, of several (whole and fractional), of less than one (cells share a column,
    // the last ones wrap round to column 0), lower than the drawn rows; a step at the least
    // density; whatever the layer held before is cleared.
    void commeLeCalculDirect_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<int>("mini");
        QTest::addColumn<int>("limite");
        QTest::newRow("1440") << 1440 << 720 << 1 << 100;
        QTest::newRow("3600, marche") << 3600 << 1800 << 50 << 50;
        QTest::newRow("7200") << 7200 << 3600 << 1 << 100;
        QTest::newRow("5000") << 5000 << 2500 << 5 << 2000;
        QTest::newRow("7900, basse") << 7900 << 900 << 1 << 100;
        QTest::newRow("1000") << 1000 << 500 << 0 << 10;
        QTest::newRow("700") << 700 << 350 << 1 << 100;
        QTest::newRow("1440, basse") << 1440 << 500 << 0 << 0;
    }
    void commeLeCalculDirect()
    {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(int, mini);
        QFETCH(int, limite);
        ReglagesCarte reglages;
        reglages.couleurPopulation = 0x80123456;
        reglages.densiteMini = mini;
        reglages.densiteLimite = limite;
        const GrillePopulation g = GrilleTerres();
        double total = 0;
        for (std::uint32_t n : g.comptes)
            total += n;
        const Bitmap32 attendue = CoucheDirecte(g, largeur, hauteur, reglages);
        // Bands of rows drawn by several threads meet without a seam.
        for (int fils : {1, 3}) {
            Bitmap32 couche(largeur, hauteur, 0xFF00FF00);
            QCOMPARE(DessinerPopulation(couche, g, reglages, fils), total);
            for (int y = 0; y < hauteur; ++y) {
                const TColor32 *dessinee = couche.Ligne(y), *directe = attendue.Ligne(y);
                const auto ecart = std::mismatch(dessinee, dessinee + largeur, directe);
                if (ecart.first != dessinee + largeur)
                    QFAIL(qPrintable(QStringLiteral("%1 thread(s), (%2, %3): %4 instead of %5").arg(fils)
                                         .arg(ecart.first - dessinee).arg(y)
                                         .arg(*ecart.first, 8, 16, QLatin1Char('0')).arg(*ecart.second, 8, 16, QLatin1Char('0'))));
            }
        }
    }

    // A population cell is cut into 3 x 3 squares of 5', each in one cell of the grid. The cell
    // (r 100, c 1000), 84.875 - 25 = 59.875° N, 70° E, has one square over the grid cell (360, 420),
    // two over (360, 421), two over (359, 420) and four over (359, 421); (r 200, c 10) lies over the
    // sea; (r 300, c 1439), at the east edge, over four cells of 2 m, (60 or 59, 1079 or 1080).
    void populationMenacee_data()
    {
        QTest::addColumn<int>("variation");
        QTest::addColumn<double>("attendu");
        // Grid cell areas are in proportion to the cosine of their latitude; the land of the first
        // cell is one square at 5 m (row 360), two at 3 m and four at 100 m (row 359); the square
        // of row 360 at 0 m is sea.
        const auto a = [](int j) { return std::cos(j * std::numbers::pi / 1080); };
        const double terre = a(360) + 6 * a(359);
        QTest::newRow("pas de montée") << 0 << 0.0;
        QTest::newRow("1 m : rien") << 1 << 0.0;
        QTest::newRow("2 m : la cellule du bord") << 2 << 999.0;
        QTest::newRow("3 m : deux carrés sur sept") << 3 << 9000 * 2 * a(359) / terre + 999;
        QTest::newRow("5 m : trois carrés sur sept") << 5 << 9000 * (a(360) + 2 * a(359)) / terre + 999;
        QTest::newRow("100 m : toute la terre") << 100 << 9999.0;
    }
    void populationMenacee()
    {
        QFETCH(int, variation);
        QFETCH(double, attendu);
        GrilleAltitudes altitudes;
        altitudes.Definir(360, 420, 5);
        altitudes.Definir(359, 420, 3);
        altitudes.Definir(359, 421, 100);
        altitudes.Definir(210, -1065, -20);
        for (int j : {59, 60})
            for (int k : {1079, 1080})
                altitudes.Definir(j, k, 2);
        // The 4000 people over the sea never count, whatever the rise.
        const GrillePopulation g = Grille({{100, 1000, 9000}, {200, 10, 4000}, {300, 1439, 999}});
        const double menaces = PopulationMenacee(g, altitudes, variation);
        QVERIFY2(std::abs(menaces - attendu) < 0.01, qPrintable(QStringLiteral("%1 instead of %2").arg(menaces).arg(attendu)));
    }
};

QTEST_GUILESS_MAIN(TestGrillePopulation)
#include "tst_grillePopulation.moc"
