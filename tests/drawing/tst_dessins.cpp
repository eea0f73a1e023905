// Drawing objects: defaults, deep copy, and the pixel rules of lines, arrow heads, rectangles,
// circles, freehand strokes and texts, checked against hand-computed pixels.
#include "dessins.h"
#include "primitives.h"
#include "remplissage.h"
#include "texteBalise.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace plako;

namespace {

constexpr TColor32 Noir = 0xFF000000;
constexpr TColor32 BleuVif = 0xFF0000FF;

int Compter(const Bitmap32 &b, const std::function<bool(int, int, TColor32)> &condition)
{
    int n = 0;
    for (int y = 0; y < b.Hauteur(); ++y)
        for (int x = 0; x < b.Largeur(); ++x)
            n += condition(x, y, b.Pixel(x, y));
    return n;
}

int Touches(const Bitmap32 &b)
{
    return Compter(b, [](int, int, TColor32 p) { return p != BlancTransparent; });
}

// Bounding rectangle of the pixels that are no longer transparent white.
QRect Etendue(const Bitmap32 &b)
{
    QRect r;
    for (int y = 0; y < b.Hauteur(); ++y)
        for (int x = 0; x < b.Largeur(); ++x)
            if (b.Pixel(x, y) != BlancTransparent)
                r |= QRect(x, y, 1, 1);
    return r;
}

TDessin Ligne(int x1, int y1, int x2, int y2, int w = 0, int fleche = 0, int style = 0)
{
    TDessin d;
    d.GenreDessin = DessinLigne;
    d.X1 = x1;
    d.Y1 = y1;
    d.X2 = x2;
    d.Y2 = y2;
    d.Epaisseur = static_cast<std::uint8_t>(w);
    d.Fleche = static_cast<std::uint8_t>(fleche);
    d.StyleTrait = static_cast<std::uint8_t>(style);
    return d;
}

} // namespace

class TestDessins : public QObject {
    Q_OBJECT
private slots:
    void valeursParDefaut();
    void copie();
    void arrondiDesPoints_data();
    void arrondiDesPoints();
    void echec_data();
    void echec();
    void genreQuatre();

    void ligneConfondue();
    void epaisseurDeLigne_data();
    void epaisseurDeLigne();
    void ligneEnTirets_data();
    void ligneEnTirets();
    void brasDeFleche_data();
    void brasDeFleche();
    void flechesDessinees_data();
    void flechesDessinees();

    void rectangle_data();
    void rectangle();
    void ordreDesCoins();
    void rectangleEnTirets();
    void tiretsRetiennentLeRemplissage();
    void rectangleHachure();
    void rectangleTropPetitPourRemplir_data();
    void rectangleTropPetitPourRemplir();
    void rectangleDebordant();

    void pointsDuCercle();
    void cercleEnTirets();
    void cercleEpais();
    void cercleRempli();
    void cercleCentreHorsBitmap();

    void pastille_data();
    void pastille();
    void mainLeveeFine();
    void boutsDuTrait_data();
    void boutsDuTrait();
    void mainLeveeALEchelle();

    void texteSansFond();
    void texteALEchelle();
};

void TestDessins::valeursParDefaut()
{
    const TDessin d;
    QCOMPARE(d.GenreDessin, 0);
    QCOMPARE(d.CouleurDessin, TColor32(0xFF000000));
    QCOMPARE(d.CouleurFondTexte, TColor32(0xFFFFFFFF));
    QCOMPARE(d.TailleFonte, 10.0f);
    QCOMPARE(d.NomFonte, QStringLiteral("Arial"));
    QVERIFY(d.LignesTexte.isEmpty());
    QVERIFY(d.TraceLibre.Vide());
    QVERIFY(!d.TraceLibre.Ferme);
    QCOMPARE(d.PastilleBout.Largeur(), 25);
    QCOMPARE(d.PastilleBout.Hauteur(), 25);
    QCOMPARE(d.PastilleBout.Pixel(13, 13), BlancTransparent);
}

void TestDessins::copie()
{
    TDessin source;
    source.GenreDessin = DessinTexte;
    source.X1 = 1; source.Y1 = 2; source.X2 = 3; source.Y2 = 4; source.X3 = 5; source.Y3 = 6;
    source.Rayon = 7;
    source.Epaisseur = 3;
    source.CouleurDessin = 0xFF112233;
    source.CouleurFondTexte = 0x80445566;
    source.AlignementTexte = 2;
    source.Fleche = 1;
    source.StyleTrait = 1;
    source.Remplissage = 6;
    source.TailleFonte = 18.5f;
    source.StyleFonte = FonteGras;
    source.NomFonte = QStringLiteral("DejaVu Sans");
    source.LignesTexte = {"un", "deux"};
    source.TraceLibre.Ajouter({65536, 131072});
    source.TraceLibre.Antialiase = false;
    DessinerPastille(source.PastilleBout, 4, Noir);

    TDessin copie;
    copie.CopierDessin(&source);
    QCOMPARE(copie.GenreDessin, source.GenreDessin);
    QCOMPARE(copie.X3, 5.0f);
    QCOMPARE(copie.Y2, 4.0f);
    QCOMPARE(copie.Rayon, 7.0f);
    QCOMPARE(copie.Epaisseur, 3);
    QCOMPARE(copie.CouleurFondTexte, source.CouleurFondTexte);
    QCOMPARE(copie.AlignementTexte, 2);
    QCOMPARE(copie.Remplissage, 6);
    QCOMPARE(copie.TailleFonte, 18.5f);
    QCOMPARE(copie.NomFonte, source.NomFonte);
    QCOMPARE(copie.TraceLibre, source.TraceLibre);
    // Deep: changing the source afterwards leaves the copy alone; the tile is not copied.
    source.LignesTexte[0] = QStringLiteral("changé");
    source.TraceLibre.Ajouter({0, 0});
    QCOMPARE(copie.LignesTexte, QStringList({"un", "deux"}));
    QCOMPARE(copie.TraceLibre.Contours[0].size(), std::size_t(1));
    QCOMPARE(copie.PastilleBout.Pixel(13, 13), BlancTransparent);

    copie.CopierDessin(nullptr);
    QCOMPARE(copie.LignesTexte.size(), 2);
}

void TestDessins::arrondiDesPoints_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<double>("echelle");
    QTest::addColumn<int>("origine");
    QTest::addColumn<int>("pixel");
    QTest::newRow("moitié vers le pair, bas") << 10.5f << 1.0 << 0 << 10;
    QTest::newRow("moitié vers le pair, haut") << 11.5f << 1.0 << 0 << 12;
    QTest::newRow("échelle 2 et origine") << 5.25f << 2.0 << 30 << 40;
    QTest::newRow("échelle 0.5") << 13.0f << 0.5 << 3 << 10;   // 9.5 -> 10
}

void TestDessins::arrondiDesPoints()
{
    // A one-pixel solid rectangle's left edge shows where x lands.
    QFETCH(float, x);
    QFETCH(double, echelle);
    QFETCH(int, origine);
    QFETCH(int, pixel);
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = x;
    d.Y1 = 0;
    d.X2 = x + 40;
    d.Y2 = 20;
    Bitmap32 b(150, 80, BlancTransparent);
    QVERIFY(d.Dessiner(b, origine, 5, echelle));
    QCOMPARE(Etendue(b).left(), pixel);
}

void TestDessins::echec_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<float>("x");
    QTest::addColumn<double>("echelle");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("ligne, NaN") << 1 << nan << 1.0;
    QTest::newRow("rectangle, échelle infinie") << 2 << 1.0f << inf;
    QTest::newRow("cercle, coordonnée démesurée") << 3 << 1e12f << 1.0;
    QTest::newRow("texte, NaN") << 5 << nan << 1.0;
    QTest::newRow("main levée, démesurée") << 0 << 1e12f << 1.0;
}

void TestDessins::echec()
{
    // An object that cannot be drawn reports it and writes nothing.
    QFETCH(int, genre);
    QFETCH(float, x);
    QFETCH(double, echelle);
    TDessin d;
    d.GenreDessin = static_cast<std::uint8_t>(genre);
    d.X1 = d.X2 = d.X3 = x;
    d.Y2 = 10;
    d.Rayon = 5;
    d.LignesTexte = {"texte"};
    d.TraceLibre.Ajouter({0, 0});
    Bitmap32 b(40, 40, BlancTransparent);
    QVERIFY(!d.Dessiner(b, 0, 0, echelle));
    QCOMPARE(Touches(b), 0);
}

void TestDessins::genreQuatre()
{
    TDessin d;
    d.GenreDessin = 4;
    d.X2 = 30;
    d.Y2 = 30;
    Bitmap32 b(40, 40, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Touches(b), 0);
}

void TestDessins::ligneConfondue()
{
    // Both points on one pixel after mapping: nothing at all, not even arrow heads.
    TDessin d = Ligne(20, 20, 20, 20, 3, 2);
    d.X2 = 20.4f;
    Bitmap32 b(60, 60, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Touches(b), 0);
}

void TestDessins::epaisseurDeLigne_data()
{
    QTest::addColumn<int>("w");
    QTest::newRow("w = 0: une ligne") << 0;
    QTest::newRow("w = 1: 5 lignes, 3 pixels") << 1;
    QTest::newRow("w = 3: 13 lignes, 7 pixels") << 3;
}

void TestDessins::epaisseurDeLigne()
{
    // A horizontal line from (10, 30) to (60, 30): rows 30 - w .. 30 + w, columns 10..60, opaque;
    // nothing else.
    QFETCH(int, w);
    Bitmap32 b(80, 60, BlancTransparent);
    QVERIFY(Ligne(10, 30, 60, 30, w).Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Etendue(b), QRect(QPoint(10, 30 - w), QPoint(60, 30 + w)));
    QCOMPARE(Compter(b, [](int, int, TColor32 p) { return p == Noir; }), 51 * (2 * w + 1));
    // Vertical: the same across.
    Bitmap32 v(60, 80, BlancTransparent);
    QVERIFY(Ligne(30, 60, 30, 10, w).Dessiner(v, 0, 0, 1.0));
    QCOMPARE(Etendue(v), QRect(QPoint(30 - w, 10), QPoint(30 + w, 60)));
}

void TestDessins::ligneEnTirets_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<QList<int>>("alphas");   // along the line from its start; -1: untouched
    // Step 0.5 / (w + 1): opaque at the start, faded to nothing after 2(w + 1) pixels, opaque
    // again after 4(w + 1).
    QTest::newRow("w = 0, période 4") << 0 << QList<int>{255, 128, -1, 128, 255, 128, -1, 128, 255};
    // w = 1: the outer row carries the outermost line in full and the next one by half, blended
    // over it: weight 0.75 gives 191, then 96 over it, 215.
    QTest::newRow("w = 1, période 8") << 1 << QList<int>{255, 215, 160, 88, -1, 88, 160, 215, 255};
}

void TestDessins::ligneEnTirets()
{
    QFETCH(int, w);
    QFETCH(QList<int>, alphas);
    Bitmap32 b(60, 40, BlancTransparent);
    QVERIFY(Ligne(5, 20, 50, 20, w, 0, 1).Dessiner(b, 0, 0, 1.0));
    for (int i = 0; i < alphas.size(); ++i) {
        const TColor32 p = b.Pixel(5 + i, 20 + w);   // the outer row of the stroke
        if (alphas[i] < 0)
            QCOMPARE(p, BlancTransparent);
        else
            QCOMPARE(int(Alpha(p)), alphas[i]);
    }
}

void TestDessins::brasDeFleche_data()
{
    QTest::addColumn<QList<int>>("ligne");   // x1, y1, x2, y2, w, head at the first point
    QTest::addColumn<QList<int>>("bras");    // Px, Py, Qx, Qy
    // Arms of 2w + 7 pixels at 45 degrees behind the tip, e.g. 7 cos(3 pi / 4) = -4.95 -> -5.
    QTest::newRow("vers la droite") << QList<int>{10, 50, 60, 50, 0, 0} << QList<int>{55, 55, 55, 45};
    QTest::newRow("vers la gauche") << QList<int>{60, 50, 10, 50, 0, 0} << QList<int>{15, 55, 15, 45};
    QTest::newRow("vers le bas") << QList<int>{50, 10, 50, 60, 0, 0} << QList<int>{45, 55, 55, 55};
    QTest::newRow("vers le haut") << QList<int>{50, 60, 50, 10, 0, 0} << QList<int>{55, 15, 45, 15};
    QTest::newRow("w = 2: bras de 11") << QList<int>{10, 50, 60, 50, 2, 0} << QList<int>{52, 58, 52, 42};
    QTest::newRow("premier point") << QList<int>{10, 50, 60, 50, 0, 1} << QList<int>{15, 55, 15, 45};
    QTest::newRow("premier point, vers le bas") << QList<int>{50, 10, 50, 60, 0, 1} << QList<int>{45, 15, 55, 15};
    // Diagonal down-right: theta = pi/4, arms along pi and 3 pi / 2 from the tip.
    QTest::newRow("diagonale") << QList<int>{0, 0, 40, 40, 0, 0} << QList<int>{33, 40, 40, 33};
}

void TestDessins::brasDeFleche()
{
    QFETCH(QList<int>, ligne);
    QFETCH(QList<int>, bras);
    const TBrasFleche b = BrasFleche(ligne[0], ligne[1], ligne[2], ligne[3], ligne[4], ligne[5] != 0);
    QCOMPARE((QList<int>{b.Px, b.Py, b.Qx, b.Qy}), bras);
}

void TestDessins::flechesDessinees_data()
{
    QTest::addColumn<int>("fleche");
    QTest::addColumn<bool>("deuxiemeTete");
    QTest::addColumn<bool>("premiereTete");
    QTest::newRow("sans") << 0 << false << false;
    QTest::newRow("flèche") << 1 << true << false;
    QTest::newRow("double flèche") << 2 << true << true;
}

void TestDessins::flechesDessinees()
{
    // Line (10, 50)-(60, 50), w = 0: arms from the tip (60, 50) to (55, 55) and (55, 45), and from
    // (10, 50) to (15, 55) and (15, 45).
    QFETCH(int, fleche);
    QFETCH(bool, deuxiemeTete);
    QFETCH(bool, premiereTete);
    Bitmap32 b(80, 80, BlancTransparent);
    QVERIFY(Ligne(10, 50, 60, 50, 0, fleche).Dessiner(b, 0, 0, 1.0));
    const auto encre = [&](int x, int y) { return Alpha(b.Pixel(x, y)) >= 128; };
    for (const QPoint p : {QPoint(55, 55), QPoint(55, 45), QPoint(57, 53), QPoint(58, 48)})
        QCOMPARE(encre(p.x(), p.y()), deuxiemeTete);
    for (const QPoint p : {QPoint(15, 55), QPoint(15, 45), QPoint(13, 47)})
        QCOMPARE(encre(p.x(), p.y()), premiereTete);
    // Nothing beyond the arm ends, and nothing ahead of the tips.
    const QRect attendu = QRect(QPoint(premiereTete ? 10 - 1 : 10, deuxiemeTete ? 45 - 1 : 50),
                                QPoint(deuxiemeTete ? 60 + 1 : 60, deuxiemeTete ? 55 + 1 : 50));
    QVERIFY2(attendu.contains(Etendue(b)), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(Etendue(b).x()).arg(Etendue(b).y()).arg(Etendue(b).width()).arg(Etendue(b).height())));
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) { return Alpha(p) >= 128 && (x > 61 || x < 9 || y < 44 || y > 56); }), 0);
}

void TestDessins::rectangle_data()
{
    QTest::addColumn<int>("w");
    QTest::newRow("w = 0") << 0;
    QTest::newRow("w = 1") << 1;
    QTest::newRow("w = 2") << 2;
}

void TestDessins::rectangle()
{
    // Corners (10, 10) and (30, 24): a frame of 2w + 1 pixels centred on the corner points.
    QFETCH(int, w);
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = 10; d.Y1 = 10; d.X2 = 30; d.Y2 = 24;
    d.Epaisseur = static_cast<std::uint8_t>(w);
    Bitmap32 b(50, 40, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Etendue(b), QRect(QPoint(10 - w, 10 - w), QPoint(30 + w, 24 + w)));
    const int exterieur = (21 + 2 * w) * (15 + 2 * w);
    const int interieur = (21 - 2 * w - 2) * (15 - 2 * w - 2);
    QCOMPARE(Compter(b, [](int, int, TColor32 p) { return p == Noir; }), exterieur - interieur);
    QCOMPARE(b.Pixel(10 + w + 1, 10 + w + 1), BlancTransparent);
}

void TestDessins::ordreDesCoins()
{
    // Any order of the two corners draws the same frame.
    const QList<QList<float>> ordres{{10, 10, 30, 24}, {30, 24, 10, 10}, {30, 10, 10, 24}, {10, 24, 30, 10}};
    Bitmap32 reference;
    for (const auto &o : ordres) {
        TDessin d;
        d.GenreDessin = DessinRectangle;
        d.X1 = o[0]; d.Y1 = o[1]; d.X2 = o[2]; d.Y2 = o[3];
        d.Epaisseur = 1;
        d.StyleTrait = 1;
        d.Remplissage = 4;
        Bitmap32 b(50, 40, BlancTransparent);
        QVERIFY(d.Dessiner(b, 0, 0, 1.0));
        if (reference.Vide())
            reference = b;
        else
            QCOMPARE(b.Image(), reference.Image());
    }
}

void TestDessins::rectangleEnTirets()
{
    // w = 0, period 4: a pixel gets the colour where its absolute coordinate along the run mod 4 is
    // 0 or 1, the invisible gap colour where it is 2 or 3, whatever the corner.
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = 3; d.Y1 = 3; d.X2 = 21; d.Y2 = 13;
    d.StyleTrait = 1;
    d.CouleurDessin = BleuVif;
    Bitmap32 b(30, 20, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    const TColor32 trou = 0x010000FF;
    const QList<TColor32> haut{trou, BleuVif, BleuVif, trou, trou, BleuVif, BleuVif};   // x = 3..9 on row 3
    for (int i = 0; i < haut.size(); ++i) {
        QCOMPARE(b.Pixel(3 + i, 3), haut[i]);
        if (i > 0)
            QCOMPARE(b.Pixel(3 + i, 13), haut[i]);
    }
    // The vertical runs come after the horizontal ones: corners follow the vertical pattern.
    QCOMPARE(b.Pixel(3, 13), BleuVif);   // 13 mod 4 = 1
    QCOMPARE(b.Pixel(21, 3), trou);      // 3 mod 4 = 3, though 21 mod 4 = 1
    const QList<TColor32> gauche{trou, BleuVif, BleuVif, trou, trou, BleuVif, BleuVif};  // y = 3..9 on column 3
    for (int i = 0; i < gauche.size(); ++i) {
        QCOMPARE(b.Pixel(3, 3 + i), gauche[i]);
        QCOMPARE(b.Pixel(21, 3 + i), gauche[i]);
    }
    // w = 1: period 8, runs of 4.
    d.Epaisseur = 1;
    Bitmap32 e(30, 20, BlancTransparent);
    QVERIFY(d.Dessiner(e, 0, 0, 1.0));
    for (int x = 2; x <= 12; ++x)
        QCOMPARE(e.Pixel(x, 2), x % 8 < 4 ? BleuVif : trou);
}

void TestDessins::tiretsRetiennentLeRemplissage()
{
    // The gaps of a dashed frame hold a solid fill: the whole inside and nothing outside.
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = 3; d.Y1 = 3; d.X2 = 20; d.Y2 = 12;
    d.StyleTrait = 1;
    d.Remplissage = RemplissagePlein;
    d.CouleurDessin = BleuVif;
    Bitmap32 b(30, 20, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) { return x > 3 && x < 20 && y > 3 && y < 12 && p == BleuVif; }),
             16 * 8);
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) {
                 return (x < 3 || x > 20 || y < 3 || y > 12) && p != BlancTransparent;
             }),
             0);
}

void TestDessins::rectangleHachure()
{
    // Style 5 inside (10, 10)-(30, 24), w = 1: the inside starts at 12; on row 15, ink at x - 15
    // divisible by 7, i.e. x = 15 and 22.
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = 10; d.Y1 = 10; d.X2 = 30; d.Y2 = 24;
    d.Epaisseur = 1;
    d.Remplissage = RayuresObliques1;
    Bitmap32 b(40, 40, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    for (int x = 12; x <= 28; ++x)
        QCOMPARE(b.Pixel(x, 15), (x == 15 || x == 22) ? Noir : CouleurTrou(Noir));
}

void TestDessins::rectangleTropPetitPourRemplir_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("cote");
    QTest::addColumn<bool>("rempli");
    QTest::newRow("w = 0, écart 1") << 0 << 1 << false;
    QTest::newRow("w = 0, écart 2") << 0 << 2 << true;
    QTest::newRow("w = 1, écart 3") << 1 << 3 << false;
    QTest::newRow("w = 1, écart 4") << 1 << 4 << true;
    QTest::newRow("w = 2, écart 5") << 2 << 5 << false;
}

void TestDessins::rectangleTropPetitPourRemplir()
{
    // Filled only when 2w + 1 < x2 - x1 and 2w + 1 < y2 - y1; a narrower frame has no inside, and its
    // seed would lie on the frame and leak to the whole bitmap. The vertical hatch marks the
    // pixels between its lines with alpha 1, which the frame never writes.
    QFETCH(int, w);
    QFETCH(int, cote);
    QFETCH(bool, rempli);
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = 10; d.Y1 = 10; d.X2 = 10 + cote; d.Y2 = 30;
    d.Epaisseur = static_cast<std::uint8_t>(w);
    d.Remplissage = RayuresVerticales;
    Bitmap32 b(40, 40, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Compter(b, [](int, int, TColor32 p) { return Alpha(p) == 1; }) > 0, rempli);
    QCOMPARE(b.Pixel(0, 0), BlancTransparent);
    QCOMPARE(Etendue(b), QRect(QPoint(10 - w, 10 - w), QPoint(10 + cote + w, 30 + w)));
}

void TestDessins::rectangleDebordant()
{
    // A rectangle larger than the bitmap is clipped on every side; its fill starts from the first
    // visible pixel of the inside, (0, 8), since the corner (-7, 8) lies outside the bitmap.
    TDessin d;
    d.GenreDessin = DessinRectangle;
    d.X1 = -10; d.Y1 = 5; d.X2 = 100; d.Y2 = 15;
    d.Epaisseur = 2;
    d.StyleTrait = 1;
    d.Remplissage = RemplissagePlein;
    Bitmap32 b(30, 30, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Etendue(b), QRect(QPoint(0, 3), QPoint(29, 17)));
    QCOMPARE(Compter(b, [](int, int y, TColor32 p) { return y >= 8 && y <= 12 && p == Noir; }), 30 * 5);
    // Inside wholly outside the bitmap: no fill, and no leak into the bitmap.
    d.X1 = -50; d.X2 = -20;
    Bitmap32 c(30, 30, BlancTransparent);
    QVERIFY(d.Dessiner(c, 0, 0, 1.0));
    QCOMPARE(Touches(c), 0);
}

void TestDessins::pointsDuCercle()
{
    // r = 10, w = 0 around (50, 50): 70 steps; step 0 at (60, 50), step 17 (a = 1.526) at
    // (50 + round(0.45), 50 + round(9.99)) = (50, 60), step 35 at (40, 50), step 52 at (50, 40).
    TDessin d;
    d.GenreDessin = DessinCercle;
    d.X3 = 50; d.Y3 = 50; d.Rayon = 10;
    Bitmap32 b(100, 100, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    for (const QPoint p : {QPoint(60, 50), QPoint(50, 60), QPoint(40, 50), QPoint(50, 40)})
        QCOMPARE(b.Pixel(p.x(), p.y()), Noir);
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) {
                 return p != BlancTransparent && std::abs(std::hypot(x - 50, y - 50) - 10) > 0.75;
             }),
             0);
    const int n = Touches(b);
    QVERIFY(n > 50 && n <= 70);
    QCOMPARE(Compter(b, [](int, int, TColor32 p) { return p != BlancTransparent && p != Noir; }), 0);
}

void TestDessins::cercleEnTirets()
{
    // Dashed, w = 0: steps k with k mod 4 >= 2 are gaps. Step 1 (a = 0.0898) at (60, 51), step 2
    // (0.1795) at (60, 52), step 3 (0.2693) at (60, 53), step 4 (0.3590) at (59, 54).
    TDessin d;
    d.GenreDessin = DessinCercle;
    d.X3 = 50; d.Y3 = 50; d.Rayon = 10;
    d.StyleTrait = 1;
    d.CouleurDessin = BleuVif;
    Bitmap32 b(100, 100, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(b.Pixel(60, 50), BleuVif);
    QCOMPARE(b.Pixel(60, 51), BleuVif);
    QCOMPARE(b.Pixel(60, 52), CouleurTrou(BleuVif));
    QCOMPARE(b.Pixel(60, 53), CouleurTrou(BleuVif));
    QCOMPARE(b.Pixel(59, 54), BleuVif);
}

void TestDessins::cercleEpais()
{
    // r = 20, w = 2 around (50, 50): body radii 20 -+ 0, 0.5, 1, 1.5 and edges at 18 and 22 put
    // x = 68..72 of row 50 in full colour; the centre and x = 66, 74 stay untouched.
    TDessin d;
    d.GenreDessin = DessinCercle;
    d.X3 = 50; d.Y3 = 50; d.Rayon = 20;
    d.Epaisseur = 2;
    Bitmap32 b(100, 100, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    for (int x = 68; x <= 72; ++x)
        QCOMPARE(b.Pixel(x, 50), Noir);
    for (int x = 28; x <= 32; ++x)
        QCOMPARE(b.Pixel(x, 50), Noir);
    QCOMPARE(b.Pixel(50, 50), BlancTransparent);
    QCOMPARE(b.Pixel(66, 50), BlancTransparent);
    QCOMPARE(b.Pixel(74, 50), BlancTransparent);
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) {
                 const double r = std::hypot(x - 50, y - 50);
                 return p != BlancTransparent && (r < 16.5 || r > 23.5);
             }),
             0);
}

void TestDessins::cercleRempli()
{
    // Every pixel within 9 of the centre is filled; nothing beyond the ring is written.
    TDessin d;
    d.GenreDessin = DessinCercle;
    d.X3 = 50; d.Y3 = 50; d.Rayon = 10;
    d.StyleTrait = 1;
    d.Remplissage = RemplissagePlein;
    d.CouleurDessin = BleuVif;
    Bitmap32 b(100, 100, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) { return std::hypot(x - 50, y - 50) <= 9 && p != BleuVif; }), 0);
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) { return std::hypot(x - 50, y - 50) > 11 && p != BlancTransparent; }), 0);
}

void TestDessins::cercleCentreHorsBitmap()
{
    // Centre (-5, 20), r = 15: the visible arc is drawn, and the visible part of the inside is
    // filled from the bitmap pixel nearest to the centre, (0, 20).
    TDessin d;
    d.GenreDessin = DessinCercle;
    d.X3 = -5; d.Y3 = 20; d.Rayon = 15;
    d.Remplissage = RemplissagePlein;
    d.CouleurDessin = BleuVif;
    Bitmap32 b(40, 40, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(b.Pixel(10, 20), BleuVif);
    QCOMPARE(b.Pixel(0, 20), BleuVif);
    QCOMPARE(b.Pixel(8, 20), BleuVif);
    QCOMPARE(b.Pixel(12, 20), BlancTransparent);
    QCOMPARE(Compter(b, [](int x, int y, TColor32 p) { return std::hypot(x + 5, y - 20) > 16 && p != BlancTransparent; }), 0);
    // A bitmap wholly outside the inside is not filled.
    d.X3 = -30;
    Bitmap32 c(40, 40, BlancTransparent);
    QVERIFY(d.Dessiner(c, 0, 0, 1.0));
    QCOMPARE(Touches(c), 0);
}

void TestDessins::pastille_data()
{
    QTest::addColumn<int>("w");
    QTest::newRow("w = 0") << 0;
    QTest::newRow("w = 3") << 3;
    QTest::newRow("w = 11: jusqu'au bord") << 11;
}

void TestDessins::pastille()
{
    // A disc of radius w on pixel (13, 13): it spans 13 - w .. 13 + w both ways, with the four
    // axis ends opaque (w = 11 reaches the tile's last pixel, 24).
    QFETCH(int, w);
    Bitmap32 tuile(3, 3, Noir);
    DessinerPastille(tuile, w, BleuVif);
    QCOMPARE(tuile.Largeur(), 25);
    QCOMPARE(Etendue(tuile), QRect(QPoint(13 - w, 13 - w), QPoint(13 + w, 13 + w)));
    for (const QPoint p : {QPoint(13 - w, 13), QPoint(13 + w, 13), QPoint(13, 13 - w), QPoint(13, 13 + w)})
        QCOMPARE(tuile.Pixel(p.x(), p.y()), BleuVif);
    QCOMPARE(Compter(tuile, [&](int x, int y, TColor32 p) {
                 // each rounded coordinate is at most half a pixel off the exact ring
                 return p != BlancTransparent && std::hypot(x - 13, y - 13) > w + std::sqrt(0.5);
             }),
             0);
}

void TestDessins::mainLeveeFine()
{
    // Width 0: a one-pixel anti-aliased polyline and no end discs.
    TDessin d;
    d.GenreDessin = DessinMainLevee;
    d.X1 = 10; d.Y1 = 10; d.X2 = 30; d.Y2 = 20;
    for (const QPoint p : {QPoint(10, 10), QPoint(30, 10), QPoint(30, 20)})
        d.TraceLibre.Ajouter({VersFixe(p.x()), VersFixe(p.y())});
    Bitmap32 b(50, 40, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    for (int x = 11; x <= 29; ++x) {
        QCOMPARE(b.Pixel(x, 10), Noir);
        QCOMPARE(b.Pixel(x, 9), BlancTransparent);
        QCOMPARE(b.Pixel(x, 11), BlancTransparent);
    }
    QCOMPARE(b.Pixel(30, 15), Noir);
    QVERIFY(QRect(QPoint(9, 9), QPoint(31, 21)).contains(Etendue(b)));
}

void TestDessins::boutsDuTrait_data()
{
    QTest::addColumn<int>("w");
    QTest::newRow("w = 1") << 1;
    QTest::newRow("w = 4") << 4;
    QTest::newRow("w = 11") << 11;
}

void TestDessins::boutsDuTrait()
{
    // A stroke of one point is its end discs alone, centred on the point (40, 30).
    QFETCH(int, w);
    TDessin d;
    d.GenreDessin = DessinMainLevee;
    d.X1 = d.X2 = 40;
    d.Y1 = d.Y2 = 30;
    d.Epaisseur = static_cast<std::uint8_t>(w);
    d.TraceLibre.Ajouter({VersFixe(40), VersFixe(30)});
    Bitmap32 b(80, 60, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QCOMPARE(Etendue(b), QRect(QPoint(40 - w, 30 - w), QPoint(40 + w, 30 + w)));
    QCOMPARE(b.Pixel(40, 30), Noir);
    // A horizontal stroke is 2w + 1 pixels thick and capped by the discs.
    TDessin t = d;
    t.X2 = 70;
    t.TraceLibre.Ajouter({VersFixe(70), VersFixe(30)});
    Bitmap32 c(100, 60, BlancTransparent);
    QVERIFY(t.Dessiner(c, 0, 0, 1.0));
    for (int y = 30 - w; y <= 30 + w; ++y)
        QCOMPARE(c.Pixel(55, y), Noir);
    QVERIFY(Alpha(c.Pixel(55, 30 - w - 1)) < 128);
    QVERIFY(Alpha(c.Pixel(55, 30 + w + 1)) < 128);
    QCOMPARE(c.Pixel(40 - w, 30), Noir);
    QCOMPARE(c.Pixel(70 + w, 30), Noir);
    QVERIFY(QRect(QPoint(40 - w - 1, 30 - w - 1), QPoint(70 + w + 1, 30 + w + 1)).contains(Etendue(c)));
}

void TestDessins::mainLeveeALEchelle()
{
    // Stroke points pass through the scale and the origin: (10, 10)-(20, 10) at scale 2 from
    // (5, 0) lies on row 20 from x = 25 to 45.
    TDessin d;
    d.GenreDessin = DessinMainLevee;
    d.X1 = 10; d.Y1 = 10; d.X2 = 20; d.Y2 = 10;
    d.TraceLibre.Ajouter({VersFixe(10), VersFixe(10)});
    d.TraceLibre.Ajouter({VersFixe(20), VersFixe(10)});
    Bitmap32 b(60, 40, BlancTransparent);
    QVERIFY(d.Dessiner(b, 5, 0, 2.0));
    QCOMPARE(b.Pixel(26, 20), Noir);
    QCOMPARE(b.Pixel(44, 20), Noir);
    QVERIFY(QRect(QPoint(24, 19), QPoint(46, 21)).contains(Etendue(b)));
}

void TestDessins::texteSansFond()
{
    // A text object shows no background box; a size that rounds to 0 points draws nothing.
    TDessin d;
    d.GenreDessin = DessinTexte;
    d.X3 = 10; d.Y3 = 10;
    d.TailleFonte = 20;
    d.CouleurFondTexte = 0xFFFFFF00;
    d.LignesTexte = {"Fosse", "<b>des Tonga</b>"};
    Bitmap32 b(200, 100, BlancTransparent);
    QVERIFY(d.Dessiner(b, 0, 0, 1.0));
    QVERIFY(Touches(b) > 0);
    QCOMPARE(Compter(b, [](int, int, TColor32 p) { return p != BlancTransparent && (p & 0x00FFFFFFu) != 0; }), 0);
    QCOMPARE(b.Pixel(10, 10), BlancTransparent);
    QVERIFY(Etendue(b).top() >= 10 && Etendue(b).left() >= 10);
    d.TailleFonte = 0.4f;
    Bitmap32 c(200, 100, BlancTransparent);
    QVERIFY(d.Dessiner(c, 0, 0, 1.0));
    QCOMPARE(Touches(c), 0);
}

void TestDessins::texteALEchelle()
{
    // At scale 2 a 6-point text is drawn at round(6 x 2) = 12 points: the same pixels as a
    // 12-point text at scale 1 placed at the same spot; at 6.4 x 2 = 12.8 it rounds to 13 points.
    TDessin a;
    a.GenreDessin = DessinTexte;
    a.X3 = 20; a.Y3 = 10;
    a.TailleFonte = 12;
    a.LignesTexte = {"x<sup>2</sup>"};
    TDessin b;
    b.CopierDessin(&a);
    b.X3 = 10; b.Y3 = 5;
    b.TailleFonte = 6;
    Bitmap32 ia(120, 60, BlancTransparent);
    Bitmap32 ib(120, 60, BlancTransparent);
    QVERIFY(a.Dessiner(ia, 0, 0, 1.0));
    QVERIFY(b.Dessiner(ib, 0, 0, 2.0));
    QCOMPARE(ib.Image(), ia.Image());
    b.TailleFonte = 6.4f;
    Bitmap32 ic(120, 60, BlancTransparent);
    QVERIFY(b.Dessiner(ic, 0, 0, 2.0));
    QVERIFY(Etendue(ic).height() > Etendue(ia).height() || Etendue(ic).width() > Etendue(ia).width());
}

QTEST_MAIN(TestDessins)
#include "tst_dessins.moc"
