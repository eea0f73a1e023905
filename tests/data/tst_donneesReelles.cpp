// The fixed-column text imports on real public lists: the ones the data builder carries, and the
// other catalogues of the collection of public data sets when the build has it. None of them is in
// those layouts (ComCat and GVP lists are CSV, GNSS velocities come in other tables:
// tst_listesReelles reads them with their own readers), so each must be refused as a format that
// the text import does not read. The ComCat catalogue is then written in the export layout by this
// test and must come back value for value, and so must the export that the program writes of it.
#include "dateCatalogue.h"
#include "fichiersGPS.h"
#include "fichiersSeismes.h"
#include "fichiersVolcans.h"
#include "listesPubliees.h"
#include "messagesDonnees.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cmath>

using namespace plako;

class TestDonneesReelles : public QObject {
    Q_OBJECT

private slots:
    void formatsNonReconnus_data()
    {
        QTest::addColumn<QString>("fichier");
        for (const char *nom : {"usgs_comcat_M5plus_2013-2023.csv", "GVP_Volcano_List_Holocene_VOTW4.9.0.csv",
                                "midas.IGS08.txt", "ngl_DataHoldings.txt"})
            QTest::newRow(nom) << ListePortee(QLatin1String(nom));
#ifdef PLAKO_DONNEES_REELLES
        const QDir collection(QStringLiteral(PLAKO_DONNEES_REELLES));
        for (const QString dossier : {QStringLiteral("earthquakes"), QStringLiteral("volcanoes"), QStringLiteral("gps/velocities")}) {
            const QDir d(collection.filePath(dossier));
            for (const QString &nom : d.entryList(QDir::Files))
                if (!QFile::exists(ListePortee(nom)))
                    QTest::newRow(qPrintable(dossier + QLatin1Char('/') + nom)) << d.filePath(nom);
        }
#endif
    }

    void formatsNonReconnus()
    {
        QFETCH(QString, fichier);
        QByteArray texte;
        QString erreur;
        QVERIFY2(LireListe(fichier, texte, erreur), qPrintable(erreur));
        QBuffer f(&texte);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Separateurs seps;
        std::vector<TSeisme> seismes;
        QCOMPARE(ImporterSeismesTexte(f, seps, seismes).erreur, TexteFormatSeismesNonReconnu());
        f.seek(0);
        std::vector<TVolcan> volcans;
        QCOMPARE(ImporterVolcansTexte(f, seps, volcans).erreur, TexteFormatVolcansNonReconnu());
        f.seek(0);
        // Some of these tables have "LAT " in a header, but none has POS/VEL lines.
        std::vector<TStationGPS> stations;
        QCOMPARE(ImporterGPSTexte(f, seps, stations).erreur, TexteFormatGPSNonReconnu());
    }

    void comcatAuFormatExport()
    {
        QByteArray liste;
        QString erreur;
        QVERIFY2(LireListe(ListePortee(QStringLiteral("usgs_comcat_M5plus_2013-2023.csv")), liste, erreur),
                 qPrintable(erreur));
        QBuffer csv(&liste);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // time,latitude,longitude,depth,mag,... in the export layout of the catalogue.
        QByteArray texte = "---------\r\n";
        struct Attendu { QDateTime date; double lat, lon, prof, mag; };
        std::vector<Attendu> attendus;
        csv.readLine();
        while (!csv.atEnd()) {
            const QList<QByteArray> c = csv.readLine().split(',');
            if (c.size() < 5)
                continue;
            const QDateTime date = QDateTime::fromString(QString::fromLatin1(c[0].left(19)), Qt::ISODate);
            if (!date.isValid())
                continue;
            // The export keeps 4 decimals of a degree and 2 of depth and magnitude: the values
            // expected are the CSV's, cut to those decimals.
            const int decimales[4] = {4, 4, 2, 2};
            const int largeurs[4] = {8, 9, 6, 5};
            QByteArray champs[4];
            double v[4];
            for (int k = 0; k < 4; ++k) {
                champs[k] = QByteArray::number(c[k + 1].toDouble(), 'f', decimales[k]);
                v[k] = champs[k].toDouble();
                champs[k] = champs[k].rightJustified(largeurs[k]);
            }
            texte += date.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")).toLatin1() + ".00 " + champs[0] + ' '
                     + champs[1] + ' ' + champs[2] + ' ' + champs[3] + "  mww\r\n";
            attendus.push_back({QDateTime(date.date(), date.time(), Qt::UTC), v[0], v[1], v[2], v[3]});
        }
        QVERIFY(attendus.size() > 18000);
        QBuffer tampon(&texte);
        tampon.open(QIODevice::ReadOnly);
        std::vector<TSeisme> seismes;
        const ResultatFichier r = ImporterSeismesTexte(tampon, Separateurs(), seismes);
        QVERIFY(r.ok);
        QCOMPARE(r.lignesIgnorees, 0);
        QCOMPARE(seismes.size(), attendus.size());
        for (std::size_t i = 0; i < seismes.size(); ++i) {
            QCOMPARE(DecoderDateHeure(seismes[i].DateHeure), attendus[i].date);
            QCOMPARE(seismes[i].Latitude, float(attendus[i].lat));
            QCOMPARE(seismes[i].Longitude, float(attendus[i].lon));
            QCOMPARE(seismes[i].Profondeur, float(attendus[i].prof));
            QCOMPARE(seismes[i].Magnitude, float(attendus[i].mag));
        }

        // The export that the program writes of them reads back as the same events.
        QByteArray export_;
        QBuffer sortie(&export_);
        sortie.open(QIODevice::WriteOnly);
        const ResultatFichier ecrit = EcrireSeismesTexte(sortie, seismes);
        QVERIFY(ecrit.ok);
        QCOMPARE(ecrit.omis, 0);
        QBuffer entree(&export_);
        entree.open(QIODevice::ReadOnly);
        std::vector<TSeisme> relus;
        QVERIFY(ImporterSeismesTexte(entree, Separateurs(), relus));
        QVERIFY(relus == seismes);
    }
};

QTEST_GUILESS_MAIN(TestDonneesReelles)
#include "tst_donneesReelles.moc"
