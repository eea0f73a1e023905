// The plate file of the data set from PB2002's steps and poles: what a step and a pole become (the
// subduction polarity turned into the overriding plate), the bytes alike from one build to the
// next, and the lines refused.
#include "cp1252.h"
#include "gzipfile.h"
#include "plateboundaries.h"

#include <QTest>

#include <tuple>

using namespace plakodata;

namespace {

// Lines of PB2002_steps.dat and PB2002_poles.dat as published.
const QByteArray kJapanTrench = "2616  PA\\OK  144.454  40.847  144.479  40.549  33.2 176  91.1 295  -79.6  -44.4  -6772 260  SUB \n";
const QByteArray kAleutians = "2779  NA/PA  164.066  55.209  164.847  54.957  57.1 119  74.6 131  -14.7   73.2  -5579 220  SUB*\n";
const QByteArray kSanAndreas = "2871 :NA-PA -123.305  38.541 -122.696  37.874  91.2 144  46.1 147   -2.2   46.1     47 260 :CTF*\n";
const QByteArray kPoles = "NA   48.709   -78.167   0.7486  DeMets et al. [1994]\n"
                          "OK   55.421   -82.859   0.8450  Cook et al. [1986]\n"
                          "PA    0.000     0.000   0.0000  (abritrary choice of reference frame)\n";

} // namespace

class TestPlateBoundaries : public QObject {
    Q_OBJECT
private slots:
    void lines()
    {
        QByteArray file;
        QString error;
        QVERIFY2(plateBoundariesFile(kJapanTrench + kAleutians + kSanAndreas, kPoles, file, error), qPrintable(error));
        const QStringList lines = plako::Cp1252VersTexte(file).split(QStringLiteral("\r\n"));
        QVERIFY(lines.contains(QStringLiteral("P NA 48.709 -78.167 0.7486 Amérique du Nord")));
        QVERIFY(lines.contains(QStringLiteral("P PA 0.000 0.000 0.0000 Pacifique")));
        // "\" puts the second plate over the slab, "/" the first.
        QVERIFY(lines.contains(QStringLiteral("S PA OK SUB OK 91.1 144.454 40.847 144.479 40.549")));
        QVERIFY(lines.contains(QStringLiteral("S NA PA SUB NA 74.6 164.066 55.209 164.847 54.957")));
        QVERIFY(lines.contains(QStringLiteral("S NA PA CTF - 46.1 -123.305 38.541 -122.696 37.874")));
        // The header announces the plates and steps, so that a cut file is told from a whole one.
        QCOMPARE(lines.front(), QStringLiteral("PLAQUES PB2002 3 3"));
    }

    void sameBytesEachTime()
    {
        const QStringList sources = plateSources(QStringLiteral(PLAKODATA_LISTS_DIR));
        QByteArray steps, poles, first, second;
        QString error;
        QVERIFY(readGzip(sources[0], steps, error) && readGzip(sources[1], poles, error));
        QVERIFY(plateBoundariesFile(steps, poles, first, error));
        QVERIFY(plateBoundariesFile(steps, poles, second, error));
        QCOMPARE(first, second);
        QCOMPARE(first.count("\r\nS "), 5819);
        QCOMPARE(first.count("\r\nP "), 52);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<QByteArray>("poles");
        QTest::addColumn<QString>("error");
        QTest::newRow("plate without a pole")
            << kAleutians + kJapanTrench << kPoles.left(kPoles.indexOf("OK")) + kPoles.mid(kPoles.indexOf("PA"))
            << "steps, line 2: plate without a pole";
        QByteArray noPolarity = kJapanTrench;
        noPolarity.replace("PA\\OK", "PA-OK");
        QTest::newRow("subduction without polarity") << noPolarity << kPoles << "steps, line 1: not a boundary step";
        QByteArray cut = kSanAndreas;
        cut.chop(12);
        QTest::newRow("step cut short") << cut << kPoles << "steps, line 1: not a boundary step";
        QTest::newRow("unknown plate code") << kSanAndreas << kPoles + "XX   10.000    10.000   1.0000  nobody\n"
                                            << "poles, line 4: not a pole of a known plate";
        QTest::newRow("no step") << QByteArray("\n") << kPoles << "steps: no boundary step";
        // Values the program would refuse in plaques.txt, or turn into an infinite relative rate.
        const QString badPole = QStringLiteral("poles, line 1: a position beyond the globe or a rate beyond 100 degrees/Ma");
        for (const auto &[name, value] : {std::pair{"rate 1e308", " 1e308"}, {"rate NaN", "   nan"}, {"rate inf", "   inf"}}) {
            QByteArray poles = kPoles;
            poles.replace("0.7486", value);
            QTest::newRow(name) << kSanAndreas << poles << badPole;
        }
        QByteArray latitude = kPoles;
        latitude.replace("48.709", "98.709");
        QTest::newRow("pole latitude 98.7") << kSanAndreas << latitude << badPole;
        const QString badStep = QStringLiteral("steps, line 1: a point beyond the globe or a speed beyond 0-1000 mm/a");
        for (const auto &[name, from, to] : {std::tuple{"speed NaN", "46.1", "nan"}, {"speed 1e308", "46.1", "1e308"},
                                            {"longitude -inf", "-123.305", "-inf"}, {"latitude 138.5", "38.541", "138.5"}}) {
            QByteArray step = kSanAndreas;
            step.replace(from, to);
            QTest::newRow(name) << step << kPoles << badStep;
        }
        QTest::newRow("a second pole of a plate") << kSanAndreas << kPoles + "NA   48.709   -78.167   0.7486  again\n"
                                                  << "poles, line 4: a second pole of NA";
    }

    void refused()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QByteArray, poles);
        QFETCH(QString, error);
        QByteArray file;
        QString message;
        QVERIFY(!plateBoundariesFile(steps, poles, file, message));
        QCOMPARE(message, error);
    }
};

QTEST_GUILESS_MAIN(TestPlateBoundaries)
#include "tst_plateboundaries.moc"
