// The default GPS table's selection of MIDAS stations: one a cell, the longest series, the
// rules on series length and speed, the order and numbering of the table.
#include "stationselection.h"

#include <QTest>

using namespace plakodata;

namespace {

plako::StationMidas Station(const char *code, double lat, double lon, double years, double north = 10, double east = 20)
{
    plako::StationMidas m;
    m.station.Code = QString::fromLatin1(code);
    m.station.Latitude = lat;
    m.station.Longitude = lon;
    m.station.VitLatitude = north;
    m.station.VitLongitude = east;
    m.station.IncVitLatitude = 0.1;
    m.duree = years;
    return m;
}

QStringList Codes(const std::vector<plako::TStationGPS> &stations)
{
    QStringList codes;
    for (const plako::TStationGPS &s : stations)
        codes << s.Code;
    return codes;
}

} // namespace

class TestStationSelection : public QObject {
    Q_OBJECT
private slots:
    void selection_data();
    void selection();
    void numbering();
    void preferred();
};

void TestStationSelection::selection_data()
{
    QTest::addColumn<QList<plako::StationMidas>>("stations");
    QTest::addColumn<QStringList>("codes");
    // Cells of 3°: 45.0-47.99 N and 6-8.99 E is one cell.
    QTest::newRow("longest series of a cell")
        << QList<plako::StationMidas>{Station("ZIMM", 46.9, 7.5, 20), Station("ZIM2", 46.9, 7.4, 25)} << QStringList{"ZIM2"};
    QTest::newRow("two cells") << QList<plako::StationMidas>{Station("ZIMM", 46.9, 7.5, 20), Station("WTZR", 49.1, 12.9, 25)}
                               << QStringList{"WTZR", "ZIMM"};
    QTest::newRow("cell edge: 48 N is the next cell")
        << QList<plako::StationMidas>{Station("AAAA", 47.99, 7.5, 10), Station("BBBB", 48.0, 7.5, 5)} << QStringList{"AAAA", "BBBB"};
    QTest::newRow("equal series: the smaller code")
        << QList<plako::StationMidas>{Station("ZZZZ", 46.9, 7.5, 10), Station("AAAA", 46.5, 7.1, 10)} << QStringList{"AAAA"};
    QTest::newRow("under three years left out, even alone")
        << QList<plako::StationMidas>{Station("SHRT", 46.9, 7.5, 2.99), Station("LONG", 10.0, 10.0, 3.0)} << QStringList{"LONG"};
    QTest::newRow("faster than 300 mm/an left out, a slower one kept in its cell")
        << QList<plako::StationMidas>{Station("ICE1", -80.0, 10.0, 15, 100, 290), Station("ROCK", -80.5, 10.5, 4)}
        << QStringList{"ROCK"};
    QTest::newRow("either side of 180 degrees")
        << QList<plako::StationMidas>{Station("WEST", -17.0, -179.9, 8), Station("EAST", -17.0, 179.9, 8)}
        << QStringList{"EAST", "WEST"};
}

void TestStationSelection::selection()
{
    QFETCH(QList<plako::StationMidas>, stations);
    QFETCH(QStringList, codes);
    QCOMPARE(Codes(selectStations({stations.begin(), stations.end()}, StationSelection{})), codes);
}

void TestStationSelection::numbering()
{
    const std::vector<plako::TStationGPS> choix =
        selectStations({Station("WTZR", 49.1, 12.9, 25), Station("ALBH", 48.4, -123.5, 25)}, StationSelection{});
    QCOMPARE(choix.size(), std::size_t(2));
    QCOMPARE(choix[0].Code, QStringLiteral("ALBH"));
    QCOMPARE(choix[0].Numero, 0);
    QCOMPARE(choix[1].Numero, 1);
    QCOMPARE(choix[1].Affiche, 1);
}

// A station with a time-series picture takes its cell from a longer series, when it passes the rules.
void TestStationSelection::preferred()
{
    StationSelection rules;
    rules.preferred = {QStringLiteral("LHAS"), QStringLiteral("SHRT")};
    const std::vector<plako::TStationGPS> choix =
        selectStations({Station("LHAS", 29.65, 91.1, 11.7), Station("LHA2", 29.6, 91.2, 20), Station("SHRT", 46.9, 7.5, 2.5),
                        Station("ZIMM", 46.8, 7.4, 20)},
                       rules);
    QCOMPARE(Codes(choix), (QStringList{"LHAS", "ZIMM"}));
}

QTEST_APPLESS_MAIN(TestStationSelection)
#include "tst_stationselection.moc"
