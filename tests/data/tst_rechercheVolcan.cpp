// The volcano under the cursor and the search by name.
#include "rechercheVolcan.h"

#include <QTest>

using namespace plako;

class TestRechercheVolcan : public QObject {
    Q_OBJECT

    const std::vector<TVolcan> m_volcans = {
        {QStringLiteral("Etna"), 37.748f, 14.999f, 3295.0f, 20, 1},
        {QStringLiteral("Vesuvius"), 40.821f, 14.426f, 1281.0f, 27, 2},
        {QStringLiteral("Campi Flegrei"), 40.827f, 14.139f, 458.0f, 11, 4},
        {QStringLiteral("Marsili"), 39.28f, 14.4f, -10000.0f, 6, 0},
        {QStringLiteral("Etna bis"), 37.748f, 14.999f, 2.5f, 0, 0},
    };

private slots:
    void plusProche_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("indice");
        QTest::newRow("sur l'Etna, le premier gagne") << 37.748 << 14.999 << 0;
        QTest::newRow("Naples, le Vesuve plus proche") << 40.83 << 14.35 << 1;
        QTest::newRow("Pouzzoles, les Champs Phlegreens") << 40.83 << 14.15 << 2;
        QTest::newRow("rien a moins de 0,7 degre") << 45.0 << 6.0 << -1;
        // 0.71 degree north of Etna in latitude: outside the square.
        QTest::newRow("bord exclu") << 38.458 << 14.999 << -1;
    }

    void plusProche()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(int, indice);
        QCOMPARE(VolcanLePlusProche(m_volcans, latitude, longitude), indice);
    }

    void lectureSousCurseur()
    {
        LectureVolcan l = LireVolcanSousCurseur(m_volcans, 37.7, 15.0);
        QVERIFY(l.trouve);
        QCOMPARE(l.nom, QStringLiteral("Etna"));
        QCOMPARE(l.altitude, QStringLiteral("3295 m"));
        QCOMPARE(l.type, QStringLiteral("Strato-volcan"));
        QCOMPARE(l.activite, QStringLiteral("actif depuis 1964"));
        // Unknown altitude: empty text.
        l = LireVolcanSousCurseur(m_volcans, 39.3, 14.4);
        QVERIFY(l.trouve);
        QCOMPARE(l.altitude, QString());
        QCOMPARE(l.activite, QStringLiteral("dernière activité ?"));
        QVERIFY(!LireVolcanSousCurseur(m_volcans, 0.0, 0.0).trouve);
        // Halves go to the even neighbour.
        QCOMPARE(TexteAltitudeVolcan(2.5), QStringLiteral("2 m"));
        QCOMPARE(TexteAltitudeVolcan(3323.5), QStringLiteral("3324 m"));
        QCOMPARE(TexteAltitudeVolcan(-9999.6), QStringLiteral("-10000 m"));
        QCOMPARE(TexteAltitudeVolcan(-10000.0), QString());
        QCOMPARE(TexteAltitudeVolcan(std::nan("")), QString());
    }

    void recherche()
    {
        Separateurs seps;   // "," decimal
        const ReponseRecherche r = RechercherVolcan(m_volcans, QStringLiteral("etna"), seps);
        QCOMPARE(r.nombre, 2);
        QVERIFY(r.barreDefilement());
        QCOMPARE(r.lignes.mid(0, 7), (QStringList{QStringLiteral("Etna"), QStringLiteral("Latitude : 37,7"),
                                                 QStringLiteral("Longitude : 15"), QStringLiteral("Altitude : 3295 m"),
                                                 QStringLiteral("Strato-volcan"), QStringLiteral("actif depuis 1964"),
                                                 QStringLiteral(" ")}));
        // The same search in capitals finds the same volcanoes.
        QCOMPARE(RechercherVolcan(m_volcans, QStringLiteral("ETNA"), seps).lignes, r.lignes);
        // Unknown altitude: no altitude line.
        seps.decimal = u'.';
        seps.autre = u',';
        const ReponseRecherche m = RechercherVolcan(m_volcans, QStringLiteral("arsi"), seps);
        QCOMPARE(m.nombre, 1);
        QVERIFY(!m.barreDefilement());
        QCOMPARE(m.lignes, (QStringList{QStringLiteral("Marsili"), QStringLiteral("Latitude : 39.3"),
                                        QStringLiteral("Longitude : 14.4"), QStringLiteral("Volcan sous-marin"),
                                        QStringLiteral("dernière activité ?"), QStringLiteral(" ")}));
    }

    void rechercheSansResultat_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::newRow("vide") << QString();
        QTest::newRow("absent") << QStringLiteral("Fuji");
    }

    void rechercheSansResultat()
    {
        QFETCH(QString, texte);
        const ReponseRecherche r = RechercherVolcan(m_volcans, texte, Separateurs());
        QCOMPARE(r.nombre, 0);
        QCOMPARE(r.lignes, QStringList{QStringLiteral("Aucun volcan trouvé.")});
    }
};

QTEST_GUILESS_MAIN(TestRechercheVolcan)
#include "tst_rechercheVolcan.moc"
