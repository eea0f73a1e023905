// Input quoted in messages: cut at 80 characters, control characters and bytes that are not text
// written as escapes, whatever their number.
#include "messagesDonnees.h"

#include <QTest>

using namespace plako;

class TestCitationEntree : public QObject {
    Q_OBJECT

private slots:
    void texte_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("citation");
        const QString points(QChar(0x2026));
        QTest::newRow("court") << QStringLiteral("Quito -0,22") << QStringLiteral("Quito -0,22");
        QTest::newRow("80 caractères") << QString(80, u'a') << QString(80, u'a');
        QTest::newRow("81 caractères") << QString(81, u'a') << QString(80, u'a') + points;
        QTest::newRow("1 Mio") << QString(1 << 20, u'a') << QString(80, u'a') + points;
        QTest::newRow("contrôles") << QStringLiteral("a\tb\nc\rd\x1b[0m\x7f") << QStringLiteral("a\\x09b\\x0Ac\\x0Dd\\x1B[0m\\x7F");
        QTest::newRow("nul") << QString(QChar(0)) + u'z' << QStringLiteral("\\x00z");
        QTest::newRow("C1") << QString(QChar(0x85)) << QStringLiteral("\\x85");
        QTest::newRow("barre oblique inverse") << QStringLiteral("C:\\x41") << QStringLiteral("C:\\\\x41");
        QTest::newRow("accents et euro gardés") << QStringLiteral("réseau 5 €") << QStringLiteral("réseau 5 €");
        QTest::newRow("paire de substitution gardée") << QStringLiteral("\U0001F30B") << QStringLiteral("\U0001F30B");
        QTest::newRow("substitut isolé") << QString(QChar(0xD800)) + u'x' << QStringLiteral("\\u{D800}x");
        QTest::newRow("caractère de remplacement") << QString(QChar(0xFFFD)) << QStringLiteral("\\u{FFFD}");
        QTest::newRow("inversion bidirectionnelle") << QString(QChar(0x202E)) + u'a' << QStringLiteral("\\u{202E}a");
        QTest::newRow("séparateur de ligne") << QString(QChar(0x2028)) << QStringLiteral("\\u{2028}");
        // Escapes count in the 80 characters: 20 of them fill the quotation.
        QTest::newRow("contrôles nombreux") << QString(1000, QChar(1)) << QStringLiteral("\\x01").repeated(20) + points;
        // A pair is never cut in two.
        QTest::newRow("paire en 80e position")
            << QString(79, u'a') + QStringLiteral("\U0001F30B") << QString(79, u'a') + points;
    }

    void texte()
    {
        QFETCH(QString, entree);
        QFETCH(QString, citation);
        QCOMPARE(CiterEntree(entree), citation);
    }

    void octets_data()
    {
        QTest::addColumn<QByteArray>("entree");
        QTest::addColumn<QString>("citation");
        QTest::newRow("cp1252") << QByteArray("r\xe9seau \x80") << QStringLiteral("réseau €");
        QTest::newRow("octets indéfinis") << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringLiteral("\\x81\\x8D\\x8F\\x90\\x9D");
        QTest::newRow("1 Mio") << QByteArray(1 << 20, 'b') << QString(80, u'b') + QChar(0x2026);
        QTest::newRow("81 octets") << QByteArray(81, 'b') << QString(80, u'b') + QChar(0x2026);
        QTest::newRow("80 octets") << QByteArray(80, 'b') << QString(80, u'b');
    }

    void octets()
    {
        QFETCH(QByteArray, entree);
        QFETCH(QString, citation);
        QCOMPARE(CiterEntree(QByteArrayView(entree)), citation);
    }
};

QTEST_GUILESS_MAIN(TestCitationEntree)
#include "tst_citationEntree.moc"
