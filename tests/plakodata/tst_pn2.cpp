// Marble's .pn2 polygon files: absolute and relative nodes, groups, colour indices, damaged bytes,
// and the lakes file of Debian's marble-qt-data (installed by ./test.sh).
#include "pn2.h"
#include "installedFiles.h"

#include <QBuffer>
#include <QFile>
#include <QPolygonF>
#include <QTest>

#include <algorithm>

using namespace plakodata;

namespace {

const QString kLakesFile = QStringLiteral("/usr/share/marble/data/naturalearth/ne_50m_lakes.pn2");

// Big-endian fields, laid out one by one as the file stores them.
struct Bytes {
    QByteArray data;
    Bytes &u8(int v) { data.append(char(quint8(v))); return *this; }
    Bytes &u16(int v) { return u8(v >> 8).u8(v); }
    Bytes &u32(quint32 v) { return u16(int(v >> 16)).u16(int(v & 0xffff)); }
    Bytes &header(quint32 shapes, int colourFlag = 0) { return u8(2).u32(shapes).u8(colourFlag); }
    Bytes &shape(int kind, quint32 id, quint32 absoluteNodes) { return u8(kind).u32(id).u32(absoluteNodes); }
    // Latitude and longitude in 1/120 degree, then the number of relative nodes.
    Bytes &node(int lat, int lon, int relative) { return u16(lat).u16(lon).u16(relative); }
    Bytes &rel(int dLat, int dLon) { return u8(dLat).u8(dLon); }
};

// A line string of one absolute node and two relative ones; a group of an outer boundary (two
// absolute nodes with one relative node each) and its hole; a ring at the globe's corner.
QByteArray sample()
{
    Bytes b;
    b.header(4);
    b.shape(0, 7, 1).node(1200, -2400, 2).rel(60, 0).rel(60, 120);
    b.u8(4).u32(8).u8(2);
    b.shape(2, 8, 2).node(0, 0, 1).rel(0, 120).node(120, 120, 1).rel(0, -120);
    b.shape(3, 8, 1).node(30, 30, 0);
    b.shape(1, 9, 1).node(-10800, 21600, 0);
    return b.data;
}

QString describe(const std::vector<Pn2Shape> &shapes)
{
    QStringList out;
    for (const Pn2Shape &s : shapes) {
        QString text = QStringLiteral("%1#%2").arg(int(s.kind)).arg(s.id);
        for (const QPointF &p : s.points)
            text += QStringLiteral(" %1,%2").arg(p.x()).arg(p.y());
        out << text;
    }
    return out.join(QStringLiteral(" | "));
}

bool read(const QByteArray &bytes, std::vector<Pn2Shape> &shapes, QString &error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readPn2(buffer, shapes, error);
}

bool inside(const LonLatLine &ring, double lon, double lat)
{
    return QPolygonF(QList<QPointF>(ring.begin(), ring.end())).containsPoint({lon, lat}, Qt::OddEvenFill);
}

// Inside an area: inside its outer ring and in none of its holes.
bool inside(const std::vector<LonLatLine> &area, double lon, double lat)
{
    return inside(area.front(), lon, lat)
        && std::none_of(area.begin() + 1, area.end(), [&](const LonLatLine &hole) { return inside(hole, lon, lat); });
}

} // namespace

class TestPn2 : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void areasGatherHolesAndLeaveLinesOut();
    void damaged_data();
    void damaged();
    void everyTruncationFails();
    void realLakes();
};

void TestPn2::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absolute and relative nodes, a group, a ring")
        << sample()
        << "0#7 -20,10 -20,10.5 -19,10.5 | 2#8 0,0 1,0 1,1 0,1 | 3#8 0.25,0.25 | 1#9 180,-90";
    // Colour indices follow the id of shapes outside groups and of group headers, not of parts.
    Bytes coloured;
    coloured.header(3, 1);
    coloured.u8(4).u32(1).u8(17).u8(2);
    coloured.shape(2, 1, 1).node(-60, -120, 0);
    coloured.shape(2, 1, 1).node(60, 120, 0);
    coloured.u8(1).u32(2).u8(3).u32(1).node(240, 0, 1).rel(-1, 1);
    QTest::newRow("colour indices") << coloured.data << "2#1 -1,-0.5 | 2#1 1,0.5 | 1#2 0,2 0.00833333,1.99167";
    QTest::newRow("no shapes") << Bytes().header(0).data << "";
}

void TestPn2::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    std::vector<Pn2Shape> shapes;
    QString error;
    QVERIFY2(read(bytes, shapes, error), qPrintable(error));
    QCOMPARE(describe(shapes), expected);
}

void TestPn2::areasGatherHolesAndLeaveLinesOut()
{
    Bytes b;
    b.header(6);
    b.shape(3, 1, 1).node(0, 0, 0);          // a hole before any outer boundary
    b.shape(2, 2, 1).node(120, 0, 0);
    b.shape(3, 2, 1).node(240, 0, 0);
    b.shape(3, 2, 1).node(360, 0, 0);
    b.shape(0, 3, 1).node(480, 0, 0);        // a line string between them
    b.shape(1, 4, 1).node(600, 0, 0);
    std::vector<Pn2Shape> shapes;
    QString error;
    QVERIFY2(read(b.data, shapes, error), qPrintable(error));
    const std::vector<std::vector<LonLatLine>> areas = pn2Areas(shapes);
    const std::vector<std::vector<LonLatLine>> expected = {{{{0, 1}}, {{0, 2}}, {{0, 3}}}, {{{0, 5}}}};
    QCOMPARE(areas, expected);
}

void TestPn2::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << "truncated file header";
    QTest::newRow("version 3") << Bytes().u8(3).u32(0).u8(0).data << "unsupported version 3";
    QTest::newRow("colour flag 2") << Bytes().u8(2).u32(0).u8(2).data << "colour flag 2";
    QTest::newRow("too many shapes") << Bytes().header(0xffffffffu).shape(1, 1, 0).data << "shapes announced";
    QTest::newRow("too many absolute nodes")
        << Bytes().header(1).shape(1, 1, 0x40000000u).node(0, 0, 0).data << "absolute nodes announced";
    QTest::newRow("too many relative nodes")
        << Bytes().header(1).shape(1, 1, 1).node(0, 0, 0xffff).rel(1, 1).data << "relative nodes announced";
    QTest::newRow("group larger than the shapes left")
        << Bytes().header(1).u8(4).u32(1).u8(2).shape(1, 1, 1).node(0, 0, 0).data << "group of 2 parts";
    QTest::newRow("empty group") << Bytes().header(1).u8(4).u32(1).u8(0).shape(1, 1, 1).node(0, 0, 0).data
                                 << "group of 0 parts";
    QTest::newRow("group inside a group")
        << Bytes().header(2).u8(4).u32(1).u8(2).u8(4).u32(1).u8(1).shape(1, 1, 1).node(0, 0, 0).data
        << "group inside a group";
    QTest::newRow("unknown kind") << Bytes().header(1).shape(5, 1, 1).node(0, 0, 0).data << "unknown shape kind 5";
    QTest::newRow("latitude beyond the pole") << Bytes().header(1).shape(1, 1, 1).node(10801, 0, 0).data
                                              << "outside the globe";
    QTest::newRow("relative node beyond the date line")
        << Bytes().header(1).shape(1, 1, 1).node(0, 21590, 1).rel(0, 11).data << "outside the globe";
    QTest::newRow("bytes after the last shape") << Bytes().header(1).shape(1, 1, 1).node(0, 0, 0).u8(0).data
                                                << "1 bytes after the last shape";
}

void TestPn2::damaged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    std::vector<Pn2Shape> shapes(1);
    shapes[0].id = 99;
    QString error;
    QVERIFY(!read(bytes, shapes, error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.startsWith(QLatin1String("byte ")), qPrintable(error));
    QCOMPARE(shapes.size(), size_t(1));   // what was there before stays
    QCOMPARE(shapes[0].id, 99u);
}

void TestPn2::everyTruncationFails()
{
    const QByteArray bytes = sample();
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        std::vector<Pn2Shape> shapes;
        QString error;
        QVERIFY2(!read(bytes.left(n), shapes, error), qPrintable(QString::number(n)));
        QVERIFY(!error.isEmpty());
        QVERIFY(shapes.empty());
    }
}

void TestPn2::realLakes()
{
    QFile file(kLakesFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(missingFile(kLakesFile, "marble-qt-data")));
    std::vector<Pn2Shape> shapes;
    QString error;
    QVERIFY2(readPn2(file, shapes, error), qPrintable(error));
    const std::vector<std::vector<LonLatLine>> areas = pn2Areas(shapes);
    size_t rings = 0;
    for (const auto &area : areas)
        rings += area.size();
    QCOMPARE(rings, shapes.size());   // lakes are areas only, every hole after its outer boundary
    struct Place {
        const char *name;
        double lon, lat;
        bool lake;
    };
    // Lake Superior lies both in its own area and in that of the whole Great Lakes system.
    const Place places[] = {
        {"Lake Victoria", 33.0, -1.0, true},  {"Lake Superior", -87.5, 47.7, true},
        {"Lake Baikal", 108.0, 53.5, true},   {"Isle Royale, in Lake Superior", -88.9, 48.0, false},
        {"Sahara", 10.0, 25.0, false},        {"Paris", 2.35, 48.85, false},
    };
    for (const Place &place : places) {
        const bool inLake = std::any_of(areas.begin(), areas.end(), [&](const auto &area) { return inside(area, place.lon, place.lat); });
        QVERIFY2(inLake == place.lake, place.name);
    }
}

QTEST_GUILESS_MAIN(TestPn2)
#include "tst_pn2.moc"
