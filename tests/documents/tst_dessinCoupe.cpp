// Layout and drawing of a section: the scale fits the width and shrinks for deep earthquakes; the
// relief band, its sea-level marks, the crust colourings, earthquakes by depth and volcano peaks.
#include "dessinCoupe.h"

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
    QTest::newRow("cadre unique") << false << 800 << -1 << 1.0 << 0 << 55 << 55;
    // 500 - 5 < 55 + 700: scale 440 / 700, zero line at round(9000 x 5 x 0.6286 / 1000) + 10.
    QTest::newRow("cadre unique, séisme à 700 km") << false << 500 << 700000 << 440.0 / 700.0 << 0 << 38 << 38;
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

QTEST_GUILESS_MAIN(TestDessinCoupe)
#include "tst_dessinCoupe.moc"
