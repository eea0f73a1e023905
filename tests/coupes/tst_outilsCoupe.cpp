// The section window's rules on a laid-out section: readouts, crust colourings from a drag, and
// mirroring end for end.
#include "dessinCoupe.h"
#include "outilsCoupe.h"

#include <QTest>

using namespace plako;

namespace {

// 1000 km sampled every 100 km, laid out in 1060 x 800 with the window's margins: 1 px a km, sea
// level at y = 55, band bottom at 115, depth zero at 134. In the single frame the zero line is at
// y = 9 + 10.
TBitmapSIG Coupe(int exageration = 5, bool reliefAuDessus = true)
{
    TBitmapSIG d;
    d.Genre = DocumentCoupe;
    d.Titre = QStringLiteral("Coupe 1");
    d.MargeGauche = 30;
    d.MargeDroite = 30;
    d.MargeHaut = 10;
    d.MargeBas = 5;
    d.Exageration = exageration;
    d.ReliefAuDessus = reliefAuDessus;
    for (int i = 0; i <= 10; ++i)
        d.PointsProfil.push_back({i * 100.0, i < 5 ? -4000 : 1000});
    MettreEnPageCoupe(d, 1060, 800);
    return d;
}

} // namespace

class TestOutilsCoupe : public QObject {
    Q_OBJECT
private slots:
    void lecture_data();
    void lecture();
    void pente_data();
    void pente();
    void coloration_data();
    void coloration();
    void inverserDeuxFois();
};

void TestOutilsCoupe::lecture_data()
{
    QTest::addColumn<int>("exageration");
    QTest::addColumn<bool>("reliefAuDessus");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("texte");
    QTest::newRow("relief x 5") << 5 << true << QPoint(230, 45) << "Coupe 1 : X :200 km  - altitude : 2000 m";
    // With x 1 the band is 20 px high and the sea level at 19: the readout is the true altitude.
    QTest::newRow("relief x 1") << 1 << true << QPoint(230, 17) << "Coupe 1 : X :200 km  - altitude : 2000 m";
    QTest::newRow("profondeur") << 5 << true << QPoint(530, 234) << "Coupe 1 : X :500 km  - profondeur : 100 km";
    QTest::newRow("entre les deux") << 5 << true << QPoint(30, 120) << "Coupe 1 : X :0 km";
    // The single frame reads the land at 1000 m one pixel above its zero line, whatever the
    // exaggeration, and 10 km below the line as both an altitude and a depth.
    QTest::newRow("cadre unique, relief")
        << 5 << false << QPoint(630, 18) << "Coupe 1 : X :600 km  - altitude : 1000 m";
    QTest::newRow("cadre unique, profondeur")
        << 5 << false << QPoint(630, 29) << "Coupe 1 : X :600 km  - altitude : -10000 m  - profondeur : 10 km";
}

void TestOutilsCoupe::lecture()
{
    QFETCH(int, exageration);
    QFETCH(bool, reliefAuDessus);
    QFETCH(QPoint, point);
    QFETCH(QString, texte);
    QCOMPARE(TexteLectureCoupe(Coupe(exageration, reliefAuDessus), point), texte);
    TBitmapSIG legende;
    legende.Titre = QStringLiteral("Légende 1");
    QCOMPARE(TexteLectureCoupe(legende, point), QStringLiteral("Légende 1"));
}

void TestOutilsCoupe::pente_data()
{
    QTest::addColumn<QPoint>("p0");
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QString>("texte");
    QTest::newRow("verticale") << QPoint(300, 200) << QPoint(300, 400) << "Pendage : 90 ° ; Distance : 200 km";
    QTest::newRow("45°") << QPoint(300, 200) << QPoint(200, 300) << "Pendage : 45 ° ; Distance : 141 km";
    QTest::newRow("dénivelé") << QPoint(100, 55) << QPoint(400, 35)
                              << "Dénivelé : 4000 m ; Distance horizontale: 300 km";
    QTest::newRow("d'un cadre à l'autre") << QPoint(100, 55) << QPoint(400, 300) << "";
}

void TestOutilsCoupe::pente()
{
    QFETCH(QPoint, p0);
    QFETCH(QPoint, p);
    QFETCH(QString, texte);
    QCOMPARE(TextePenteCoupe(Coupe(), p0, p), texte);
}

void TestOutilsCoupe::coloration_data()
{
    QTest::addColumn<QPoint>("p0");
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<bool>("acceptee");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<int>("altitude");
    QTest::newRow("sous la mer") << QPoint(330, 60) << QPoint(130, 90) << true << 100.0 << 300.0 << -7000;
    QTest::newRow("à travers le début") << QPoint(0, 60) << QPoint(130, 90) << true << 0.0 << 100.0 << -7000;
    QTest::newRow("coupée à la fin") << QPoint(930, 40) << QPoint(1100, 60) << true << 900.0 << 1000.0 << -1000;
    QTest::newRow("au-delà de la fin") << QPoint(1040, 40) << QPoint(1055, 60) << false << 0.0 << 0.0 << 0;
    QTest::newRow("au-dessus du profil") << QPoint(130, 20) << QPoint(330, 30) << false << 0.0 << 0.0 << 0;
    QTest::newRow("sans largeur") << QPoint(130, 60) << QPoint(130, 90) << false << 0.0 << 0.0 << 0;
    QTest::newRow("partie du cadre des profondeurs") << QPoint(130, 200) << QPoint(330, 60) << false << 0.0 << 0.0 << 0;
}

void TestOutilsCoupe::coloration()
{
    QFETCH(QPoint, p0);
    QFETCH(QPoint, p);
    QFETCH(bool, acceptee);
    const auto c = ColorationDepuisGlisse(Coupe(), p0, p, 0xFFFF0000, 0);
    QCOMPARE(c.has_value(), acceptee);
    if (!c)
        return;
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(int, altitude);
    QCOMPARE(c->X1, x1);
    QCOMPARE(c->X2, x2);
    QCOMPARE(c->Altitude, altitude);
    QCOMPARE(c->Motif, std::uint8_t(1));   // "empty" colours solid
}

void TestOutilsCoupe::inverserDeuxFois()
{
    TBitmapSIG d = Coupe();
    d.SeismesProjetes = {{120.5, 33000}, {700.0, 600000}};
    d.VolcansProjetes = {{250.0, 1200}};
    d.Colorations = {{0xFFFF0000, 1, 100.0, 300.0, -5000}};
    auto ligne = std::make_unique<TDessin>();
    ligne->GenreDessin = DessinLigne;
    ligne->X1 = 10;
    ligne->X2 = 400;
    d.AjouterDessin(std::move(ligne), QStringLiteral("Ligne 1"));
    auto texte = std::make_unique<TDessin>();
    texte->GenreDessin = DessinTexte;
    texte->X3 = 100;
    texte->LignesTexte = {QStringLiteral("Fosse des Tonga")};
    d.AjouterDessin(std::move(texte), QStringLiteral("Texte 2"));
    const auto profil = d.PointsProfil;
    const auto seismes = d.SeismesProjetes;

    InverserCoupe(d);
    QCOMPARE(d.SeismesProjetes.front().Distance, 300.0);
    QCOMPARE(d.SeismesProjetes.back().Distance, 879.5);
    QCOMPARE(d.PointsProfil.front().Valeur, 1000);
    QCOMPARE(d.Colorations[0].X1, 700.0);
    QCOMPARE(d.Colorations[0].X2, 900.0);
    QCOMPARE(d.Dessins[0]->X1, 990.0f);
    QVERIFY(d.Dessins[1]->X3 < 900.0f);   // its right edge at 900 km

    InverserCoupe(d);
    QCOMPARE(d.PointsProfil, profil);
    QCOMPARE(d.SeismesProjetes, seismes);
    QCOMPARE(d.VolcansProjetes.front().Distance, 250.0);
    QCOMPARE(d.Colorations[0].X1, 100.0);
    QCOMPARE(d.Dessins[0]->X2, 400.0f);
    QVERIFY(qAbs(d.Dessins[1]->X3 - 100.0f) < 1e-3f);
}

QTEST_MAIN(TestOutilsCoupe)
#include "tst_outilsCoupe.moc"
