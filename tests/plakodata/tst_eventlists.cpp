// The earthquake and volcano lists of the default data set: dates of the USGS feed, which events
// are kept, and the volcano records with their type codes.
#include "eventlists.h"

#include "dateCatalogue.h"

#include <QTest>

using namespace plakodata;

class TestEventLists : public QObject {
    Q_OBJECT
private slots:
    void dates_data();
    void dates();
    void earthquakes();
    void volcanoTypes_data();
    void volcanoTypes();
    void volcanoes();
    void malformed_data();
    void malformed();
};

void TestEventLists::dates_data()
{
    QTest::addColumn<double>("milliseconds");
    QTest::addColumn<double>("expected");
    // Milliseconds since 1970-01-01 UTC worked out by hand from the calendar.
    QTest::newRow("epoch") << 0.0 << plako::EncoderDateHeure(1970, 1, 1, 0, 0, 0);
    QTest::newRow("first event of the feed") << 1517966773840.0 << plako::EncoderDateHeure(2018, 2, 7, 1, 26, 13);
    QTest::newRow("last millisecond of a day") << 1517961599999.0 << plako::EncoderDateHeure(2018, 2, 6, 23, 59, 59);
    QTest::newRow("leap day 2016") << 1456704000000.0 << plako::EncoderDateHeure(2016, 2, 29, 0, 0, 0);
    QTest::newRow("before 1970") << -1000.0 << plako::EncoderDateHeure(1969, 12, 31, 23, 59, 59);
}

// The fraction of a second is dropped, never rounded up into the next second or day.
void TestEventLists::dates()
{
    QFETCH(double, milliseconds);
    QFETCH(double, expected);
    QCOMPARE(dateFromUnixMilliseconds(milliseconds), expected);
}

void TestEventLists::earthquakes()
{
    // Shaped like the USGS feed: coordinates are longitude, latitude, depth (km).
    const QByteArray json = R"({"type":"FeatureCollection","features":[
      {"type":"Feature","properties":{"mag":2,"time":1517966773840,"type":"earthquake"},
       "geometry":{"type":"Point","coordinates":[-118.6671667,34.4945,26.49]}},
      {"type":"Feature","properties":{"mag":1.4,"time":1517966000000,"type":"quarry blast"},
       "geometry":{"type":"Point","coordinates":[-117.1,33.2,-0.5]}},
      {"type":"Feature","properties":{"mag":null,"time":1517965000000,"type":"earthquake"},
       "geometry":{"type":"Point","coordinates":[-150.0,61.0,40.0]}},
      {"type":"Feature","properties":{"mag":-0.8,"time":1517964000000,"type":"earthquake"},
       "geometry":{"type":"Point","coordinates":[178.8275,-65.8617,-2.79]}}]})";
    std::vector<plako::TSeisme> events;
    EarthquakeCounts counts;
    QString error;
    QVERIFY2(earthquakesFromGeoJson(json, events, counts, error), qPrintable(error));
    QCOMPARE(counts.kept, 2);
    QCOMPARE(counts.otherEvents, 1);
    QCOMPARE(counts.incomplete, 1);
    QCOMPARE(events.size(), size_t(2));
    QCOMPARE(events[0].Longitude, -118.6671667f);
    QCOMPARE(events[0].Latitude, 34.4945f);
    QCOMPARE(events[0].Profondeur, 26.49f);
    QCOMPARE(events[0].Magnitude, 2.0f);
    QCOMPARE(events[0].DateHeure, plako::EncoderDateHeure(2018, 2, 7, 1, 26, 13));
    // Negative depths (above sea level) and magnitudes stay as the feed gives them.
    QCOMPARE(events[1].Profondeur, -2.79f);
    QCOMPARE(events[1].Magnitude, -0.8f);
}

void TestEventLists::volcanoTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("code");
    QTest::newRow("stratovolcano") << "Stratovolcano" << 20;
    QTest::newRow("shield, one word") << "Shield" << 3;
    QTest::newRow("submarine, one word") << "Submarine" << 6;
    QTest::newRow("dome, one word") << "Dome" << 13;
    QTest::newRow("fissure vents, plural") << "Fissure vents" << 1;
    QTest::newRow("complex volcano") << "Complex Volcano" << 27;
    QTest::newRow("pyroclastic cone") << "Pyroclastic Cone" << 24;
    QTest::newRow("somma volcano, no code") << "Somma Volcano" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestEventLists::volcanoTypes()
{
    QFETCH(QString, type);
    QFETCH(int, code);
    const QByteArray json = R"([{"name":"V","country":"X","type":")" + type.toUtf8()
                          + R"(","lat":1.5,"lon":-2.5,"elevation":100}])";
    std::vector<plako::TVolcan> volcanoes;
    QString error;
    QVERIFY2(volcanoesFromJson(json, volcanoes, error), qPrintable(error));
    QCOMPARE(volcanoes.size(), size_t(1));
    QCOMPARE(int(volcanoes[0].TypeVolcan), code);
}

void TestEventLists::volcanoes()
{
    const QByteArray json = R"([
      {"name":"Acigöl-Nevsehir","country":"Turkey","type":"Caldera","lat":38.57,"lon":34.52,"elevation":1689},
      {"name":"Adams Seamount","country":"Pacific Ocean","type":"Submarine","lat":-25.37,"lon":-129.27,"elevation":-39},
      {"name":"Name Longer Than Twenty-Five Letters","type":"Maar","lat":0,"lon":0},
      {"name":"Exactly twenty-four char","type":"Maar","lat":0,"lon":0,"elevation":null}])";
    std::vector<plako::TVolcan> volcanoes;
    QString error;
    QVERIFY2(volcanoesFromJson(json, volcanoes, error), qPrintable(error));
    QCOMPARE(volcanoes.size(), size_t(4));
    QCOMPARE(volcanoes[0].Nom, QStringLiteral("Acigöl-Nevsehir"));
    QCOMPARE(volcanoes[0].Latitude, 38.57f);
    QCOMPARE(volcanoes[0].Longitude, 34.52f);
    QCOMPARE(volcanoes[0].Altitude, 1689.0f);
    QCOMPARE(int(volcanoes[0].TypeVolcan), 11);
    QCOMPARE(int(volcanoes[0].Activite), 0);
    QCOMPARE(volcanoes[1].Altitude, -39.0f);
    // A ".fvo" record keeps 24 characters of a name; longer names are cut there.
    QCOMPARE(volcanoes[2].Nom, QStringLiteral("Name Longer Than Twenty-"));
    QCOMPARE(volcanoes[3].Nom, QStringLiteral("Exactly twenty-four char"));
    QCOMPARE(volcanoes[2].Altitude, float(plako::AltitudeInconnue));
    QCOMPARE(volcanoes[3].Altitude, float(plako::AltitudeInconnue));
}

void TestEventLists::malformed_data()
{
    QTest::addColumn<bool>("volcano");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("feed not JSON") << false << QByteArray("{\"features\": [") << "JSON error";
    QTest::newRow("feed without features") << false << QByteArray("{\"type\":\"FeatureCollection\"}") << "no \"features\" array";
    QTest::newRow("list not an array") << true << QByteArray("{\"name\":\"V\"}") << "not a JSON array";
    QTest::newRow("volcano without latitude") << true << QByteArray(R"([{"name":"A","lat":1,"lon":2},{"name":"B","lon":2}])")
                                              << "volcano 2 has no name, latitude or longitude";
}

void TestEventLists::malformed()
{
    QFETCH(bool, volcano);
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    QString error;
    bool ok;
    if (volcano) {
        std::vector<plako::TVolcan> volcanoes;
        ok = volcanoesFromJson(json, volcanoes, error);
    } else {
        std::vector<plako::TSeisme> events;
        EarthquakeCounts counts;
        ok = earthquakesFromGeoJson(json, events, counts, error);
    }
    QVERIFY(!ok);
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_APPLESS_MAIN(TestEventLists)
#include "tst_eventlists.moc"
