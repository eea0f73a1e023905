// The sea-level mask: which cells are painted water after a change of level, and the mask of a
// picture of any size against the cell under each pixel.
#include "altitudes.h"
#include "geometrieCarte.h"
#include "masqueNiveau.h"
#include "modeleNiveauMarin.h"

#include <QTest>

using namespace plako;

class TestMasqueNiveau : public QObject {
    Q_OBJECT

    GrilleAltitudes m_grille;

private slots:
    void initTestCase()
    {
        // Heights varying along rows and columns: -300..300 m, so that every level is met.
        for (int j = -540; j <= 540; ++j)
            for (int k = -1080; k <= 1080; ++k)
                m_grille.Definir(j, k, std::int16_t((j * 7 + k * 13) % 301));
    }

    // On a 2160 x 1080 picture each pixel (x, y) lies over the cell (540 - y, x - 1080).
    void celluleParCellule_data()
    {
        QTest::addColumn<int>("variation");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<bool>("eau");
        QTest::newRow("+1 sur 1") << 1 << 1 << true;
        QTest::newRow("+1 sur 2") << 1 << 2 << false;
        QTest::newRow("+1 sur 0") << 1 << 0 << true;
        QTest::newRow("+1 sur -3") << 1 << -3 << true;
        QTest::newRow("0 sur 0") << 0 << 0 << false;
        QTest::newRow("0 sur -1") << 0 << -1 << true;
        QTest::newRow("0 sur 1") << 0 << 1 << false;
        QTest::newRow("-10 sur -10") << -10 << -10 << false;
        QTest::newRow("-10 sur -11") << -10 << -11 << true;
        QTest::newRow("+250 sur 250") << 250 << 250 << true;
    }
    void celluleParCellule()
    {
        QFETCH(int, variation);
        QFETCH(int, hauteur);
        QFETCH(bool, eau);
        GrilleAltitudes g;
        g.Definir(100, -1080, std::int16_t(hauteur));
        g.Definir(-539, 1079, std::int16_t(hauteur));
        GeometrieCarte geometrie;
        geometrie.DefinirTaille(2160, 1080);
        Bitmap32 couche(2160, 1080);
        DessinerMasqueNiveau(couche, geometrie, g, variation);
        const TColor32 attendu = eau ? CouleurEauNiveau : CouleurTerreNiveau;
        QCOMPARE(couche.Pixel(0, 440), attendu);
        QCOMPARE(couche.Pixel(2159, 1079), attendu);
        // Their neighbours are at 0.
        QCOMPARE(couche.Pixel(1, 440), SousLeNiveau(0, variation) ? CouleurEauNiveau : CouleurTerreNiveau);
    }

    // Every pixel of pictures of several sizes, against the cell under it.
    void chaquePixel_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<int>("variation");
        QTest::newRow("3600 x 1800, +10") << 3600 << 1800 << 10;
        QTest::newRow("777 x 389, -50") << 777 << 389 << -50;
        QTest::newRow("1000 x 300, 0") << 1000 << 300 << 0;
        QTest::newRow("9000 x 60, +3") << 9000 << 60 << 3;   // runs of five pixels
    }
    void chaquePixel()
    {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(int, variation);
        GeometrieCarte geometrie;
        geometrie.DefinirTaille(largeur, hauteur);
        Bitmap32 couche(largeur, hauteur);
        DessinerMasqueNiveau(couche, geometrie, m_grille, variation);
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) {
                const Maille m = geometrie.PixelVersMaille(x, y);
                const int h = *m_grille.Altitude(m.ligne, m.colonne);
                const TColor32 attendu = h < variation || (variation >= 1 && h == variation) ? CouleurEauNiveau
                                                                                             : CouleurTerreNiveau;
                if (couche.Pixel(x, y) != attendu)
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
    }
};

QTEST_GUILESS_MAIN(TestMasqueNiveau)
#include "tst_masqueNiveau.moc"
