// The example file: reading it, drawing its examples, and the choice of stations the data builder
// writes to it, read back as the program reads it.
#include "examples.h"
#include "exemplesGPS.h"

#include <QBuffer>
#include <QTest>

#include <set>

using namespace plako;

namespace {

const Separateurs Virgule{QLatin1Char(','), QLatin1Char('.'), QLatin1Char(' ')};

std::vector<TStationGPS> Lire(const QByteArray &texte, QString *erreur = nullptr)
{
    QByteArray octets = texte;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    std::vector<TStationGPS> exemples;
    const QString e = ChargerExemples(tampon, Virgule, exemples);
    if (erreur)
        *erreur = e;
    return exemples;
}

TStationGPS Exemple(const char *code, double nord = 0, double est = 0)
{
    TStationGPS s;
    s.Code = QString::fromLatin1(code);
    s.VitLatitude = nord;
    s.VitLongitude = est;
    return s;
}

// Plate rotations for the builder's choice: at latitude 0, longitude 0 (x axis of the ellipsoid,
// 6378137 m from its centre) a rotation about z of w moves a point east by w * 6378137 per year,
// a rotation about -y moves it north by as much.
constexpr double kRayon = 6378137.0;
plakodata::Vec3 VersEst(double mmParAn) { return {0, 0, mmParAn / 1000 / kRayon}; }
plakodata::Vec3 VersNord(double mmParAn) { return {0, -mmParAn / 1000 / kRayon, 0}; }

} // namespace

class TestExemplesGPS : public QObject {
    Q_OBJECT
private slots:
    void lecture();
    void lectureArretee_data();
    void lectureArretee();
    void toutExempleTire();
    void reference();
    void choixDesStations_data();
    void choixDesStations();
    void fichierDuConstructeurRelu();
};

void TestExemplesGPS::lecture()
{
    QString erreur;
    const std::vector<TStationGPS> e =
        Lire("ALGO  45.9558\t-78.0714\t200.9\t-3.21\t-15.6\tNOAM\r\nHOFN  64,2673\t-15,1979\t82,5\t13,9\t11\t\r\n",
             &erreur);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    QCOMPARE(e.size(), size_t(2));
    QCOMPARE(e[0].Code, QStringLiteral("ALGO"));
    QCOMPARE(e[0].Latitude, 45.9558);
    QCOMPARE(e[0].Longitude, -78.0714);
    QCOMPARE(e[0].VitLatitude, -3.21);
    QCOMPARE(e[0].VitLongitude, -15.6);
    QCOMPARE(e[0].Altitude, 0.0);   // the third number is not kept
    // "," as the decimal mark too.
    QCOMPARE(e[1].Code, QStringLiteral("HOFN"));
    QCOMPARE(e[1].Latitude, 64.2673);
    QCOMPARE(e[1].VitLongitude, 11.0);
}

void TestExemplesGPS::lectureArretee_data()
{
    QTest::addColumn<QByteArray>("seconde");
    QTest::addColumn<QString>("message");
    QTest::newRow("no tab after the fifth number") << QByteArray("HOFN  64.2\t-15.1\t82.5\t13.9\t11.0\r\n") << "'' ";
    QTest::newRow("a field that is not a number") << QByteArray("HOFN  64.2\tnord\t82.5\t13.9\t11.0\t\r\n") << "'nord' ";
    // Off the world picture: the positioning exercise would have no square to score.
    QTest::newRow("latitude beyond 90") << QByteArray("HOFN  95.5\t-15.1\t82.5\t13.9\t11.0\t\r\n")
                                        << "'95.5' n'est pas une latitude (de -90 à 90°) ";
    QTest::newRow("longitude beyond 180") << QByteArray("HOFN  64.2\t200\t82.5\t13.9\t11.0\t\r\n")
                                          << "'200' n'est pas une longitude (de -180 à 180°) ";
    QTest::newRow("latitude beyond any int") << QByteArray("HOFN  4.3e10\t-15.1\t82.5\t13.9\t11.0\t\r\n") << "'4.3e10' ";
    QTest::newRow("velocity of 1e9 mm/an") << QByteArray("HOFN  64.2\t-15.1\t82.5\t1e9\t11.0\t\r\n")
                                           << "'1e9' n'est pas une vitesse (en mm/an) ";
}

void TestExemplesGPS::lectureArretee()
{
    QFETCH(QByteArray, seconde);
    QFETCH(QString, message);
    QString erreur;
    const std::vector<TStationGPS> e =
        Lire("ALGO  45.9\t-78.0\t200.9\t-3.2\t-15.6\t\r\n" + seconde + "KOKB  22.1\t-159.6\t1167\t34.9\t-62.9\t\r\n", &erreur);
    QVERIFY2(erreur.startsWith(message) && erreur.endsWith(QStringLiteral("ligne 2)")), qPrintable(erreur));
    QCOMPARE(e.size(), size_t(1));   // the lines before the faulty one stay
    QCOMPARE(e[0].Code, QStringLiteral("ALGO"));
}

void TestExemplesGPS::toutExempleTire()
{
    // The last example is drawn as well as the others.
    QRandomGenerator hasard(1);
    std::set<std::size_t> tires;
    for (int i = 0; i < 200; ++i) {
        const std::size_t k = TirerExemple(3, hasard);
        QVERIFY(k < 3);
        tires.insert(k);
    }
    QCOMPARE(tires, (std::set<std::size_t>{0, 1, 2}));
    QCOMPARE(TirerExemple(1, hasard), size_t(0));
}

void TestExemplesGPS::reference()
{
    QRandomGenerator hasard(2);
    // One code only, however often it is written: no reference, and no endless drawing.
    const std::vector<TStationGPS> memes{Exemple("ALGO"), Exemple("ALGO")};
    QVERIFY(!DeuxStationsDifferentes(memes));
    QVERIFY(!TirerReference(memes, 1, hasard));
    // Two codes: the reference is always the other one, the last example included.
    const std::vector<TStationGPS> deux{Exemple("ALGO"), Exemple("ALGO"), Exemple("HOFN")};
    QVERIFY(DeuxStationsDifferentes(deux));
    for (int i = 0; i < 20; ++i)
        QCOMPARE(TirerReference(deux, 0, hasard), std::optional<std::size_t>(2));
    std::set<std::size_t> tires;
    for (int i = 0; i < 100; ++i)
        tires.insert(*TirerReference(deux, 2, hasard));
    QCOMPARE(tires, (std::set<std::size_t>{0, 1}));
}

void TestExemplesGPS::choixDesStations_data()
{
    // Every station at latitude 0, longitude 0, height 0; plate "E" moves it 20 mm/an east, "N"
    // 20 mm/an north, "F" 22 mm/an east. The plates' interiors are there too, or 30 degrees east
    // (3300 km) for the plate named far.
    QTest::addColumn<QStringList>("plaques");
    QTest::addColumn<double>("ecartMini");
    QTest::addColumn<QString>("lointaine");
    QTest::addColumn<QStringList>("choisies");
    QTest::addColumn<QStringList>("plaquesChoisies");
    QTest::newRow("one station a plate, the best fitting first")
        << QStringList{"E", "N"} << 10.0 << "" << QStringList{"EST1", "NORD"} << QStringList{"E", "N"};
    QTest::newRow("a station two plates fit is left out")
        << QStringList{"E", "N", "F"} << 10.0 << "" << QStringList{"NORD"} << QStringList{"N"};
    QTest::newRow("velocities too close: the worse fitting left out")
        << QStringList{"E", "N"} << 30.0 << "" << QStringList{"EST1"} << QStringList{"E"};
    QTest::newRow("a plate whose interior is far away")
        << QStringList{"E", "N"} << 10.0 << "E" << QStringList{"NORD"} << QStringList{"N"};
}

void TestExemplesGPS::choixDesStations()
{
    QFETCH(QStringList, plaques);
    QFETCH(double, ecartMini);
    QFETCH(QString, lointaine);
    QFETCH(QStringList, choisies);
    QFETCH(QStringList, plaquesChoisies);
    const std::map<QString, plakodata::Vec3> toutes{{"E", VersEst(20)}, {"N", VersNord(20)}, {"F", VersEst(22)}};
    std::map<QString, plakodata::Vec3> poles;
    std::map<QString, std::vector<plakodata::Position>> interieurs;
    for (const QString &p : plaques) {
        poles[p] = toutes.at(p);
        interieurs[p] = {{0, p == lointaine ? 30.0 : 0.0}};
    }
    const std::vector<TStationGPS> stations{
        Exemple("EST2", 0, 21),      // plate E, misfit 1 mm/an
        Exemple("NORD", 20, 0.5),    // plate N, 0.5
        Exemple("EST1", 0, 20.4),    // plate E, 0.4; plate F misses it by 1.6 only
        Exemple("LENT", 0, 18),      // 2 mm/an from plate E: no plate
    };
    plakodata::ExampleRules regles;
    regles.minimumDifference = ecartMini;
    QStringList codes, plaquesVues;
    for (const plakodata::Example &e : plakodata::chooseExamples(stations, poles, interieurs, regles)) {
        codes << e.station.Code;
        plaquesVues << e.plate;
    }
    QCOMPARE(codes, choisies);
    QCOMPARE(plaquesVues, plaquesChoisies);
}

void TestExemplesGPS::fichierDuConstructeurRelu()
{
    TStationGPS s = Exemple("BRAZ", 1.23, -4.56);
    s.Latitude = -15.9475;
    s.Longitude = -47.8779;
    s.Altitude = 1106.0;
    const QByteArray texte = plakodata::examplesText({{s, QStringLiteral("SOAM"), 0.8}});
    QCOMPARE(texte, QByteArray("BRAZ  -15.9475\t-47.8779\t1106.0\t1.23\t-4.56\tSOAM\r\n"));
    QString erreur;
    const std::vector<TStationGPS> relus = Lire(texte, &erreur);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    QCOMPARE(relus.size(), size_t(1));
    QCOMPARE(relus[0].Code, s.Code);
    QCOMPARE(relus[0].Latitude, s.Latitude);
    QCOMPARE(relus[0].Longitude, s.Longitude);
    QCOMPARE(relus[0].VitLatitude, s.VitLatitude);
    QCOMPARE(relus[0].VitLongitude, s.VitLongitude);

    // A code holding "%1" stays a code, not a place for the latitude.
    s.Code = QStringLiteral("%1%2");
    QCOMPARE(plakodata::examplesText({{s, QStringLiteral("SOAM"), 0.8}}),
             QByteArray("%1%2  -15.9475\t-47.8779\t1106.0\t1.23\t-4.56\tSOAM\r\n"));
}

QTEST_GUILESS_MAIN(TestExemplesGPS)
#include "tst_exemplesGPS.moc"
