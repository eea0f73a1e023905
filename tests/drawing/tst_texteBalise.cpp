// Markup text: tag rules, font state across lines, layout of a block, and its two renderers.
#include "texteBalise.h"

#include <QFontMetrics>
#include <QTest>

using namespace plako;

namespace {

constexpr int Ppp = 96;

TFonte Arial(double points, std::uint8_t style = 0)
{
    TFonte f;
    f.Nom = QStringLiteral("Arial");
    f.Taille = points;
    f.Style = style;
    return f;
}

// "texte/style/taille/decalage" for each piece, joined by ";".
QString Resume(const TMiseEnPageTexte &mp)
{
    QStringList morceaux;
    for (const TMorceauTexte &m : mp.Morceaux)
        morceaux << QStringLiteral("%1/%2/%3/%4").arg(m.Texte).arg(m.Etat.Style).arg(m.Etat.Taille).arg(m.Etat.Decalage);
    return morceaux.join(QLatin1Char(';'));
}

// Ink rectangle (alpha >= 128) of the columns [x0, x1) of a bitmap.
QRect Encre(const Bitmap32 &b, int x0 = 0, int x1 = -1)
{
    if (x1 < 0)
        x1 = b.Largeur();
    QRect r;
    for (int y = 0; y < b.Hauteur(); ++y)
        for (int x = x0; x < x1; ++x)
            if (Alpha(b.Pixel(x, y)) >= 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestTexteBalise : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void balises_data();
    void balises();
    void etatEntreLignes();
    void exposantOuvertALaFin();
    void hauteurs();
    void largeurs();
    void alignements_data();
    void alignements();
    void niveaux_data();
    void niveaux();
    void decalageDessine_data();
    void decalageDessine();
    void couleurEtFond();
    void dimensionner();
    void antialiasingSelonNiveau_data();
    void antialiasingSelonNiveau();
    void imageTexte();
};

void TestTexteBalise::initTestCase()
{
    if (PixelsParPouce() != Ppp)
        QSKIP("the rendering checks assume a 96 dpi screen");
}

void TestTexteBalise::balises_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("morceaux");
    QTest::newRow("exposant") << "x<sup>2</sup>" << "x/0/12/0;2/0/10/-3";
    QTest::newRow("indice") << "H<sub>2</sub>O" << "H/0/12/0;2/0/10/5;O/0/12/0";
    QTest::newRow("gras") << "<b>gras</b> maigre" << "gras/1/12/0; maigre/0/12/0";
    QTest::newRow("italique et souligné") << "<i><u>iu</u>i</i>" << "iu/6/12/0;i/2/12/0";
    QTest::newRow("chevron seul") << "a<b" << "a</0/12/0;b/0/12/0";
    QTest::newRow("majuscules") << "<B>x</B>" << "</0/12/0;B>x</0/12/0;/B>/0/12/0";
    QTest::newRow("espace dans la balise") << "< b>x" << "</0/12/0; b>x/0/12/0";
    QTest::newRow("fermeture sans ouverture") << "</b>a" << "a/0/12/0";
    QTest::newRow("indice puis exposant") << "<sub>a<sup>b</sup>c" << "a/0/10/5;b/0/10/-3;c/0/12/0";
    QTest::newRow("balise seule") << "<u>" << "";
    QTest::newRow("chevron final") << "a<" << "a</0/12/0";
}

void TestTexteBalise::balises()
{
    QFETCH(QString, ligne);
    QFETCH(QString, morceaux);
    // 12 points at 96 dpi: S - d = 10 points, raised by round(2 x 96 / 72) = 3, lowered by 5.
    QCOMPARE(Resume(MettreEnPageTexte({ligne}, Arial(12), 0, false, Ppp)), morceaux);
}

void TestTexteBalise::etatEntreLignes()
{
    const TMiseEnPageTexte mp = MettreEnPageTexte({"un<b>", "deux", "</b>trois"}, Arial(12), 0, false, Ppp);
    QCOMPARE(Resume(mp), QStringLiteral("un/0/12/0;deux/1/12/0;trois/0/12/0"));
    QCOMPARE(mp.Morceaux[1].Ligne, 1);
}

void TestTexteBalise::exposantOuvertALaFin()
{
    // The measuring pass ends raised and smaller; the drawing pass starts in that state.
    const TMiseEnPageTexte mp = MettreEnPageTexte({"a", "b<sup>c"}, Arial(12), 0, false, Ppp);
    QCOMPARE(mp.EtatDepart, (TEtatFonte{0, 10, -3}));
    QCOMPARE(Resume(mp), QStringLiteral("a/0/10/-3;b/0/10/-3;c/0/10/-3"));
    QCOMPARE(mp.Morceaux[0].Y, -3 + 1);
}

void TestTexteBalise::hauteurs()
{
    // An empty line still takes one line height; the block is h x n + 4 high.
    const TMiseEnPageTexte mp = MettreEnPageTexte({"a", "", "b<sub>2</sub>"}, Arial(12), 0, true, Ppp);
    const int h = QFontMetrics(PoliceQt("Arial", 12, 0, 1, Ppp)).height() + 2;
    QCOMPARE(mp.HauteurLigne, h);
    QCOMPARE(mp.HauteurBloc, 3 * h + 4);
    QCOMPARE(Resume(mp), QStringLiteral("a/0/12/0;b/0/12/0;2/0/10/5"));
    QCOMPARE(mp.Morceaux[0].Y, 1);
    QCOMPARE(mp.Morceaux[1].Y, 2 * h + 1);
    QCOMPARE(mp.Morceaux[2].Y, 2 * h + 5 + 1);
    QCOMPARE(MettreEnPageTexte({}, Arial(12), 0, true, Ppp).HauteurBloc, 4);
}

void TestTexteBalise::largeurs()
{
    // A line's width adds up its pieces, each measured in its own font; bold is wider.
    const TMiseEnPageTexte maigre = MettreEnPageTexte({"mmmm"}, Arial(20), 0, false, Ppp);
    const TMiseEnPageTexte mixte = MettreEnPageTexte({"mm<b>mm</b>", "m"}, Arial(20), 0, false, Ppp);
    QCOMPARE(mixte.Morceaux.size(), std::size_t(3));
    QCOMPARE(mixte.LargeursLignes[0], mixte.Morceaux[0].Largeur + mixte.Morceaux[1].Largeur);
    QVERIFY(mixte.Morceaux[1].Largeur > mixte.Morceaux[0].Largeur);
    QVERIFY(mixte.LargeursLignes[0] > maigre.LargeursLignes[0]);
    QCOMPARE(mixte.LargeurMax, mixte.LargeursLignes[0]);
    QCOMPARE(mixte.Morceaux[1].X, mixte.Morceaux[0].Largeur);
    QCOMPARE(mixte.LargeurBloc, mixte.LargeurMax + 8);
}

void TestTexteBalise::alignements_data()
{
    QTest::addColumn<int>("alignement");
    QTest::addColumn<bool>("marge");
    QTest::newRow("gauche") << 0 << false;
    QTest::newRow("gauche, marge") << 0 << true;
    QTest::newRow("centré") << 1 << false;
    QTest::newRow("centré, marge") << 1 << true;
    QTest::newRow("droite") << 2 << false;
    QTest::newRow("droite, marge") << 2 << true;
}

void TestTexteBalise::alignements()
{
    QFETCH(int, alignement);
    QFETCH(bool, marge);
    const QStringList lignes{"Une longue ligne", "court", "x<sup>2</sup>"};
    const TMiseEnPageTexte mp = MettreEnPageTexte(lignes, Arial(14), alignement, marge, Ppp);
    QCOMPARE(mp.LargeurReference, mp.LargeurMax + (marge ? 8 : 0));
    for (int i = 0; i < 3; ++i) {
        const auto debut = std::find_if(mp.Morceaux.begin(), mp.Morceaux.end(),
                                        [i](const TMorceauTexte &m) { return m.Ligne == i; });
        const auto fin = std::find_if(mp.Morceaux.rbegin(), mp.Morceaux.rend(),
                                      [i](const TMorceauTexte &m) { return m.Ligne == i; });
        const int largeur = mp.LargeursLignes[static_cast<std::size_t>(i)];
        const int attendu = alignement == 0 ? 0 : alignement == 1 ? (mp.LargeurReference - largeur) / 2
                                                                  : mp.LargeurReference - largeur;
        QCOMPARE(debut->X, attendu);
        QCOMPARE(fin->X + fin->Largeur, attendu + largeur);
        if (alignement == 2)
            QCOMPARE(fin->X + fin->Largeur, mp.LargeurReference);   // right-aligned lines end at R
    }
}

void TestTexteBalise::niveaux_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("niveau");
    QTest::newRow("10") << 10.0 << 0;
    QTest::newRow("11.9") << 11.9 << 0;
    QTest::newRow("12") << 12.0 << 1;
    QTest::newRow("24") << 24.0 << 2;
    QTest::newRow("47") << 47.0 << 3;
    QTest::newRow("48") << 48.0 << 4;
    QTest::newRow("100") << 100.0 << 4;
    QTest::newRow("-24") << -24.0 << 2;
}

void TestTexteBalise::niveaux()
{
    QFETCH(double, points);
    QFETCH(int, niveau);
    QCOMPARE(NiveauQualiteTexte(points), niveau);
}

void TestTexteBalise::decalageDessine_data()
{
    QTest::addColumn<QString>("balise");
    QTest::addColumn<int>("decalage");
    QTest::newRow("exposant relevé de 3") << "sup" << -3;
    QTest::newRow("indice abaissé de 5") << "sub" << 5;
}

void TestTexteBalise::decalageDessine()
{
    // The bottom of a digit and of an x sit on the baseline. The 12-point x has its cell top at
    // 1, the 10-point 2 at 1 + offset, so the bottoms differ by the offset plus the difference
    // of the two ascents.
    QFETCH(QString, balise);
    QFETCH(int, decalage);
    const QString ligne = QStringLiteral("x<%1>2</%1>").arg(balise);
    const TMiseEnPageTexte mp = MettreEnPageTexte({ligne}, Arial(12), 0, false, Ppp);
    const int limite = 10 + mp.Morceaux[0].Largeur;   // x is drawn left of it, 2 right of it
    Bitmap32 b(80, 60, BlancTransparent);
    DessinerTexteBalise(false, 10, 20, b, {ligne}, 0xFF000000, 0, 0, Arial(12));
    const QRect x = Encre(b, 0, limite);
    const QRect deux = Encre(b, limite);
    QVERIFY(!x.isEmpty() && !deux.isEmpty());
    const int ascent12 = QFontMetrics(PoliceQt("Arial", 12, 0, 1, Ppp)).ascent();
    const int ascent10 = QFontMetrics(PoliceQt("Arial", 10, 0, 1, Ppp)).ascent();
    QCOMPARE(deux.bottom() - x.bottom(), decalage + ascent10 - ascent12);
    QCOMPARE(x.bottom(), 20 + 1 + ascent12 - 1);
}

void TestTexteBalise::couleurEtFond()
{
    // Blended in the text colour with its alpha; pixels outside the glyphs stay transparent white.
    Bitmap32 b(200, 60, BlancTransparent);
    DessinerTexteBalise(false, 5, 5, b, {"<b>Mmm</b>"}, 0x80FF0000, 0xFF00FF00, 0, Arial(30));
    QCOMPARE(b.Largeur(), 200);
    int maxAlpha = 0;
    int touches = 0;
    for (int y = 0; y < b.Hauteur(); ++y) {
        for (int x = 0; x < b.Largeur(); ++x) {
            const TColor32 p = b.Pixel(x, y);
            if (p == BlancTransparent)
                continue;
            ++touches;
            QCOMPARE(p & 0x00FFFFFFu, 0x00FF0000u);
            maxAlpha = std::max<int>(maxAlpha, Alpha(p));
        }
    }
    QVERIFY(touches > 100);
    QCOMPARE(maxAlpha, 0x80);
    QCOMPARE(b.Pixel(199, 59), BlancTransparent);
}

void TestTexteBalise::dimensionner()
{
    const QStringList lignes{"abc", "<i>de</i>"};
    const TMiseEnPageTexte mp = MettreEnPageTexte(lignes, Arial(16), 0, true, Ppp);
    Bitmap32 b(3, 3, BlancTransparent);
    DessinerTexteBalise(true, 0, 0, b, lignes, 0xFF000000, 0x40123456, 0, Arial(16));
    QCOMPARE(b.Largeur(), mp.LargeurMax + 8);
    QCOMPARE(b.Hauteur(), mp.HauteurLigne * 2 + 4);
    QCOMPARE(b.Pixel(0, 0), TColor32(0x40123456));
    // Left-aligned: the 8 extra pixels lie on the right of the widest line.
    for (int y = 0; y < b.Hauteur(); ++y)
        for (int x = mp.LargeurMax + 1; x < b.Largeur(); ++x)
            QCOMPARE(b.Pixel(x, y), TColor32(0x40123456));
    QVERIFY(!Encre(b).isEmpty());
}

void TestTexteBalise::antialiasingSelonNiveau_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("demiTeintes");
    QTest::newRow("10 points: niveau 0, sans lissage") << 10.0 << false;
    QTest::newRow("24 points: niveau 2, lissé") << 24.0 << true;
}

void TestTexteBalise::antialiasingSelonNiveau()
{
    QFETCH(double, points);
    QFETCH(bool, demiTeintes);
    Bitmap32 b(200, 60, BlancTransparent);
    DessinerTexteBalise(false, 2, 2, b, {"Sow 2"}, 0xFF000000, 0, 0, Arial(points));
    int partiels = 0;
    int pleins = 0;
    for (int y = 0; y < b.Hauteur(); ++y)
        for (int x = 0; x < b.Largeur(); ++x) {
            const int a = Alpha(b.Pixel(x, y));
            partiels += a > 0 && a < 255;
            pleins += a == 255;
        }
    QVERIFY(pleins > 0);
    QCOMPARE(partiels > 0, demiTeintes);
}

void TestTexteBalise::imageTexte()
{
    TFonte fonte = Arial(24, FonteGras);
    fonte.Couleur = 0xFF0000FF;
    const QStringList lignes{"H<sub>2</sub>O", "", "<u>eau</u>"};
    const TMiseEnPageTexte mp = MettreEnPageTexte(lignes, fonte, 1, true, Ppp);
    QImage image;
    ImageTexteBalise(fonte, 1, QColor(255, 255, 0), image, lignes);
    QCOMPARE(image.size(), QSize(mp.LargeurMax + 8, 3 * mp.HauteurLigne + 4));
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 0));
    QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 0));
    bool texte = false;
    for (int y = 0; y < image.height() && !texte; ++y)
        for (int x = 0; x < image.width() && !texte; ++x)
            texte = image.pixel(x, y) == qRgb(0, 0, 255);
    QVERIFY(texte);
    // The empty middle line stays background.
    for (int x = 0; x < image.width(); ++x)
        QCOMPARE(image.pixel(x, mp.HauteurLigne + mp.HauteurLigne / 2), qRgb(255, 255, 0));
}

QTEST_MAIN(TestTexteBalise)
#include "tst_texteBalise.moc"
