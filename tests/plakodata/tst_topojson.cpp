// Decoding TopoJSON: quantized delta-encoded arcs, rings made of shared arcs, coasts and borders.
#include "platecarree.h"
#include "topojson.h"

#include <QTest>

using namespace plakodata;

namespace {

// Two countries side by side sharing one border arc (arc 0, x = 10, from y = 0 up to y = 10):
//   West  = [0, 10] x [0, 10]: arc 1 (its outer edge, from (10, 10) round to (10, 0)) then arc 0;
//   East  = [10, 20] x [0, 10]: arc 2 (from (10, 0) round to (10, 10)) then arc 0 reversed (~0).
// Quantized with scale (0.5, 0.25) and translate (-10, 20): position (qx, qy) is at
// (qx * 0.5 - 10, qy * 0.25 + 20), and arcs store the first position then differences.
const char kTwoCountries[] = R"({
  "type": "Topology",
  "transform": {"scale": [0.5, 0.25], "translate": [-10, 20]},
  "objects": {
    "countries": {"type": "GeometryCollection", "geometries": [
      {"type": "Polygon", "id": "001", "properties": {"name": "West"}, "arcs": [[1, 0]]},
      {"type": "MultiPolygon", "id": "002", "properties": {"name": "East"}, "arcs": [[[2, -1]]]},
      {"type": null}
    ]}
  },
  "arcs": [
    [[40, -80], [0, 40]],
    [[40, -40], [-20, 0], [0, -40], [20, 0]],
    [[40, -80], [20, 0], [0, 40], [-20, 0]]
  ]
})";

// Positions in degrees of a quantized (qx, qy).
QPointF at(double qx, double qy) { return {qx * 0.5 - 10, qy * 0.25 + 20}; }

} // namespace

class TestTopoJson : public QObject {
    Q_OBJECT
private slots:
    void arcsAreDeltaDecoded();
    void ringsFollowArcsAndReversals();
    void sharedArcsAreBorders();
    void absolutePositionsWithoutTransform();
    void rejects_data();
    void rejects();
};

void TestTopoJson::arcsAreDeltaDecoded()
{
    Topology t;
    QString error;
    QVERIFY2(parseTopology(kTwoCountries, t, error), qPrintable(error));
    QCOMPARE(t.arcs.size(), size_t(3));
    const LonLatLine expected = {at(40, -40), at(20, -40), at(20, -80), at(40, -80)};
    QCOMPARE(t.arcs[1], expected);
    QCOMPARE(t.arcs[0].front(), QPointF(10, 0));
    QCOMPARE(t.arcs[0].back(), QPointF(10, 10));
    QCOMPARE(t.objects.value(QStringLiteral("countries")).size(), size_t(2));
    QCOMPARE(t.objects.value(QStringLiteral("countries"))[1].name, QStringLiteral("East"));
}

void TestTopoJson::ringsFollowArcsAndReversals()
{
    Topology t;
    QString error;
    QVERIFY(parseTopology(kTwoCountries, t, error));
    const auto &countries = t.objects[QStringLiteral("countries")];
    // West: arc 1 then arc 0; the joint (10, 0) once; closed back on (10, 10).
    const LonLatLine west = {{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}};
    QCOMPARE(ringPoints(t, countries[0].polygons[0][0]), west);
    // East: arc 2 then arc 0 backwards.
    const LonLatLine east = {{10, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 0}};
    QCOMPARE(ringPoints(t, countries[1].polygons[0][0]), east);
}

void TestTopoJson::sharedArcsAreBorders()
{
    Topology t;
    QString error;
    QVERIFY(parseTopology(kTwoCountries, t, error));
    QCOMPARE(arcUseCounts(t, QStringLiteral("countries")), (std::vector<int>{2, 1, 1}));
    const Outlines lines = outlines(t, QStringLiteral("countries"));
    QCOMPARE(lines.borders.size(), size_t(1));
    QCOMPARE(lines.borders[0], t.arcs[0]);
    QCOMPARE(lines.coasts.size(), size_t(2));
}

void TestTopoJson::absolutePositionsWithoutTransform()
{
    const QByteArray json = R"({"type": "Topology", "objects": {"land": {"type": "Polygon", "arcs": [[0]]}},
        "arcs": [[[-5.5, 1], [-4.5, 1], [-5, 2], [-5.5, 1]]]})";
    Topology t;
    QString error;
    QVERIFY2(parseTopology(json, t, error), qPrintable(error));
    QCOMPARE(t.arcs[0][2], QPointF(-5, 2));
    QCOMPARE(objectRings(t, QStringLiteral("land")).size(), size_t(1));
}

void TestTopoJson::rejects_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");
    QTest::newRow("not JSON") << QByteArray("{\"type\": ") << "JSON error";
    QTest::newRow("GeoJSON, not TopoJSON") << QByteArray(R"({"type": "FeatureCollection"})") << "not a TopoJSON";
    QTest::newRow("arc index too large")
        << QByteArray(R"({"type": "Topology", "objects": {"land": {"type": "Polygon", "arcs": [[0, 1]]}},
                         "arcs": [[[0, 0], [1, 1]]]})")
        << "arc index 1 beyond";
    QTest::newRow("reversed arc index too large")
        << QByteArray(R"({"type": "Topology", "objects": {"land": {"type": "Polygon", "arcs": [[-2]]}},
                         "arcs": [[[0, 0], [1, 1]]]})")
        << "arc index -2 beyond";
    QTest::newRow("arc of one position")
        << QByteArray(R"({"type": "Topology", "objects": {}, "arcs": [[[0, 0]]]})") << "fewer than two positions";
}

void TestTopoJson::rejects()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    Topology t;
    QString error;
    QVERIFY(!parseTopology(json, t, error));
    QVERIFY2(error.contains(expected), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestTopoJson)
#include "tst_topojson.moc"
