// The sheet's logic: names of its drawing objects, opacity entries, text backgrounds made
// transparent, and the handle frames of its documents.
#include "dessinsFeuille.h"
#include "poignees.h"

#include <QTest>

#include <cmath>

using namespace plako;

namespace {

// Only the kind is set and the rest stays default; the list takes ownership through the
// unique_ptr.
std::unique_ptr<TDessin> Dessin(std::uint8_t genre)
{
    auto d = std::make_unique<TDessin>();
    d->GenreDessin = genre;
    return d;
}

} // namespace

// Needed so that PrisePoignee can serve as a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(plako::PrisePoignee)

class TestFeuilleLogique : public QObject {
    Q_OBJECT
private slots:
    void nomsApresSuppressions();
    void opacite_data();
    void opacite();
    void fondTransparent();
    void toucher_data();
    void toucher();
    void proposer_limites();
    void proportions_data();
    void proportions();
};

// Five objects, two deleted: the next one is number 6 and stands at index 3.
void TestFeuilleLogique::nomsApresSuppressions()
{
    TDessinsFeuille liste;
    const std::uint8_t genres[] = {DessinMainLevee, DessinLigne, DessinRectangle, DessinCercle, DessinTexte};
    // Each name is built from the kind and a running number, so the fifth object is "Texte 5".
    for (std::uint8_t g : genres)
        liste.Ajouter(Dessin(g));
    QCOMPARE(liste[0].nom, QStringLiteral("Dessin libre 1"));
    QCOMPARE(liste[4].nom, QStringLiteral("Texte 5"));
    // Removes "Ligne 2"; the later objects shift down one index.
    liste.Supprimer(1);
    liste.Supprimer(2);   // "Cercle 4", now at index 2
    // Only three objects remain, so index 7 is past the end.
    liste.Supprimer(7);   // out of range: nothing
    QCOMPARE(liste.Nombre(), 3);
    QCOMPARE(liste[2].nom, QStringLiteral("Texte 5"));
    // Ajouter returns the name it gave, numbered 6 and not 4: the number keeps running from the
    // highest ever used rather than from the count.
    QCOMPARE(liste.Ajouter(Dessin(DessinLigne)), QStringLiteral("Ligne 6"));
    QCOMPARE(liste.Nombre(), 4);
    QCOMPARE(liste[3].nom, QStringLiteral("Ligne 6"));
    QCOMPARE(liste.NumeroDessin(), 6);
}

void TestFeuilleLogique::opacite_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("tag");
    QTest::newRow("transparent") << 0 << 0;
    QTest::newRow("moitie") << 128 << 50;
    // 127 / 255 x 10 = 4.98 rounds to 5, so it gives 50 just like 128.
    QTest::newRow("127 aussi 50") << 127 << 50;
    QTest::newRow("opaque") << 255 << 100;
    // 12 / 255 x 10 = 0.47 rounds to 0, while 13 gives 0.51, which rounds to 1, so 10.
    QTest::newRow("12 donne 0") << 12 << 0;
    QTest::newRow("13 donne 10") << 13 << 10;
}

// round(alpha / 255 x 10) x 10, and back: entry t gives alpha round(t x 255 / 100).
void TestFeuilleLogique::opacite()
{
    QFETCH(int, alpha);
    QFETCH(int, tag);
    // The colour is white so that only the alpha bears on the entry.
    QCOMPARE(TagOpacite(Argb(std::uint8_t(alpha), 255, 255, 255)), tag);
    const TColor32 fond = FondOpacite(tag);
    QCOMPARE(fond & 0x00FFFFFFu, 0x00FFFFFFu);
    // For entry 50, 127.5 rounds to even under the default mode, giving 128, which maps back to 50
    // on the next line.
    QCOMPARE(int(Alpha(fond)), int(std::nearbyint(tag * 255 / 100.0)));
    QCOMPARE(TagOpacite(fond), tag);
}

void TestFeuilleLogique::fondTransparent()
{
    Bitmap32 b(3, 1);
    b.EcrirePixel(0, 0, 0xFFFFFF00);
    // Matching ignores alpha: this pixel is also cleared to alpha 0 with its colour kept, while
    // the black one stays as it is.
    b.EcrirePixel(1, 0, 0x80FFFF00);   // same colour, other alpha
    b.EcrirePixel(2, 0, 0xFF000000);
    RendreFondTransparent(b, 0xFFFFFF00);
    QCOMPARE(b.Pixel(0, 0), TColor32(0x00FFFF00));
    QCOMPARE(b.Pixel(1, 0), TColor32(0x00FFFF00));
    QCOMPARE(b.Pixel(2, 0), TColor32(0xFF000000));
}

void TestFeuilleLogique::toucher_data()
{
    QTest::addColumn<bool>("cotes");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<PrisePoignee>("prise");
    // The frame spans 100..300 by 100..200; a point 2 and 1 pixels past the corner still takes the
    // corner handle.
    QTest::newRow("coin bas droit") << false << QPointF(302, 201) << PrisePoignee::BasDroite;
    QTest::newRow("coin haut gauche") << false << QPointF(97, 98) << PrisePoignee::HautGauche;
    QTest::newRow("centre") << false << QPointF(200, 150) << PrisePoignee::Deplacer;
    // Without side handles, a point on the right edge counts as inside.
    QTest::newRow("cote sans poignee: dedans") << false << QPointF(300, 150) << PrisePoignee::Deplacer;
    QTest::newRow("cote avec poignee") << true << QPointF(300, 150) << PrisePoignee::Droite;
    QTest::newRow("haut avec poignee") << true << QPointF(200, 101) << PrisePoignee::Haut;
    QTest::newRow("dehors") << true << QPointF(320, 150) << PrisePoignee::Aucune;
}

void TestFeuilleLogique::toucher()
{
    QFETCH(bool, cotes);
    QFETCH(QPointF, point);
    QFETCH(PrisePoignee, prise);
    TPoigneeDocument p;
    p.rect = QRectF(100, 100, 200, 100);
    p.cotes = cotes;
    QCOMPARE(p.Toucher(point), prise);
}

// The opposite side stays; sizes stay between 40 x 40 and the page less 10.
void TestFeuilleLogique::proposer_limites()
{
    TPoigneeDocument p;
    p.rect = QRectF(100, 100, 200, 100);
    p.maxi = QSizeF(1178, 830);
    // Only the right and bottom edges move: 200 + 50 wide, 100 + 20 high.
    QCOMPARE(p.Proposer(PrisePoignee::BasDroite, p.rect, QPointF(50, 20)), QRectF(100, 100, 250, 120));
    // The drag would give a negative width, so the width is held at 40 and the right edge stays at
    // 300, putting the left edge at 260.
    QCOMPARE(p.Proposer(PrisePoignee::Gauche, p.rect, QPointF(500, 0)), QRectF(260, 100, 40, 100));
    // The height is capped at 830 and the bottom stays at 200, so the top is 200 - 830 = -630.
    QCOMPARE(p.Proposer(PrisePoignee::Haut, p.rect, QPointF(0, -2000)), QRectF(100, -630, 200, 830));
    QCOMPARE(p.Proposer(PrisePoignee::Deplacer, p.rect, QPointF(-7, 3)), QRectF(93, 103, 200, 100));
}

void TestFeuilleLogique::proportions_data()
{
    QTest::addColumn<PrisePoignee>("coin");
    QTest::addColumn<QRectF>("propose");
    QTest::addColumn<QRectF>("attendu");
    // A copy 200 wide and 100 high: c = 0.5.
    QTest::newRow("bas droit, surtout en x") << PrisePoignee::BasDroite << QRectF(0, 0, 240, 110) << QRectF(0, 0, 240, 120);
    // The height moved most, so it is kept and the width becomes 140 / 0.5 = 280.
    QTest::newRow("bas droit, surtout en y") << PrisePoignee::BasDroite << QRectF(0, 0, 210, 140) << QRectF(0, 0, 280, 140);
    // Both sizes moved by 20; on a tie the height is recomputed as 220 x 0.5.
    QTest::newRow("egalite: y recalcule") << PrisePoignee::BasDroite << QRectF(0, 0, 220, 120) << QRectF(0, 0, 220, 110);
    // The bottom edge at 100 stays fixed, so a height of 240 x 0.5 = 120 puts the top at -20.
    QTest::newRow("haut gauche, surtout en x") << PrisePoignee::HautGauche << QRectF(-40, -5, 240, 105)
                                               << QRectF(-40, -20, 240, 120);
    // The height of 70 wins, giving a width of 140; the left edge at 0 stays.
    QTest::newRow("haut droit, surtout en y") << PrisePoignee::HautDroite << QRectF(0, 30, 205, 70)
                                              << QRectF(0, 30, 140, 70);
    // A height of 150 gives a width of 300; the right edge at 200 stays, so the left edge is at
    // -100.
    QTest::newRow("bas gauche, surtout en y") << PrisePoignee::BasGauche << QRectF(-5, 0, 205, 150)
                                              << QRectF(-100, 0, 300, 150);
    // A side handle leaves the proposal as it is, even though the ratio breaks.
    QTest::newRow("un cote: inchange") << PrisePoignee::Droite << QRectF(0, 0, 260, 100) << QRectF(0, 0, 260, 100);
}

void TestFeuilleLogique::proportions()
{
    QFETCH(PrisePoignee, coin);
    QFETCH(QRectF, propose);
    QFETCH(QRectF, attendu);
    const QRectF ancien(0, 0, 200, 100);
    // The 0.5 is the height-to-width ratio the result must keep.
    const QRectF r = GarderProportions(ancien, propose, 0.5, coin);
    QCOMPARE(r, attendu);
    if (EstCoin(coin))
        QCOMPARE(r.height() / r.width(), 0.5);
}

// The tests draw no widgets, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestFeuilleLogique)
#include "tst_feuilleLogique.moc"
