// Construction of a section from a line on the map: the step count across the equator, the rotated
// band, the selection and projection of earthquakes and volcanoes, the profile from the left end.
#include "constructionCoupe.h"
#include "outilsCoupe.h"

#include <QLineF>
#include <QTest>

#include <numbers>

using namespace plako;

Q_DECLARE_METATYPE(plako::BoutCoupe)

namespace {

// A 3600 x 1800 picture (ten pixels a degree) without shift; u = 6.
GeometrieCarte Carte(int decalage = 0)
{
    GeometrieCarte g;
    g.DefinirTaille(3600, 1800);
    g.DefinirDecalage(decalage);
    return g;
}

// An end of a line from its degrees, with its pixel in the picture (view at scale 1).
BoutCoupe Bout(double latitude, double longitude, const GeometrieCarte &g = Carte())
{
    const QPoint p = g.GeoVersPixel(latitude, longitude);
    return {int(std::lround(latitude * 6)), int(std::lround(longitude * 6)), p};
}

TSeisme Seisme(float lat, float lon, float profondeur, float magnitude = 5.0f)
{
    TSeisme s;
    s.Latitude = lat;
    s.Longitude = lon;
    s.Profondeur = profondeur;
    s.Magnitude = magnitude;
    return s;
}

TVolcan Volcan(float lat, float lon, float altitude)
{
    TVolcan v;
    v.Latitude = lat;
    v.Longitude = lon;
    v.Altitude = altitude;
    return v;
}

} // namespace

class TestConstructionCoupe : public QObject {
    Q_OBJECT
private slots:
    void nombrePas_data();
    void nombrePas();
    void ligneTropCourte();
    void ordreDesBouts();
    void bandeMeridienne();
    void selectionSeismes();
    void selectionVolcans();
    void profilDepuisLaGauche();
    void coupeAuTraversDu180();
    void nouveauCatalogue();
    void longueurPendantLeTrace_data();
    void longueurPendantLeTrace();
    void segmentSurCarte_data();
    void segmentSurCarte();
};

void TestConstructionCoupe::nombrePas_data()
{
    QTest::addColumn<int>("phi1");
    QTest::addColumn<int>("phi2");
    QTest::addColumn<double>("delta");
    QTest::addColumn<int>("n");
    QTest::newRow("méridien de 10° S à 20° N") << -60 << 120 << 0.0 << 180;
    QTest::newRow("le long de l'équateur") << 0 << 0 << 120.0 << 120;
    QTest::newRow("à 10° N, 100° de longitude") << 60 << 60 << 600.0 << 591;   // 600 cos 10°
    // 5° S to 15° N over 20°, cut at the equator a quarter of the way: x1 = 120 cos 2.5° / 4,
    // x2 = 120 cos 7.5° x 3 / 4, n = round(hypot(x1, 30) + hypot(x2, 90)).
    QTest::newRow("à travers l'équateur") << -30 << 90 << 120.0 << 169;
    QTest::newRow("un point") << 12 << 12 << 0.0 << 1;
}

void TestConstructionCoupe::nombrePas()
{
    QFETCH(int, phi1);
    QFETCH(int, phi2);
    QFETCH(double, delta);
    QFETCH(int, n);
    QCOMPARE(NombrePasCoupe(phi1, phi2, delta, 6), n);
    QCOMPARE(NombrePasCoupe(phi2, phi1, delta, 6), n);
}

void TestConstructionCoupe::ligneTropCourte()
{
    QVERIFY(CoupeTropCourte({0, 0, {}}, {19, -19, {}}));
    QVERIFY(!CoupeTropCourte({0, 0, {}}, {0, 20, {}}));
    QVERIFY(!CoupeTropCourte({0, 0, {}}, {-20, 0, {}}));
}

void TestConstructionCoupe::ordreDesBouts()
{
    BoutCoupe a = Bout(-22, 175);
    BoutCoupe b = Bout(-22, -170);
    OrdonnerBoutsCoupe(a, b, 6);
    QCOMPARE(a.longitude, 1050);
    QCOMPARE(b.longitude, -1020 + 2160);
    BoutCoupe c = Bout(10, 20);
    BoutCoupe d = Bout(0, 5);
    OrdonnerBoutsCoupe(c, d, 6);
    QCOMPARE(c.longitude, 30);
    QCOMPARE(d.longitude, 120);
}

void TestConstructionCoupe::bandeMeridienne()
{
    const BandeCoupe b = CalculerBandeCoupe(-10, 30, 20, 30, 2.5);
    QCOMPARE(b.alpha, std::numbers::pi / 2);
    QVERIFY(qAbs(b.x1 - -10) < 1e-12);
    QVERIFY(qAbs(b.x2 - 20) < 1e-12);
    // Across the line: the band holds the longitudes within 2.5° of 30°.
    QVERIFY(qAbs(b.Travers(0, 32.4) - b.Travers(0, 30)) < 2.5);
    QVERIFY(qAbs(b.Travers(0, 32.6) - b.Travers(0, 30)) > 2.5);
}

void TestConstructionCoupe::selectionSeismes()
{
    // Along the equator from 0° to 10° E (60 steps, 1111.11 km), band of 2 x 2°.
    DonneesCoupe donnees;
    donnees.geometrie = Carte();
    donnees.a = Bout(0, 0);
    donnees.b = Bout(0, 10);
    donnees.demiLargeur = 2.0;
    const std::vector<TSeisme> seismes = {
        Seisme(1.0f, 5.0f, 33.0f),            // in the middle: 555.56 km, 33000 m
        Seisme(-1.9f, 2.5f, 100.0f),          // in the band
        Seisme(2.1f, 5.0f, 10.0f),            // outside the band
        Seisme(0.0f, 11.0f, 10.0f),           // beyond the end
        Seisme(0.0f, 5.0f, 10.0f, 3.0f),      // magnitude equal to the minimum
    };
    donnees.seismes = &seismes;
    TBitmapSIG d;
    ConstruireCoupe(donnees, d);
    QCOMPARE(d.PointsProfil.size(), std::size_t(61));
    QVERIFY(qAbs(d.PointsProfil.back().Distance - 60 * 18.5185) < 1e-6);
    QCOMPARE(d.SeismesProjetes.size(), std::size_t(2));
    QVERIFY(qAbs(d.SeismesProjetes[0].Distance - 555.555) < 0.01);
    QCOMPARE(d.SeismesProjetes[0].Valeur, 33000);
    QVERIFY(qAbs(d.SeismesProjetes[1].Distance - 277.777) < 0.01);
    QCOMPARE(d.SeismesProjetes[1].Valeur, 100000);
    // The earthquake layer hidden: no earthquake in the section.
    donnees.seismes = nullptr;
    ConstruireCoupe(donnees, d);
    QVERIFY(d.SeismesProjetes.empty());
}

void TestConstructionCoupe::selectionVolcans()
{
    DonneesCoupe donnees;
    donnees.geometrie = Carte();
    donnees.a = Bout(0, 0);
    donnees.b = Bout(0, 10);
    const std::vector<TVolcan> volcans = {Volcan(0.8f, 3.0f, 1500.4f), Volcan(-1.2f, 4.0f, 800.0f)};
    donnees.volcans = &volcans;
    TBitmapSIG d;
    for (double demiLargeur : {0.5, 6.0}) {
        donnees.demiLargeur = demiLargeur;
        ConstruireCoupe(donnees, d);
        QCOMPARE(d.VolcansProjetes.size(), std::size_t(1));
        QCOMPARE(d.VolcansProjetes[0].Valeur, 1500);
    }
}

void TestConstructionCoupe::profilDepuisLaGauche()
{
    // The profile is sampled from the left end whichever way the line was drawn; the altitude
    // here is the view pixel's x, so every sample tells where it was read.
    DonneesCoupe donnees;
    donnees.geometrie = Carte();
    donnees.altitude = [](QPoint p) { return p.x(); };
    const std::vector<TSeisme> seismes = {Seisme(12.0f, 12.0f, 50.0f)};
    donnees.seismes = &seismes;
    TBitmapSIG gaucheDroite, droiteGauche;
    donnees.a = Bout(10, 10);
    donnees.b = Bout(14, 20);
    ConstruireCoupe(donnees, gaucheDroite);
    std::swap(donnees.a, donnees.b);
    ConstruireCoupe(donnees, droiteGauche);
    QCOMPARE(gaucheDroite.PointsProfil, droiteGauche.PointsProfil);
    QCOMPARE(gaucheDroite.PointsProfil.front().Valeur, 1800 + 100);
    QCOMPARE(gaucheDroite.PointsProfil.back().Valeur, 1800 + 200);
    QCOMPARE(gaucheDroite.SeismesProjetes, droiteGauche.SeismesProjetes);
    // A vertical line starts at its southern end, the profile as the projections.
    donnees.altitude = [](QPoint p) { return -p.y(); };
    donnees.a = Bout(20, 30);
    donnees.b = Bout(-10, 30);
    const std::vector<TSeisme> sud = {Seisme(-9.0f, 30.0f, 50.0f)};
    donnees.seismes = &sud;
    TBitmapSIG verticale;
    ConstruireCoupe(donnees, verticale);
    QCOMPARE(verticale.PointsProfil.size(), std::size_t(181));
    QCOMPARE(verticale.PointsProfil.front().Valeur, -(900 + 100));
    QVERIFY(qAbs(verticale.SeismesProjetes.at(0).Distance - 6 * 18.5185) < 1e-6);
}

void TestConstructionCoupe::coupeAuTraversDu180()
{
    // From 175° E to 170° W drawn across the middle of a map shifted by 180°: 15° long.
    const GeometrieCarte g = Carte(180);
    DonneesCoupe donnees;
    donnees.geometrie = g;
    donnees.a = Bout(-22, 175, g);
    donnees.b = Bout(-22, -170, g);
    OrdonnerBoutsCoupe(donnees.a, donnees.b, 6);
    const std::vector<TSeisme> seismes = {Seisme(-22.0f, 179.0f, 100.0f), Seisme(-22.0f, -171.0f, 10.0f)};
    donnees.seismes = &seismes;
    TBitmapSIG d;
    ConstruireCoupe(donnees, d);
    const double pas = 18.5185;
    QCOMPARE(d.PointsProfil.size(), std::size_t(NombrePasCoupe(-132, -132, 90, 6) + 1));
    const double longueur = d.PointsProfil.back().Distance;
    QVERIFY(qAbs(longueur - 83 * pas) < 1e-6);   // 90 x cos 22°
    QCOMPARE(d.SeismesProjetes.size(), std::size_t(2));
    QVERIFY(qAbs(d.SeismesProjetes[0].Distance - longueur * 4 / 15) < 1e-6);
    QVERIFY(qAbs(d.SeismesProjetes[1].Distance - longueur * 14 / 15) < 1e-6);

    // The same line on the unshifted map is drawn the long way, westwards across the whole map:
    // the section follows it and runs from its left end at 170° W.
    const GeometrieCarte g0 = Carte(0);
    donnees.geometrie = g0;
    donnees.a = Bout(-22, 175, g0);
    donnees.b = Bout(-22, -170, g0);
    OrdonnerBoutsCoupe(donnees.a, donnees.b, 6);
    const std::vector<TSeisme> milieu = {Seisme(-22.0f, 0.0f, 10.0f), Seisme(-22.0f, 170.0f, 10.0f),
                                         Seisme(-22.0f, 179.0f, 10.0f)};
    donnees.seismes = &milieu;
    ConstruireCoupe(donnees, d);
    const double long2 = d.PointsProfil.back().Distance;
    QVERIFY(qAbs(long2 - 1919 * pas) < 1e-6);   // 345 x 6 x cos 22°
    QCOMPARE(d.SeismesProjetes.size(), std::size_t(2));
    QVERIFY(qAbs(d.SeismesProjetes[0].Distance - long2 * 170 / 345) < 1e-6);
    QVERIFY(qAbs(d.SeismesProjetes[1].Distance - long2 * 340 / 345) < 1e-6);
}

// Another catalogue shown: a section projects its earthquakes as if it had been built with it, turned
// end for end when it had been, and one built without earthquakes stays without.
void TestConstructionCoupe::nouveauCatalogue()
{
    DonneesCoupe donnees;
    donnees.geometrie = Carte();
    donnees.a = Bout(0, 0);
    donnees.b = Bout(0, 10);
    const std::vector<TSeisme> avant = {Seisme(1.0f, 5.0f, 33.0f)};
    const std::vector<TSeisme> apres = {Seisme(-1.9f, 2.5f, 100.0f), Seisme(0.5f, 8.0f, 300.0f), Seisme(0.0f, 11.0f, 10.0f)};
    donnees.seismes = &avant;
    TBitmapSIG d;
    ConstruireCoupe(donnees, d);
    donnees.seismes = &apres;
    TBitmapSIG attendue;
    ConstruireCoupe(donnees, attendue);
    QCOMPARE(attendue.SeismesProjetes.size(), std::size_t(2));

    ReprojeterSeismes(d, apres);
    QCOMPARE(d.SeismesProjetes, attendue.SeismesProjetes);

    InverserCoupe(d);
    InverserCoupe(attendue);
    ReprojeterSeismes(d, apres);
    QCOMPARE(d.SeismesProjetes, attendue.SeismesProjetes);
    // A copy (sent to the drawing sheet) keeps how it was projected.
    TBitmapSIG copie;
    copie.CopierDocument(d);
    ReprojeterSeismes(copie, avant);
    ReprojeterSeismes(d, avant);
    QCOMPARE(copie.SeismesProjetes, d.SeismesProjetes);

    donnees.seismes = nullptr;
    TBitmapSIG sans;
    ConstruireCoupe(donnees, sans);
    ReprojeterSeismes(sans, apres);
    QVERIFY(sans.SeismesProjetes.empty());
}

// The length read while dragging in section mode is that of the section the line makes, in
// whichever direction it is drawn.
void TestConstructionCoupe::longueurPendantLeTrace_data()
{
    QTest::addColumn<int>("decalage");
    QTest::addColumn<QPointF>("appui");     // latitude, longitude
    QTest::addColumn<QPointF>("relache");
    QTest::addColumn<int>("pas");           // grid steps of 18.5185 km
    // 15 degrees across the 180 meridian in the middle of a map centred on the Pacific: 90 x cos 22°.
    QTest::newRow("Tonga, carte décalée") << 180 << QPointF(-22, 175) << QPointF(-22, -170) << 83;
    // The same drag on the unshifted map crosses the whole map westwards: 345 x 6 x cos 22°.
    QTest::newRow("Tonga, carte non décalée") << 0 << QPointF(-22, 175) << QPointF(-22, -170) << 1919;
    QTest::newRow("dans l'autre sens") << 0 << QPointF(-22, -170) << QPointF(-22, 175) << 1919;
    QTest::newRow("méridien, de 10° S à 20° N") << 0 << QPointF(20, 30) << QPointF(-10, 30) << 180;
}

void TestConstructionCoupe::longueurPendantLeTrace()
{
    QFETCH(int, decalage);
    QFETCH(QPointF, appui);
    QFETCH(QPointF, relache);
    QFETCH(int, pas);
    const GeometrieCarte g = Carte(decalage);
    const BoutCoupe a = Bout(appui.x(), appui.y(), g);
    const BoutCoupe b = Bout(relache.x(), relache.y(), g);
    QVERIFY(qAbs(LongueurCoupeKm(a, b, g) - pas * 18.5185) < 1e-6);
    // The section built from the same line has that length.
    DonneesCoupe donnees;
    donnees.geometrie = g;
    donnees.a = a;
    donnees.b = b;
    OrdonnerBoutsCoupe(donnees.a, donnees.b, 6);
    TBitmapSIG d;
    ConstruireCoupe(donnees, d);
    QVERIFY(qAbs(d.PointsProfil.back().Distance - LongueurCoupeKm(a, b, g)) < 1e-6);
}

void TestConstructionCoupe::segmentSurCarte_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("touche");
    QTest::addColumn<QPointF>("debut");
    QTest::addColumn<QPointF>("fin");
    // A 360 x 180 map: pixels 0 to 359 and 0 to 179.
    QTest::newRow("sur la carte") << QPointF(10, 20) << QPointF(300, 150) << true << QPointF(10, 20)
                                  << QPointF(300, 150);
    // Released 40 pixels above the map: the line ends where it leaves the map's top row.
    QTest::newRow("relâchée au-dessus") << QPointF(100, 60) << QPointF(200, -40) << true << QPointF(100, 60)
                                        << QPointF(160, 0);
    QTest::newRow("appuyée à gauche") << QPointF(-20, 50) << QPointF(80, 50) << true << QPointF(0, 50)
                                      << QPointF(80, 50);
    QTest::newRow("traversant toute la carte") << QPointF(-10, 90) << QPointF(369, 90) << true << QPointF(0, 90)
                                               << QPointF(359, 90);
    QTest::newRow("hors de la carte") << QPointF(-10, -5) << QPointF(400, -1) << false << QPointF() << QPointF();
    QTest::newRow("au-dessus puis à droite, sans la toucher") << QPointF(300, -50) << QPointF(420, 30) << false
                                                              << QPointF() << QPointF();
}

void TestConstructionCoupe::segmentSurCarte()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, touche);
    QFETCH(QPointF, debut);
    QFETCH(QPointF, fin);
    const auto s = SegmentSurCarte(a, b, QSize(360, 180));
    QCOMPARE(bool(s), touche);
    if (!s)
        return;
    QVERIFY2(QLineF(s->first, debut).length() < 1e-9, qPrintable(QString::number(s->first.x())));
    QVERIFY2(QLineF(s->second, fin).length() < 1e-9, qPrintable(QString::number(s->second.x())));
}

QTEST_GUILESS_MAIN(TestConstructionCoupe)
#include "tst_constructionCoupe.moc"
