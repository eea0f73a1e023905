// Rules of the station table without a window: the selection by a box (across the 180° meridian
// too), the stable sort, the rebuilding of the list, the ticks written back into the catalogue and
// the texts of a station's grid rows.
#include "stationsPacifique.h"
#include "triStations.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace plako;
using namespace plako::essais;

Q_DECLARE_METATYPE(plako::BornesStations)
Q_DECLARE_METATYPE(plako::Precisions)

namespace {

QStringList Codes(const std::vector<TStationGPS> &v)
{
    QStringList l;
    for (const TStationGPS &s : v)
        l.append(s.Code);
    return l;
}

Separateurs Virgule()
{
    return Separateurs{QLatin1Char(','), QLatin1Char('.'), QLatin1Char(' ')};
}

} // namespace

class TstTriStations : public QObject {
    Q_OBJECT
private slots:
    void selection_data();
    void selection();
    void tri_data();
    void tri();
    void trierReconstruitDepuisLeCatalogue();
    void cochesVersLeCatalogue();
    void rangeesStation_data();
    void rangeesStation();
};

void TstTriStations::selection_data()
{
    QTest::addColumn<BornesStations>("bornes");
    QTest::addColumn<QString>("sansVitesse");   // a station whose IncVitLatitude is made 0
    QTest::addColumn<QStringList>("gardees");

    QTest::newRow("170° E à 170° W")
        << BornesStations{-90, 90, 170, -170} << QString()
        << QStringList{"LAUT", "FTNA", "SAMO", "ASPA", "AUCK", "CHAT"};
    QTest::newRow("boîte ordinaire")
        << BornesStations{-25, -10, -180, 180} << QString()
        << QStringList{"NRMD", "LAUT", "FTNA", "SAMO", "ASPA", "CKIS"};
    QTest::newRow("bornes comprises")
        << BornesStations{-17.6088, 0, 177.4466, 177.4466} << QString() << QStringList{"LAUT"};
    QTest::newRow("bornes comprises, à travers 180°")
        << BornesStations{-90, 90, 177.4466, -178.1209} << QString()
        << QStringList{"LAUT", "FTNA"};
    QTest::newRow("à travers 180°, latitudes bornées")
        << BornesStations{-20, -10, 170, -170} << QString() << QStringList{"LAUT", "FTNA", "SAMO", "ASPA"};
    QTest::newRow("sans vitesse, jamais gardée")
        << BornesStations{} << QString("SAMO")
        << QStringList{"LHAS", "NRMD", "LAUT", "FTNA", "ASPA", "CKIS", "AUCK", "CHAT"};
    QTest::newRow("aucune station") << BornesStations{60, 90, -180, 180} << QString() << QStringList{};
    QTest::newRow("latitudes inversées") << BornesStations{0, -50, -180, 180} << QString()
                                         << QStringList{};
}

void TstTriStations::selection()
{
    QFETCH(BornesStations, bornes);
    QFETCH(QString, sansVitesse);
    QFETCH(QStringList, gardees);

    std::vector<TStationGPS> catalogue = StationsPacifique();
    for (TStationGPS &s : catalogue) {
        if (s.Code == sansVitesse)
            s.IncVitLatitude = 0.0;
        s.Affiche = 0;   // the selection decides every station's tick
    }
    QCOMPARE(SelectionnerStations(catalogue, bornes), gardees.size());

    QStringList vues;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const bool gardee = gardees.contains(catalogue[i].Code);
        QCOMPARE(catalogue[i].Numero, gardee ? static_cast<int>(i) : -1);
        QCOMPARE(catalogue[i].Affiche, gardee ? 1 : 0);
        if (gardee)
            vues.append(catalogue[i].Code);
    }
    QCOMPARE(vues, gardees);
}

void TstTriStations::tri_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<double>>("valeurs");   // latitude or longitude, by mode
    QTest::addColumn<QStringList>("attendu");

    QTest::newRow("codes: préfixe d'abord, minuscules après")
        << int(TriCode) << QStringList{"abc", "ABCE", "ABC", "Zz", "ABCD", "AB"} << QList<double>{}
        << QStringList{"AB", "ABC", "ABCD", "ABCE", "Zz", "abc"};
    // cp1252: z 0x7A < Œ 0x8C < é 0xE9, while in UTF-16 é (U+00E9) comes before Œ (U+0152).
    QTest::newRow("codes: ordre des octets cp1252")
        << int(TriCode) << QStringList{QString::fromUtf8("é1"), QString::fromUtf8("Œ1"), "z1"}
        << QList<double>{} << QStringList{"z1", QString::fromUtf8("Œ1"), QString::fromUtf8("é1")};
    QTest::newRow("codes égaux: ordre gardé")
        << int(TriCode) << QStringList{"B", "A", "B", "A"} << QList<double>{}
        << QStringList{"A", "A", "B", "B"};
    QTest::newRow("latitudes égales: ordre gardé")
        << int(TriLatitude) << QStringList{"A", "B", "C", "D", "E"}
        << QList<double>{10, -5, 10, -5, 0} << QStringList{"B", "D", "E", "A", "C"};
    QTest::newRow("longitudes")
        << int(TriLongitude) << QStringList{"LAUT", "FTNA", "SAMO", "NRMD", "CHAT"}
        << QList<double>{177.4466, -178.1209, -171.7384, 166.4849, -176.5658}
        << QStringList{"FTNA", "CHAT", "SAMO", "NRMD", "LAUT"};
    QTest::newRow("latitude indéfinie en dernier")
        << int(TriLatitude) << QStringList{"N", "A", "B"}
        << QList<double>{std::numeric_limits<double>::quiet_NaN(), 3, -3} << QStringList{"B", "A", "N"};
}

void TstTriStations::tri()
{
    QFETCH(int, mode);
    QFETCH(QStringList, codes);
    QFETCH(QList<double>, valeurs);
    QFETCH(QStringList, attendu);

    std::vector<TStationGPS> tableau;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        TStationGPS s;
        s.Code = codes[i];
        if (!valeurs.isEmpty())
            (mode == TriLatitude ? s.Latitude : s.Longitude) = valeurs[i];
        s.Numero = static_cast<std::int16_t>(i);
        tableau.push_back(s);
    }
    TrierTableau(tableau, mode);
    QCOMPARE(Codes(tableau), attendu);

    // Ties keep the order they came in: their positions before the sort rise.
    for (std::size_t k = 1; k < tableau.size(); ++k) {
        const TStationGPS &a = tableau[k - 1];
        const TStationGPS &b = tableau[k];
        const bool egaux = mode == TriCode ? a.Code == b.Code
                           : mode == TriLatitude ? a.Latitude == b.Latitude
                                                 : a.Longitude == b.Longitude;
        if (egaux)
            QVERIFY(a.Numero < b.Numero);
    }
}

void TstTriStations::trierReconstruitDepuisLeCatalogue()
{
    std::vector<TStationGPS> catalogue = StationsPacifique();
    catalogue[0].Numero = -1;   // LHAS left out by an earlier selection
    catalogue[4].Numero = -1;   // SAMO too
    catalogue[2].Numero = 17;   // LAUT with a stale position
    std::vector<TStationGPS> tableau = {catalogue[0], catalogue[0]};

    TrierStations(catalogue, tableau, TriLatitude);
    QCOMPARE(Codes(tableau),
             (QStringList{"CHAT", "AUCK", "NRMD", "CKIS", "LAUT", "ASPA", "FTNA"}));
    for (const TStationGPS &s : tableau)
        QCOMPARE(catalogue[static_cast<std::size_t>(s.Numero)].Code, s.Code);
}

void TstTriStations::cochesVersLeCatalogue()
{
    std::vector<TStationGPS> catalogue = StationsPacifique();
    std::vector<TStationGPS> tableau;
    TrierStations(catalogue, tableau, TriCode);   // ASPA AUCK CHAT CKIS FTNA LAUT LHAS NRMD SAMO

    QVERIFY(AfficherStation(tableau, catalogue, 2, 0));
    QCOMPARE(tableau[2].Affiche, 0);
    QCOMPARE(catalogue[8].Code, QStringLiteral("CHAT"));
    QCOMPARE(catalogue[8].Affiche, 0);
    QVERIFY(!AfficherStation(tableau, catalogue, 9, 0));
    QVERIFY(!AfficherStation(tableau, catalogue, -1, 0));

    // A catalogue replaced by a shorter one: entries that no longer reach a station change alone.
    std::vector<TStationGPS> autre(catalogue.begin(), catalogue.begin() + 3);
    AfficherTout(tableau, autre, 0);
    for (const TStationGPS &s : tableau)
        QCOMPARE(s.Affiche, 0);
    for (const TStationGPS &s : autre)
        QCOMPARE(s.Affiche, 0);
    AfficherTout(tableau, catalogue, 1);
    for (const TStationGPS &s : catalogue)
        QCOMPARE(s.Affiche, 1);
}

void TstTriStations::rangeesStation_data()
{
    QTest::addColumn<int>("indice");   // in StationsPacifique()
    QTest::addColumn<Precisions>("precisions");
    QTest::addColumn<bool>("incertitudes");
    QTest::addColumn<QList<QStringList>>("rangees");

    QTest::newRow("précisions par défaut")
        << 2 << Precisions{} << false
        << QList<QStringList>{{"LAUT", "X", "-17,6088", "177,4466", "89,69", "32,34", "14,6",
                               "-0,596", "5"}};
    QTest::newRow("avec les incertitudes")
        << 2 << Precisions{} << true
        << QList<QStringList>{{"LAUT", "X", "-17,6088", "177,4466", "89,69", "32,34", "14,6",
                               "-0,596", "5"},
                              {"", "", "+/- 0 mm", "+/- 0 mm", "+/- 0", "+/- 0,268", "+/- 0,386",
                               "+/- 0,994", ""}};
    // Too few digits for the integer part: scientific notation with four exponent digits.
    QTest::newRow("peu de chiffres")
        << 0 << Precisions{3, 2, 1, 1} << true
        << QList<QStringList>{{"LHAS", "X", "29,7", "91,1", "3,6E0003", "2E0001", "5E0001", "1",
                               "5"},
                              {"", "", "+/- 0 mm", "+/- 0 mm", "+/- 0", "+/- 0,4", "+/- 0,3",
                               "+/- 1", ""}};
}

void TstTriStations::rangeesStation()
{
    QFETCH(int, indice);
    QFETCH(Precisions, precisions);
    QFETCH(bool, incertitudes);
    QFETCH(QList<QStringList>, rangees);

    const TStationGPS s = StationsPacifique()[static_cast<std::size_t>(indice)];
    QCOMPARE(RangeesStation(s, 5, precisions, incertitudes, Virgule()), rangees);

    TStationGPS sansCoche = s;
    sansCoche.Affiche = 0;
    QCOMPARE(RangeesStation(sansCoche, 5, precisions, incertitudes, Virgule()).first().at(ColonneCoche),
             QString());
}

QTEST_GUILESS_MAIN(TstTriStations)
#include "tst_triStations.moc"
