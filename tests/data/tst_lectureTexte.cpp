// The line reader shared by the text imports, the conversion of numbers with either decimal mark
// and the catalogue dates.
#include "dateCatalogue.h"
#include "ligneTexte.h"
#include "nombreTexte.h"
#include "sourceGoutte.h"

#include <QBuffer>
#include <QTest>

using namespace plako;

namespace {

QList<QByteArray> ToutesLesLignes(QIODevice &source, QList<qint64> *numeros = nullptr)
{
    LecteurLignes lecteur(source);
    QList<QByteArray> lignes;
    while (!lecteur.Fin()) {
        lignes << lecteur.LireLigneTexte().toByteArray();
        if (numeros)
            *numeros << lecteur.NumeroLigne();
    }
    return lignes;
}

Separateurs SeparateursDe(QChar decimal)
{
    Separateurs s;
    s.decimal = decimal;
    s.autre = decimal == u',' ? QChar(u'.') : QChar(u',');
    return s;
}

} // namespace

class TestLectureTexte : public QObject {
    Q_OBJECT

private slots:
    void lignes_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QList<QByteArray>>("attendues");
        using L = QList<QByteArray>;
        QTest::newRow("CR LF") << QByteArray("abc\r\ndef\r\n") << L{"abc", "def"};
        QTest::newRow("derniere ligne sans fin") << QByteArray("abc\r\ndef") << L{"abc", "def"};
        QTest::newRow("fichier vide") << QByteArray() << L{};
        QTest::newRow("lignes vides") << QByteArray("\n\n") << L{"", ""};
        QTest::newRow("LF") << QByteArray("abc\ndef\n") << L{"abc", "def"};
        QTest::newRow("CR seuls") << QByteArray("abc\rdef\r") << L{"abc", "def"};
        QTest::newRow("CR seul au milieu") << QByteArray("a\rb") << L{"a", "b"};
        QTest::newRow("fins melees") << QByteArray("a\r\nb\rc\nd") << L{"a", "b", "c", "d"};
        QTest::newRow("CR CR") << QByteArray("a\r\rb") << L{"a", "", "b"};
        QTest::newRow("LF CR") << QByteArray("a\n\rb") << L{"a", "", "b"};
        QTest::newRow("controles supprimes, TAB et octets hauts gardes")
            << QByteArray("a\x01" "b\tc\x7f\x80\xff\x1f\r\n") << L{"ab\tc\x7f\x80\xff"};
        QTest::newRow("octet nul supprime") << QByteArray("a\0b\n", 4) << L{"ab"};
        // A 250-character line stops before its LF, which then ends an empty line.
        QTest::newRow("250 caracteres puis LF")
            << QByteArray(250, 'x') + "\ny" << L{QByteArray(250, 'x'), "", "y"};
        QTest::newRow("250 caracteres puis CR final")
            << QByteArray(250, 'x') + "\r" << L{QByteArray(250, 'x'), ""};
        // 600 bytes of which every other one is dropped: the pieces still hold 250 characters.
        QTest::newRow("controles nombreux dans une longue ligne")
            << QByteArray("x\x01").repeated(300) + "\r\ny" << L{QByteArray(250, 'x'), QByteArray(50, 'x'), "y"};
        QTest::newRow("251 caracteres")
            << QByteArray(251, 'x') << L{QByteArray(250, 'x'), "x"};
        QTest::newRow("250 caracteres puis CR LF")
            << QByteArray(250, 'x') + "\r\ny" << L{QByteArray(250, 'x'), "", "y"};
        QTest::newRow("controle ne compte pas dans les 250")
            << QByteArray(249, 'x') + "\x01" + "x\n" << L{QByteArray(250, 'x'), ""};
    }

    void lignes()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QList<QByteArray>, attendues);
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        QCOMPARE(ToutesLesLignes(tampon), attendues);
        // The same bytes handed out one at a time by a sequential device.
        SourceGoutte goutte(octets);
        QCOMPARE(ToutesLesLignes(goutte), attendues);
    }

    void lignesAuDelaDuTampon()
    {
        // 700 lines of 99 characters cross the reader's internal block boundaries.
        QByteArray octets;
        for (int i = 0; i < 700; ++i)
            octets += QByteArray(98, char('a' + i % 26)) + char('0' + i % 10) + "\r\n";
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        const QList<QByteArray> lignes = ToutesLesLignes(tampon);
        QCOMPARE(lignes.size(), 700);
        for (int i = 0; i < 700; ++i)
            QCOMPARE(lignes[i], QByteArray(98, char('a' + i % 26)) + char('0' + i % 10));
    }

    void numerosDeLigne_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QList<qint64>>("numeros");
        // The long third line comes back in two pieces, both on line 3.
        QTest::newRow("ligne longue") << "a\nb\n" + QByteArray(300, 'x') + "\nc" << QList<qint64>{1, 2, 3, 3, 4};
        // A CR LF is one line end, a CR alone another.
        QTest::newRow("CR LF et CR") << QByteArray("a\r\nb\rc\r\n\rd") << QList<qint64>{1, 2, 3, 4, 5};
    }

    void numerosDeLigne()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QList<qint64>, numeros);
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        QList<qint64> lus;
        ToutesLesLignes(tampon, &lus);
        QCOMPARE(lus, numeros);
        SourceGoutte goutte(octets);
        lus.clear();
        ToutesLesLignes(goutte, &lus);
        QCOMPARE(lus, numeros);
    }

    void decoupage_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QList<QByteArray>>("attendues");
        using L = QList<QByteArray>;
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << L{"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb") << L{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << L{"a", "b"};
        QTest::newRow("lignes vides") << QByteArray("\r\n\r\r\n\n") << L{"", "", "", ""};
        QTest::newRow("vide") << QByteArray() << L{};
        // Control bytes other than line ends stay: the callers decide what they mean.
        QTest::newRow("TAB garde") << QByteArray("a\tb") << L{"a\tb"};
    }

    void decoupage()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QList<QByteArray>, attendues);
        QList<QByteArray> lignes;
        for (const QByteArrayView l : DecouperLignes(texte))
            lignes << l.toByteArray();
        QCOMPARE(lignes, attendues);
    }

    void nombres_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<bool>("lisible");
        QTest::addColumn<double>("valeur");
        QTest::newRow("point") << QByteArray("33.00") << true << 33.0;
        QTest::newRow("virgule") << QByteArray("33,25") << true << 33.25;
        QTest::newRow("blancs autour, signe") << QByteArray("  -1.5  ") << true << -1.5;
        QTest::newRow("plus") << QByteArray("+2") << true << 2.0;
        QTest::newRow("exposant") << QByteArray("1,5E-2") << true << 0.015;
        QTest::newRow("exposant minuscule") << QByteArray("2e3") << true << 2000.0;
        QTest::newRow("sans partie entiere") << QByteArray(".5") << true << 0.5;
        QTest::newRow("sans decimales") << QByteArray("5.") << true << 5.0;
        QTest::newRow("trop petit lu zero") << QByteArray("1e-999") << true << 0.0;
        QTest::newRow("vide") << QByteArray("") << false << 0.0;
        QTest::newRow("blancs") << QByteArray("   ") << false << 0.0;
        QTest::newRow("deux marques") << QByteArray("1.2.3") << false << 0.0;
        QTest::newRow("deux marques differentes") << QByteArray("1,2.3") << false << 0.0;
        QTest::newRow("TAB avant") << QByteArray("\t1") << false << 0.0;
        QTest::newRow("TAB entre") << QByteArray("1\t2") << false << 0.0;
        QTest::newRow("blanc entre") << QByteArray("1 000") << false << 0.0;
        QTest::newRow("lettres") << QByteArray("abc") << false << 0.0;
        QTest::newRow("inf") << QByteArray("inf") << false << 0.0;
        QTest::newRow("nan") << QByteArray("nan") << false << 0.0;
        QTest::newRow("exposant vide") << QByteArray("1e") << false << 0.0;
        QTest::newRow("marque seule") << QByteArray(".") << false << 0.0;
        QTest::newRow("signe seul") << QByteArray("-") << false << 0.0;
        QTest::newRow("trop grand") << QByteArray("1e999") << false << 0.0;
        QTest::newRow("hexadecimal") << QByteArray("0x10") << false << 0.0;
    }

    void nombres()
    {
        QFETCH(QByteArray, texte);
        QFETCH(bool, lisible);
        QFETCH(double, valeur);
        // Whatever the user's decimal separator, both marks read the same.
        for (QChar decimal : {QChar(u','), QChar(u'.')}) {
            const auto lu = ConvertirNombre(texte, SeparateursDe(decimal));
            QCOMPARE(lu.has_value(), lisible);
            if (lisible)
                QCOMPARE(*lu, valeur);
        }
    }

    void colonnes()
    {
        QCOMPARE(Colonnes("abcdef", 2, 4), QByteArrayView("bcd"));
        QCOMPARE(Colonnes("abcdef", 5, 9), QByteArrayView("ef"));
        QVERIFY(Colonnes("abcdef", 7, 9).isEmpty());
    }

    void dates_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QDateTime>("attendue");   // invalid: not a date
        const auto dt = [](int a, int m, int j, int h, int mi, int s) {
            return QDateTime(QDate(a, m, j), QTime(h, mi, s), Qt::UTC);
        };
        QTest::newRow("catalogue") << QByteArray("2004/12/26 00:58:53.45") << dt(2004, 12, 26, 0, 58, 53);
        QTest::newRow("suite de la ligne ignoree")
            << QByteArray("2004/12/26 00:58:53.45   3.2950") << dt(2004, 12, 26, 0, 58, 53);
        QTest::newRow("29 fevrier bissextile") << QByteArray("2000/02/29 23:59:59.99") << dt(2000, 2, 29, 23, 59, 59);
        QTest::newRow("separateurs non lus") << QByteArray("1995-01-16T20:46:52") << dt(1995, 1, 16, 20, 46, 52);
        QTest::newRow("avant 1900") << QByteArray("1850/01/01 06:00:00.00") << dt(1850, 1, 1, 6, 0, 0);
        QTest::newRow("30 decembre 1899") << QByteArray("1899/12/30 12:00:00.00") << dt(1899, 12, 30, 12, 0, 0);
        QTest::newRow("1900 non bissextile") << QByteArray("1900/02/29 00:00:00.00") << QDateTime();
        QTest::newRow("mois 13") << QByteArray("2004/13/01 00:00:00.00") << QDateTime();
        QTest::newRow("mois 0") << QByteArray("2004/00/10 00:00:00.00") << QDateTime();
        QTest::newRow("31 avril") << QByteArray("2004/04/31 00:00:00.00") << QDateTime();
        QTest::newRow("heure 24") << QByteArray("2004/12/26 24:00:00.00") << QDateTime();
        QTest::newRow("minute 60") << QByteArray("2004/12/26 23:60:00.00") << QDateTime();
        QTest::newRow("seconde 60") << QByteArray("2004/12/26 23:59:60.00") << QDateTime();
        QTest::newRow("annee 0") << QByteArray("0000/01/01 00:00:00.00") << QDateTime();
        QTest::newRow("jour non numerique") << QByteArray("2004/12/2x 00:58:53.45") << QDateTime();
        QTest::newRow("signe") << QByteArray("2004/-1/26 00:58:53.45") << QDateTime();
        QTest::newRow("sans heure") << QByteArray("2004/12/26") << QDateTime();
        QTest::newRow("blancs") << QByteArray("                      ") << QDateTime();
    }

    void dates()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QDateTime, attendue);
        const auto lue = LireDateCatalogue(texte);
        QCOMPARE(lue.has_value(), attendue.isValid());
        if (!attendue.isValid())
            return;
        // Independent route: whole days counted by QDate, the time as a fraction of a day,
        // counted away from zero before 30 December 1899.
        const qint64 jours = QDate(1899, 12, 30).daysTo(attendue.date());
        const double fraction = attendue.time().msecsSinceStartOfDay() / 86400000.0;
        QCOMPARE(*lue, jours >= 0 ? jours + fraction : jours - fraction);
        QCOMPARE(DecoderDateHeure(*lue), attendue);
    }

    void decodageDesValeursStockees()
    {
        // -1.25 is 29 December 1899 at 06:00; 0 is 30 December 1899 at midnight.
        QCOMPARE(DecoderDateHeure(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC));
        QCOMPARE(DecoderDateHeure(0.0), QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC));
        QVERIFY(!DecoderDateHeure(std::nan("")).isValid());
        QVERIFY(!DecoderDateHeure(1e300).isValid());
    }
};

QTEST_GUILESS_MAIN(TestLectureTexte)
#include "tst_lectureTexte.moc"
