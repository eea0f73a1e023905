// The plakodata command line: dispatch, argument errors, and a whole build of the data set from
// the installed sources.
#include "build.h"
#include "cliRun.h"
#include "installedFiles.h"

#include "catalogues.h"
#include "dateCatalogue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace plakodata;

namespace {

const QString kWorldAtlas = QStringLiteral(PLAKO_SOURCE_DIR "/build/npm/node_modules/world-atlas");
const QString kSinex = QStringLiteral("/usr/share/rtklib/igs20P2131_wocov.snx");
const QString kPoles = QStringLiteral("/usr/share/proj/ITRF2014");

const QString kEtopo5 = QStringLiteral("/usr/share/ferret-vis/data/etopo5.cdf");
const QString kNaturalEarthLakes = QStringLiteral("/usr/share/marble/data/naturalearth/ne_50m_lakes.pn2");

qint16 cell(const QByteArray &grid, double lat, double lon)
{
    const qsizetype k = 2 * (qRound((90 - lat) * 6) * 2161 + qRound((lon + 180) * 6));
    return qint16(quint8(grid[k]) | (quint8(grid[k + 1]) << 8));
}

} // namespace

class TestPlakodataCli : public QObject {
    Q_OBJECT
private slots:
    void errors_data();
    void errors();
    void help();
    void noDisplayNeeded_data();
    void noDisplayNeeded();
    void wholeBuild();
};

void TestPlakodataCli::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString fake = QStringLiteral("@FAKE@");  // a folder with empty input files
    const QStringList fakeSources = QStringList{"--lists", fake, "--sinex", fake + "/snx", "--plate-poles", fake + "/poles"};
    QTest::newRow("no command") << QStringList{} << 2 << "usage";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "unknown command \"frobnicate\"";
    QTest::newRow("build without folder") << QStringList{"build"} << 2 << "missing output folder";
    QTest::newRow("option without value") << QStringList{"build", "@OUT@", "--world-atlas"} << 2 << "needs a value";
    QTest::newRow("two folders") << QStringList{"build", "@OUT@", "other"} << 2 << "unexpected argument \"other\"";
    QTest::newRow("unknown option") << QStringList{"build", "@OUT@", "--fast"} << 2 << "unexpected argument \"--fast\"";
    QTest::newRow("no world-atlas") << QStringList{"build", "@OUT@", "--etopo5", fake + "/etopo5.cdf"} << 1
                                    << "--world-atlas DIR is required";
    QTest::newRow("ETOPO5 missing") << QStringList{"build", "@OUT@", "--etopo5", "/nonexistent/etopo5.cdf", "--world-atlas", fake} + fakeSources
                                    << 1 << "input not found: /nonexistent/etopo5.cdf";
    QTest::newRow("world-atlas without land") << QStringList{"build", "@OUT@", "--etopo5", fake + "/etopo5.cdf", "--world-atlas", "@OUT@"} + fakeSources
                                              << 1 << "land-10m.json";
    QTest::newRow("lists folder without the earthquakes")
        << QStringList{"build", "@OUT@", "--etopo5", fake + "/etopo5.cdf", "--world-atlas", fake, "--lists", "@OUT@"}
        << 1 << "usgs_comcat_M5plus_2013-2023.csv.gz";
    // The SINEX file is read only for the modelled table.
    QTest::newRow("SINEX missing for the modelled table")
        << QStringList{"build", "@OUT@", "--etopo5", fake + "/etopo5.cdf", "--world-atlas", fake, "--lists", fake,
                       "--modelled-gps", "--sinex", "/nonexistent/a.snx", "--plate-poles", fake + "/poles"}
        << 1 << "input not found: /nonexistent/a.snx";
    QTest::newRow("given tile folder missing")
        << QStringList{"build", "@OUT@", "--etopo5", fake + "/etopo5.cdf", "--world-atlas", fake, "--srtm", "/nonexistent"} + fakeSources
        << 1 << "no level-3 relief tiles in /nonexistent";
    QTest::newRow("unreadable ETOPO5")
        << QStringList{"build", "@OUT@", "--etopo5", fake + "/etopo5.cdf", "--world-atlas", fake} + fakeSources
        << 1 << "cannot open";
}

// Every failure is one line on the error stream and a non-zero exit code.
void TestPlakodataCli::errors()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    QTemporaryDir fake, out;
    for (const char *name : {"etopo5.cdf", "land-10m.json", "countries-10m.json", "usgs_comcat_M5plus_2013-2023.csv.gz",
                             "GVP_Volcano_List_Holocene_VOTW4.9.0.csv.gz", "midas.IGS08.txt.gz",
                             "ngl_DataHoldings.txt.gz", "gpw_v4_population_count_rev11_2020_30_min.asc.gz", "age.3.20.nc",
                             "earth-topography-10arcmin.nc",
                             "PB2002_steps.dat.txt.gz", "PB2002_poles.dat.txt.gz",
                             "HUSB.tenv3.gz", "LHAS.series.gz", "P156.pbo.final_igs08.pos.gz", "UTUR.tenv3.gz",
                             "snx", "poles"}) {
        QFile f(fake.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    for (QString &a : args)
        a.replace(QStringLiteral("@FAKE@"), fake.path()).replace(QStringLiteral("@OUT@"), out.path());
    message.replace(QStringLiteral("@FAKE@"), fake.path());
    const Run r = run(args);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    if (code == 1)
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
}

void TestPlakodataCli::help()
{
    const Run r = run({QStringLiteral("--help")});
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains(QStringLiteral("plakodata build DIR")));
    QVERIFY(r.out.contains(QStringLiteral("plakodata convert IN OUT")));
    QVERIFY(r.out.contains(QStringLiteral("plakodata info FILE")));
    QVERIFY(r.err.isEmpty());
}

void TestPlakodataCli::noDisplayNeeded_data()
{
    QTest::addColumn<QString>("platform");   // QT_QPA_PLATFORM of the environment, empty: not set
    QTest::newRow("not set") << QString();
    QTest::newRow("xcb without a display") << QStringLiteral("xcb");
}

// The command line runs where no display, no window system and no runtime folder exist, and says
// nothing on its error stream when all goes well.
void TestPlakodataCli::noDisplayNeeded()
{
    QFETCH(QString, platform);
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("s.txt"));
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("---------\r\n2004/12/26 00:58:53.45   3.2950   95.9820  30.00  9.10\r\n</PRE>\r\n");
    f.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    for (const QStringList &args : {QStringList{QStringLiteral("info"), text, QStringLiteral("--type"), QStringLiteral("fse")},
                                    QStringList{QStringLiteral("convert"), text, dir.filePath(QStringLiteral("s.fse"))}}) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(PLAKODATA_EXE), args);
        QVERIFY(process.waitForFinished(-1));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(err));
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }
}

void TestPlakodataCli::wholeBuild()
{
    QVERIFY2(QFileInfo::exists(kEtopo5), qPrintable(missingFile(kEtopo5, "ferret-datasets")));
    QVERIFY2(QFileInfo::exists(kSinex), qPrintable(missingFile(kSinex, "rtklib")));
    QVERIFY2(QFileInfo::exists(kPoles), qPrintable(missingFile(kPoles, "proj-data")));
    QVERIFY2(QFileInfo::exists(kWorldAtlas + QStringLiteral("/countries-10m.json")),
             qPrintable(kWorldAtlas + QStringLiteral(" is missing (npm package world-atlas, which ./test.sh installs)")));
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("data"));
    const QStringList build{QStringLiteral("build"), out, QStringLiteral("--world-atlas"), kWorldAtlas};
    Run r = run(build);
    QVERIFY2(r.code == 0, qPrintable(r.err));

    QFile config(out + QStringLiteral("/config.pks"));
    QVERIFY(config.open(QIODevice::ReadOnly));
    QCOMPARE(config.readAll(), QByteArray("planisphere3600.jpg\r\nplanisphere_nb2.jpg\r\nplanisphere7200.jpg\r\n"
                                          "planispherenb.jpg\r\ntable2.txt\r\ns.fse\r\nvolcans.fvo\r\n"
                                          "etopo10.bil\r\nPop9515.tdp\r\n"));

    QFile gridFile(out + QStringLiteral("/etopo10.bil"));
    QVERIFY(gridFile.open(QIODevice::ReadOnly));
    const QByteArray grid = gridFile.readAll();
    QCOMPARE(grid.size(), 4672082);
    QVERIFY(cell(grid, 27.98, 86.92) > 5000);   // Everest
    QVERIFY(cell(grid, 90, 0) < -3000);         // North Pole, Arctic Ocean, first row
    QVERIFY(cell(grid, -90, 0) > 2500);         // South Pole, last row
    QVERIFY(cell(grid, 0, -150) < -3000);       // central Pacific
    QCOMPARE(cell(grid, 45, -180), cell(grid, 45, 180));

    const struct {
        const char *name;
        QSize size;
    } pictures[] = {{"planisphere3600.jpg", {3600, 1800}}, {"planisphere7200.jpg", {7200, 3600}},
                    {"planisphere_nb2.jpg", {3600, 1800}}, {"planispherenb.jpg", {7200, 3600}}};
    for (const auto &p : pictures)
        QCOMPARE(QImageReader(out + QLatin1Char('/') + QLatin1String(p.name)).size(), p.size);

    // Colour: the picture's west edge is 180 W and north is up.
    const QImage colour(out + QStringLiteral("/planisphere3600.jpg"));
    auto pixelAt = [](const QImage &image, double lat, double lon) {
        return image.pixel(int((lon + 180) / 360 * image.width()), int((90 - lat) / 180 * image.height()));
    };
    const QRgb pacific = pixelAt(colour, 0, -150), sahara = pixelAt(colour, 23, 10), tibet = pixelAt(colour, 33, 88);
    QVERIFY(qBlue(pacific) > qRed(pacific) + 50);
    QVERIFY(qRed(sahara) > qBlue(sahara) + 40);
    QVERIFY(qGray(tibet) > qGray(sahara) - 60);
    // Ice and lakes from marble-qt-data's Natural Earth layers: Greenland's interior and the Ross
    // Ice Shelf white-blue, Lake Victoria blue.
    const bool naturalEarth = QFileInfo::exists(kNaturalEarthLakes);
    if (naturalEarth) {
        for (const QRgb ice : {pixelAt(colour, 72, -40), pixelAt(colour, -81, -175)})
            QVERIFY2(qRed(ice) > 180 && qBlue(ice) > qRed(ice) && qBlue(ice) >= qGreen(ice), qPrintable(QColor(ice).name()));
        const QRgb victoria = pixelAt(colour, -1, 33);
        QVERIFY2(qBlue(victoria) > qRed(victoria) + 60, qPrintable(QColor(victoria).name()));
    }
    // Black and white: white sea, dark coast pixels somewhere along the equatorial Atlantic coast
    // of Africa (Gabon, about 9.3 E at the equator).
    const QImage bw(out + QStringLiteral("/planispherenb.jpg"));
    QCOMPARE(qGray(pixelAt(bw, 0, -150)), 255);
    int darkest = 255;
    for (int i = int((8.5 + 180) * 20); i < int((10.5 + 180) * 20); ++i)
        darkest = std::min(darkest, qGray(bw.pixel(i, 1800)));
    QVERIFY2(darkest < 80, qPrintable(QString::number(darkest)));

    // Catalogues: every earthquake of the ComCat list (its explosions and eruptions left out),
    // every volcano of the GVP list, the measured stations as the program loads them. Counts from
    // the lists' own documentation (SOURCES of the collection they were taken from).
    plako::CatalogueSeismes seismes;
    QVERIFY(seismes.ChargerFichierSeismes(out + QStringLiteral("/s.fse"), {}).ok);
    QCOMPARE(seismes.Seismes.size(), size_t(18275));
    QCOMPARE(std::count_if(seismes.Seismes.begin(), seismes.Seismes.end(),
                           [](const plako::TSeisme &e) { return e.Profondeur > 300; }), 694);
    // The list's first event: M 5.1, 83 km SE of Iquique, Chile, 2013-01-01 03:51:13 UTC.
    QCOMPARE(seismes.Seismes.front().DateHeure, plako::EncoderDateHeure(2013, 1, 1, 3, 51, 13));
    QCOMPARE(seismes.Seismes.front().Latitude, -20.809f);
    QCOMPARE(seismes.Seismes.front().Profondeur, 56.1f);
    plako::CatalogueVolcans volcans;
    QVERIFY(volcans.ChargerFichierVolcans(out + QStringLiteral("/volcans.fvo"), {}).ok);
    QCOMPARE(volcans.Volcans.size(), size_t(1422));
    QCOMPARE(volcans.Volcans.front().Nom, QStringLiteral("West Eifel Volcanic Fiel"));
    QCOMPARE(int(volcans.Volcans.front().TypeVolcan), 10);   // "Maar(s)"
    QCOMPARE(int(volcans.Volcans.front().Activite), 7);      // 8300 BCE
    plako::CatalogueGPS stations;
    QVERIFY(stations.ChargerFichierGPS(out + QStringLiteral("/table2.txt"), {}).ok);
    QVERIFY(stations.StationsGPS.size() > 300 && stations.StationsGPS.size() < 2000);
    QFile table(out + QStringLiteral("/table2.txt"));
    QVERIFY(table.open(QIODevice::ReadOnly));
    QVERIFY(table.readLine().startsWith("GNSS velocities measured by the Nevada Geodetic Laboratory"));
    // The stations of the exercises: stations of the measured table with its velocities, on as
    // many plates as there are lines.
    QFile examples(out + QStringLiteral("/exemples.txt"));
    QVERIFY(examples.open(QIODevice::ReadOnly));
    QSet<QByteArray> plates;
    int lines = 0;
    for (QByteArray line; !(line = examples.readLine()).isEmpty(); ++lines) {
        QVERIFY(line.endsWith("\r\n"));
        const QList<QByteArray> fields = line.mid(6).split('\t');
        QCOMPARE(fields.size(), 6);
        plates.insert(fields[5]);
        const auto station = std::find_if(stations.StationsGPS.begin(), stations.StationsGPS.end(),
                                          [&](const plako::TStationGPS &s) { return s.Code.toLatin1() == line.left(4); });
        QVERIFY2(station != stations.StationsGPS.end(), line.constData());
        QVERIFY(std::abs(fields[3].toDouble() - station->VitLatitude) < 0.01);
        QVERIFY(std::abs(fields[4].toDouble() - station->VitLongitude) < 0.01);
    }
    QVERIFY(lines >= 4);
    QCOMPARE(plates.size(), lines);
    // Spread over the world: stations on every continent's plate, south and north.
    auto near = [&](double lat, double lon) {
        return std::any_of(stations.StationsGPS.begin(), stations.StationsGPS.end(), [&](const plako::TStationGPS &s) {
            return std::abs(s.Latitude - lat) < 6 && std::abs(s.Longitude - lon) < 6;
        });
    };
    QVERIFY(near(48, 2));      // Paris
    QVERIFY(near(-33, 151));   // Sydney
    QVERIFY(near(-34, -58));   // Buenos Aires
    QVERIFY(near(35, 139));    // Tokyo

    // Population: every inhabitant of the GPWv4 half-degree grid (its counts rounded), none outside
    // the file's rows; the sum of the rounded counts was taken from the source grid independently.
    QFile population(out + QStringLiteral("/Pop9515.tdp"));
    QVERIFY(population.open(QIODevice::ReadOnly));
    const QByteArray counts = population.readAll();
    QCOMPARE(counts.size(), 559 * 1440 * 4);
    const auto count = [&counts](qsizetype i) {
        return quint32(quint8(counts[i]) | quint8(counts[i + 1]) << 8 | quint8(counts[i + 2]) << 16 | quint32(quint8(counts[i + 3])) << 24);
    };
    quint64 people = 0;
    for (qsizetype i = 0; i < counts.size(); i += 4)
        people += count(i);
    QCOMPARE(people, Q_UINT64_C(7969444303));
    // Only on land: nobody on quarter cells of open sea beside crowded coasts, where a count shared
    // over a whole cell put hundreds of thousands; millions on the cells of Cairo and Tokyo.
    const auto quarterCell = [&count](double lat, double lon) {
        return count((qsizetype(std::floor((85 - lat) * 4) - 5) * 1440 + qsizetype(std::floor((lon + 180) * 4))) * 4);
    };
    QCOMPARE(quarterCell(31.8, 30.1), 0u);     // off Alexandria
    QCOMPARE(quarterCell(33.6, 139.1), 0u);    // south of the Izu peninsula
    QCOMPARE(quarterCell(-5.1, 107.1), 0u);    // Java Sea
    QVERIFY(quarterCell(30.1, 31.3) > 2000000);
    QVERIFY(quarterCell(35.6, 139.7) > 2000000);

    // Ocean-floor age: white on land, young (red) floor on the Mid-Atlantic Ridge, the oldest
    // (purple) in the western Pacific; the scale picture beside it.
    const QImage age(out + QStringLiteral("/age_unavcob.png"));
    QCOMPARE(age.size(), QSize(1080, 540));
    QCOMPARE(QColor(pixelAt(age, 23, 10)), QColor(Qt::white));   // Sahara
    const QRgb ridge = pixelAt(age, -0.2, -15.5), oldPacific = pixelAt(age, 18, 155);
    QVERIFY2(qRed(ridge) > 200 && qBlue(ridge) < 60, qPrintable(QColor(ridge).name()));
    QVERIFY2(qBlue(oldPacific) > 150 && qGreen(oldPacific) < 100, qPrintable(QColor(oldPacific).name()));
    QVERIFY(!QImage(out + QStringLiteral("/echelle_age.png")).isNull());

    // A second run finds the folder up to date and writes nothing.
    const QDateTime written = QFileInfo(out + QStringLiteral("/planisphere7200.jpg")).lastModified();
    r = run(build);
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains(QStringLiteral("up to date")));
    QCOMPARE(QFileInfo(out + QStringLiteral("/planisphere7200.jpg")).lastModified(), written);

    // A missing output brings the build back.
    QVERIFY(QFile::remove(out + QStringLiteral("/planispherenb.jpg")));
    r = run(build);
    QCOMPARE(r.code, 0);
    QVERIFY(!r.out.contains(QStringLiteral("up to date")));
    QVERIFY(QFileInfo::exists(out + QStringLiteral("/planispherenb.jpg")));

    // So does a changed catalogue source (the lists from another folder); the catalogues come out
    // the same bytes.
    const QString table2 = out + QStringLiteral("/table2.txt");
    QByteArray before[2];
    for (int k = 0; k < 2; ++k) {
        QFile f(k == 0 ? out + QStringLiteral("/s.fse") : table2);
        QVERIFY(f.open(QIODevice::ReadOnly));
        before[k] = f.readAll();
    }
    QTemporaryDir copy;
    const QDir lists(QStringLiteral(PLAKODATA_LISTS_DIR));
    for (const QString &name : lists.entryList({QStringLiteral("*.gz"), QStringLiteral("*.nc")}, QDir::Files))
        QVERIFY(QFile::copy(lists.filePath(name), copy.filePath(name)));
    r = run(build + QStringList{QStringLiteral("--lists"), copy.path()});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(!r.out.contains(QStringLiteral("up to date")));
    for (int k = 0; k < 2; ++k) {
        QFile f(k == 0 ? out + QStringLiteral("/s.fse") : table2);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before[k]);
    }

    // The modelled table on request, labelled as such on its first line.
    r = run(build + QStringList{QStringLiteral("--modelled-gps")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QFile modelled(table2);
    QVERIFY(modelled.open(QIODevice::ReadOnly));
    QVERIFY(modelled.readLine().startsWith("MODELLED VELOCITIES, NOT MEASURED"));

    // Without the Natural Earth layers the build is redone, says which are missing, and
    // Greenland's interior is tinted as bare high ground.
    if (naturalEarth) {
        QTemporaryDir noLayers;
        r = run(build + QStringList{QStringLiteral("--natural-earth"), noLayers.path()});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(!r.out.contains(QStringLiteral("up to date")));
        QVERIFY2(r.out.contains(QStringLiteral("ne_50m_glaciated_areas.pn2 not found")), qPrintable(r.out));
        const QRgb bare = pixelAt(QImage(out + QStringLiteral("/planisphere3600.jpg")), 72, -40);
        QVERIFY2(qRed(bare) > qBlue(bare), qPrintable(QColor(bare).name()));
    }
}

QTEST_MAIN(TestPlakodataCli)
#include "tst_plakodata_cli.moc"
