// The readers of published lists on the real files: the lists the data builder carries, and the
// other lists of the collection of public data sets when the build has it. The counts and ranges
// expected were taken independently of the program (a CSV module and awk on the files, and the
// figures of the collection's SOURCES.md).
#include "catalogues.h"
#include "importsGPS.h"
#include "importsSeismes.h"
#include "importsVolcans.h"
#include "listesPubliees.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace plako;

class TestListesReelles : public QObject {
    Q_OBJECT

private slots:
    void comcat_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<int>("seismes");
        QTest::addColumn<int>("profonds");   // deeper than 300 km
        QTest::addColumn<float>("profondeurMax");
        QTest::addColumn<float>("magnitudeMin");
        QTest::addColumn<float>("magnitudeMax");
        QTest::newRow("M5+ 2013-2023") << ListePortee(QStringLiteral("usgs_comcat_M5plus_2013-2023.csv")) << 18334
                                       << 18275 << 694 << 670.81f << 5.0f << 8.3f;
#ifdef PLAKO_DONNEES_REELLES
        QTest::newRow("M3+ 2017-09") << QStringLiteral(PLAKO_DONNEES_REELLES "/earthquakes/usgs_comcat_M3plus_2017-09.csv")
                                     << 1197 << 1195 << 51 << 640.49f << 3.0f << 8.1f;
#endif
    }

    void comcat()
    {
        QFETCH(QString, fichier);
        QFETCH(int, lignes);
        QFETCH(int, seismes);
        QFETCH(int, profonds);
        QFETCH(float, profondeurMax);
        QFETCH(float, magnitudeMin);
        QFETCH(float, magnitudeMax);
        QByteArray texte;
        QString erreur;
        QVERIFY2(LireListe(fichier, texte, erreur), qPrintable(erreur));
        std::vector<TSeisme> lus;
        ResultatFichier r = ImporterSeismesComCatCSV(texte, {}, lus);
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(r.lignesIgnorees, 0);
        QCOMPARE(qint64(lus.size()), seismes);
        QCOMPARE(r.autresEvenements, lignes - seismes);
        QCOMPARE(std::count_if(lus.begin(), lus.end(), [](const TSeisme &s) { return s.Profondeur > 300; }), profonds);
        const auto [pmin, pmax] = std::minmax_element(lus.begin(), lus.end(), [](auto &a, auto &b) { return a.Profondeur < b.Profondeur; });
        QCOMPARE(pmax->Profondeur, profondeurMax);
        QVERIFY(pmin->Profondeur >= -10);
        const auto [mmin, mmax] = std::minmax_element(lus.begin(), lus.end(), [](auto &a, auto &b) { return a.Magnitude < b.Magnitude; });
        QCOMPARE(mmin->Magnitude, magnitudeMin);
        QCOMPARE(mmax->Magnitude, magnitudeMax);
        r = ImporterSeismesComCatCSV(texte, {true}, lus);
        QCOMPARE(qint64(lus.size()), lignes);
    }

    // The first and last rows of the M5+ list, read by hand from the file.
    void comcatPremierEtDernier()
    {
        QByteArray texte;
        QString erreur;
        QVERIFY2(LireListe(ListePortee(QStringLiteral("usgs_comcat_M5plus_2013-2023.csv")), texte, erreur),
                 qPrintable(erreur));
        std::vector<TSeisme> lus;
        QVERIFY(ImporterSeismesComCatCSV(texte, {}, lus).ok);
        QCOMPARE(lus.front().DateHeure, *LireDateISO("2013-01-01T03:51:13Z"));
        QCOMPARE(lus.front().Latitude, -20.809f);
        QCOMPARE(lus.front().Longitude, -69.667f);
        QCOMPARE(lus.back().DateHeure, *LireDateISO("2023-11-04T09:38:38Z"));
    }

    void gvp()
    {
        QByteArray texte;
        QString erreur;
        QVERIFY2(LireListe(ListePortee(QStringLiteral("GVP_Volcano_List_Holocene_VOTW4.9.0.csv")), texte, erreur),
                 qPrintable(erreur));
        std::vector<TVolcan> volcans;
        const ResultatFichier r = ImporterVolcansGVP(texte, volcans);
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(r.lignesIgnorees, 0);
        QCOMPARE(volcans.size(), std::size_t(1422));
        auto nombre = [&](auto predicat) { return std::count_if(volcans.begin(), volcans.end(), predicat); };
        // 567 "Stratovolcano", 117 "Stratovolcano(es)", 2 "Stratovolcano?"; 126 + 34 shields.
        QCOMPARE(nombre([](const TVolcan &v) { return v.TypeVolcan == 20; }), 686);
        QCOMPARE(nombre([](const TVolcan &v) { return v.TypeVolcan == 3; }), 160);
        // Only "Cone(s)" has no type code.
        QCOMPARE(nombre([](const TVolcan &v) { return v.TypeVolcan == 0; }), 1);
        QCOMPARE(nombre([](const TVolcan &v) { return v.Activite == 8; }), 552);
        QCOMPARE(nombre([](const TVolcan &v) { return v.Activite == 7; }), 176);
        QCOMPARE(nombre([](const TVolcan &v) { return v.Activite == 0; }), 0);
        const auto fournaise = std::find_if(volcans.begin(), volcans.end(),
                                            [](const TVolcan &v) { return v.Nom == QLatin1String("Piton de la Fournaise"); });
        QVERIFY(fournaise != volcans.end());
        QCOMPARE(int(fournaise->Activite), 1);
    }

#ifdef PLAKO_DONNEES_REELLES
    void vel_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<int>("stations");
        QTest::newRow("PBO IGS14") << QStringLiteral(PLAKO_DONNEES_REELLES "/gps/velocities/pbo.final_igs14.vel") << 2586;
        QTest::newRow("CWU NAM14") << QStringLiteral(PLAKO_DONNEES_REELLES "/gps/velocities/cwu.final_nam14.vel") << 2194;
    }

    void vel()
    {
        QFETCH(QString, fichier);
        QFETCH(int, stations);
        QByteArray texte;
        QString erreur;
        QVERIFY2(LireListe(fichier, texte, erreur), qPrintable(erreur));
        std::vector<TStationGPS> lues;
        const ResultatFichier r = ImporterGPSVel(texte, lues);
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(r.lignesIgnorees, 0);
        QCOMPARE(qint64(lues.size()), stations);
        for (const TStationGPS &s : lues) {
            QVERIFY(s.Longitude > -180 && s.Longitude <= 180);
            QVERIFY(s.IncVitLatitude > 0);
        }
    }
#endif

    // 15 176 stations, of which NGL's list places 15 086: the others are counted as skipped. The
    // loader finds the list next to the velocity file.
    void midas()
    {
        QTemporaryDir dossier;
        for (const QString nom : {QStringLiteral("midas.IGS08.txt"), QStringLiteral("ngl_DataHoldings.txt")}) {
            QByteArray texte;
            QString erreur;
            QVERIFY2(LireListe(ListePortee(nom), texte, erreur), qPrintable(erreur));
            QFile copie(dossier.filePath(nom));
            QVERIFY(copie.open(QIODevice::WriteOnly) && copie.write(texte) == texte.size());
        }
        const QString vitesses = dossier.filePath(QStringLiteral("midas.IGS08.txt"));
        CatalogueGPS catalogue;
        const ResultatFichier r = catalogue.ChargerFichierGPS(vitesses, Separateurs());
        QVERIFY2(r.ok, qPrintable(r.erreur));
        QCOMPARE(catalogue.StationsGPS.size(), std::size_t(15086));
        QCOMPARE(r.lignesIgnorees, 90);
        const auto albh = std::find_if(catalogue.StationsGPS.begin(), catalogue.StationsGPS.end(),
                                       [](const TStationGPS &s) { return s.Code == QLatin1String("ALBH"); });
        QVERIFY(albh != catalogue.StationsGPS.end());
        QCOMPARE(albh->VitLongitude, -8.153);
        QCOMPARE(albh->VitLatitude, -7.951);
    }
};

QTEST_GUILESS_MAIN(TestListesReelles)
#include "tst_listesReelles.moc"
