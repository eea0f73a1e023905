// Drawing objects: defaults, deep copy, mapping and failures, and the pixel rules of lines, arrow
// heads, freehand strokes and texts, checked against hand-computed pixels.
#include "dessins.h"
#include "outilsDessin.h"
#include "primitives.h"
#include "remplissage.h"
#include "texteBalise.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTest>

#include <cmath>
#include <limits>

using namespace plako;
using namespace plako::test;

namespace {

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

    void poidsAlpha_data();
    void poidsAlpha();
    void ligneConfondue();
    void epaisseurDeLigne_data();
    void epaisseurDeLigne();
    void ligneEnTirets_data();
    void ligneEnTirets();
    void brasDeFleche_data();
    void brasDeFleche();
    void flechesDessinees_data();
    void flechesDessinees();
    void teteCommePeinteEnPlace_data();
    void teteCommePeinteEnPlace();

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

void TestDessins::poidsAlpha_data()
{
    // The weight of an anti-aliased pixel: alpha x factor (held to 0..1), halves away from zero.
    QTest::addColumn<TColor32>("couleur");
    QTest::addColumn<double>("facteur");
    QTest::addColumn<TColor32>("attendu");
    QTest::newRow("255 x 0,5 = 127,5 -> 128") << 0xFF123456u << 0.5 << 0x80123456u;
    QTest::newRow("3 x 0,5 = 1,5 -> 2") << 0x03ABCDEFu << 0.5 << 0x02ABCDEFu;
    QTest::newRow("1 x 0,5 -> 1") << 0x01000000u << 0.5 << 0x01000000u;
    QTest::newRow("juste sous une moitié -> 0") << 0x01000000u << 0.49999999999999994 << 0x00000000u;
    QTest::newRow("255 x 0,25 = 63,75 -> 64") << 0xFFFFFFFFu << 0.25 << 0x40FFFFFFu;
    QTest::newRow("200 x 0,3 = 60") << 0xC8000080u << 0.3 << 0x3C000080u;
    QTest::newRow("facteur 1") << 0xC8000080u << 1.0 << 0xC8000080u;
    QTest::newRow("facteur au-dessus de 1") << 0xC8000080u << 1.5 << 0xC8000080u;
    QTest::newRow("facteur négatif") << 0xC8000080u << -0.3 << 0x00000080u;
    QTest::newRow("facteur NaN") << 0xC8000080u << std::numeric_limits<double>::quiet_NaN() << 0x00000080u;
}

void TestDessins::poidsAlpha()
{
    QFETCH(TColor32, couleur);
    QFETCH(double, facteur);
    QFETCH(TColor32, attendu);
    QCOMPARE(AvecAlpha(couleur, facteur), attendu);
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

void TestDessins::teteCommePeinteEnPlace_data()
{
    QTest::addColumn<QList<int>>("lignes");   // x1, y1, x2, y2, w for each line
    QTest::newRow("w = 0, vers la droite") << QList<int>{10, 40, 60, 40, 0};
    QTest::newRow("w = 1, oblique") << QList<int>{20, 70, 47, 31, 1};
    QTest::newRow("w = 1, vers le haut à gauche") << QList<int>{70, 70, 52, 23, 1};
    QTest::newRow("w = 3, presque verticale") << QList<int>{40, 10, 43, 66, 3};
    QTest::newRow("w = 11") << QList<int>{15, 20, 60, 55, 11};
    QTest::newRow("pointe au bord gauche") << QList<int>{40, 30, 1, 50, 1};
    QTest::newRow("pointe hors du bitmap") << QList<int>{60, 60, 85, 79, 2};
    // Heads in every direction, one after the other: shapes that share a width and one arm.
    QList<int> rosace;
    for (int degres = 0; degres < 360; degres += 5)
        for (const int w : {0, 1})
            rosace << 40 << 40 << 40 + int(std::lround(30 * std::cos(degres * M_PI / 180)))
                   << 40 + int(std::lround(30 * std::sin(degres * M_PI / 180))) << w;
    QTest::newRow("rosace") << rosace;
}

void TestDessins::teteCommePeinteEnPlace()
{
    // A head is painted once for its shape and kept: blended at its tip it must give what painting
    // the two grown arms in place gives, at a second place too, over a translucent background,
    // clipped at the edges.
    QFETCH(QList<int>, lignes);
    const TColor32 c = 0xC0208040;
    for (qsizetype i = 0; i + 4 < lignes.size(); i += 5) {
        const int w = lignes[i + 4];
        Bitmap32 obtenu(80, 80, 0x40FFFF00);
        Bitmap32 attendu = obtenu;
        for (const int decalage : {0, -7}) {
            const int x1 = lignes[i] + decalage, y1 = lignes[i + 1] + decalage;
            const int x2 = lignes[i + 2] + decalage, y2 = lignes[i + 3] + decalage;
            TracerLigne(obtenu, x1, y1, x2, y2, w, c, false, 1);
            TracerLigne(attendu, x1, y1, x2, y2, w, c, false, 0);
            const TBrasFleche b = BrasFleche(x1, y1, x2, y2, w, false);
            QPainterPath bras;
            bras.moveTo(b.Px, b.Py);
            bras.lineTo(x2, y2);
            bras.lineTo(b.Qx, b.Qy);
            QPainterPathStroker trait;
            trait.setWidth(2 * w + 1);
            trait.setJoinStyle(Qt::MiterJoin);
            trait.setCapStyle(Qt::SquareCap);
            QPainterPath forme = trait.createStroke(bras);
            forme.setFillRule(Qt::WindingFill);
            PeindreMasque(attendu, bras.boundingRect().adjusted(-w - 3, -w - 3, w + 3, w + 3), c, true,
                          [&](QPainter &peintre) {
                              peintre.setPen(Qt::NoPen);
                              peintre.drawPath(forme);
                          });
        }
        QVERIFY2(obtenu.Image() == attendu.Image(), qPrintable(QString::number(i / 5)));
    }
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
