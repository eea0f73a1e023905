// The readers of published lists on the real files of ../shared/realdata, when present. The
// counts and ranges expected were taken independently of the program (a CSV module and awk on the
// files, and the figures of the collection's SOURCES.md).
#include "catalogues.h"
#include "importsGPS.h"
#include "importsSeismes.h"
#include "importsVolcans.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>

using namespace plako;

class TestListesReelles : public QObject {
    Q_OBJECT

    QDir m_dossier{QStringLiteral(PLAKO_DONNEES_REELLES)};

    QByteArray Contenu(const QString &nom)
    {
        QFile f(m_dossier.filePath(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        if (!m_dossier.exists())
            QSKIP("données réelles absentes (../shared/realdata)");
    }

    void comcat_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<int>("seismes");
        QTest::addColumn<int>("profonds");   // deeper than 300 km
        QTest::addColumn<float>("profondeurMax");
        QTest::addColumn<float>("magnitudeMin");
        QTest::addColumn<float>("magnitudeMax");
        QTest::newRow("M5+ 2013-2023") << "earthquakes/usgs_comcat_M5plus_2013-2023.csv" << 18334 << 18275 << 694
                                       << 670.81f << 5.0f << 8.3f;
        QTest::newRow("M3+ 2017-09") << "earthquakes/usgs_comcat_M3plus_2017-09.csv" << 1197 << 1195 << 51 << 640.49f
                                     << 3.0f << 8.1f;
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
        const QByteArray texte = Contenu(fichier);
        if (texte.isEmpty())
            QSKIP("fichier absent");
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
        const QByteArray texte = Contenu(QStringLiteral("earthquakes/usgs_comcat_M5plus_2013-2023.csv"));
        if (texte.isEmpty())
            QSKIP("fichier absent");
        std::vector<TSeisme> lus;
        QVERIFY(ImporterSeismesComCatCSV(texte, {}, lus).ok);
        QCOMPARE(lus.front().DateHeure, *LireDateISO("2013-01-01T03:51:13Z"));
        QCOMPARE(lus.front().Latitude, -20.809f);
        QCOMPARE(lus.front().Longitude, -69.667f);
        QCOMPARE(lus.back().DateHeure, *LireDateISO("2023-11-04T09:38:38Z"));
    }

    void gvp()
    {
        const QByteArray texte = Contenu(QStringLiteral("volcanoes/GVP_Volcano_List_Holocene_VOTW4.9.0.csv"));
        if (texte.isEmpty())
            QSKIP("fichier absent");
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

    void vel_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<int>("stations");
        QTest::newRow("PBO IGS14") << "gps/velocities/pbo.final_igs14.vel" << 2586;
        QTest::newRow("CWU NAM14") << "gps/velocities/cwu.final_nam14.vel" << 2194;
    }

    void vel()
    {
        QFETCH(QString, fichier);
        QFETCH(int, stations);
        const QByteArray texte = Contenu(fichier);
        if (texte.isEmpty())
            QSKIP("fichier absent");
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

    // 15 176 stations, of which NGL's list places 15 086: the others are counted as skipped. The
    // loader finds the list next to the velocity file.
    void midas()
    {
        const QString vitesses = m_dossier.filePath(QStringLiteral("gps/velocities/midas.IGS08.txt"));
        if (!QFile::exists(vitesses) || FichierCoordonneesMidas(vitesses).isEmpty())
            QSKIP("fichiers MIDAS absents");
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
