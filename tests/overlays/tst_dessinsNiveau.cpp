// The texts of the sea-level simulation, the basin diagram and the age layer.
#include "ageFonds.h"
#include "modeleNiveauMarin.h"
#include "schemaBassin.h"
#include "textesNiveau.h"

#include <QTest>

using namespace plako;

class TestDessinsNiveau : public QObject {
    Q_OBJECT

    Separateurs m_seps;   // "," decimal, " " thousands

private slots:
    void textesNiveau()
    {
        ModeleNiveauMarin m;
        m.surfaceNiveau[205] = 1234567.4;
        m.volumeNiveau[205] = 8765.5;
        m.surfaceNiveau[190] = -2500.0;
        m.volumeNiveau[190] = -987654.2;
        QCOMPARE(TexteSurfaceNiveau(m, 5, m_seps), QStringLiteral("Surface recouverte : 1 234 567 km²"));
        QCOMPARE(TexteVolumeNiveau(m, 5, m_seps), QStringLiteral("Volume d'eau correspondant : 8 766 km3"));
        QCOMPARE(TexteSurfaceNiveau(m, -10, m_seps), QStringLiteral("Surface dégagée : 2 500 km²"));
        QCOMPARE(TexteVolumeNiveau(m, -10, m_seps), QStringLiteral("Volume d'eau correspondant : -987 654 km3"));
        QCOMPARE(TexteSurfaceNiveau(m, 0, m_seps), QString());
        QCOMPARE(TexteVolumeNiveau(m, 0, m_seps), QString());
        // A surface of 0 shows no number.
        QCOMPARE(TexteSurfaceNiveau(m, 3, m_seps), QStringLiteral("Surface recouverte :  km²"));
    }

    void textePopulation_data()
    {
        QTest::addColumn<double>("menaces");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("texte");
        QTest::newRow("part") << 123456789.0 << 7.8e9 << "Population menacée : 123 457 000 personnes (2 %)";
        QTest::newRow("arrondi au millier") << 1500.0 << 1e6 << "Population menacée : 2 000 personnes (0 %)";
        QTest::newRow("tous") << 8e6 << 8e6 << "Population menacée : 8 000 000 personnes (100 %)";
        QTest::newRow("aucun habitant") << 0.0 << 0.0 << "Population menacée : 0 personnes";
    }
    void textePopulation()
    {
        QFETCH(double, menaces);
        QFETCH(double, total);
        QFETCH(QString, texte);
        QCOMPARE(TextePopulationMenacee(menaces, total, m_seps), texte);
    }

    void textesVolume()
    {
        QCOMPARE(TexteProfondeur(110, m_seps), QStringLiteral("11 000"));
        QCOMPARE(TexteProfondeur(0, m_seps), QStringLiteral("0"));
        QCOMPARE(TexteVolumeAuDessus(1334567890.6, m_seps), QStringLiteral("1 334 567 891"));
        QCOMPARE(TexteAugmentationVolume(0, m_seps), QStringLiteral("Augmentation de volume (km3) : 0"));
        QCOMPARE(TexteRemontee(10.256, m_seps), QStringLiteral("Remontée du niveau marin (m) : 10,26"));
        QCOMPARE(TexteRemontee(0, m_seps), QStringLiteral("Remontée du niveau marin (m) : 0"));
        QCOMPARE(TexteRemontee(HorsModele, m_seps), QStringLiteral("Les valeurs entrées sortent du cadre du modèle"));
    }

    // The sediments are filled when they are thick enough; the ocean, the ridge and the continents
    // always; the water between the two levels with oblique hatches.
    void schema_data()
    {
        QTest::addColumn<double>("eau");
        QTest::addColumn<double>("sediments");
        QTest::addColumn<bool>("remplis");
        QTest::newRow("sédiments 60") << 0.0 << 60.0 << true;
        QTest::newRow("sédiments 6") << 0.0 << 6.0 << false;
        QTest::newRow("eau +30") << 30.0 << 0.0 << false;
    }
    void schema()
    {
        QFETCH(double, eau);
        QFETCH(double, sediments);
        QFETCH(bool, remplis);
        Bitmap32 schema;
        DessinerSchema(schema, eau, 0, sediments);
        QCOMPARE(schema.Largeur(), 600);
        QCOMPARE(schema.Hauteur(), 154);
        // Inside the left sediment wedge below its top (d = 25 for 60), away from the lines.
        const TColor32 sediment = schema.Pixel(50, 36);
        if (remplis) {
            QCOMPARE(sediment, 0xFFFAB000u);
            QCOMPARE(schema.Pixel(550, 36), 0xFFFAB000u);
        } else {
            QVERIFY(sediment != 0xFFFAB000u);
        }
        QCOMPARE(schema.Pixel(300, 140), 0xFF000000u);   // ridge, under its top at 120
        QCOMPARE(schema.Pixel(300, 100), 0xFF0000FFu);   // ocean
        QCOMPARE(schema.Pixel(1, 153), 0xFF7F7F7Fu);     // continents
        QCOMPARE(schema.Pixel(598, 100), 0xFF7F7F7Fu);
        if (eau > 0) {
            // New level at 10: the band from 10 to 20 between x = 80 and 520, hatched every 7 pixels.
            // (away from the question mark over the middle)
            QCOMPARE(schema.Pixel(365, 15), 0xFF0000FFu);
            QCOMPARE(schema.Pixel(366, 15), 0x010000FFu);
            QCOMPARE(schema.Pixel(50, 15), BlancTransparent);
        } else {
            QCOMPARE(schema.Pixel(366, 15), BlancTransparent);
        }
    }

    void age()
    {
        QImage image(4, 2, QImage::Format_ARGB32);
        image.fill(0xFF0000FF);
        image.setPixel(0, 0, 0xFFFFFFFF);
        image.setPixel(1, 0, 0x80FFFFFF);
        image.setPixel(3, 0, 0xFFFEFFFF);
        const Bitmap32 meme = CoucheAgeDepuisImage(image, 4, 2);
        QCOMPARE(meme.Pixel(0, 0), BlancTransparent);
        QCOMPARE(meme.Pixel(1, 0), BlancTransparent);
        QCOMPARE(meme.Pixel(2, 0), 0xFF0000FFu);
        QCOMPARE(meme.Pixel(3, 0), 0xFFFEFFFFu);   // almost white is an age colour

        // Stretched: the middle of each source pixel keeps its colour, the white one stays clear.
        QImage blocs(2, 1, QImage::Format_RGB32);
        blocs.setPixel(0, 0, 0xFFFFFFFF);
        blocs.setPixel(1, 0, 0xFFFF0000);
        const Bitmap32 etiree = CoucheAgeDepuisImage(blocs, 40, 20);
        QCOMPARE(etiree.Largeur(), 40);
        QCOMPARE(etiree.Hauteur(), 20);
        QCOMPARE(Alpha(etiree.Pixel(2, 10)), 0);
        QCOMPARE(etiree.Pixel(37, 10), 0xFFFF0000u);
        for (int x = 0; x < 40; ++x)
            QVERIFY((etiree.Pixel(x, 10) & 0x00FFFFFFu) != 0x00FFFFFFu || Alpha(etiree.Pixel(x, 10)) == 0);
    }
};

QTEST_MAIN(TestDessinsNiveau)
#include "tst_dessinsNiveau.moc"
