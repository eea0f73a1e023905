// The catalogues as the window uses them: choice of reader by extension, loaded flags, a failed
// load leaving the catalogue as it was, saves that cannot destroy the previous file.
#include "catalogues.h"
#include "messagesDonnees.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

namespace {

const Separateurs Seps;   // "," decimal, "." other

void Ecrire(const QString &nom, const QByteArray &octets)
{
    QFile f(nom);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        qFatal("fixture");
}

QByteArray Lire(const QString &nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray TableGPS = "Name Comp Lat Long\r\n"
                            "ALBH POS  48.38972 -123.48746 32.1 0.5 0.6 1.2\r\n"
                            "ALBH VEL  -7.95 -8.15 0.57 0.08 0.09 0.3\r\n";

const QByteArray ExportSeismes = "---------\r\n"
                                 "2004/12/26 00:58:53.45   3.2950   95.9820  30.00  9.00\r\n";

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dossier.isValid()); }

    void gpsParExtension()
    {
        const QString texte = m_dossier.filePath(QStringLiteral("table2.txt"));
        Ecrire(texte, TableGPS);
        CatalogueGPS c;
        QVERIFY(c.ChargerFichierGPS(texte, Seps));
        QVERIFY(c.StationsChargees);
        QCOMPARE(c.StationsGPS.size(), std::size_t(1));
        // Saved and reloaded through an upper-case ".GPS" name: read as binary.
        const QString binaire = m_dossier.filePath(QStringLiteral("STATIONS.GPS"));
        QVERIFY(c.EnregistrerGPSBinaire(binaire));
        QCOMPARE(QFileInfo(binaire).size(), 104);
        CatalogueGPS d;
        QVERIFY(d.ChargerFichierGPS(binaire, Seps));
        QCOMPARE(d.StationsGPS.size(), std::size_t(1));
        QCOMPARE(d.StationsGPS[0].Latitude, 48.38972);
        d.Vider();
        QVERIFY(d.StationsGPS.empty());
        QVERIFY(!d.StationsChargees);
    }

    void gpsEchecsLaissentLeCatalogue_data()
    {
        QTest::addColumn<QByteArray>("contenu");   // empty: no file at all
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("charge");          // flag afterwards, set to false before
        QTest::addColumn<QString>("message");      // after "<file name>, "
        QTest::newRow("fichier absent") << QByteArray() << false << false << QString();
        QTest::newRow("nombre illisible en ligne 4")
            << TableGPS + "P156 POS  38.6 -122.9 1l0 1 1 1\r\n" << false << false
            << QStringLiteral("ligne 4 : nombre illisible");
        QTest::newRow("sans entete") << QByteArray("ALBH POS  1 2 3 4 5 6\r\nALBH VEL  1 2 3 4 5 6\r\n") << false
                                     << false << TexteFormatGPSNonReconnu();
        QTest::newRow("aucune vitesse utilisable")
            << QByteArray("Lat \r\nALBH POS  1 2 3 4 5 6\r\nALBH VEL  1 2 3 0 5 6\r\n") << true << true << QString();
    }

    void gpsEchecsLaissentLeCatalogue()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, ok);
        QFETCH(bool, charge);
        QFETCH(QString, message);
        const QString nom = m_dossier.filePath(QStringLiteral("autre.txt"));
        QFile::remove(nom);
        if (!contenu.isEmpty())
            Ecrire(nom, contenu);
        CatalogueGPS c;
        c.StationsGPS.resize(3);
        c.StationsGPS[2].Code = QStringLiteral("KEEP");
        c.StationsChargees = false;
        const ResultatFichier r = c.ChargerFichierGPS(nom, Seps);
        QCOMPARE(r.ok, ok);
        QCOMPARE(c.StationsChargees, charge);
        QCOMPARE(c.StationsGPS.size(), std::size_t(3));
        QCOMPARE(c.StationsGPS[2].Code, QStringLiteral("KEEP"));
        // The file, then the line once, then the reason.
        if (!message.isEmpty())
            QCOMPARE(r.erreur, nom + (message.startsWith(QStringLiteral("ligne")) ? QStringLiteral(", ") : QStringLiteral(" : ")) + message);
    }

    void seismesEtVolcansFormatNonReconnu()
    {
        // Header lines of the ComCat and Smithsonian lists, cut short and without rows: no list
        // that the loaders read. The load fails with the formats that it reads, and the catalogue
        // and its flag stay as they were.
        const QString csv = m_dossier.filePath(QStringLiteral("liste.csv"));
        Ecrire(csv, "time,latitude,longitude,depth,mag,magType,nst,gap,dmin,rms,net,id,updated,place,type\n"
                    "Volcano Number,Volcano Name,Country,Primary Volcano Type,Activity Evidence\n");
        CatalogueSeismes s;
        s.Seismes.resize(2);
        s.SeismesCharges = false;
        ResultatFichier r = s.ChargerFichierSeismes(csv, Seps);
        QVERIFY(!r.ok);
        QCOMPARE(r.erreur, csv + QStringLiteral(" : ") + TexteFormatSeismesNonReconnu());
        QCOMPARE(s.Seismes.size(), std::size_t(2));
        QVERIFY(!s.SeismesCharges);
        CatalogueVolcans v;
        v.Volcans.resize(2);
        r = v.ChargerFichierVolcans(csv, Seps);
        QVERIFY(!r.ok);
        QCOMPARE(r.erreur, csv + QStringLiteral(" : ") + TexteFormatVolcansNonReconnu());
        QCOMPARE(v.Volcans.size(), std::size_t(2));
        QVERIFY(!v.VolcansCharges);
    }

    void seismesEtVolcansFichierAbsent()
    {
        const QString absent = m_dossier.filePath(QStringLiteral("absent.fse"));
        CatalogueSeismes s;
        s.Seismes.resize(2);
        s.SeismesCharges = true;
        const ResultatFichier r = s.ChargerFichierSeismes(absent, Seps);
        QVERIFY(!r);
        QVERIFY2(r.erreur.startsWith(absent + QStringLiteral(" : ")), qPrintable(r.erreur));   // the file named
        QCOMPARE(s.Seismes.size(), std::size_t(2));
        QVERIFY(s.SeismesCharges);
        CatalogueVolcans v;
        v.Volcans.resize(2);
        QVERIFY(!v.ChargerFichierVolcans(m_dossier.filePath(QStringLiteral("absent.fvo")), Seps));
        QCOMPARE(v.Volcans.size(), std::size_t(2));
        QVERIFY(!v.VolcansCharges);
    }

    void seismesRemplacesAChaqueChargement()
    {
        const QString texte = m_dossier.filePath(QStringLiteral("export.txt"));
        Ecrire(texte, ExportSeismes);
        CatalogueSeismes s;
        s.Seismes.resize(5);
        QVERIFY(s.ChargerFichierSeismes(texte, Seps));
        QCOMPARE(s.Seismes.size(), std::size_t(1));
        QVERIFY(s.SeismesCharges);
        const QString binaire = m_dossier.filePath(QStringLiteral("s.Fse"));
        QVERIFY(s.EnregistrerSeismesBinaire(binaire));
        QCOMPARE(QFileInfo(binaire).size(), 24);
        // An export of a search that found nothing gives an empty catalogue.
        Ecrire(texte, "---------\r\n</PRE>\r\n");
        QVERIFY(s.ChargerFichierSeismes(texte, Seps));
        QVERIFY(s.Seismes.empty());
        QVERIFY(s.ChargerFichierSeismes(binaire, Seps));
        QCOMPARE(s.Seismes.size(), std::size_t(1));
        QCOMPARE(s.Seismes[0].Magnitude, 9.0f);
    }

    void volcansEnregistresRelus()
    {
        CatalogueVolcans v;
        v.Volcans = {TVolcan{QStringLiteral("Etna"), 37.748f, 14.999f, 3295.0f, 20, 1}};
        const QString nom = m_dossier.filePath(QStringLiteral("volcans.fvo"));
        QVERIFY(v.EnregistrerVolcansBinaire(nom));
        CatalogueVolcans w;
        QVERIFY(w.ChargerFichierVolcans(nom, Seps));
        QVERIFY(w.VolcansCharges);
        QCOMPARE(w.Volcans, v.Volcans);
    }

    void enregistrementRateGardeLAncienFichier()
    {
        const QString nom = m_dossier.filePath(QStringLiteral("garde.fse"));
        Ecrire(nom, "ancien contenu");
        // A writer that fails half-way: the previous file must survive.
        const ResultatFichier r = EcrireFichier(nom, [](QIODevice &f) {
            f.write("partiel");
            return ResultatFichier::Echec(QStringLiteral("disque plein"));
        });
        QVERIFY(!r);
        QVERIFY(r.erreur.contains(QStringLiteral("disque plein")));
        QCOMPARE(Lire(nom), QByteArray("ancien contenu"));
        // A target that cannot be created reports the reason.
        CatalogueSeismes s;
        QVERIFY(!s.EnregistrerSeismesBinaire(m_dossier.path()));
        QVERIFY(!s.EnregistrerSeismesBinaire(m_dossier.filePath(QStringLiteral("absent/s.fse"))));
    }

    // Events added to the catalogue shown: those whose id it holds already are left out, events
    // without an id are always added, and a catalogue read from a ".fse" (no ids) takes the keys.
    void ajoutSansDoublons()
    {
        const TSeisme a{1.0, 1, 1, 1, 5}, b{2.0, 2, 2, 2, 5}, c{3.0, 3, 3, 3, 5}, d{4.0, 4, 4, 4, 5};
        CatalogueSeismes s;
        s.Remplacer({a, b}, {11, 22});
        QCOMPARE(s.Ajouter({b, c, d}, {22, 33, 0}), 1);
        QCOMPARE(s.Seismes, (std::vector<TSeisme>{a, b, c, d}));
        QCOMPARE(s.Cles, (std::vector<quint64>{11, 22, 33, 0}));
        // The same again: only the event without an id comes twice.
        QCOMPARE(s.Ajouter({b, c, d}, {22, 33, 0}), 2);
        QCOMPARE(s.Seismes.size(), std::size_t(5));

        CatalogueSeismes fse;
        fse.Remplacer({a, b}, {});
        QVERIFY(fse.SeismesCharges);
        QCOMPARE(fse.Ajouter({b, c}, {22, 33}), 0);
        QCOMPARE(fse.Seismes, (std::vector<TSeisme>{a, b, b, c}));
        QCOMPARE(fse.Cles, (std::vector<quint64>{0, 0, 22, 33}));
        // Keys that do not match the events in number are not kept.
        fse.Remplacer({a, b}, {1});
        QVERIFY(fse.Cles.empty());
        fse.Vider();
        QVERIFY(fse.Seismes.empty() && fse.Cles.empty() && !fse.SeismesCharges);
    }

    // The first of the events sharing a key is kept, in time order or not.
    void doublons_data()
    {
        QTest::addColumn<QList<double>>("dates");
        QTest::addColumn<QList<quint64>>("cles");
        QTest::addColumn<QList<int>>("gardes");   // positions kept
        QTest::newRow("time order, one event at a bound twice")
            << QList<double>{1, 2, 2, 2, 3} << QList<quint64>{1, 2, 3, 2, 4} << QList<int>{0, 1, 2, 4};
        QTest::newRow("not in time order")
            << QList<double>{5, 1, 5, 3, 1} << QList<quint64>{7, 8, 9, 8, 7} << QList<int>{0, 1, 2};
        QTest::newRow("events without a key all kept")
            << QList<double>{1, 1, 1} << QList<quint64>{0, 0, 5} << QList<int>{0, 1, 2};
    }

    void doublons()
    {
        QFETCH(QList<double>, dates);
        QFETCH(QList<quint64>, cles);
        QFETCH(QList<int>, gardes);
        std::vector<TSeisme> seismes;
        for (qsizetype i = 0; i < dates.size(); ++i)
            seismes.push_back({dates[i], float(i), 0, 0, 5});
        std::vector<quint64> c(cles.begin(), cles.end());
        QCOMPARE(RetirerDoublons(seismes, c), dates.size() - gardes.size());
        QCOMPARE(qsizetype(seismes.size()), gardes.size());
        for (qsizetype k = 0; k < gardes.size(); ++k) {
            QCOMPARE(seismes[std::size_t(k)].Latitude, float(gardes[k]));
            QCOMPARE(c[std::size_t(k)], cles[gardes[k]]);
        }
    }

    void messages()
    {
        QCOMPARE(TexteFichierNonTrouve(QStringLiteral("/d/table2.txt")),
                 QStringLiteral("Fichier /d/table2.txt non trouvé"));
        QCOMPARE(FiltreQt(FiltreOuvrirGPS()), QStringLiteral("GPS (*.gps);;Texte (*.txt);;Tous (*.*)"));
        QCOMPARE(FiltreQt(FiltreEnregistrerSeismes()), QStringLiteral("fichier binaire séisme (*.fse)"));
        // The published lists are offered after the program's own files, the first filter kept.
        QCOMPARE(FiltreQt(FiltreOuvrirSeismes()),
                 QStringLiteral("Seismes (*.fse);;Texte (*.txt);;USGS CSV, GeoJSON (*.csv *.geojson *.json);;Tous (*.*)"));
        QCOMPARE(FiltreQt(FiltreOuvrirVolcans()), QStringLiteral("Volcans (*.fvo);;Texte (*.txt);;GVP CSV (*.csv);;Tous (*.*)"));
    }

private:
    QTemporaryDir m_dossier;
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
