// The catalogue commands of plakodata: argument errors, conversions through the program's readers
// and writers, and the summary of a file.
#include "cliRun.h"

#include "fichiersSeismes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace plakodata;

namespace {

// A line with each text starting at its column (the first column is 1).
QByteArray columns(std::initializer_list<std::pair<int, QByteArray>> fields)
{
    QByteArray line;
    for (const auto &[column, text] : fields) {
        line = line.leftJustified(column - 1, ' ');
        line += text;
    }
    return line + "\r\n";
}

// Two stations: positions of rtklib's IGS weekly solution, velocities predicted by the ITRF2014
// plate motion model (modelled, as in the default table).
const QByteArray kStationTable = "Name Comp   Lat Long Height Sig_N Sig_E Sig_U\r\n"
                                 "BRUX POS  50.798065 4.358567 158.14 0.35 0.15 0.36\r\n"
                                 "BRUX VEL  16.14 18.06 0 0.5 0.5 1\r\n"
                                 "WTZR POS  49.144201 12.878914 666.01 0.40 0.21 0.41\r\n"
                                 "WTZR VEL  15.39 20.29 0 0.5 0.5 1\r\n";

// Two events of the USGS catalogue (Sumatra, 26 December 2004), in the fixed columns of the text
// export.
const QByteArray kEarthquakeExport = "<PRE>\r\n"
                                     "Date       Time             Lat       Lon  Depth   Mag\r\n"
                                     "---------\r\n"
                                   + columns({{1, "2004/12/26 00:58:53.45"}, {24, "   3.295"}, {33, "   95.982"},
                                              {43, " 30.00"}, {50, " 9.10"}})
                                   + columns({{1, "2004/12/26 01:17:10.00"}, {24, "   4.942"}, {33, "   94.267"},
                                              {43, " 30.00"}, {50, " 5.50"}})
                                   + "</PRE>\r\n";

// Two volcanoes of the Smithsonian list, in the fixed columns of the text export.
const QByteArray kVolcanoExport = "---------\r\n"
                                + columns({{1, "0101-06="}, {11, "Etna"}, {63, " 37.748"}, {71, "  14.999"},
                                           {81, " 3320"}, {87, "Stratovolcano"}, {132, "D1"}})
                                + columns({{1, "0705-01="}, {11, "Ly Son Group"}, {63, " 15.380"}, {71, " 109.120"},
                                           {81, "  157"}, {87, "Volcanic field"}})
                                + "</PRE>\r\n";

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestCatalogCommands : public QObject {
    Q_OBJECT
private slots:
    void errors_data();
    void errors();
    void roundTrip_data();
    void roundTrip();
    void info_data();
    void info();
    void valuesOutsideTheColumns();
    void publishedList();
};

void TestCatalogCommands::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("convert, nothing") << QStringList{"convert"} << 2 << "plakodata convert: missing input file";
    QTest::newRow("convert, no output") << QStringList{"convert", "@/a.gps"} << 2 << "missing output file";
    QTest::newRow("convert, three names") << QStringList{"convert", "@/a.gps", "@/b.gps", "@/c.gps"} << 2
                                          << "unexpected argument \"@/c.gps\"";
    QTest::newRow("convert, unknown option") << QStringList{"convert", "@/a.gps", "@/b.gps", "--fast"} << 2
                                             << "unexpected argument \"--fast\"";
    QTest::newRow("two text names") << QStringList{"convert", "@/table.txt", "@/b.txt"} << 2
                                    << "cannot tell the kind of catalogue";
    QTest::newRow("two kinds") << QStringList{"convert", "@/a.gps", "@/b.fse"} << 2 << "b.fse is another kind of catalogue";
    QTest::newRow("type against the name") << QStringList{"convert", "@/table.txt", "@/b.gps", "--type", "fvo"} << 2
                                           << "b.gps is another kind of catalogue";
    QTest::newRow("type without value") << QStringList{"info", "@/table.txt", "--type"} << 2 << "--type needs a value";
    QTest::newRow("unknown type") << QStringList{"info", "@/table.txt", "--type", "kml"} << 2 << "unknown type \"kml\"";
    QTest::newRow("info, nothing") << QStringList{"info"} << 2 << "plakodata info: missing input file";
    QTest::newRow("missing input") << QStringList{"convert", "@/none.fse", "@/b.fse"} << 1 << "@/none.fse : ";
    QTest::newRow("unreadable number") << QStringList{"info", "@/bad.txt", "--type", "gps"} << 1 << "bad.txt, ligne 2";
    // The header and first event of the Kaggle copy of the NEIC list: no layout that the converter
    // reads. The ComCat CSV is an earthquake list, not a station file.
    QTest::newRow("other CSV to earthquakes") << QStringList{"convert", "@/neic.csv", "@/b.fse"} << 1
                                              << "@/neic.csv : format non reconnu";
    QTest::newRow("ComCat CSV to stations") << QStringList{"convert", "@/comcat.csv", "@/b.gps"} << 1
                                     << "@/comcat.csv : format non reconnu";
    QTest::newRow("output folder missing") << QStringList{"convert", "@/table.txt", "@/no/such/folder/b.gps"} << 1
                                           << "no/such/folder/b.gps";
}

// Every failure is one line on the error stream and a non-zero exit code; nothing is written.
void TestCatalogCommands::errors()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("table.txt")), kStationTable);
    QByteArray bad = kStationTable;
    writeFile(dir.filePath(QStringLiteral("bad.txt")), bad.replace("50.798065", "50,79x"));
    writeFile(dir.filePath(QStringLiteral("comcat.csv")),
              "time,latitude,longitude,depth,mag,magType,nst,gap,dmin,rms,net,id,updated,place,type\n"
              "2013-01-01T03:51:13.000Z,-20.809,-69.667,56.1,5.1,mb,64,109.1,,,us,usp000jxpn,"
              "2014-11-07T01:49:43.070Z,\"83 km SE of Iquique, Chile\",earthquake\n");
    writeFile(dir.filePath(QStringLiteral("neic.csv")),
              "Date,Time,Latitude,Longitude,Type,Depth,Depth Error,Depth Seismic Stations,Magnitude,Magnitude Type,"
              "Magnitude Error,Magnitude Seismic Stations,Azimuthal Gap,Horizontal Distance,Horizontal Error,"
              "Root Mean Square,ID,Source,Location Source,Magnitude Source,Status\n"
              "01/02/1965,13:44:18,19.246,145.616,Earthquake,131.6,,,6,MW,,,,,,,ISCGEM860706,ISCGEM,ISCGEM,ISCGEM,Automatic\n");
    for (QString &a : args)
        a.replace(QLatin1Char('@'), dir.path());
    message.replace(QLatin1Char('@'), dir.path());
    const Run r = run(args);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.gps"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.fse"))));
}

void TestCatalogCommands::roundTrip_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("recordSize");
    QTest::newRow("stations") << kStationTable << "gps" << 104;
    QTest::newRow("earthquakes") << kEarthquakeExport << "fse" << 24;
    QTest::newRow("volcanoes") << kVolcanoExport << "fvo" << 39;
}

// Text to binary, binary to binary and binary to text and back keep every record: each binary
// file is the same bytes.
void TestCatalogCommands::roundTrip()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, extension);
    QFETCH(int, recordSize);
    QTemporaryDir dir;
    auto path = [&](const char *name) { return dir.filePath(QString::fromLatin1(name).replace(QStringLiteral("EXT"), extension)); };
    writeFile(path("source.txt"), text);

    Run r = run({QStringLiteral("convert"), path("source.txt"), path("first.EXT")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QByteArray first = readFile(path("first.EXT"));
    QCOMPARE(first.size(), 2 * recordSize);

    r = run({QStringLiteral("convert"), path("first.EXT"), path("copy.EXT")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(readFile(path("copy.EXT")), first);

    r = run({QStringLiteral("convert"), path("first.EXT"), path("back.txt")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    r = run({QStringLiteral("convert"), path("back.txt"), path("again.EXT")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(readFile(path("again.EXT")), first);

    // Converting a file onto itself leaves it as it was.
    r = run({QStringLiteral("convert"), path("first.EXT"), path("first.EXT")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(readFile(path("first.EXT")), first);
}

void TestCatalogCommands::info_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("stations") << kStationTable << "gps"
                              << QStringList{"Stations : 2", "Latitude : 49.144201 à 50.798065",
                                             "Longitude : 4.358567 à 12.878914", "Altitude : 158.14 à 666.01",
                                             "Vitesse nord (mm/an) : 15.39 à 16.14", "Vitesse est (mm/an) : 18.06 à 20.29",
                                             "Vitesse verticale (mm/an) : 0 à 0"};
    // Single-precision values come out as the shortest text of the float: 9.1, not 9.1000004.
    QTest::newRow("earthquakes") << kEarthquakeExport << "fse"
                                 << QStringList{"Séismes : 2", "Latitude : 3.295 à 4.942", "Longitude : 94.267 à 95.982",
                                                "Profondeur (km) : 30 à 30", "Magnitude : 5.5 à 9.1"};
    QTest::newRow("volcanoes") << kVolcanoExport << "fvo"
                               << QStringList{"Volcans : 2", "Latitude : 15.38 à 37.748", "Longitude : 14.999 à 109.12",
                                              "Altitude (m) : 157 à 3320", "Altitudes inconnues : 0"};
}

// The summary of a text file (with --type) and of the binary file made from it.
void TestCatalogCommands::info()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, type);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.txt")), binary = dir.filePath(QStringLiteral("b.") + type);
    writeFile(source, text);
    QCOMPARE(run({QStringLiteral("convert"), source, binary}).code, 0);
    for (const QStringList &args : {QStringList{QStringLiteral("info"), source, QStringLiteral("--type"), type},
                                    QStringList{QStringLiteral("info"), binary}}) {
        const Run r = run(args);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        for (const QString &line : lines)
            QVERIFY2(r.out.split(QLatin1Char('\n')).contains(line), qPrintable(line + QStringLiteral(" not in:\n") + r.out));
    }
}

// A record whose value cannot stand in the text columns (a longitude of 3e38 in a ".fse" file) is
// left out of the text, the count is told, and the text reads back as the other records.
void TestCatalogCommands::valuesOutsideTheColumns()
{
    QTemporaryDir dir;
    const QString fse = dir.filePath(QStringLiteral("s.fse")), text = dir.filePath(QStringLiteral("s.txt")),
                  again = dir.filePath(QStringLiteral("again.fse"));
    {
        QFile f(fse);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(plako::EcrireSeismesBinaire(f, {{38347.0, 3.295f, 3e38f, 30.0f, 9.1f}, {38347.5, 4.942f, 94.267f, 30.0f, 5.5f}}));
    }
    Run r = run({QStringLiteral("convert"), fse, text});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.contains(QStringLiteral("1 record left out of ") + text), qPrintable(r.err));
    r = run({QStringLiteral("convert"), text, again});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(r.err.isEmpty());
    QCOMPARE(readFile(again), readFile(fse).mid(24));
}

// A ComCat CSV converts to ".fse": what was left out is said in one line on the error stream, the
// explosion is kept on request, and info counts both.
void TestCatalogCommands::publishedList()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("comcat.csv")), fse = dir.filePath(QStringLiteral("b.fse"));
    // Real rows; the last is the first with its magnitude left empty.
    writeFile(csv, "time,latitude,longitude,depth,mag,magType,nst,gap,dmin,rms,net,id,updated,place,type\r\n"
                   "2013-01-01T03:51:13.000Z,-20.809,-69.667,56.1,5.1,mb,64,109.1,,,us,usp000jxpn,"
                   "2014-11-07T01:49:43.070Z,\"83 km SE of Iquique, Chile\",earthquake\r\n"
                   "2013-02-12T02:57:51.490Z,41.299,129.004,0,5.1,mb,426,39.1,,0.82,us,usc000f5t0,"
                   "2022-07-24T17:56:40.457Z,\"18 km ENE of S?ngjibaegam, North Korea\",nuclear explosion\r\n"
                   "2013-01-01T03:51:13.000Z,-20.809,-69.667,56.1,,mb,64,109.1,,,us,usp000jxpn,"
                   "2014-11-07T01:49:43.070Z,\"83 km SE of Iquique, Chile\",earthquake\r\n");
    Run r = run({QStringLiteral("convert"), csv, fse});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(readFile(fse).size(), 24);
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(r.err.contains(QStringLiteral("1 ligne(s) illisible(s) ignorée(s) (première : ligne 4)")), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("1 événement(s) d'un autre type")), qPrintable(r.err));

    r = run({QStringLiteral("convert"), csv, fse, QStringLiteral("--all-events")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(readFile(fse).size(), 48);

    r = run({QStringLiteral("info"), csv, QStringLiteral("--type"), QStringLiteral("fse")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    for (const char *line : {"Séismes : 1", "Lignes ignorées : 1 (première : ligne 4)", "Événements d'un autre type : 1"})
        QVERIFY2(lines.contains(QString::fromUtf8(line)), qPrintable(r.out));
}

QTEST_APPLESS_MAIN(TestCatalogCommands)
#include "tst_catalogcommands.moc"
