// The image view: offsets and conversions at several scales, what it shows of its layers, and
// the picture rolled by the view.
#include "imageView.h"

#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace plako;

namespace {

constexpr TColor32 BleuOpaque = 0xFF0000FF;
constexpr TColor32 RougeOpaque = 0xFFFF0000;
constexpr TColor32 VertOpaque = 0xFF00FF00;

// A view of 400 x 300 control pixels (no frame, no scroll bars taking room) showing a picture of
// the given size in opaque blue, with nine transparent layers the size of the picture.
std::unique_ptr<ImageView> Vue(QSize image, int couches = 9)
{
    auto v = std::make_unique<ImageView>();
    v->setFrameShape(QFrame::NoFrame);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->resize(400, 300);
    v->show();
    if (!QTest::qWaitForWindowExposed(v.get()))
        return nullptr;
    v->Bitmap().Redimensionner(image.width(), image.height(), BleuOpaque);
    v->BitmapChanged();
    for (int i = 0; i < couches; ++i) {
        const int n = v->AddLayer();
        BitmapLayer &c = v->Layer(n);
        c.bitmap.Redimensionner(image.width(), image.height());
        c.location = QRectF(QPointF(0, 0), image);
        v->LayerChanged(n);
    }
    return v;
}

// Control pixel showing the middle of picture pixel p.
QPoint Ecran(const ImageView &v, QPoint p)
{
    const QPointF o = v.Offset();
    return QPoint(static_cast<int>(std::floor(o.x() + (p.x() + 0.5) * v.Scale())),
                  static_cast<int>(std::floor(o.y() + (p.y() + 0.5) * v.Scale())));
}

bool Proche(QRgb a, QRgb b)
{
    return std::abs(qAlpha(a) - qAlpha(b)) <= 1 && std::abs(qRed(a) - qRed(b)) <= 1
        && std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

// A 200 x 100 view for the roll: every column of the background has its own colour, layer 4
// (ordinary) holds translucent and opaque parts touching both edges of the picture, layer 8 is
// volatile and holds a yellow box and a translucent band reaching the right edge.
std::unique_ptr<ImageView> VueRoulee()
{
    auto v = Vue(QSize(200, 100));
    if (!v)
        return nullptr;
    Bitmap32 &fond = v->Bitmap();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            fond.EcrirePixel(x, y, Argb(255, x, 2 * y, (x * 7 + y) % 256));
    v->BitmapChanged();
    Bitmap32 &c = v->Layer(4).bitmap;
    c.RemplirRect(QRect(150, 10, 50, 50), 0x80FF0000);
    c.RemplirRect(QRect(0, 70, 12, 20), VertOpaque);
    for (int x = 0; x < 200; x += 3)
        c.EcrirePixel(x, 95, 0xC0FFFFFF);
    v->LayerChanged(4);
    v->Layer(8).volatil = true;
    v->Layer(8).bitmap.RemplirRect(QRect(5, 30, 20, 20), 0xFFFFFF00);
    v->Layer(8).bitmap.RemplirRect(QRect(170, 80, 30, 6), 0x6000FFFF);
    v->LayerChanged(8);
    return v;
}

// What the view must show, in displayed picture pixels: the background and the ordinary layers
// rolled by Bitmap32::Rouler, the volatile layers where they are, composed by QPainter "over".
// The layers cover the picture pixel for pixel and no volatile layer lies under an ordinary one.
QImage ImageAttendue(const ImageView &v, int roulement)
{
    Bitmap32 fond = v.Bitmap();
    fond.Rouler(roulement);
    QImage r = fond.Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&r);
    for (int i = 0; i < v.LayerCount(); ++i) {
        const BitmapLayer &c = v.Layer(i);
        if (!c.visible)
            continue;
        Bitmap32 b = c.bitmap;
        if (!c.volatil)
            b.Rouler(roulement);
        p.drawImage(c.location, b.Image());
    }
    p.end();
    return r.convertToFormat(QImage::Format_ARGB32);
}

// The screen pixels of the picture in `rendu` (a copy of the viewport, at an integer scale) against
// the expected picture: empty when they match, else the count and the first five differences.
QString Differences(const ImageView &v, const QImage &rendu, const QImage &attendue)
{
    const QPointF o = v.Offset();
    const int e = static_cast<int>(v.Scale());
    QString erreurs;
    int n = 0;
    for (int y = 0; y < rendu.height(); ++y)
        for (int x = 0; x < rendu.width(); ++x) {
            const int px = static_cast<int>(std::floor((x - o.x()) / e));
            const int py = static_cast<int>(std::floor((y - o.y()) / e));
            if (!attendue.rect().contains(px, py))
                continue;
            const QRgb lu = rendu.pixel(x, y);
            const QRgb voulu = attendue.pixel(px, py);
            if (!Proche(lu, voulu) && n++ < 5)
                erreurs += QStringLiteral("(%1, %2) shows %3, picture pixel (%4, %5) is %6; ")
                               .arg(x).arg(y).arg(lu, 8, 16, QChar('0'))
                               .arg(px).arg(py).arg(voulu, 8, 16, QChar('0'));
        }
    return n == 0 ? QString() : QStringLiteral("%1 pixels differ: ").arg(n) + erreurs;
}

#define VERIFIER_COULEUR(image, point, attendu)                                                    \
    do {                                                                                           \
        const QRgb lu_ = (image).pixel(point);                                                     \
        QVERIFY2(Proche(lu_, (attendu)), qPrintable(QStringLiteral("%1 at (%2, %3), %4 expected")  \
                                                        .arg(lu_, 8, 16, QChar('0'))               \
                                                        .arg((point).x())                          \
                                                        .arg((point).y())                          \
                                                        .arg((attendu), 8, 16, QChar('0'))));      \
    } while (0)

} // namespace

class TestImageView : public QObject {
    Q_OBJECT
private slots:
    void decalages_data();
    void decalages();
    void changerEchelleGardeLeCentre();
    void couche_data();
    void couche();
    void ordreDesCouches_data();
    void ordreDesCouches();
    void coucheEtiree_data();
    void coucheEtiree();
    void fondChange();
    void changementHorsDeLaVue_data();
    void changementHorsDeLaVue();
    void volatileCommeOrdinaire_data();
    void volatileCommeOrdinaire();
    void signauxSouris();
    void roulementMontre_data();
    void roulementMontre();
    void roulementSuitLaTaille();
    void changementApresRoulement_data();
    void changementApresRoulement();
    void roulementReduitSansTrou_data();
    void roulementReduitSansTrou();
};

void TestImageView::decalages_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<double>("echelle");
    QTest::addColumn<QPoint>("defilement");   // scroll bar values
    QTest::addColumn<QPointF>("decalage");
    QTest::addColumn<QPointF>("controle");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("centree") << QSize(200, 100) << 1.0 << QPoint() << QPointF(100, 100)
                             << QPointF(299.4, 150) << QPoint(199, 50);
    QTest::newRow("centree coin") << QSize(200, 100) << 1.0 << QPoint() << QPointF(100, 100)
                                  << QPointF(100, 100) << QPoint(0, 0);
    // (400 - 201) / 2 = 99.5 -> 100, halves to even.
    QTest::newRow("centree impaire") << QSize(201, 101) << 1.0 << QPoint() << QPointF(100, 100)
                                     << QPointF(99, 99) << QPoint(-1, -1);
    QTest::newRow("centree reduite") << QSize(200, 100) << 0.5 << QPoint() << QPointF(150, 125)
                                     << QPointF(200, 150) << QPoint(100, 50);
    // 600 x 300 on screen: scrolled horizontally by 50, exactly as high as the view.
    QTest::newRow("defilee") << QSize(200, 100) << 3.0 << QPoint(50, 0) << QPointF(-50, 0)
                             << QPointF(10, 299) << QPoint(20, 100);
    QTest::newRow("defilee origine") << QSize(200, 100) << 3.0 << QPoint(50, 0) << QPointF(-50, 0)
                                     << QPointF(0, 0) << QPoint(17, 0);
    // 1000 x 750 on screen, scrolled to the bottom right corner.
    QTest::newRow("defilee au bout") << QSize(400, 300) << 2.5 << QPoint(600, 450) << QPointF(-600, -450)
                                     << QPointF(399, 299) << QPoint(400, 300);
    // The fitted scale of a 7200-pixel map: 400 / 7200 - 0.01, 328 x 164 on screen.
    QTest::newRow("carte ajustee") << QSize(7200, 3600) << 400.0 / 7200 - 0.01 << QPoint()
                                   << QPointF(36, 68) << QPointF(200, 150) << QPoint(3600, 1800);
}

void TestImageView::decalages()
{
    QFETCH(QSize, image);
    QFETCH(double, echelle);
    QFETCH(QPoint, defilement);
    QFETCH(QPointF, decalage);
    QFETCH(QPointF, controle);
    QFETCH(QPoint, pixel);
    auto v = Vue(image, 0);
    QVERIFY(v);
    v->SetScale(echelle);
    v->horizontalScrollBar()->setValue(defilement.x());
    v->verticalScrollBar()->setValue(defilement.y());
    QCOMPARE(v->horizontalScrollBar()->value(), defilement.x());
    QCOMPARE(v->verticalScrollBar()->value(), defilement.y());
    QCOMPARE(v->Offset(), decalage);
    QCOMPARE(v->ControlToPicture(controle), pixel);
}

void TestImageView::changerEchelleGardeLeCentre()
{
    auto v = Vue(QSize(200, 100), 0);
    QVERIFY(v);
    QSignalSpy spy(v.get(), &ImageView::ScaleChanged);
    v->SetScale(4);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), 4.0);
    QCOMPARE(v->ControlToPicture(QPointF(200, 150)), QPoint(100, 50));
    // Scrolled to show picture point (75, 50) in the middle, then zoomed to 3.
    v->horizontalScrollBar()->setValue(100);
    v->verticalScrollBar()->setValue(50);
    QCOMPARE(v->ControlToPicture(QPointF(200, 150)), QPoint(75, 50));
    v->SetScale(3);
    QCOMPARE(v->ControlToPicture(QPointF(200, 150)), QPoint(75, 50));
    QCOMPARE(v->horizontalScrollBar()->value(), 25);
}

void TestImageView::couche_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("volatil");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<quint32>("couleur");
    QTest::addColumn<quint32>("attendu");
    QTest::addColumn<double>("echelle");
    const double echelles[] = {1.0, 3.0, 0.5, 0.25};
    for (double e : echelles) {
        const QByteArray s = QByteArray::number(e);
        QTest::newRow("opaque " + s) << 4 << false << true << quint32(RougeOpaque) << quint32(RougeOpaque) << e;
        QTest::newRow("a moitie " + s) << 0 << false << true << 0x80FF0000u << 0xFF80007Fu << e;
        QTest::newRow("transparente blanche " + s) << 4 << false << true << 0x00FFFFFFu << quint32(BleuOpaque) << e;
        QTest::newRow("transparente noire " + s) << 4 << false << true << 0x00000000u << quint32(BleuOpaque) << e;
        QTest::newRow("cachee " + s) << 6 << false << false << quint32(RougeOpaque) << quint32(BleuOpaque) << e;
        QTest::newRow("volatile " + s) << 8 << true << true << quint32(VertOpaque) << quint32(VertOpaque) << e;
        QTest::newRow("volatile a moitie " + s) << 8 << true << true << 0x80FF0000u << 0xFF80007Fu << e;
        QTest::newRow("volatile cachee " + s) << 8 << true << false << quint32(VertOpaque) << quint32(BleuOpaque) << e;
    }
}

void TestImageView::couche()
{
    QFETCH(int, index);
    QFETCH(bool, volatil);
    QFETCH(bool, visible);
    QFETCH(quint32, couleur);
    QFETCH(quint32, attendu);
    QFETCH(double, echelle);
    auto v = Vue(QSize(40, 20));
    QVERIFY(v);
    v->SetScale(echelle);
    BitmapLayer &c = v->Layer(index);
    c.volatil = volatil;
    c.visible = visible;
    v->LayerChanged(index);
    const QPoint dedans(12, 8);
    const QPoint aCote(2, 2);
    const QRect zone(8, 4, 8, 8);
    QImage rendu = v->grab().toImage();   // fills the caches before the change
    VERIFIER_COULEUR(rendu, Ecran(*v, dedans), BleuOpaque);

    c.bitmap.RemplirRect(zone, couleur);
    v->LayerChanged(index, zone);
    rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, dedans), attendu);
    VERIFIER_COULEUR(rendu, Ecran(*v, aCote), BleuOpaque);
    VERIFIER_COULEUR(rendu, QPoint(1, 1), v->palette().color(QPalette::Dark).rgb());

    // Redrawn in part with another colour: the display copies follow.
    const QRect moitie(12, 4, 4, 8);
    c.bitmap.RemplirRect(moitie, VertOpaque);
    v->LayerChanged(index, moitie);
    rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(13, 8)), visible ? VertOpaque : BleuOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(10, 8)), attendu);

    // Cleared again (only the zone is reported): the background comes back.
    c.bitmap.RemplirRect(zone, BlancTransparent);
    v->LayerChanged(index, zone);
    rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, dedans), BleuOpaque);
}

void TestImageView::ordreDesCouches_data()
{
    QTest::addColumn<bool>("basVolatil");
    QTest::addColumn<bool>("hautVolatil");
    QTest::newRow("ordinaires") << false << false;
    QTest::newRow("volatile dessous") << true << false;
    QTest::newRow("volatile dessus") << false << true;
    QTest::newRow("deux volatiles") << true << true;
}

void TestImageView::ordreDesCouches()
{
    QFETCH(bool, basVolatil);
    QFETCH(bool, hautVolatil);
    // Layer 1 red on the left half, layer 3 green on the right half; they overlap in the middle,
    // where the upper one must show whichever is volatile.
    auto v = Vue(QSize(40, 20), 4);
    QVERIFY(v);
    v->Layer(1).volatil = basVolatil;
    v->Layer(3).volatil = hautVolatil;
    v->Layer(1).bitmap.RemplirRect(QRect(0, 0, 24, 20), RougeOpaque);
    v->Layer(3).bitmap.RemplirRect(QRect(16, 0, 24, 20), VertOpaque);
    v->LayerChanged(1);
    v->LayerChanged(3);
    QImage rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(5, 10)), RougeOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(20, 10)), VertOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(35, 10)), VertOpaque);
    // Hiding the upper layer uncovers the lower one.
    v->Layer(3).visible = false;
    v->LayerChanged(3);
    rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(20, 10)), RougeOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(35, 10)), BleuOpaque);
}

void TestImageView::coucheEtiree_data()
{
    QTest::addColumn<bool>("volatil");
    QTest::newRow("ordinaire") << false;
    QTest::newRow("volatile") << true;
}

void TestImageView::coucheEtiree()
{
    QFETCH(bool, volatil);
    auto v = Vue(QSize(40, 20), 0);
    QVERIFY(v);
    const int i = v->AddLayer();
    BitmapLayer &c = v->Layer(i);
    c.volatil = volatil;
    c.bitmap.Redimensionner(2, 2);
    c.bitmap.EcrirePixel(0, 0, RougeOpaque);
    c.bitmap.EcrirePixel(1, 1, VertOpaque);
    // Each layer pixel covers 4 x 3 picture pixels.
    c.location = QRectF(10, 4, 8, 6);
    v->LayerChanged(i);
    QImage rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(11, 5)), RougeOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(13, 6)), RougeOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(15, 8)), VertOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(11, 8)), BleuOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(9, 5)), BleuOpaque);
    // Moved: the old place shows the background again.
    c.location = QRectF(24, 10, 8, 6);
    v->LayerChanged(i);
    rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(11, 5)), BleuOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(25, 11)), RougeOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(30, 14)), VertOpaque);
}

void TestImageView::fondChange()
{
    auto v = Vue(QSize(40, 20));
    QVERIFY(v);
    v->SetScale(0.5);
    v->Bitmap().RemplirRect(QRect(0, 0, 4, 20), RougeOpaque);
    v->BitmapChanged(QRect(0, 0, 4, 20));
    QImage rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(1, 10)), RougeOpaque);
    // Shown rolled by 20: the red band is shown at 20..23.
    v->SetRoll(20);
    rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(1, 10)), BleuOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(21, 10)), RougeOpaque);
    v->SetRoll(0);
    // A larger picture with transparent parts: the view refits and shows grey under them.
    v->Bitmap().Redimensionner(1000, 100, 0x00FFFFFF);
    v->Bitmap().RemplirRect(QRect(0, 0, 500, 100), VertOpaque);
    v->BitmapChanged();
    v->SetScale(1);
    QCOMPARE(v->horizontalScrollBar()->maximum(), 600);
    v->horizontalScrollBar()->setValue(300);
    rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(450, 50)), VertOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(550, 50)), v->palette().color(QPalette::Dark).rgb());
}

void TestImageView::changementHorsDeLaVue_data()
{
    QTest::addColumn<int>("roulement");
    QTest::addColumn<int>("colonne");   // displayed column of stored column 185
    QTest::newRow("sans roulement") << 0 << 185;
    QTest::newRow("roulee") << 150 << 135;
}

void TestImageView::changementHorsDeLaVue()
{
    // 800 x 400 on screen: only the displayed columns 0..99 are shown when a layer changes at
    // stored columns 180..189, shown at 130..139 when rolled by 150; scrolled there, the change
    // shows.
    QFETCH(int, roulement);
    QFETCH(int, colonne);
    auto v = Vue(QSize(200, 100));
    QVERIFY(v);
    v->SetScale(4);
    v->SetRoll(roulement);
    v->horizontalScrollBar()->setValue(0);
    v->grab();
    const QRect zone(180, 70, 10, 10);
    v->Layer(5).bitmap.RemplirRect(zone, RougeOpaque);
    v->LayerChanged(5, zone);
    v->grab();
    v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->maximum());
    const QImage rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(colonne, 75)), RougeOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(colonne - 10, 75)), BleuOpaque);
}

void TestImageView::volatileCommeOrdinaire_data()
{
    QTest::addColumn<double>("echelle");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
    QTest::newRow("0.5") << 0.5;
    QTest::newRow("0.25") << 0.25;
}

void TestImageView::volatileCommeOrdinaire()
{
    // The same rubber bands (translucent slanting lines across many rows, moved once) shown on a
    // volatile layer and on an ordinary one: the two routes must give the same screen.
    QFETCH(double, echelle);
    QImage rendus[2];
    for (int volatil = 0; volatil < 2; ++volatil) {
        auto v = Vue(QSize(300, 200), 2);
        QVERIFY(v);
        v->SetScale(echelle);
        v->Layer(1).volatil = volatil != 0;
        v->LayerChanged(1);
        v->grab();
        Bitmap32 &b = v->Layer(1).bitmap;
        auto tracer = [&](QPoint de, QPoint a) {
            QPainter p(&b.Image());
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(255, 255, 0, 200), 1.5));
            p.drawLine(de, a);
        };
        tracer(QPoint(5, 3), QPoint(290, 190));
        v->LayerChanged(1, QRect(0, 0, 300, 200));
        v->grab();
        // Moved: the old line's box erased, the new one drawn, their union reported.
        b.RemplirRect(QRect(0, 0, 300, 200), BlancTransparent);
        tracer(QPoint(20, 190), QPoint(250, 10));
        tracer(QPoint(100, 60), QPoint(110, 140));
        v->LayerChanged(1, QRect(0, 0, 300, 200));
        rendus[volatil] = v->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    QCOMPARE(rendus[0].size(), rendus[1].size());
    for (int y = 0; y < rendus[0].height(); ++y)
        for (int x = 0; x < rendus[0].width(); ++x)
            if (!Proche(rendus[0].pixel(x, y), rendus[1].pixel(x, y)))
                VERIFIER_COULEUR(rendus[1], QPoint(x, y), rendus[0].pixel(x, y));
}

void TestImageView::signauxSouris()
{
    auto v = Vue(QSize(200, 100), 0);
    QVERIFY(v);
    QPointF appui, relache;
    connect(v.get(), &ImageView::MousePressed, this, [&](QMouseEvent *e) { appui = e->position(); });
    connect(v.get(), &ImageView::MouseReleased, this, [&](QMouseEvent *e) { relache = e->position(); });
    int deplacements = 0;
    connect(v.get(), &ImageView::MouseMoved, this, [&](QMouseEvent *) { ++deplacements; });
    QTest::mousePress(v->viewport(), Qt::LeftButton, {}, QPoint(150, 120));
    QTest::mouseMove(v->viewport(), QPoint(160, 125));
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, QPoint(170, 130));
    QCOMPARE(appui, QPointF(150, 120));
    QCOMPARE(relache, QPointF(170, 130));
    QVERIFY(deplacements >= 1);
    QCOMPARE(v->ControlToPicture(appui), QPoint(50, 20));
}

void TestImageView::roulementMontre_data()
{
    QTest::addColumn<int>("roulement");
    QTest::addColumn<int>("attendu");   // Roll() afterwards
    QTest::addColumn<double>("echelle");
    QTest::addColumn<int>("defilement");   // horizontal scroll bar value
    // At full scale the whole 200 x 100 picture is in the view, centred.
    QTest::newRow("0") << 0 << 0 << 1.0 << 0;
    QTest::newRow("1") << 1 << 1 << 1.0 << 0;
    QTest::newRow("W/2") << 100 << 100 << 1.0 << 0;
    QTest::newRow("W-1") << 199 << 199 << 1.0 << 0;
    QTest::newRow("-1") << -1 << 199 << 1.0 << 0;
    QTest::newRow("-73") << -73 << 127 << 1.0 << 0;
    QTest::newRow("-W-3") << -203 << 197 << 1.0 << 0;
    QTest::newRow("W+5") << 205 << 5 << 1.0 << 0;
    QTest::newRow("3W+37") << 637 << 37 << 1.0 << 0;
    // Enlarged three times and scrolled: the view shows displayed columns 33..166.
    QTest::newRow("x3 couture au milieu") << 100 << 100 << 3.0 << 100;
    QTest::newRow("x3 couture a gauche") << 34 << 34 << 3.0 << 100;
    QTest::newRow("x3 -1") << -1 << 199 << 3.0 << 100;
    QTest::newRow("x3 au bout") << 57 << 57 << 3.0 << 200;
}

void TestImageView::roulementMontre()
{
    // What is shown, through the view's own repaint and through RenderTo into an image, is the
    // stored picture rolled, the volatile layer (a rubber band) excepted; the view's coordinates do
    // not move.
    QFETCH(int, roulement);
    QFETCH(int, attendu);
    QFETCH(double, echelle);
    QFETCH(int, defilement);
    auto v = VueRoulee();
    QVERIFY(v);
    v->SetScale(echelle);
    v->horizontalScrollBar()->setValue(defilement);
    v->grab();   // caches filled before the roll
    const QPointF decalage = v->Offset();
    const QPointF points[] = {{0, 0}, {150.4, 120.6}, {399, 299}};
    QPoint pixels[3];
    for (int i = 0; i < 3; ++i)
        pixels[i] = v->ControlToPicture(points[i]);

    v->SetRoll(roulement);
    QCOMPARE(v->Roll(), attendu);
    QCOMPARE(v->Offset(), decalage);
    QCOMPARE(v->horizontalScrollBar()->value(), defilement);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(v->ControlToPicture(points[i]), pixels[i]);
    const QImage attendue = ImageAttendue(*v, roulement);
    const QImage ecran = v->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QString d = Differences(*v, ecran, attendue);
    QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("viewport: ") + d));
    QImage copie(v->viewport()->size(), QImage::Format_ARGB32);
    copie.fill(Qt::magenta);
    {
        QPainter p(&copie);
        v->RenderTo(p, copie.rect());
    }
    d = Differences(*v, copie, attendue);
    QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("RenderTo: ") + d));
}

void TestImageView::roulementSuitLaTaille()
{
    auto v = Vue(QSize(200, 100), 0);
    QVERIFY(v);
    v->SetRoll(150);
    QCOMPARE(v->Roll(), 150);
    // A narrower background: the roll is brought back into its width.
    v->Bitmap().Redimensionner(120, 100, BleuOpaque);
    v->Bitmap().RemplirRect(QRect(0, 0, 10, 100), RougeOpaque);
    v->BitmapChanged();
    QCOMPARE(v->Roll(), 30);
    const QImage rendu = v->grab().toImage();
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(35, 50)), RougeOpaque);
    VERIFIER_COULEUR(rendu, Ecran(*v, QPoint(5, 50)), BleuOpaque);
    // No background: no roll.
    v->Bitmap().Redimensionner(0, 0);
    v->BitmapChanged();
    QCOMPARE(v->Roll(), 0);
    v->SetRoll(7);
    QCOMPARE(v->Roll(), 0);
}

void TestImageView::changementApresRoulement_data()
{
    QTest::addColumn<bool>("fond");          // the background changes, else ordinary layer 4
    QTest::addColumn<int>("roulement");
    QTest::addColumn<QRect>("zone");         // stored pixels
    QTest::addColumn<double>("echelle");
    QTest::addColumn<int>("defilement");
    for (const bool fond : {false, true}) {
        const QByteArray quoi = fond ? "fond " : "couche ";
        // Rolled by 150: stored 40..69 is shown at 190..199 and 0..19, on both edges of the picture.
        QTest::newRow(quoi + "aux deux bords") << fond << 150 << QRect(40, 20, 30, 20) << 1.0 << 0;
        QTest::newRow(quoi + "a droite de la couture") << fond << 150 << QRect(10, 20, 20, 20) << 1.0 << 0;
        QTest::newRow(quoi + "a gauche de la couture") << fond << 150 << QRect(100, 20, 20, 20) << 1.0 << 0;
        QTest::newRow(quoi + "colonnes du bord") << fond << 150 << QRect(0, 20, 200, 20) << 1.0 << 0;
        // x3, displayed columns 33..166 in view, the seam at 100.
        QTest::newRow(quoi + "x3 avant la couture") << fond << 100 << QRect(185, 20, 15, 20) << 3.0 << 100;
        QTest::newRow(quoi + "x3 apres la couture") << fond << 100 << QRect(0, 20, 12, 20) << 3.0 << 100;
    }
}

void TestImageView::changementApresRoulement()
{
    // After a roll, a part of the stored picture changes: the screen (what the view last painted,
    // read back from the window) shows the change where the part is shown, and nothing stale.
    QFETCH(bool, fond);
    QFETCH(int, roulement);
    QFETCH(QRect, zone);
    QFETCH(double, echelle);
    QFETCH(int, defilement);
    auto v = VueRoulee();
    QVERIFY(v);
    v->SetScale(echelle);
    v->horizontalScrollBar()->setValue(defilement);
    v->SetRoll(roulement);
    const QRect dansLaFenetre(v->viewport()->mapTo(v.get(), QPoint(0, 0)), v->viewport()->size());
    auto ecran = [&] {
        QCoreApplication::processEvents();
        const QImage fenetre = v->screen()->grabWindow(v->winId()).toImage();
        return fenetre.copy(dansLaFenetre).convertToFormat(QImage::Format_ARGB32);
    };
    QImage lu = ecran();
    QCOMPARE(lu.size(), dansLaFenetre.size());
    QString d = Differences(*v, lu, ImageAttendue(*v, roulement));
    QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("before the change: ") + d));

    if (fond) {
        v->Bitmap().RemplirRect(zone, RougeOpaque);
        v->BitmapChanged(zone);
    } else {
        v->Layer(4).bitmap.RemplirRect(zone, 0xC000FF00);
        v->LayerChanged(4, zone);
    }
    d = Differences(*v, ecran(), ImageAttendue(*v, roulement));
    QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("after the change: ") + d));
}

void TestImageView::roulementReduitSansTrou_data()
{
    QTest::addColumn<double>("echelle");
    QTest::addColumn<int>("roulement");
    // 1801 pixels: no reduction by 2, 4 or 8 divides it. The fitted scale, 400 / 1801 - 0.01, is
    // drawn from the level reduced to a quarter, 0.3 from the half, 0.11 from the eighth.
    struct Cas {
        const char *nom;
        double echelle;
    };
    for (const Cas c : {Cas{"ajustee", 400.0 / 1801 - 0.01}, Cas{"0.3", 0.3}, Cas{"0.11", 0.11}})
        for (int r : {1, 2, 3, 5, 900, 1799, 1800})
            QTest::newRow(QByteArray(c.nom) + " roulee de " + QByteArray::number(r)) << c.echelle << r;
    // Enlarged by a fraction: the seam falls between screen pixels.
    for (double e : {1.5, 1.7, 2.5})
        for (int r : {1, 899, 900, 901, 1800})
            QTest::newRow("x" + QByteArray::number(e) + " roulee de " + QByteArray::number(r)) << e << r;
}

void TestImageView::roulementReduitSansTrou()
{
    // A blue background with a red band on stored columns 0..449 and a translucent layer, the view
    // centred on the seam: every screen pixel whose centre is on the picture is painted, and the
    // band is shown rolled.
    QFETCH(double, echelle);
    QFETCH(int, roulement);
    constexpr int W = 1801;
    auto v = Vue(QSize(W, 901), 2);
    QVERIFY(v);
    v->Bitmap().RemplirRect(QRect(0, 0, 450, 901), RougeOpaque);
    v->BitmapChanged();
    v->Layer(1).bitmap.RemplirRect(QRect(0, 300, W, 100), 0x8000FF00);
    v->LayerChanged(1);
    v->SetScale(echelle);
    v->horizontalScrollBar()->setValue(static_cast<int>(std::lround(roulement * echelle - 200)));
    v->SetRoll(roulement);
    constexpr QRgb Temoin = 0xFFFF00FF;
    QImage copie(v->viewport()->size(), QImage::Format_ARGB32);
    copie.fill(Temoin);
    {
        QPainter p(&copie);
        v->RenderTo(p, copie.rect());
    }
    const QRectF image(v->Offset(), QSizeF(W * echelle, 901 * echelle));
    for (int y = 0; y < copie.height(); ++y)
        for (int x = 0; x < copie.width(); ++x)
            if (image.contains(x + 0.5, y + 0.5) && copie.pixel(x, y) == Temoin)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) left unpainted").arg(x).arg(y)));
    // Displayed columns 60 after and before the seam show the band's start and the end of the
    // picture; near the picture's edges one of them may be out of the view.
    int vus = 0;
    for (const auto &[colonne, couleur] : {std::pair((roulement + 60) % W, RougeOpaque),
                                           std::pair((roulement - 60 + W) % W, BleuOpaque)})
        if (const QPoint p = Ecran(*v, QPoint(colonne, 100)); copie.rect().contains(p)) {
            VERIFIER_COULEUR(copie, p, couleur);
            ++vus;
        }
    QVERIFY(vus > 0);
}

QTEST_MAIN(TestImageView)
#include "tst_imageView.moc"
