// The converter's functions: text to binary for each kind, binary back to text, summaries, and
// the failures they report.
#include "conversions.h"
#include "fichiersSeismes.h"
#include "messagesDonnees.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

namespace {

void Ecrire(const QString &nom, const QByteArray &octets)
{
    QFile f(nom);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        qFatal("fixture");
}

} // namespace

class TestConversions : public QObject {
    Q_OBJECT

private slots:
    void texteVersBinaire_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QString>("sortie");
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<QString>("resume");   // one line the summary must hold
        QTest::newRow("GPS") << int(GenreCatalogue::GPS)
                             << QByteArray("Name Comp Lat Long\r\n"
                                           "ALBH POS  48.38972 -123.48746 32.1 0.5 0.6 1.2\r\n"
                                           "ALBH VEL  -7.95 -8.15 0.57 0.08 0.09 0.3\r\n"
                                           "P156 POS  38.6 -122.9 110 1 1 1\r\n"
                                           "P156 VEL  2.25 -1 0 0.1 0.1 0.1\r\n")
                             << "table.gps" << qint64(208) << "Vitesse nord (mm/an) : -7.95 à 2.25";
        QTest::newRow("seismes") << int(GenreCatalogue::Seismes)
                                 << QByteArray("---------\r\n"
                                               "2004/12/26 00:58:53.45   3.2950   95.9820  30.00  9.00\r\n"
                                               "2010/02/27 06:34:11.53 -36.1220  -72.8980  22.90  8.80\r\n"
                                               "illisible\r\n</PRE>\r\n")
                                 << "s.fse" << qint64(48) << "Lignes ignorées : 1 (première : ligne 4)";
        QTest::newRow("volcans") << int(GenreCatalogue::Volcans)
                                 << QByteArray("---------\r\n") + QByteArray(10, ' ')
                                        + QByteArray("Etna").leftJustified(25) + ' '
                                        + QByteArray("Italy").leftJustified(25) + ' ' + " 37.734" + ' '
                                        + "  15.004" + "  " + " 3330" + ' '
                                        + QByteArray("Stratovolcano").leftJustified(20) + QByteArray(25, ' ')
                                        + "D1\r\n"
                                 << "v.fvo" << qint64(39) << "Altitude (m) : 3330 à 3330";
    }

    void texteVersBinaire()
    {
        QFETCH(int, genre);
        QFETCH(QByteArray, texte);
        QFETCH(QString, sortie);
        QFETCH(qint64, taille);
        QFETCH(QString, resume);
        QTemporaryDir dossier;
        const QString entree = dossier.filePath(QStringLiteral("entree.txt"));
        const QString binaire = dossier.filePath(sortie);
        Ecrire(entree, texte);
        const Separateurs seps;
        const GenreCatalogue g = GenreCatalogue(genre);
        QCOMPARE(ConvertirCatalogue(g, entree, binaire, seps).erreur, QString());
        QCOMPARE(QFileInfo(binaire).size(), taille);
        QCOMPARE(GenreDepuisExtension(binaire), std::optional<GenreCatalogue>(g));
        QString texteResume;
        QCOMPARE(ResumerCatalogue(g, g == GenreCatalogue::Seismes ? entree : binaire, seps, texteResume), QString());
        QVERIFY2(texteResume.split(u'\n').contains(resume), qPrintable(texteResume));

        // Binary back to text and to binary again: the same bytes.
        const QString texteRelu = dossier.filePath(QStringLiteral("relu.txt"));
        const QString binaire2 = dossier.filePath(QStringLiteral("deux") + sortie.mid(sortie.indexOf(u'.')));
        const ResultatFichier versTexte = ConvertirCatalogue(g, binaire, texteRelu, seps);
        QVERIFY2(versTexte.ok, qPrintable(versTexte.erreur));
        QCOMPARE(versTexte.omis, 0);
        QCOMPARE(ConvertirCatalogue(g, texteRelu, binaire2, seps).erreur, QString());
        QFile a(binaire), b(binaire2);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        if (g == GenreCatalogue::GPS) {
            // The text table stores no Numero; the rest is identical.
            const QByteArray x = a.readAll(), y = b.readAll();
            QCOMPARE(x.size(), y.size());
            for (qsizetype i = 0; i < x.size(); ++i)
                if (i % 104 != 6 && i % 104 != 7)
                    QCOMPARE(x[i], y[i]);
        } else {
            QCOMPARE(a.readAll(), b.readAll());
        }
    }

    void formatNonReconnu_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("sortie");
        QTest::addColumn<QString>("message");
        QTest::newRow("GPS") << int(GenreCatalogue::GPS) << "t.gps" << TexteFormatGPSNonReconnu();
        QTest::newRow("seismes") << int(GenreCatalogue::Seismes) << "s.fse" << TexteFormatSeismesNonReconnu();
        QTest::newRow("volcans") << int(GenreCatalogue::Volcans) << "v.fvo" << TexteFormatVolcansNonReconnu();
    }

    void formatNonReconnu()
    {
        // A file of no known layout (here the header and first event of the Kaggle copy of the
        // NEIC list) is a failure naming the formats, and no output is written.
        QFETCH(int, genre);
        QFETCH(QString, sortie);
        QFETCH(QString, message);
        QTemporaryDir dossier;
        const QString csv = dossier.filePath(QStringLiteral("neic.csv"));
        Ecrire(csv, "Date,Time,Latitude,Longitude,Type,Depth,Depth Error,Depth Seismic Stations,Magnitude,"
                    "Magnitude Type,Magnitude Error,Magnitude Seismic Stations,Azimuthal Gap,Horizontal Distance,"
                    "Horizontal Error,Root Mean Square,ID,Source,Location Source,Magnitude Source,Status\n"
                    "01/02/1965,13:44:18,19.246,145.616,Earthquake,131.6,,,6,MW,,,,,,,ISCGEM860706,ISCGEM,ISCGEM,"
                    "ISCGEM,Automatic\n");
        const ResultatFichier r = ConvertirCatalogue(GenreCatalogue(genre), csv, dossier.filePath(sortie), Separateurs());
        QVERIFY(!r.ok);
        QCOMPARE(r.erreur, csv + QStringLiteral(" : ") + message);
        QVERIFY(!QFile::exists(dossier.filePath(sortie)));
    }

    void binaireVersTexteHorsColonnes()
    {
        // A ".fse" event with a longitude of 3e38 cannot stand in the export's columns: it is left
        // out and counted, and the export reads back as the other events.
        const std::vector<TSeisme> seismes = {{38347.0, 3.295f, 3e38f, 30.0f, 9.0f}, {38347.5, 3.295f, 95.982f, 30.0f, 9.0f}};
        QTemporaryDir dossier;
        const QString fse = dossier.filePath(QStringLiteral("s.fse"));
        {
            QFile f(fse);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(EcrireSeismesBinaire(f, seismes));
        }
        const QString texte = dossier.filePath(QStringLiteral("s.txt"));
        const ResultatFichier r = ConvertirCatalogue(GenreCatalogue::Seismes, fse, texte, Separateurs());
        QVERIFY(r.ok);
        QCOMPARE(r.omis, 1);
        QFile f(texte);
        QVERIFY(f.open(QIODevice::ReadOnly));
        std::vector<TSeisme> relus;
        QVERIFY(ImporterSeismesTexte(f, Separateurs(), relus));
        QCOMPARE(relus, std::vector<TSeisme>{seismes[1]});
    }

    void echecs()
    {
        QTemporaryDir dossier;
        const Separateurs seps;
        const QString absent = dossier.filePath(QStringLiteral("absent.txt"));
        QVERIFY(!ConvertirSeismesTexteVersBinaire(absent, dossier.filePath(QStringLiteral("s.fse")), seps).isEmpty());
        QVERIFY(!QFile::exists(dossier.filePath(QStringLiteral("s.fse"))));
        const QString table = dossier.filePath(QStringLiteral("table.txt"));
        Ecrire(table, "Lat \r\nALBH POS  1 2 x 4 5 6\r\n");
        const QString erreur = ConvertirGPSTexteVersBinaire(table, dossier.filePath(QStringLiteral("t.gps")), seps);
        QVERIFY2(erreur.contains(QStringLiteral("ligne 2")), qPrintable(erreur));
        QVERIFY(!ConvertirVolcansTexteVersBinaire(table, dossier.filePath(QStringLiteral("v.txt")), seps).isEmpty());
        QString resume;
        QVERIFY(!ResumerCatalogue(GenreCatalogue::Volcans, absent, seps, resume).isEmpty());
        QCOMPARE(GenreDepuisExtension(QStringLiteral("a.txt")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
