// Any bytes, of any size, give records, skipped lines or a reported failure: never a crash or a
// hang. Random files and damaged copies of valid ones go through every reader.
#include "fichiersGPS.h"
#include "fichiersSeismes.h"
#include "fichiersVolcans.h"
#include "messagesDonnees.h"
#include "sourceGoutte.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

using namespace plako;

namespace {

const QByteArray ExportSeismes = "---------\r\n"
                                 "2004/12/26 00:58:53.45   3.2950   95.9820  30.00  9.00\r\n"
                                 "2010/02/27 06:34:11.53 -36.1220  -72.8980  22.90  8.80\r\n</PRE>\r\n";
const QByteArray ExportVolcans =
    "---------\r\n"
    "0101-02=  Etna                      Italy                      37.734   15.004   3330 "
    "Stratovolcano                                 D1\r\n</PRE>\r\n";
const QByteArray TableGPS = "Lat \r\nALBH POS  48.38972 -123.48746 32.1 0.5 0.6 1.2\r\n"
                            "ALBH VEL  -7.95 -8.15 0.57 0.08 0.09 0.3\r\n";

// Runs every reader on the bytes and checks what holds for any input.
void ToutLire(const QByteArray &octets)
{
    const Separateurs seps;
    auto tampon = [&octets]() {
        auto b = std::make_unique<QBuffer>();
        b->setData(octets);
        b->open(QIODevice::ReadOnly);
        return b;
    };
    const auto attendus = [&octets](qsizetype taille) { return std::size_t((octets.size() + taille - 1) / taille); };
    {
        // Beyond 32767 stations Numero cannot number them: a reported failure.
        std::vector<TStationGPS> s;
        const bool lisible = attendus(104) <= 32767;
        QCOMPARE(LireGPSBinaire(*tampon(), s).ok, lisible);
        QCOMPARE(s.size(), lisible ? attendus(104) : 0);
        for (const TStationGPS &st : s)
            QVERIFY(st.Code.size() <= 5);
    }
    {
        std::vector<TSeisme> s;
        QVERIFY(LireSeismesBinaire(*tampon(), s));
        QCOMPARE(s.size(), attendus(24));
    }
    {
        std::vector<TVolcan> v;
        QVERIFY(LireVolcansBinaire(*tampon(), v));
        QCOMPARE(v.size(), attendus(39));
        for (const TVolcan &vo : v)
            QVERIFY(vo.Nom.size() <= 25);
    }
    // Text imports: records, a failure at a line, or a file that is not of the format; every
    // value read lies within its bounds.
    {
        std::vector<TStationGPS> s;
        const ResultatFichier r = ImporterGPSTexte(*tampon(), seps, s);
        QVERIFY(r.ok || r.ligne >= 1 || r.erreur == TexteFormatGPSNonReconnu());
        for (const TStationGPS &st : s)
            QVERIFY(BornesLatitude.Contient(st.Latitude) && BornesLongitude.Contient(st.Longitude));
    }
    {
        std::vector<TSeisme> s;
        const ResultatFichier r = ImporterSeismesTexte(*tampon(), seps, s);
        QVERIFY(r.ok || r.erreur == TexteFormatSeismesNonReconnu());
        QVERIFY(qsizetype(s.size()) <= octets.count('\n') + octets.count('\r') + 1);
        for (const TSeisme &se : s)
            QVERIFY(BornesLatitude.Contient(se.Latitude) && BornesLongitude.Contient(se.Longitude)
                    && BornesProfondeur.Contient(se.Profondeur) && BornesMagnitude.Contient(se.Magnitude));
    }
    {
        std::vector<TVolcan> v;
        const ResultatFichier r = ImporterVolcansTexte(*tampon(), seps, v);
        QVERIFY(r.ok || r.erreur == TexteFormatVolcansNonReconnu());
        for (const TVolcan &vo : v)
            QVERIFY(vo.Nom.size() <= 25 && BornesLatitude.Contient(vo.Latitude)
                    && BornesLongitude.Contient(vo.Longitude) && AltitudeVolcanLisible(vo.Altitude));
    }
}

} // namespace

class TestRobustesseFichiers : public QObject {
    Q_OBJECT

private slots:
    void octetsAleatoires()
    {
        QRandomGenerator alea(20240611);
        for (int essai = 0; essai < 200; ++essai) {
            QByteArray octets(alea.bounded(3000), Qt::Uninitialized);
            for (char &c : octets)
                c = char(alea.bounded(256));
            ToutLire(octets);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("essai %1 : %2").arg(essai).arg(QString::fromLatin1(octets.toHex()))));
        }
    }

    void fichiersValidesAbimes()
    {
        // Byte changes, cuts and repeats of valid files: the most likely damage.
        QRandomGenerator alea(7);
        const QByteArray alphabet = "0123456789.,-+eE \t\r\n/:</PRE>-LATPOSVEL\x00\xff";
        for (const QByteArray &modele : {ExportSeismes, ExportVolcans, TableGPS}) {
            for (int essai = 0; essai < 300; ++essai) {
                QByteArray octets = modele;
                const int changements = 1 + alea.bounded(6);
                for (int i = 0; i < changements; ++i)
                    octets[alea.bounded(octets.size())] = alphabet[alea.bounded(alphabet.size())];
                if (essai % 3 == 0)
                    octets.truncate(alea.bounded(octets.size() + 1));
                if (essai % 5 == 0)
                    octets = octets.repeated(1 + alea.bounded(4));
                ToutLire(octets);
                if (QTest::currentTestFailed())
                    QFAIL(octets.constData());
            }
        }
    }

    void tresLongueLigneSansFin()
    {
        // 4 MB without a line end: pieces of 250 characters, bounded memory, no stall; none of
        // them is an event, so the file is not an export.
        QByteArray octets = "---------\n" + QByteArray(4 << 20, '9');
        ToutLire(octets);
        SourceGoutte goutte(octets, 4096);
        std::vector<TSeisme> s;
        QCOMPARE(ImporterSeismesTexte(goutte, Separateurs(), s).erreur, TexteFormatSeismesNonReconnu());
        QVERIFY(s.empty());
    }

    void erreurDeLecture()
    {
        // A device that cannot be read: the failure is reported, nothing is taken.
        QBuffer ferme;
        std::vector<TSeisme> s = {TSeisme{}};
        QVERIFY(!LireSeismesBinaire(ferme, s));
        QCOMPARE(s.size(), std::size_t(1));
        std::vector<TVolcan> v;
        QVERIFY(!ImporterVolcansTexte(ferme, Separateurs(), v));
    }
};

QTEST_GUILESS_MAIN(TestRobustesseFichiers)
#include "tst_robustesseFichiers.moc"
