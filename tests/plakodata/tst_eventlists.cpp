// The volcano list of the default data set: the volcano records with their type codes.
#include "eventlists.h"

#include <QTest>

using namespace plakodata;

class TestEventLists : public QObject {
    Q_OBJECT
private slots:
    void volcanoTypes_data();
    void volcanoTypes();
    void volcanoes();
    void malformed_data();
    void malformed();
};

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
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("list not an array") << QByteArray("{\"name\":\"V\"}") << "not a JSON array";
    QTest::newRow("volcano without latitude") << QByteArray(R"([{"name":"A","lat":1,"lon":2},{"name":"B","lon":2}])")
                                              << "volcano 2 has no name, latitude or longitude";
}

void TestEventLists::malformed()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    QString error;
    std::vector<plako::TVolcan> volcanoes;
    const bool ok = volcanoesFromJson(json, volcanoes, error);
    QVERIFY(!ok);
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_APPLESS_MAIN(TestEventLists)
#include "tst_eventlists.moc"
