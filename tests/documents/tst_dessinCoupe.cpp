// Layout and drawing of a section: the scale fits the width and shrinks for deep earthquakes and
// strong exaggerations; the relief band, its sea-level marks, the crust colourings, earthquakes by
// depth and volcano peaks; the title, scales and legend around it.
#include "dessinCoupe.h"
#include "dessinSeismesVolcans.h"
#include "habillageCoupe.h"

#include <QTest>

using namespace plako;

namespace {

constexpr TColor32 RougeVif = 0xFFFF0000;
constexpr TColor32 Ciel = 0xFFE0E0E0;

// A section of `longueur` km sampled every 100 km, with the window's margins (30, 30, 10, 5).
TBitmapSIG Coupe(double longueur, std::vector<std::int32_t> altitudes = {})
{
    TBitmapSIG d;
    d.Genre = DocumentCoupe;
    d.MargeGauche = 30;
    d.MargeDroite = 30;
    d.MargeHaut = 10;
    d.MargeBas = 5;
    d.Exageration = 5;
    d.Cadre = 0;
    const int n = int(longueur / 100);
    for (int i = 0; i <= n; ++i)
        d.PointsProfil.push_back({i * longueur / n, altitudes.empty() ? 0 : altitudes[std::size_t(i)]});
    return d;
}

} // namespace

class TestDessinCoupe : public QObject {
    Q_OBJECT
private slots:
    void miseEnPage_data();
    void miseEnPage();
    void exagerationForte_data();
    void exagerationForte();
    void cadreUniqueSeismesSousLeSol();
    void profondeurEchelle_data();
    void profondeurEchelle();
    void pasGraduations_data();
    void pasGraduations();
    void habillageTientDansLeCadre_data();
    void habillageTientDansLeCadre();
    void sansMiseEnPage();
    void reperesNiveauMer();
    void sansSeismesBandeSeule();
    void seismesParProfondeur();
    void volcanEnPic();
    void colorationCroute();
};

void TestDessinCoupe::miseEnPage_data()
{
    QTest::addColumn<bool>("reliefAuDessus");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<int>("profondeur");   // m, one earthquake; -1 for none
    QTest::addColumn<double>("echelle");
    QTest::addColumn<int>("basRelief");
    QTest::addColumn<int>("yNiveauMer");
    QTest::addColumn<int>("yProfondeurZero");
    QTest::newRow("1000 km dans 1060 px") << true << 800 << -1 << 1.0 << 115 << 55 << 134;
    QTest::newRow("séisme tenant dans le cadre") << true << 800 << 600000 << 1.0 << 115 << 55 << 134;
    // 500 - 5 < 134 + 700: the scale becomes 361 / 700; the band keeps its height.
    QTest::newRow("séisme à 700 km") << true << 500 << 700000 << 361.0 / 700.0 << 115 << 82 << 130;
    // The single frame keeps 9000 m of relief above the zero line at the scale of the depths.
    QTest::newRow("cadre unique") << false << 800 << -1 << 1.0 << 0 << 19 << 19;
    // 500 - 5 < 19 + 700: scale 476 / 700, zero line at round(9000 x 0.68 / 1000) + 10.
    QTest::newRow("cadre unique, séisme à 700 km") << false << 500 << 700000 << 476.0 / 700.0 << 0 << 16 << 16;
}

void TestDessinCoupe::miseEnPage()
{
    QFETCH(bool, reliefAuDessus);
    QFETCH(int, hauteur);
    QFETCH(int, profondeur);
    QFETCH(double, echelle);
    QFETCH(int, basRelief);
    QFETCH(int, yNiveauMer);
    QFETCH(int, yProfondeurZero);
    TBitmapSIG d = Coupe(1000);
    d.ReliefAuDessus = reliefAuDessus;
    if (profondeur >= 0)
        d.SeismesProjetes = {{500.0, profondeur}};
    MettreEnPageCoupe(d, 1060, hauteur);
    QVERIFY2(qAbs(d.Echelle - echelle) < 1e-9, qPrintable(QString::number(d.Echelle)));
    QCOMPARE(d.BasRelief, basRelief);
    QCOMPARE(d.YNiveauMer, yNiveauMer);
    QCOMPARE(d.YProfondeurZero, yProfondeurZero);
}

// x 50 and x 100: the relief band alone would be taller than the frame; the whole section, band
// included, shrinks until it fits.
void TestDessinCoupe::exagerationForte_data()
{
    QTest::addColumn<int>("exageration");
    QTest::addColumn<int>("profondeur");   // m, one earthquake; -1 for none
    QTest::addColumn<double>("echelle");
    QTest::addColumn<int>("basRelief");
    QTest::addColumn<int>("yNiveauMer");
    // Band alone: (800 - 10 - 5 - 1) / (20 x 50) = 0.784; band 784 + 15; sea at -431 + 799 - 5.
    QTest::newRow("x 50, relief seul") << 50 << -1 << 0.784 << 799 << 363;
    // Band and depths: (800 - 2 x 15 - 3) / (20 x 50 + 9 + 700) = 767 / 1709.
    QTest::newRow("x 50, séisme à 700 km") << 50 << 700000 << 767.0 / 1709.0 << 464 << 212;
    // (800 - 33) / (20 x 100 + 9 + 700) = 767 / 2709.
    QTest::newRow("x 100, séisme à 700 km") << 100 << 700000 << 767.0 / 2709.0 << 581 << 265;
}

void TestDessinCoupe::exagerationForte()
{
    QFETCH(int, exageration);
    QFETCH(int, profondeur);
    QFETCH(double, echelle);
    QFETCH(int, basRelief);
    QFETCH(int, yNiveauMer);
    TBitmapSIG d = Coupe(1000);
    d.Exageration = exageration;
    if (profondeur >= 0)
        d.SeismesProjetes = {{500.0, profondeur}};
    Bitmap32 cible(1060, 800);
    DessinerCoupe(d, cible);
    QVERIFY2(qAbs(d.Echelle - echelle) < 1e-9, qPrintable(QString::number(d.Echelle)));
    QCOMPARE(d.BasRelief, basRelief);
    QCOMPARE(d.YNiveauMer, yNiveauMer);
    QVERIFY(d.BasRelief <= 800 && d.YBasCadre < 800);   // everything in the frame
    QCOMPARE(cible.Pixel(30, yNiveauMer), d.CouleurProfil);   // the profile at sea level is drawn
    if (profondeur >= 0)
        QCOMPARE(cible.Pixel(XCoupe(d, 500), YProfondeur(d, profondeur)) | 0x00FFFFFFu, 0xFFFFFFFFu);
}

// Without the relief band the relief shares the depths' scale: a focus 10 km below a sea floor
// at -5000 m lies below that floor, not in the sea.
void TestDessinCoupe::cadreUniqueSeismesSousLeSol()
{
    TBitmapSIG d = Coupe(1000, std::vector<std::int32_t>(11, -5000));
    d.ReliefAuDessus = 0;
    d.PointsEpais = 0;
    d.SeismesProjetes = {{450.0, 10000}};
    Bitmap32 cible(1060, 800);
    DessinerCoupe(d, cible);
    const int x = XCoupe(d, 450.0);
    int yFond = -1, ySeisme = -1;
    for (int y = 0; y < cible.Hauteur(); ++y) {
        if (cible.Pixel(x, y) == d.CouleurProfil && yFond < 0)
            yFond = y;
        if (cible.Pixel(x, y) == CouleurProfondeur(d.CouleurSeismes, 10.0, ProfLimiteCoupe))
            ySeisme = y;
    }
    QVERIFY(yFond >= 0 && ySeisme >= 0);
    QVERIFY2(ySeisme > yFond, qPrintable(QStringLiteral("fond %1, séisme %2").arg(yFond).arg(ySeisme)));
    // 1 px per km: the floor 5 px, the focus 10 px below the zero line.
    QCOMPARE(yFond, d.YProfondeurZero + 5);
    QCOMPARE(ySeisme, d.YProfondeurZero + 10);
}

void TestDessinCoupe::profondeurEchelle_data()
{
    QTest::addColumn<bool>("reliefAuDessus");
    QTest::addColumn<int>("seisme");     // m; -1 for none
    QTest::addColumn<int>("fond");       // m, the profile's lowest point
    QTest::addColumn<int>("km");
    QTest::newRow("Tonga, 667 km") << true << 667000 << -8000 << 700;
    QTest::newRow("600 km tout juste") << true << 600000 << 0 << 600;
    QTest::newRow("95 km") << true << 95000 << 0 << 100;
    QTest::newRow("33 km") << true << 33000 << 0 << 40;
    QTest::newRow("en surface") << true << 0 << 0 << 10;
    QTest::newRow("bande : le fond n'y compte pas") << true << 5000 << -10500 << 10;
    QTest::newRow("cadre unique : le fond y compte") << false << 5000 << -10500 << 20;
    QTest::newRow("cadre unique sans séisme") << false << -1 << -4000 << 10;
}

void TestDessinCoupe::profondeurEchelle()
{
    QFETCH(bool, reliefAuDessus);
    QFETCH(int, seisme);
    QFETCH(int, fond);
    QFETCH(int, km);
    TBitmapSIG d = Coupe(1000);
    d.ReliefAuDessus = reliefAuDessus;
    d.PointsProfil[3].Valeur = fond;
    if (seisme >= 0)
        d.SeismesProjetes = {{100.0, seisme}};
    QCOMPARE(ProfondeurEchelleKm(d), km);
}

void TestDessinCoupe::pasGraduations_data()
{
    QTest::addColumn<double>("pixelsParUnite");
    QTest::addColumn<double>("ecart");
    QTest::addColumn<double>("pas");
    QTest::newRow("1 px/km, 60 px") << 1.0 << 60.0 << 100.0;
    QTest::newRow("0,5 px/km, 60 px") << 0.5 << 60.0 << 200.0;
    QTest::newRow("0,37 px/km, 15 px") << 0.37 << 15.0 << 50.0;
    QTest::newRow("3 px/km, 15 px") << 3.0 << 15.0 << 5.0;
    QTest::newRow("0,0022 px/m, 15 px") << 0.0022 << 15.0 << 10000.0;
}

void TestDessinCoupe::pasGraduations()
{
    QFETCH(double, pixelsParUnite);
    QFETCH(double, ecart);
    QFETCH(double, pas);
    QCOMPARE(PasGraduations(pixelsParUnite, ecart), pas);
}

// With its title, scales and legend the section and all its labels stay in the frame, for any
// exaggeration and either layout; the rows below them are left blank.
void TestDessinCoupe::habillageTientDansLeCadre_data()
{
    QTest::addColumn<bool>("reliefAuDessus");
    QTest::addColumn<int>("exageration");
    QTest::addColumn<int>("hauteur");
    QTest::newRow("bande x 5, cadre haut") << true << 5 << 1000;
    QTest::newRow("bande x 5, cadre bas") << true << 5 << 400;
    QTest::newRow("bande x 100") << true << 100 << 700;
    QTest::newRow("cadre unique") << false << 5 << 600;
}

void TestDessinCoupe::habillageTientDansLeCadre()
{
    QFETCH(bool, reliefAuDessus);
    QFETCH(int, exageration);
    QFETCH(int, hauteur);
    TBitmapSIG d = Coupe(3000);
    d.ReliefAuDessus = reliefAuDessus;
    d.Exageration = exageration;
    d.Habillage = 1;
    d.SeismesProjetes = {{1500.0, 667000}, {1700.0, 20000}};
    Bitmap32 cible(800, hauteur);
    DessinerCoupe(d, cible);
    QVERIFY(d.Echelle > 0.0);
    QVERIFY(d.MargeGauche >= LargeurEchellesCoupe());   // room for the scales on the left
    QVERIFY(d.BasRelief <= d.YProfondeurZero);
    QVERIFY(d.YNiveauMer >= HauteurTitreCoupe());           // below the title
    QVERIFY(YProfondeur(d, 667000) <= d.YBasCadre);         // the depth frame holds the deepest focus
    QCOMPARE(d.YBasCadre, YProfondeur(d, 700000));          // and ends at 700 km
    const int utile = HauteurUtileCoupe(d, hauteur);
    QCOMPARE(utile, std::min(hauteur, d.YBasCadre + HauteurPiedCoupe(d) + d.MargeBas + 1));
    QVERIFY(utile <= hauteur);
    for (int y = utile; y < hauteur; ++y)
        for (int x = 0; x < cible.Largeur(); ++x)
            QCOMPARE(cible.Pixel(x, y), BlancTransparent);
}

void TestDessinCoupe::sansMiseEnPage()
{
    // Not a section, no profile, or a profile without length: the layout values stay.
    TBitmapSIG legende;
    legende.Genre = DocumentLegende;
    legende.PointsProfil = {{0, 0}, {100, 0}};
    TBitmapSIG vide = Coupe(1000);
    vide.PointsProfil.clear();
    TBitmapSIG point = Coupe(1000);
    point.PointsProfil = {{0, 500}};
    for (TBitmapSIG *d : {&legende, &vide, &point}) {
        MettreEnPageCoupe(*d, 1060, 800);
        QCOMPARE(d->Echelle, 0.0);
        QCOMPARE(d->BasRelief, 110);
    }
    Bitmap32 cible(100, 100);
    DessinerCoupe(point, cible);   // only the background
    QCOMPARE(cible.Pixel(50, 50), BlancTransparent);
}

void TestDessinCoupe::reperesNiveauMer()
{
    // Samples every 100 km: 0 km at -500 m (first sample, no mark), 100 km at 0 m (no mark),
    // 200 km at -4000 m (mark), then land.
    TBitmapSIG d = Coupe(1000, {-500, 0, -4000, 200, 200, 200, 200, 200, 200, 200, 200});
    Bitmap32 cible(1060, 800);
    DessinerCoupe(d, cible);
    QCOMPARE(d.YNiveauMer, 55);
    QCOMPARE(cible.Pixel(230, 55), d.CouleurNiveauZero);
    QCOMPARE(cible.Pixel(230, 55 + 20), d.CouleurProfil);   // -4000 m x 5 at 1 px/km
    QCOMPARE(cible.Pixel(130, 55), d.CouleurProfil);        // the profile itself at 0 m
    QCOMPARE(cible.Pixel(30, 55), Ciel);
    QCOMPARE(cible.Pixel(30, 55 + 2), d.CouleurProfil);   // 2.5 px rounds to the even 2
}

void TestDessinCoupe::sansSeismesBandeSeule()
{
    TBitmapSIG d = Coupe(1000, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    Bitmap32 cible(1060, 800);
    DessinerCoupe(d, cible);
    QCOMPARE(cible.Pixel(0, 0), Ciel);                  // no outline without earthquakes
    QCOMPARE(cible.Pixel(500, d.BasRelief - 1), Ciel);
    QCOMPARE(cible.Pixel(500, 50), d.CouleurProfil);    // 55 - 1000 m x 5 / 1000
    for (int y = d.BasRelief; y < 800; ++y)
        QCOMPARE(cible.Pixel(500, y), BlancTransparent);   // no depth-frame profile
}

void TestDessinCoupe::seismesParProfondeur()
{
    TBitmapSIG d = Coupe(1000);
    d.SeismesProjetes = {{100.0, 0}, {300.0, 600000}};
    d.PointsEpais = 0;
    Bitmap32 cible(1060, 800);
    DessinerCoupe(d, cible);
    QCOMPARE(cible.Pixel(0, 0), 0xFF000000u);              // the band is outlined
    QCOMPARE(cible.Pixel(130, 134), d.CouleurSeismes);     // at the surface: the full colour
    QCOMPARE(cible.Pixel(330, 734), 0xFF000000u);          // beyond the depth limit: black
    QCOMPARE(cible.Pixel(331, 734), BlancTransparent);     // one pixel when not thick
    QCOMPARE(cible.Pixel(500, 134), d.CouleurProfil);      // the profile at true scale at 0 m
}

void TestDessinCoupe::volcanEnPic()
{
    TBitmapSIG d = Coupe(1000);
    d.VolcansProjetes = {{150.0, 3000}};
    Bitmap32 cible(1060, 800);
    DessinerCoupe(d, cible);
    const int yv = 55 - 15;
    QCOMPARE(cible.Pixel(180, yv), d.CouleurVolcans);
    // The peak's two sides run down to the samples at 100 and 200 km.
    QCOMPARE(cible.Pixel(130, 55), d.CouleurVolcans);
    QCOMPARE(cible.Pixel(140, 55 - 3), d.CouleurVolcans);
    QCOMPARE(cible.Pixel(220, 55 - 3), d.CouleurVolcans);
    QCOMPARE(cible.Pixel(230, 55), d.CouleurVolcans);
}

void TestDessinCoupe::colorationCroute()
{
    // A flat sea floor at -2000 m; coloured from 200 to 400 km down to -5000 m.
    TBitmapSIG d = Coupe(1000, std::vector<std::int32_t>(11, -2000));
    d.Colorations = {{RougeVif, 1, 200.0, 400.0, -5000}, {RougeVif, 1, 600.0, 800.0, -20000}};
    Bitmap32 cible(1060, 800);
    DessinerCoupe(d, cible);
    const int yFond = 55 + 10;
    QCOMPARE(cible.Pixel(330, yFond + 5), RougeVif);            // -3000 m
    QCOMPARE(cible.Pixel(330, 55 + 25 + 2), Ciel);          // below the level
    QCOMPARE(cible.Pixel(330, yFond - 3), Ciel);             // above the profile
    QCOMPARE(cible.Pixel(180, yFond + 5), Ciel);             // before X1
    // A level below the band stops at the band's last rows.
    QCOMPARE(cible.Pixel(730, d.BasRelief - 2), RougeVif);
    QCOMPARE(cible.Pixel(730, d.BasRelief), BlancTransparent);
    // Hidden colourings are not drawn.
    d.ColorationsVisibles = 0;
    DessinerCoupe(d, cible);
    QCOMPARE(cible.Pixel(330, yFond + 5), Ciel);
}

QTEST_MAIN(TestDessinCoupe)
#include "tst_dessinCoupe.moc"
