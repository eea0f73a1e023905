// The up-to-date check of a built folder.
#include "stamp.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace plakodata;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestStamp : public QObject {
    Q_OBJECT
private slots:
    void changes_data();
    void changes();
};

void TestStamp::changes_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("upToDate");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("input rewritten with another size") << "input" << false;
    QTest::newRow("output deleted") << "delete output" << false;
    QTest::newRow("output replaced") << "replace output" << false;
    QTest::newRow("builder format changed") << "format" << false;
    QTest::newRow("stamp deleted") << "delete stamp" << false;
}

void TestStamp::changes()
{
    QFETCH(QString, change);
    QFETCH(bool, upToDate);
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.cdf")), outDir = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(outDir));
    writeFile(input, "relief");
    writeFile(outDir + QStringLiteral("/grid.bil"), "0123");
    writeFile(outDir + QStringLiteral("/config.pks"), "grid.bil\r\n");

    QVERIFY(!isUpToDate(outDir, QStringLiteral(".stamp"), describeInputs(1, {input})));
    QString error;
    QVERIFY2(writeStamp(outDir, QStringLiteral(".stamp"), describeInputs(1, {input}),
                        {QStringLiteral("grid.bil"), QStringLiteral("config.pks")}, error),
             qPrintable(error));

    int format = 1;
    if (change == QLatin1String("input"))
        writeFile(input, "relief, newer");
    else if (change == QLatin1String("delete output"))
        QFile::remove(outDir + QStringLiteral("/grid.bil"));
    else if (change == QLatin1String("replace output"))
        writeFile(outDir + QStringLiteral("/grid.bil"), "01234");
    else if (change == QLatin1String("format"))
        format = 2;
    else if (change == QLatin1String("delete stamp"))
        QFile::remove(outDir + QStringLiteral("/.stamp"));
    QCOMPARE(isUpToDate(outDir, QStringLiteral(".stamp"), describeInputs(format, {input})), upToDate);
}

QTEST_GUILESS_MAIN(TestStamp)
#include "tst_stamp.moc"
