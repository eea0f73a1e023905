// The GPS vector layer on a 360 x 180 map (one pixel per degree, the point (lat 0, long 0) at
// pixel (180, 90)): arrows and their rounding, the fixed station and its mark, the correction of
// the north velocity, the station readout, the zone selection across 180 degrees, the scale of the
// vectors and the scale legend. Expected pixels and texts are worked out by hand.
#include "coucheGPS.h"
#include "dessins.h"
#include "legendeGPS.h"
#include "texteBalise.h"

#include <QFontMetrics>
#include <QTest>

#include <cmath>

using namespace plako;

namespace {

constexpr TColor32 Vecteurs = 0xFF102030;
constexpr TColor32 Points = 0xFF00C000;

GeometrieCarte Carte360()
{
    GeometrieCarte g;
    g.DefinirTaille(360, 180);
    return g;
}

ReglagesCarte Reglages(bool epais)
{
    ReglagesCarte r;
    r.couleurVecteurs = Vecteurs;
    r.couleurStations = Points;
    r.pointsEpais = epais;
    return r;
}

TStationGPS Station(const QString &code, double lat, double lon, double vNord, double vEst, int numero = 0)
{
    TStationGPS s;
    s.Code = code;
    s.Numero = static_cast<std::int16_t>(numero);
    s.Affiche = 1;
    s.Latitude = lat;
    s.Longitude = lon;
    s.VitLatitude = vNord;
    s.VitLongitude = vEst;
    s.IncVitLatitude = 0.4;
    return s;
}

Separateurs Virgule()
{
    Separateurs s;
    s.decimal = QLatin1Char(',');
    s.autre = QLatin1Char('.');
    return s;
}

QStringList Codes(const std::vector<TStationGPS> &stations)
{
    QStringList codes;
    for (const TStationGPS &s : stations)
        codes << s.Code;
    return codes;
}

bool Opaque(const Bitmap32 &b, int x, int y)
{
    return b.Pixel(x, y) == Vecteurs;
}

} // namespace

class TestCoucheGPS : public QObject {
    Q_OBJECT

private slots:
    // One station at (0, 0): its arrow ends at (180 + t, 90 - u) with the components worked out by
    // hand (halves to even), and nothing lies beyond its tip along the arrow.
    void fleche_data()
    {
        QTest::addColumn<bool>("epais");
        QTest::addColumn<double>("echelle");
        QTest::addColumn<double>("vNord");
        QTest::addColumn<double>("vEst");
        QTest::addColumn<QPoint>("pointe");
        // 20 x 1.5 = 30 up, 15 x 1.5 = 22.5 -> 22 right.
        QTest::newRow("échelle de départ, trait fin") << false << 1.5 << 20.0 << 15.0 << QPoint(202, 60);
        QTest::newRow("échelle de départ, trait épais") << true << 1.5 << 20.0 << 15.0 << QPoint(202, 60);
        // 15 x 0.5 = 7.5 -> 8 right.
        QTest::newRow("moitié vers le pair supérieur") << false << 0.5 << 20.0 << 15.0 << QPoint(188, 80);
        // -10 x 2 = 20 down, -6.25 x 2 = -12.5 -> 12 left.
        QTest::newRow("vers le sud-ouest") << true << 2.0 << -10.0 << -6.25 << QPoint(168, 110);
        QTest::newRow("plein est") << false << 1.0 << 0.0 << 40.0 << QPoint(220, 90);
    }
    void fleche()
    {
        QFETCH(bool, epais);
        QFETCH(double, echelle);
        QFETCH(double, vNord);
        QFETCH(double, vEst);
        QFETCH(QPoint, pointe);
        EtatGPS etat;
        etat.EchelleVecteurs = echelle;
        const ReglagesCarte reglages = Reglages(epais);
        Bitmap32 couche(360, 180);
        DessinerGPS(couche, {Station("TEST", 0, 0, vNord, vEst)}, etat, true, Carte360(), reglages);

        // The same picture drawn by hand: the point, then the arrow to the worked-out tip.
        const int w = epais ? 1 : 0;
        Bitmap32 attendu(360, 180);
        TracerPoint(attendu, 180, 90, epais, Points);
        TracerLigne(attendu, 180, 90, pointe.x(), pointe.y(), w, Vecteurs, false, 1);
        QVERIFY(couche.Image() == attendu.Image());

        QVERIFY(Opaque(couche, pointe.x(), pointe.y()));
        const double dx = pointe.x() - 180, dy = pointe.y() - 90;
        const double l = std::hypot(dx, dy);
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 360; ++x)
                if (Alpha(couche.Pixel(x, y)) != 0) {
                    const double avance = ((x - 180) * dx + (y - 90) * dy) / l;
                    QVERIFY2(avance <= l + 1.5 + 1.5 * w, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                }
    }

    // Components with and without the correction of the north velocity by the cosine of the
    // longitude difference to the fixed station.
    void composantes_data()
    {
        QTest::addColumn<bool>("correction");
        QTest::addColumn<bool>("avecFixe");
        QTest::addColumn<double>("longFixe");
        QTest::addColumn<double>("nordRef");
        QTest::addColumn<double>("estRef");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("vNord");
        QTest::addColumn<double>("vEst");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("u");
        QTest::newRow("mesurées") << false << false << 0.0 << 0.0 << 0.0 << 40.0 << 20.0 << 15.0 << 22 << 30;
        QTest::newRow("correction sans station fixe") << true << false << 0.0 << 0.0 << 0.0 << 40.0 << 20.0 << 15.0
                                                      << 22 << 30;
        QTest::newRow("moitiés vers le pair") << false << false << 0.0 << 0.0 << 0.0 << 0.0 << 15.0 << -15.0 << -22
                                              << 22;
        // (30 - 12) x 1.5 = 27, (9 - 3) x 1.5 = 9.
        QTest::newRow("relatives") << false << true << 100.0 << 12.0 << 3.0 << 40.0 << 30.0 << 9.0 << 9 << 27;
        QTest::newRow("même longitude, corrigées") << true << true << 40.0 << 12.0 << 3.0 << 40.0 << 30.0 << 9.0 << 9
                                                   << 27;
        // cos 60° = 0.5: (30 - 6) x 1.5 = 36; the east component is never corrected.
        QTest::newRow("60° à l'est, corrigées") << true << true << 100.0 << 12.0 << 3.0 << 40.0 << 30.0 << 9.0 << 9
                                                << 36;
        QTest::newRow("60° à l'ouest, corrigées") << true << true << -20.0 << 12.0 << 3.0 << 40.0 << 30.0 << 9.0 << 9
                                                  << 36;
        // cos 180° = -1: (30 + 12) x 1.5 = 63.
        QTest::newRow("antipode en longitude") << true << true << 170.0 << 12.0 << 3.0 << -10.0 << 30.0 << 9.0 << 9
                                               << 63;
    }
    void composantes()
    {
        QFETCH(bool, correction);
        QFETCH(bool, avecFixe);
        QFETCH(double, longFixe);
        QFETCH(double, nordRef);
        QFETCH(double, estRef);
        QFETCH(double, longitude);
        QFETCH(double, vNord);
        QFETCH(double, vEst);
        QFETCH(int, t);
        QFETCH(int, u);
        const std::vector<TStationGPS> stations{Station("FIXE", 10, longFixe, nordRef, estRef)};
        EtatGPS etat;
        etat.CorrectionVLat = correction;
        etat.StationFixe = avecFixe ? 0 : -1;
        etat.VNordRef = nordRef;
        etat.VEstRef = estRef;
        ComposantesVecteur c;
        QVERIFY(CalculerComposantes(longitude, vNord, vEst, etat, StationFixeDans(etat, stations), c));
        QCOMPARE(c, (ComposantesVecteur{t, u}));
    }

    void composantesNonDessinables()
    {
        EtatGPS etat;
        ComposantesVecteur c{7, 7};
        QVERIFY(!CalculerComposantes(0, std::nan(""), 1, etat, nullptr, c));
        QVERIFY(!CalculerComposantes(0, 1, 1e300, etat, nullptr, c));
        QCOMPARE(c, (ComposantesVecteur{7, 7}));
        // Such a station, or one at no finite position, gets nothing and does not disturb the others.
        std::vector<TStationGPS> stations{Station("NAN", 0, 0, std::nan(""), 1), Station("LOIN", std::nan(""), 0, 1, 1),
                                          Station("INF", 0, 0, 1e300, 0)};
        Bitmap32 couche(360, 180);
        DessinerGPS(couche, stations, etat, true, Carte360(), Reglages(false));
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 360; ++x)
                QCOMPARE(couche.Pixel(x, y), (x == 180 && y == 90) ? Points : BlancTransparent);
    }

    // A double click on a station makes it fixed: its own vector vanishes, the red square marks
    // it and follows it when the map is shifted; the other vectors become relative.
    void stationFixe()
    {
        std::vector<TStationGPS> stations{Station("AAAA", 10, 10, 20, 15), Station("BBBB", -20, 40, 5, 5)};
        EtatGPS etat;
        QCOMPARE(FixerStation(etat, stations, 60, 60), QString());   // nothing near
        QCOMPARE(etat.StationFixe, -1);
        QCOMPARE(FixerStation(etat, stations, 10.3, 9.8), QStringLiteral("Station considérée comme fixe : AAAA"));
        QCOMPARE(etat.StationFixe, 0);
        QCOMPARE(etat.VNordRef, 20.0);
        QCOMPARE(etat.VEstRef, 15.0);

        GeometrieCarte g = Carte360();
        const ReglagesCarte reglages = Reglages(false);
        Bitmap32 couche(360, 180);
        DessinerGPS(couche, stations, etat, true, g, reglages);
        // AAAA at (190, 80): only its square (188..191, 78..81), which covers its point.
        for (int y = 50; y < 110; ++y)
            for (int x = 160; x < 215; ++x) {
                const bool carre = x >= 188 && x <= 191 && y >= 78 && y <= 81;
                QCOMPARE(couche.Pixel(x, y), carre ? CouleurStationFixe : BlancTransparent);
            }
        // BBBB at (220, 110): (5 - 15) x 1.5 = -15 east, (5 - 20) x 1.5 = -22.5 -> -22 north.
        QVERIFY(Opaque(couche, 205, 132));

        g.DefinirDecalage(90);   // AAAA moves to x = 280
        DessinerGPS(couche, stations, etat, true, g, reglages);
        for (int y = 78; y <= 81; ++y)
            for (int x = 278; x <= 281; ++x)
                QCOMPARE(couche.Pixel(x, y), CouleurStationFixe);
        QCOMPARE(couche.Pixel(189, 79), BlancTransparent);

        RemettreAZero(etat);
        QCOMPARE(etat.StationFixe, -1);
        QCOMPARE(etat.VNordRef, 0.0);
        QCOMPARE(etat.VEstRef, 0.0);
        DessinerGPS(couche, stations, etat, true, g, reglages);
        QCOMPARE(couche.Pixel(278, 78), BlancTransparent);
        QVERIFY(Opaque(couche, 280 + 22, 80 - 30));   // AAAA's own vector is back
    }

    // The correction changes nothing for a station on the fixed station's meridian.
    void correctionMemeLongitude()
    {
        const std::vector<TStationGPS> stations{Station("FIXE", 40, 30, 12, 3), Station("NORD", -10, 30, 30, 9),
                                                Station("EST", 0, 90, 30, 9)};
        EtatGPS etat;
        QVERIFY(!FixerStation(etat, stations, 40, 30).isEmpty());
        Bitmap32 sans(360, 180), avec(360, 180);
        std::vector<TStationGPS> seule{stations[0], stations[1]};
        DessinerGPS(sans, seule, etat, true, Carte360(), Reglages(true));
        etat.CorrectionVLat = true;
        DessinerGPS(avec, seule, etat, true, Carte360(), Reglages(true));
        QVERIFY(avec.Image() == sans.Image());
        // 60° away it does: the station EST gets (30 - 6) x 1.5 = 36 up instead of 27.
        DessinerGPS(avec, stations, etat, true, Carte360(), Reglages(false));
        QVERIFY(Opaque(avec, 270 + 9, 90 - 36));
        QVERIFY(!Opaque(avec, 270 + 9, 90 - 27));
    }

    void couche()
    {
        const std::vector<TStationGPS> stations{Station("AFF", 0, 0, 20, 15), [] {
                                                    TStationGPS s = Station("CACH", 50, -100, 20, 15);
                                                    s.Affiche = 0;
                                                    return s;
                                                }()};
        EtatGPS etat;
        ReglagesCarte reglages = Reglages(true);
        reglages.couleurAttenuation = 0x40FFFFFF;
        Bitmap32 couche(360, 180);
        // Points hidden: only the fading fill.
        DessinerGPS(couche, stations, etat, false, Carte360(), reglages);
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 360; ++x)
                QCOMPARE(couche.Pixel(x, y), reglages.couleurAttenuation);

        DessinerGPS(couche, stations, etat, true, Carte360(), reglages);
        // Every station has its 3 x 3 point, a hidden vector has no arrow.
        for (int y = 39; y <= 41; ++y)
            for (int x = 79; x <= 81; ++x)
                QCOMPARE(couche.Pixel(x, y), Points);
        QCOMPARE(couche.Pixel(80 + 22, 40 - 30), reglages.couleurAttenuation);
        QVERIFY(Opaque(couche, 180 + 22, 90 - 30));


        // The picture wraps round in longitude: an arrow that leaves one edge comes back in at
        // the other (1.5 px per mm/an: 20 mm/an is 30 px).
        Bitmap32 bord(360, 180);
        DessinerGPS(bord, {Station("EST", 0, 179, 0, 20), Station("OUES", 30, -179, 0, -20)}, etat, true,
                    Carte360(), Reglages(false));
        QVERIFY(Opaque(bord, 359, 90));
        QVERIFY(Opaque(bord, 15, 90));   // 179 E + 30 px east
        QVERIFY(Opaque(bord, 1, 60));
        QVERIFY(Opaque(bord, 345, 60));  // 179 W + 30 px west
        QVERIFY(!Opaque(bord, 180, 90));
    }

    void stationProche_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("attendu");
        // Fixture: 0 (10, 20), 1 (10.5, 20.5), 2 (-30, 179.9), 3 (-30, 179.9) twice, 4 (45.1, 0), 5 (44.9, 0).
        QTest::newRow("sur une station") << 10.0 << 20.0 << 0;
        QTest::newRow("la plus proche des deux") << 10.4 << 20.4 << 1;
        QTest::newRow("dans le carré, près du bord") << 10.0 << 19.31 << 0;
        QTest::newRow("au bord du carré") << 10.0 << 19.3 << -1;
        QTest::newRow("hors du carré en latitude") << 9.2 << 20.0 << -1;
        QTest::newRow("même place: la première") << -30.0 << 179.9 << 2;
        QTest::newRow("pas de passage par 180°") << -30.0 << -179.9 << -1;
        QTest::newRow("même distance: la première") << 45.0 << 0.0 << 4;
    }
    void stationProche()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(int, attendu);
        const std::vector<TStationGPS> stations{Station("A", 10, 20, 0, 0),       Station("B", 10.5, 20.5, 0, 0),
                                                Station("C", -30, 179.9, 0, 0),   Station("D", -30, 179.9, 0, 0),
                                                Station("E", 45.1, 0, 0, 0),      Station("F", 44.9, 0, 0, 0)};
        QCOMPARE(StationProche(stations, latitude, longitude, 0.7), attendu);
        QCOMPARE(StationProche({}, latitude, longitude, 0.7), -1);
    }

    void lectureVitesse_data()
    {
        QTest::addColumn<double>("vNord");
        QTest::addColumn<double>("vEst");
        QTest::addColumn<bool>("fixe");
        QTest::addColumn<QString>("vitesse");
        QTest::newRow("20 et 15") << 20.0 << 15.0 << false << QStringLiteral("Vitesse : 25 mm/an");
        QTest::newRow("trois chiffres, unités") << 1.234 << 0.0 << false << QStringLiteral("Vitesse : 1,23 mm/an");
        QTest::newRow("trois chiffres, dizaines") << 0.0 << -12.34 << false << QStringLiteral("Vitesse : 12,3 mm/an");
        QTest::newRow("trois chiffres, centaines") << 123.4 << 0.0 << false << QStringLiteral("Vitesse : 123 mm/an");
        QTest::newRow("immobile") << 0.0 << 0.0 << false << QStringLiteral("Vitesse : 0 mm/an");
        // Reference (17, 11): the difference (3, 4).
        QTest::newRow("relative") << 20.0 << 15.0 << true << QStringLiteral("Vitesse relative : 5 mm/an");
        QTest::newRow("la station fixe elle-même") << 17.0 << 11.0 << true
                                                   << QStringLiteral("Vitesse relative : 0 mm/an");
    }
    void lectureVitesse()
    {
        QFETCH(double, vNord);
        QFETCH(double, vEst);
        QFETCH(bool, fixe);
        QFETCH(QString, vitesse);
        // The fixed station lies 90° away: the readout never applies the correction.
        const std::vector<TStationGPS> stations{Station("PTS1", 5, 5, vNord, vEst), Station("REF", 5, 95, 17, 11)};
        EtatGPS etat;
        etat.CorrectionVLat = true;
        if (fixe)
            QVERIFY(!FixerStation(etat, stations, 5, 95).isEmpty());
        const LectureStation l = LireStation(5.2, 4.9, true, stations, etat, Virgule());
        QCOMPARE(l.station, QStringLiteral("Station : PTS1"));
        QCOMPARE(l.vitesse, vitesse);
    }

    // The station table's list, when it holds stations, is the one searched; nothing is read with
    // the points hidden or away from the stations.
    void lectureListe()
    {
        const std::vector<TStationGPS> stations{Station("CATA", 5, 5, 3, 4)};
        EtatGPS etat;
        QCOMPARE(LireStation(5, 5, true, stations, etat, Virgule()).station, QStringLiteral("Station : CATA"));
        const LectureStation rien = LireStation(5, 5, false, stations, etat, Virgule());
        QVERIFY(rien.station.isEmpty() && rien.vitesse.isEmpty());
        const LectureStation loin = LireStation(7, 5, true, stations, etat, Virgule());
        QVERIFY(loin.station.isEmpty() && loin.vitesse.isEmpty());
        etat.StationsTableau = {Station("TABL", 5.1, 5, 0, 7)};
        const LectureStation t = LireStation(5, 5, true, stations, etat, Virgule());
        QCOMPARE(t.station, QStringLiteral("Station : TABL"));
        QCOMPARE(t.vitesse, QStringLiteral("Vitesse : 7 mm/an"));
    }

    // Four steps down from 1.5 reach 0.5, a fifth does nothing; 18 steps up reach 5.
    void echelleVecteurs()
    {
        EtatGPS etat;
        QCOMPARE(etat.EchelleVecteurs, 1.5);
        for (int i = 0; i < 4; ++i)
            QVERIFY(RetrecirVecteurs(etat));
        QCOMPARE(etat.EchelleVecteurs, 0.5);
        QVERIFY(!RetrecirVecteurs(etat));
        QCOMPARE(etat.EchelleVecteurs, 0.5);
        int pas = 0;
        while (AgrandirVecteurs(etat))
            ++pas;
        QCOMPARE(pas, 18);
        QCOMPARE(etat.EchelleVecteurs, 5.0);
    }

    void vecteursChoisis()
    {
        std::vector<TStationGPS> stations{Station("A", 0, 0, 1, 1), Station("B", 20, 20, 1, 1)};
        AfficherTousVecteurs(stations, false);
        QCOMPARE(stations[0].Affiche, 0);
        QCOMPARE(stations[1].Affiche, 0);
        EtatGPS etat;
        QVERIFY(!ChoisirStationMenu(etat, stations, 50, 50));
        QCOMPARE(etat.StationMenu, -1);
        QVERIFY(!AfficherVecteurStation(etat, stations, 0));
        QVERIFY(ChoisirStationMenu(etat, stations, 20.2, 19.9));
        QCOMPARE(etat.StationMenu, 1);
        QVERIFY(AfficherVecteurStation(etat, stations, 0));
        QCOMPARE(stations[1].Affiche, 1);
        QCOMPARE(stations[0].Affiche, 0);
        QVERIFY(AfficherVecteurStation(etat, stations, 1));
        QCOMPARE(stations[1].Affiche, 0);
        AfficherTousVecteurs(stations, true);
        QCOMPARE(stations[0].Affiche, 1);
        QCOMPARE(stations[1].Affiche, 1);
        stations.pop_back();   // a catalogue reloaded with fewer stations
        QVERIFY(!AfficherVecteurStation(etat, stations, 0));
    }

    // The zone's bounds as the table receives them, for the map shifted by decalage degrees.
    void zoneVersTableau_data()
    {
        QTest::addColumn<int>("decalage");
        QTest::addColumn<QList<int>>("bornes");    // lat A, lat B, long A, long B
        QTest::addColumn<QList<int>>("attendu");   // Latmin, Latmax, Longmin, Longmax
        QTest::newRow("ordinaire") << 0 << QList<int>{10, -5, -20, 30} << QList<int>{-5, 10, -20, 30};
        QTest::newRow("tracée vers l'ouest") << 0 << QList<int>{-5, 10, 30, -20} << QList<int>{-5, 10, -20, 30};
        // Map centred on 180°: longitudes -360..0 shown, 170 is brought to -190.
        QTest::newRow("170 E à 170 W") << 180 << QList<int>{-10, 20, 170, -170} << QList<int>{-10, 20, 170, -170};
        QTest::newRow("170 W à 170 E") << 180 << QList<int>{-10, 20, -170, 170} << QList<int>{-10, 20, 170, -170};
        // Longitudes 0..360 shown: -170 is brought to 190.
        QTest::newRow("170 E à 170 W, décalage -180") << -180 << QList<int>{-10, 20, 170, -170}
                                                      << QList<int>{-10, 20, 170, -170};
        QTest::newRow("décalé sans passer 180°") << 90 << QList<int>{0, 0, -100, -150} << QList<int>{0, 0, -150, -100};
    }
    void zoneVersTableau()
    {
        QFETCH(int, decalage);
        QFETCH(QList<int>, bornes);
        QFETCH(QList<int>, attendu);
        GeometrieCarte g = Carte360();
        g.DefinirDecalage(decalage);
        const BornesStations z = BornesZoneVersTableau(bornes[0], bornes[1], bornes[2], bornes[3], g.LongOuest(), g.LongEst());
        QCOMPARE((QList<double>{z.Latmin, z.Latmax, z.Longmin, z.Longmax}),
                 (QList<double>{double(attendu[0]), double(attendu[1]), double(attendu[2]), double(attendu[3])}));
    }

    void filtrerZone_data()
    {
        QTest::addColumn<double>("latmin");
        QTest::addColumn<double>("latmax");
        QTest::addColumn<double>("longmin");
        QTest::addColumn<double>("longmax");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("ordinaire") << -10.0 << 10.0 << -10.0 << 10.0 << QStringList{"ZERO"};
        QTest::newRow("170 E à 170 W") << -10.0 << 20.0 << 170.0 << -170.0
                                       << QStringList{"E175", "W175", "E180", "W180", "E170", "W170", "HAUT"};
        // Bounds are rounded halves to even: 169.5 -> 170, -169.5 -> -170, 0.5 -> 0.
        QTest::newRow("bornes arrondies") << -10.0 << 0.5 << 169.5 << -169.5
                                          << QStringList{"E175", "W175", "E180", "W180", "E170", "W170"};
    }
    void filtrerZone()
    {
        QFETCH(double, latmin);
        QFETCH(double, latmax);
        QFETCH(double, longmin);
        QFETCH(double, longmax);
        QFETCH(QStringList, codes);
        std::vector<TStationGPS> stations{Station("E175", 0, 175, 1, 1),    Station("W175", -5, -175, 1, 1),
                                          Station("E180", 0, 180, 1, 1),    Station("W180", 0, -180, 1, 1),
                                          Station("E170", 0, 170, 1, 1),    Station("W170", 0, -170, 1, 1),
                                          Station("E169", 0, 169.7, 1, 1),  Station("W169", 0, -169.7, 1, 1),
                                          Station("ZERO", 0, 0, 1, 1),      Station("HAUT", 0.3, 175, 1, 1),
                                          Station("INCV", 0, 175, 1, 1)};
        stations.back().IncVitLatitude = 0;   // no usable velocity
        for (std::size_t j = 0; j < stations.size(); ++j)
            stations[j].Affiche = j % 2;
        EtatGPS etat;
        etat.StationsTableau = {Station("VIEU", 0, 0, 0, 0)};
        FiltrerStationsZone(stations, etat, BornesStations{latmin, latmax, longmin, longmax});
        QCOMPARE(Codes(etat.StationsTableau), codes);
        for (std::size_t j = 0; j < stations.size(); ++j) {
            const bool dedans = codes.contains(stations[j].Code);
            QCOMPARE(stations[j].Affiche, dedans ? 1 : 0);
            QCOMPARE(stations[j].Numero, dedans ? std::int16_t(j) : std::int16_t(-1));
        }
        for (const TStationGPS &s : etat.StationsTableau)
            QCOMPARE(s.Affiche, 1);
    }

    void copierTableau()
    {
        std::vector<TStationGPS> stations{Station("A", 0, 0, 1, 1, 0), Station("B", 0, 1, 1, 1, -1),
                                          Station("C", 0, 2, 1, 1, 2)};
        stations[2].Affiche = 0;
        EtatGPS etat;
        CopierStationsTableau(stations, etat);
        QCOMPARE(Codes(etat.StationsTableau), (QStringList{"A", "C"}));
        QCOMPARE(etat.StationsTableau[1].Affiche, 1);
        QCOMPARE(stations[2].Affiche, 0);   // the catalogue is left as it is
        CopierStationsTableau({Station("Z", 0, 0, 0, 0)}, etat);   // not refilled while it holds stations
        QCOMPARE(Codes(etat.StationsTableau), (QStringList{"A", "C"}));
    }

    // The legend bitmap: size from the arrow length a = round(50 x scale) and the caption's size,
    // start position 100 pixels inside the view's top-left corner.
    void legende_data()
    {
        QTest::addColumn<double>("echelle");
        QTest::addColumn<QPointF>("decalageVue");
        QTest::addColumn<double>("echelleVue");
        QTest::addColumn<int>("a");
        QTest::addColumn<QPoint>("depart");
        QTest::newRow("vue au coin") << 1.5 << QPointF(0, 0) << 1.0 << 75 << QPoint(100, 100);
        QTest::newRow("vue déroulée, zoom 2") << 1.5 << QPointF(-200, -100) << 2.0 << 75 << QPoint(200, 150);
        // -301 / 2 = 150.5 -> 150; 0.5 x 50 = 25 pixels for 50 mm/an, shorter than the caption.
        QTest::newRow("demi-pixel, petite flèche") << 0.5 << QPointF(-301, -3) << 2.0 << 25 << QPoint(250, 102);
        // An image narrower than the view is offset to the right: its left edge is at -80.
        QTest::newRow("image centrée") << 5.0 << QPointF(40, 0) << 0.5 << 250 << QPoint(20, 100);
    }
    void legende()
    {
        QFETCH(double, echelle);
        QFETCH(QPointF, decalageVue);
        QFETCH(double, echelleVue);
        QFETCH(int, a);
        QFETCH(QPoint, depart);
        const QFontMetrics fm(PoliceQt(QStringLiteral("Arial"), 12, FonteGras, 4, PixelsParPouce()));
        const int tw = fm.horizontalAdvance(QStringLiteral("50 mm/an"));
        const int th = fm.height();
        QVERIFY(tw > 25 && tw < 250);   // both sides of the width rule are exercised
        EtatGPS etat;
        etat.EchelleVecteurs = echelle;
        Bitmap32 l;
        const QRect r = DessinerEchelleVecteurs(l, etat, Vecteurs, decalageVue, echelleVue);
        const int largeur = std::max(a, tw) + 5;
        QCOMPARE(r, QRect(depart, QSize(largeur, th + 12)));
        QCOMPARE(QSize(l.Largeur(), l.Hauteur()), r.size());
        QCOMPARE(QPoint(etat.XLegende, etat.YLegende), depart);
        QCOMPARE(l.Pixel(largeur - 1, th + 11), FondLegendeGPS);
        QCOMPARE(l.Pixel(a + 4, 0), FondLegendeGPS);
        // The arrow along row 5, its tip at (a, 5).
        QCOMPARE(l.Pixel(a, 5), Vecteurs);
        QCOMPARE(l.Pixel(a / 2, 5), Vecteurs);
        QCOMPARE(l.Pixel(a + 4, 5), FondLegendeGPS);   // past the head's mitre
        // The caption below (from row 15 on, clear of the arrow head): ink within its box only.
        const int x0 = std::max((largeur - tw - 3) / 2, 0);
        int encre = 0;
        for (int y = 15; y < l.Hauteur(); ++y)
            for (int x = 0; x < l.Largeur(); ++x)
                if (l.Pixel(x, y) != FondLegendeGPS) {
                    ++encre;
                    QVERIFY(x >= x0 - 1 && x <= x0 + tw + 1);
                }
        QVERIFY(encre > 20);
    }

    void legendeSansFleche()
    {
        EtatGPS etat;
        etat.EchelleVecteurs = 0.005;   // 50 mm/an is a quarter pixel
        Bitmap32 l(3, 3, 0xFF000000);
        QVERIFY(DessinerEchelleVecteurs(l, etat, Vecteurs, {}, 1.0).isEmpty());
        QCOMPARE(l.Largeur(), 3);
        QCOMPARE(l.Pixel(1, 1), 0xFF000000u);
    }

    // Check, place with the mouse, "OK", a change of scale, uncheck.
    void placementLegende()
    {
        EtatGPS etat;
        Bitmap32 l;
        QVERIFY(!PlacerLegende(etat, {40, 40}));   // no placement under way: the mouse does its usual work
        QCOMPARE(QPoint(etat.XLegende, etat.YLegende), QPoint(10, 10));
        BasculerLegende(etat, true);
        QVERIFY(etat.PlacementLegende);
        QVERIFY(!etat.LegendePlacee);
        QVERIFY(PlacerLegende(etat, {300, 120}));
        QVERIFY(etat.LegendePlacee);
        QCOMPARE(QPoint(etat.XLegende, etat.YLegende), QPoint(300, 120));
        ValiderLegende(etat);
        QVERIFY(!etat.PlacementLegende);
        QVERIFY(etat.LegendePlacee);
        QVERIFY(!PlacerLegende(etat, {5, 5}));
        QCOMPARE(QPoint(etat.XLegende, etat.YLegende), QPoint(300, 120));
        // A new scale redraws the legend where it stands: 50 mm/an at 5 pixels per mm/an.
        etat.EchelleVecteurs = 5.0;
        const QRect r = ReconstruireEchelleVecteurs(l, etat, Vecteurs);
        QCOMPARE(r.topLeft(), QPoint(300, 120));
        QCOMPARE(r.width(), 255);
        QCOMPARE(l.Largeur(), 255);
        QCOMPARE(l.Pixel(250, 5), Vecteurs);
        QCOMPARE(QPoint(etat.XLegende, etat.YLegende), QPoint(300, 120));
        BasculerLegende(etat, false);
        QVERIFY(!etat.PlacementLegende);
        QVERIFY(!etat.LegendePlacee);
    }
};

QTEST_MAIN(TestCoucheGPS)
#include "tst_coucheGPS.moc"
