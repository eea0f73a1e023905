// The earthquake and volcano layers: depth colours, magnitude filter, type groups, thick points.
#include "dessinSeismesVolcans.h"

#include <QTest>

using namespace plako;

// Each *_data slot fills a table whose rows QTest runs through the slot of the same name. The
// drawing slots each build their own 360 x 180 map, one pixel per degree.
class TestDessinSeismesVolcans : public QObject {
    Q_OBJECT

private slots:
    void couleurProfondeur_data()
    {
        QTest::addColumn<double>("profondeur");
        QTest::addColumn<uint>("couleur");
        QTest::newRow("surface") << 0.0 << 0xFFFF00FFu;
        // (500 - 250) / 500 x 255 = 127.5, rounded to the even 128: 255 x 128 / 255 = 128.
        QTest::newRow("mi-profondeur") << 250.0 << 0xFF800080u;
        QTest::newRow("limite") << 500.0 << 0xFF000000u;
        QTest::newRow("sous la limite") << 600.0 << 0xFF000000u;
        // Depths outside 0 to the limit are clamped: below zero gives the full colour, beyond 500
        // gives black, and alpha stays 0xFF in every row.
        QTest::newRow("profondeur negative") << -10.0 << 0xFFFF00FFu;
        // (500 - 100) / 500 x 255 = 204: 255 x 204 / 255.
        QTest::newRow("100 km") << 100.0 << 0xFFCC00CCu;
    }

    void couleurProfondeur()
    {
        QFETCH(double, profondeur);
        QFETCH(uint, couleur);
        QCOMPARE(CouleurProfondeur(0xFFFF00FF, profondeur, 500.0), TColor32(couleur));
    }

    void seismes()
    {
        GeometrieCarte g;
        g.DefinirTaille(360, 180);
        ReglagesCarte r;   // magnitude 3, limit 500 km, thick points
        // The layer starts filled with 0xFF123456, so the zero read at (160, 100) shows that the
        // call clears the layer before drawing.
        Bitmap32 couche(360, 180, 0xFF123456);
        // The second and third values are latitude and longitude, as the pixels checked below
        // show. The last two records pass the magnitude filter but have a NaN or far-off latitude,
        // so they must draw nothing.
        const std::vector<TSeisme> seismes = {
            {0, 0.0f, 0.0f, 0.0f, 3.0f},          // first record, magnitude exactly the minimum
            {0, 10.0f, 20.0f, 250.0f, 6.5f},
            {0, -10.0f, -20.0f, 0.0f, 2.9f},      // below the minimum
            {0, std::nanf(""), 50.0f, 0.0f, 7.0f},
            {0, 1e30f, 50.0f, 0.0f, 7.0f},
        };
        DessinerSeismes(couche, seismes, g, r);
        // (lat 0, long 0) is pixel (180, 90); (10, 20) is (200, 80).
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                QCOMPARE(couche.Pixel(180 + dx, 90 + dy), TColor32(0xFFFF00FF));
                QCOMPARE(couche.Pixel(200 + dx, 80 + dy), TColor32(0xFF800080));
            }
        QCOMPARE(couche.Pixel(160, 100), TColor32(0));   // magnitude 2.9: cleared, not drawn
        // Two pixels east of the first earthquake, just outside its 3 x 3 thick point.
        QCOMPARE(couche.Pixel(182, 90), TColor32(0));
        int dessines = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 360; ++x)
                dessines += couche.Pixel(x, y) != 0;
        // Two 3 x 3 squares make 18 pixels: the 2.9, NaN and 1e30 records add none, and no pixel
        // of the initial fill is left.
        QCOMPARE(dessines, 18);

        r.pointsEpais = false;
        r.magnitudeMini = 7;
        // With minimum 7 the 3.0 and 6.5 records are filtered out and the magnitude-7 ones cannot
        // be placed, so the points drawn by the first call must be gone.
        DessinerSeismes(couche, seismes, g, r);
        QCOMPARE(couche.Pixel(180, 90), TColor32(0));
        QCOMPARE(couche.Pixel(200, 80), TColor32(0));
    }

    void volcans()
    {
        GeometrieCarte g;
        g.DefinirTaille(360, 180);
        ReglagesCarte r;
        r.pointsEpais = false;
        r.couleurVolcanLaveFluide = 0xFF000001;
        r.couleurVolcanSousMarin = 0xFF000002;
        r.couleurVolcanLaveVisqueuse = 0xFF000003;
        r.couleurVolcanCone = 0xFF000004;
        r.couleurVolcanAutre = 0xFF000005;
        // The types bracket each group change (5/6, 9/10, 19/20, 29/30), with 255 as the far end
        // of the last group.
        const int types[] = {0, 5, 6, 9, 10, 15, 19, 20, 29, 30, 31, 255};
        const TColor32 attendues[] = {1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5};
        std::vector<TVolcan> volcans;
        for (int i = 0; i < 12; ++i)
            volcans.push_back(TVolcan{QString(), 0.0f, float(i * 10 - 100), 0.0f, std::uint8_t(types[i]), 0});
        Bitmap32 couche(360, 180);
        DessinerVolcans(couche, volcans, g, r);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(couche.Pixel(180 + i * 10 - 100, 90), 0xFF000000 | attendues[i]);
        QCOMPARE(couche.Pixel(0, 0), TColor32(0));
    }
};

QTEST_GUILESS_MAIN(TestDessinSeismesVolcans)
#include "tst_dessinSeismesVolcans.moc"
