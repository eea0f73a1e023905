// The sea-level model against the sweeps over the grid that define it, its file, and the
// conversion of a volume into a change of level.
#include "altitudes.h"
#include "geodesie.h"
#include "modeleNiveauMarin.h"

#include <QBuffer>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <limits>

using namespace plako;

namespace {

// A grid of every kind of height: deep ocean, shelves, coasts of a few metres, land; the row and
// the column decide each cell.
GrilleAltitudes GrilleVariee()
{
    GrilleAltitudes g;
    std::uint32_t etat = 12345;
    for (int j = -540; j <= 540; ++j)
        for (int k = -1080; k <= 1080; ++k) {
            etat = etat * 1664525u + 1013904223u;
            const int tirage = int(etat >> 8);
            const int h = (tirage % 10 < 3) ? tirage % 601 - 300 : tirage % 13001 - 8000;
            g.Definir(j, k, std::int16_t(h));
        }
    return g;
}

double Aire(int j) { return Mailles().surface[std::size_t(std::abs(j))]; }

// One sweep of the grid for a change i, as the model defines it.
std::pair<double, double> Balayage(const GrilleAltitudes &g, int i)
{
    double s = 0, v = 0;
    for (int j = -540; j <= 540; ++j) {
        const double a = Aire(j);
        for (const int h : g.Ligne(j)) {
            if (i >= 1 && h >= 1 && h <= i) {
                s += a;
                v += (i - h) * a / 1000;
            } else if (i >= 1 && h <= 0) {
                v += i * a / 1000;
            } else if (i <= -1 && h >= i && h <= -1) {
                s -= a;
                v -= std::abs(h) * a / 1000;
            } else if (i <= -1 && h < i) {
                v -= std::abs(i) * a / 1000;
            }
        }
    }
    return {s, v};
}

double BalayageProfondeur(const GrilleAltitudes &g, int n)
{
    double v = 0;
    for (int j = -540; j <= 540; ++j)
        for (const int h : g.Ligne(j))
            if (h < 0)
                v += std::min(std::abs(h), 100 * n) * Aire(j) / 1000;
    return v;
}

bool Proches(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

class TestModeleNiveauMarin : public QObject {
    Q_OBJECT

private slots:
    void commeLesBalayages_data()
    {
        QTest::addColumn<int>("variation");
        for (int i : {-200, -37, -10, -1, 0, 1, 2, 10, 199, 250})
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void commeLesBalayages()
    {
        static const GrilleAltitudes grille = GrilleVariee();
        static const ModeleNiveauMarin modele = CalculerModeleNiveau(grille);
        QFETCH(int, variation);
        const auto [s, v] = Balayage(grille, variation);
        QVERIFY2(Proches(modele.SurfaceNiveau(variation), s), qPrintable(QString::number(modele.SurfaceNiveau(variation)) + " / " + QString::number(s)));
        QVERIFY2(Proches(modele.VolumeNiveau(variation), v), qPrintable(QString::number(modele.VolumeNiveau(variation)) + " / " + QString::number(v)));
        if (variation >= 0 && variation <= 120 && variation % 40 <= 2) {
            QVERIFY(Proches(modele.volumeAuDessus[std::size_t(variation)], BalayageProfondeur(grille, variation)));
        }
    }

    // Cells of height 0, 1 and 2 on a grid of sea at -100 m: a rise of 1 m floods the cells of
    // height 1 only, and the cells at sea level count as sea.
    void unMetreInondeLaHauteurUn()
    {
        GrilleAltitudes g;
        for (int j = -540; j <= 540; ++j)
            for (int k = -1080; k <= 1080; ++k)
                g.Definir(j, k, -100);
        const struct { int j, k, h; } cellules[] = {
            {0, 0, 1}, {540, 1080, 1}, {-300, -1080, 1}, {12, 5, 0}, {-12, 5, 2}, {100, 100, 7}};
        double hauteurUn = 0, total = 0, terre = 0;
        for (const auto &c : cellules) {
            g.Definir(c.j, c.k, std::int16_t(c.h));
            hauteurUn += c.h == 1 ? Aire(c.j) : 0;
            terre += c.h >= 1 ? Aire(c.j) : 0;
        }
        for (int j = -540; j <= 540; ++j)
            total += 2161 * Aire(j);
        const ModeleNiveauMarin m = CalculerModeleNiveau(g);
        QCOMPARE(m.SurfaceNiveau(1), hauteurUn);
        QCOMPARE(m.VolumeNiveau(1), (total - terre) / 1000);
        QCOMPARE(m.SurfaceNiveau(0), 0.0);
        QCOMPARE(m.VolumeNiveau(0), 0.0);
        QCOMPARE(m.SurfaceNiveau(2), hauteurUn + Aire(-12));
        // A fall of 10 m uncovers nothing here and takes 10 m off all the sea.
        QCOMPARE(m.SurfaceNiveau(-10), 0.0);
        QVERIFY(m.VolumeNiveau(-10) < 0);
        QCOMPARE(m.volumeAuDessus[0], 0.0);
        QCOMPARE(m.volumeAuDessus[1], m.volumeAuDessus[120]);
        QVERIFY(SousLeNiveau(1, 1) && !SousLeNiveau(2, 1) && SousLeNiveau(0, 1));
        QVERIFY(!SousLeNiveau(0, 0) && SousLeNiveau(-1, 0));
        QVERIFY(!SousLeNiveau(-10, -10) && SousLeNiveau(-11, -10));
    }

    void fichier()
    {
        ModeleNiveauMarin m;
        for (int i = -200; i <= 250; ++i) {
            m.surfaceNiveau[std::size_t(i + 200)] = i * 1000.5;
            m.volumeNiveau[std::size_t(i + 200)] = i * -3.25;
        }
        for (int n = 0; n <= 120; ++n)
            m.volumeAuDessus[std::size_t(n)] = n * 1e7;
        const QByteArray octets = OctetsModeleNiveau(m);
        QCOMPARE(octets.size(), 8184);
        const auto *p = reinterpret_cast<const uchar *>(octets.constData());
        QCOMPARE(qFromLittleEndian<double>(p), -200 * 1000.5);            // SurfaceNiveau[-200]
        QCOMPARE(qFromLittleEndian<double>(p + 8), -200 * -3.25);         // VolumeNiveau[-200]
        QCOMPARE(qFromLittleEndian<double>(p + 16 * 201), 1000.5);        // SurfaceNiveau[1]
        QCOMPARE(qFromLittleEndian<double>(p + 16 * 451 + 8 * 120), 120e7);   // VolumeAuDessus[120]

        QBuffer tampon;
        tampon.setData(octets);
        tampon.open(QIODevice::ReadOnly);
        const auto relu = LireModeleNiveau(tampon);
        QVERIFY(relu);
        QVERIFY(relu->surfaceNiveau == m.surfaceNiveau && relu->volumeNiveau == m.volumeNiveau
                && relu->volumeAuDessus == m.volumeAuDessus);
    }

    void fichierInutilisable_data()
    {
        QTest::addColumn<QByteArray>("octets");
        const QByteArray bon = OctetsModeleNiveau(ModeleNiveauMarin());
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("court") << bon.left(8183);
        QTest::newRow("sans profondeurs") << bon.left(16 * 451);
        QTest::newRow("long") << bon + QByteArray(1, '\0');
        QByteArray nan = bon;
        qToLittleEndian<double>(std::numeric_limits<double>::quiet_NaN(), reinterpret_cast<uchar *>(nan.data()) + 800);
        QTest::newRow("NaN") << nan;
        QByteArray infini = bon;
        qToLittleEndian<double>(std::numeric_limits<double>::infinity(), reinterpret_cast<uchar *>(infini.data()) + 8176);
        QTest::newRow("infini") << infini;
    }
    void fichierInutilisable()
    {
        QFETCH(QByteArray, octets);
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        QVERIFY(!LireModeleNiveau(tampon));
    }

    void niveauPourVolume_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("attendu");
        // VolumeNiveau[i] = 1000 i for every change: whole metres sit exactly on the entries.
        QTest::newRow("zéro") << 0.0 << 0.0;
        QTest::newRow("entre 10 et 11") << 10250.0 << 10.25;
        QTest::newRow("à peine plus de 10") << 10000.5 << 10.0005;
        QTest::newRow("sur une entrée") << 10000.0 << HorsModele;
        QTest::newRow("baisse") << -5500.0 << -5.5;
        QTest::newRow("sous -200") << -200001.0 << HorsModele;
        QTest::newRow("sur -200") << -200000.0 << HorsModele;
        QTest::newRow("au-delà de 200") << 200500.0 << HorsModele;
        QTest::newRow("juste sous 200") << 199999.0 << 199.999;
    }
    void niveauPourVolume()
    {
        ModeleNiveauMarin m;
        for (int i = -200; i <= 250; ++i)
            m.volumeNiveau[std::size_t(i + 200)] = 1000.0 * i;
        QFETCH(double, volume);
        QFETCH(double, attendu);
        QCOMPARE(NiveauPourVolume(m, volume), attendu);
    }

    // The default grid of the data set (built by tools/plakodata): the oceans hold about 1.33
    // billion km³.
    void volumeDesOceans()
    {
        GrilleAltitudes grille;
        QVERIFY2(grille.LireFichier(QStringLiteral(PLAKO_DONNEES_DEFAUT "/etopo10.bil")),
                 "data/etopo10.bil illisible : jeu de données par défaut absent (./test.sh le construit)");
        const ModeleNiveauMarin m = CalculerModeleNiveau(grille);
        QVERIFY2(std::fabs(m.volumeAuDessus[120] - 1.33e9) < 0.03e9, qPrintable(QString::number(m.volumeAuDessus[120])));
        // A rise of 1 m adds about the ocean's area (3.6e8 km²) times 1 m.
        QVERIFY(m.VolumeNiveau(1) > 3.4e5 && m.VolumeNiveau(1) < 3.8e5);
        QVERIFY(m.SurfaceNiveau(10) > 0 && m.SurfaceNiveau(-10) < 0 && m.VolumeNiveau(-10) < 0);
    }
};

QTEST_GUILESS_MAIN(TestModeleNiveauMarin)
#include "tst_modeleNiveauMarin.moc"
