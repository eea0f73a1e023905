// The options dialog's values: the fading percentage, what OK gives the map's settings, and which
// background picture a choice loads.
#include "optionsCarte.h"

#include <QTest>

using namespace plako;

class TestReglagesOptions : public QObject {
    Q_OBJECT

private slots:
    void attenuation_data()
    {
        QTest::addColumn<int>("pourcentage");
        QTest::addColumn<uint>("couleur");
        QTest::addColumn<int>("relu");
        QTest::newRow("aucune") << 0 << 0x00FFFFFFu << 0;
        // round(127.5) is 128, the even neighbour; 128 / 255 reads back as 50 %.
        QTest::newRow("moitie") << 50 << 0x80FFFFFFu << 50;
        QTest::newRow("un pas") << 5 << 0x0DFFFFFFu << 5;   // round(12.75)
        QTest::newRow("totale") << 100 << 0xFFFFFFFFu << 100;
        QTest::newRow("au-dela") << 150 << 0xFFFFFFFFu << 100;
    }

    void attenuation()
    {
        QFETCH(int, pourcentage);
        QFETCH(uint, couleur);
        QFETCH(int, relu);
        QCOMPARE(AttenuationDepuisPourcentage(pourcentage), TColor32(couleur));
        QCOMPARE(PourcentageAttenuation(couleur), relu);
    }

    // What the dialog shows of the settings comes back unchanged on OK, but for the colour of the
    // lines and arcs, which follows the black-and-white background.
    void allerRetourSansChangement()
    {
        ReglagesCarte r;
        r.couleurVolcanCone = 0xFF123456;
        r.couleurAttenuation = 0x80FFFFFF;
        r.profLimite = 320;
        r.magnitudeMini = 6;
        r.densiteMini = 7;
        r.densiteLimite = 3000;
        r.pointsEpais = false;
        ReglagesCarte apres = r;
        AppliquerOptions(OptionsDepuis(r), apres);
        QCOMPARE(apres, r);
        QCOMPARE(OptionsDepuis(r).volcans[3], TColor32(0xFF123456));
    }

    void traitsSuiventLeFondNB_data()
    {
        QTest::addColumn<bool>("fondNB");
        QTest::addColumn<uint>("couleur");
        QTest::newRow("noir et blanc") << true << 0xFF000000u;
        QTest::newRow("couleur") << false << 0xFFFFFFFFu;
    }

    void traitsSuiventLeFondNB()
    {
        QFETCH(bool, fondNB);
        QFETCH(uint, couleur);
        ReglagesCarte r;
        OptionsCarte o = OptionsDepuis(r);
        o.fondNB = fondNB;
        o.stations = 0x00ABCDEF;   // a screen colour comes back without alpha: it is made opaque
        AppliquerOptions(o, r);
        QCOMPARE(r.couleurTrait, TColor32(couleur));
        QCOMPARE(r.couleurArc, TColor32(couleur));
        QCOMPARE(r.couleurStations, TColor32(0xFFABCDEF));
        // The flags are the background's, set once its picture is shown.
        QCOMPARE(r.fondNBAffiche, false);
    }

    void choixDuFond_data()
    {
        QTest::addColumn<bool>("nbAffiche");
        QTest::addColumn<bool>("preciseAffichee");
        QTest::addColumn<bool>("nb");
        QTest::addColumn<bool>("precise");
        QTest::addColumn<QString>("fichier");   // empty: nothing to load
        QTest::addColumn<QString>("message");
        const QString couleur = QStringLiteral("Il manque l'image de la carte de fond ");
        QTest::newRow("deja montre") << false << true << false << true << QString() << QString();
        QTest::newRow("nb precise") << false << false << true << true << "nbp.jpg"
                                    << "Il manque l'image de la carte de fond noir et blanc";
        QTest::newRow("couleur precise") << false << false << false << true << "cp.jpg" << couleur;
        QTest::newRow("nb normale") << false << true << true << false << "nb.jpg"
                                    << "Il manque l'image de la carte de fond";
        QTest::newRow("couleur normale") << true << false << false << false << "c.jpg" << couleur;
        // After the black-and-white precise map, each choice keeps its own picture.
        QTest::newRow("couleur apres nb precise") << true << true << false << false << "c.jpg" << couleur;
        QTest::newRow("nb apres nb precise") << true << true << true << false << "nb.jpg"
                                             << "Il manque l'image de la carte de fond";
    }

    void choixDuFond()
    {
        QFETCH(bool, nbAffiche);
        QFETCH(bool, preciseAffichee);
        QFETCH(bool, nb);
        QFETCH(bool, precise);
        QFETCH(QString, fichier);
        QFETCH(QString, message);
        ParametresDemarrage p;
        p.fichierFondCouleur = QStringLiteral("c.jpg");
        p.fichierFondNB = QStringLiteral("nb.jpg");
        p.fichierFondCouleurPrecis = QStringLiteral("cp.jpg");
        p.fichierFondNBPrecis = QStringLiteral("nbp.jpg");
        ReglagesCarte r;
        r.fondNBAffiche = nbAffiche;
        r.cartePreciseAffichee = preciseAffichee;
        const std::optional<ChoixFond> choix = ChoisirFond(nb, precise, r, p);
        QCOMPARE(choix.has_value(), !fichier.isEmpty());
        if (!choix)
            return;
        QCOMPARE(choix->fichier, fichier);
        QCOMPARE(choix->message, message);
        QCOMPARE(choix->fondNB, nb);
        QCOMPARE(choix->precise, precise);
    }
};

QTEST_GUILESS_MAIN(TestReglagesOptions)
#include "tst_reglagesOptions.moc"
