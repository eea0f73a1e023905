// Geometry of the plate-carree map: conversions, longitude shift and zoom range.
#include "bitmap32.h"
#include "geometrieCarte.h"

#include <QTest>

#include <cmath>

using namespace plako;

namespace {

// Builds a w x h map shifted by decalage whole degrees, which every data-driven slot here needs.
GeometrieCarte Geometrie(int w, int h, int decalage)
{
    GeometrieCarte g;
    g.DefinirTaille(w, h);
    g.DefinirDecalage(decalage);
    return g;
}

// An absolute tolerance of 1e-9, enough for degrees computed from whole pixels.
bool Proche(double a, double b) { return std::abs(a - b) < 1e-9; }

} // namespace

class TestGeometrieCarte : public QObject {
    Q_OBJECT
private slots:
    void pixelVersGeo_data();
    void pixelVersGeo();
    void geoVersPixel_data();
    void geoVersPixel();
    void allerRetour_data();
    void allerRetour();
    void pixelVersMaille_data();
    void pixelVersMaille();
    void decalage();
    void decalageAllerRetourDeLImage_data();
    void decalageAllerRetourDeLImage();
    void vueVersImage_data();
    void vueVersImage();
    void plageZoom_data();
    void plageZoom();
    void rectImageCarte_data();
    void rectImageCarte();
};

void TestGeometrieCarte::pixelVersGeo_data()
{
    QTest::addColumn<int>("decalage");
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("centre") << 0 << 1800.0 << 900.0 << 0.0 << 0.0;
    QTest::newRow("coin nord-ouest") << 0 << 0.0 << 0.0 << 90.0 << -180.0;
    // On 3600 x 1800 a pixel is a tenth of a degree: x 3599 gives (3599 - 1800) / 10 = 179.9 and y
    // 1799 gives (900 - 1799) / 10 = -89.9.
    QTest::newRow("dernier pixel") << 0 << 3599.0 << 1799.0 << -89.9 << 179.9;
    // x = 3600 gives +180, not -180: longitudes keep the closed range [-180, 180].
    QTest::newRow("bord est non replie") << 0 << 3600.0 << 900.0 << 0.0 << 180.0;
    // Shift 30: the western edge is longitude -210, shown as 150.
    QTest::newRow("decalage 30 bord ouest") << 30 << 0.0 << 900.0 << 0.0 << 150.0;
    QTest::newRow("decalage 30 centre") << 30 << 1800.0 << 900.0 << 0.0 << -30.0;
    QTest::newRow("decalage -30 bord est") << -30 << 3600.0 << 900.0 << 0.0 << -150.0;
    // A shift of 180 puts the centre at 0 - 180 = -180 and a shift of -180 puts it at +180:
    // neither end is folded onto the other.
    QTest::newRow("decalage 180 centre") << 180 << 1800.0 << 450.0 << 45.0 << -180.0;
    QTest::newRow("decalage -180 centre") << -180 << 1800.0 << 1350.0 << -45.0 << 180.0;
    // Latitude is not clamped: y = -90 reads (900 + 90) / 10 = 99.
    QTest::newRow("hors image au-dessus") << 0 << 1800.0 << -90.0 << 99.0 << 0.0;
}

void TestGeometrieCarte::pixelVersGeo()
{
    QFETCH(int, decalage);
    QFETCH(double, px);
    QFETCH(double, py);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    const PointGeo p = Geometrie(3600, 1800, decalage).PixelVersGeo(px, py);
    QVERIFY2(Proche(p.latitude, latitude), qPrintable(QString::number(p.latitude, 'g', 17)));
    QVERIFY2(Proche(p.longitude, longitude), qPrintable(QString::number(p.longitude, 'g', 17)));
}

void TestGeometrieCarte::geoVersPixel_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<int>("decalage");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("origine") << 3600 << 1800 << 0 << 0.0 << 0.0 << QPoint(1800, 900);
    QTest::newRow("nord-ouest") << 3600 << 1800 << 0 << 90.0 << -180.0 << QPoint(0, 0);
    // The far corner maps to (3600, 1800), one past the last pixel, not back to 0.
    QTest::newRow("sud-est") << 3600 << 1800 << 0 << -90.0 << 180.0 << QPoint(3600, 1800);
    // 160 + 30 = 190 is brought back to -170: x = round(-170 / 360 x 3600 + 1800) = 100.
    QTest::newRow("decalage 30 longitude 160") << 3600 << 1800 << 30 << 0.0 << 160.0 << QPoint(100, 900);
    QTest::newRow("decalage 30 longitude -170") << 3600 << 1800 << 30 << 0.0 << -170.0 << QPoint(400, 900);
    // -170 - 30 = -200 wraps to 160: x = 1600 + 1800 = 3400.
    QTest::newRow("decalage -30 longitude -170") << 3600 << 1800 << -30 << 0.0 << -170.0 << QPoint(3400, 900);
    // Longitude 0 + 180 stays 180 and lands on x = 3600, the eastern edge, rather than on 0.
    QTest::newRow("decalage 180 longitude 0") << 3600 << 1800 << 180 << 0.0 << 0.0 << QPoint(3600, 900);
    QTest::newRow("decalage -180 longitude 0") << 3600 << 1800 << -180 << 0.0 << 0.0 << QPoint(0, 900);
    // One pixel a degree: halves go to the even neighbour.
    QTest::newRow("demi 180.5") << 360 << 180 << 0 << 0.5 << 0.5 << QPoint(180, 90);
    QTest::newRow("demi 179.5") << 360 << 180 << 0 << -0.5 << -0.5 << QPoint(180, 90);
    QTest::newRow("demi 181.5") << 360 << 180 << 0 << 1.5 << 1.5 << QPoint(182, 88);
    // Odd sizes: W/2 and H/2 are real halves.
    QTest::newRow("taille impaire") << 361 << 181 << 0 << 0.0 << 0.0 << QPoint(180, 90);
}

void TestGeometrieCarte::geoVersPixel()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(int, decalage);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QPoint, pixel);
    QCOMPARE(Geometrie(largeur, hauteur, decalage).GeoVersPixel(latitude, longitude), pixel);
}

void TestGeometrieCarte::allerRetour_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<int>("decalage");
    // The 1001 x 499 size is not a multiple of 360 or 180, so pixel edges fall between whole
    // degrees under every shift.
    for (int d : {-180, -30, 0, 17, 30, 180}) {
        QTest::addRow("3600 decalage %d", d) << 3600 << 1800 << d;
        QTest::addRow("7200 decalage %d", d) << 7200 << 3600 << d;
        QTest::addRow("1001 decalage %d", d) << 1001 << 499 << d;
    }
}

void TestGeometrieCarte::allerRetour()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(int, decalage);
    const GeometrieCarte g = Geometrie(largeur, hauteur, decalage);
    // Every picture pixel comes back to itself; the western and eastern edges are one meridian,
    // so x is compared modulo W.
    for (int px = 0; px < largeur; px += 7)
        for (int py = 0; py <= hauteur; py += 13) {
            const PointGeo p = g.PixelVersGeo(px, py);
            // Whatever the shift, the readout stays within [-180, 180].
            QVERIFY(p.longitude >= -180 && p.longitude <= 180);
            const QPoint q = g.GeoVersPixel(p.latitude, p.longitude);
            QCOMPARE((q.x() % largeur + largeur) % largeur, px);
            QCOMPARE(q.y(), py);
        }
    // A geographic point comes back within half a pixel.
    const double demiPixel = 180.0 / largeur + 1e-9;
    for (double lon = -180; lon <= 180; lon += 3.7)
        for (double lat = -90; lat <= 90; lat += 4.3) {
            const QPoint q = g.GeoVersPixel(lat, lon);
            const PointGeo p = g.PixelVersGeo(q.x(), q.y());
            // std::remainder folds the gap into [-180, 180], so reading -180 for 180 counts as no
            // gap.
            const double ecart = std::remainder(p.longitude - lon, 360.0);
            QVERIFY2(std::abs(ecart) <= demiPixel, qPrintable(QStringLiteral("%1 %2").arg(lon).arg(ecart)));
            QVERIFY(std::abs(p.latitude - lat) <= 90.0 / hauteur + 1e-9);
        }
}

void TestGeometrieCarte::pixelVersMaille_data()
{
    QTest::addColumn<int>("decalage");
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<bool>("dansGrille");
    QTest::newRow("centre") << 0 << 1800.0 << 900.0 << 0 << 0 << true;
    // Six cells per degree: pixel (0, 0) is 90 N, 180 W, giving ligne 90 x 6 = 540 and colonne
    // -180 x 6 = -1080. Rows count northwards.
    QTest::newRow("nord-ouest") << 0 << 0.0 << 0.0 << 540 << -1080 << true;
    QTest::newRow("sud-est") << 0 << 3600.0 << 1800.0 << -540 << 1080 << true;
    // 179.9 x 6 = 1079.4 and -89.9 x 6 = -539.4 round to 1079 and -539.
    QTest::newRow("dernier pixel") << 0 << 3599.0 << 1799.0 << -539 << 1079 << true;
    QTest::newRow("decalage 30") << 30 << 1800.0 << 900.0 << 0 << -180 << true;
    // Under shift 30 the western edge shows longitude 150, and 150 x 6 = 900.
    QTest::newRow("decalage 30 bord ouest") << 30 << 0.0 << 900.0 << 0 << 900 << true;
    // Grey area above and below the picture: rows beyond the poles, outside the grid.
    QTest::newRow("au-dessus") << 0 << 1800.0 << -1.0 << 541 << 0 << false;
    QTest::newRow("en dessous") << 0 << 1800.0 << 1801.0 << -541 << 0 << false;
    QTest::newRow("loin au-dessus") << 0 << 100.0 << -300.0 << 720 << -1020 << false;
    // Beside the picture the column is brought back once by 2160: just beside it lands on the
    // other side of the grid, further away it stays outside.
    QTest::newRow("a gauche") << 0 << -100.0 << 900.0 << 0 << 1020 << true;
    // x = -3700 is longitude -550, column -3300; one wrap gives -1140, still outside. Likewise
    // 7300 gives 3300 - 2160 = 1140.
    QTest::newRow("loin a gauche") << 0 << -3700.0 << 900.0 << 0 << -1140 << false;
    QTest::newRow("loin a droite") << 0 << 7300.0 << 900.0 << 0 << 1140 << false;
}

void TestGeometrieCarte::pixelVersMaille()
{
    QFETCH(int, decalage);
    QFETCH(double, px);
    QFETCH(double, py);
    QFETCH(int, ligne);
    QFETCH(int, colonne);
    QFETCH(bool, dansGrille);
    const GeometrieCarte g = Geometrie(3600, 1800, decalage);
    const Maille m = g.PixelVersMaille(px, py);
    QCOMPARE(m.ligne, ligne);
    QCOMPARE(m.colonne, colonne);
    QCOMPARE(g.DansGrille(m), dansGrille);
}

void TestGeometrieCarte::decalage()
{
    GeometrieCarte g;
    g.DefinirTaille(3600, 1800);
    QCOMPARE(g.LongOuest(), -180);
    QCOMPARE(g.LongEst(), 180);
    g.DefinirDecalage(30);
    QCOMPARE(g.DecalageDeg(), 30);
    QCOMPARE(g.LongOuest(), -210);
    QCOMPARE(g.LongEst(), 150);
    // The roll is the shift in pixels: 30 / 360 x 3600 = 300, and -180 gives -1800.
    QCOMPARE(g.RoulementPourDecalage(), 300);
    g.DefinirDecalage(-180);
    // LongOuest is -180 minus the shift and LongEst is 180 minus it, so -180 moves the window to 0
    // .. 360.
    QCOMPARE(g.LongOuest(), 0);
    QCOMPARE(g.LongEst(), 360);
    QCOMPARE(g.RoulementPourDecalage(), -1800);
    // SansDecalage keeps the size with shift 0, the geometry the layers are drawn in.
    QCOMPARE(g.SansDecalage().DecalageDeg(), 0);
    QCOMPARE(g.SansDecalage().Largeur(), 3600);
    // Odd width: round(-1800.5) = -1800, halves to even.
    g.DefinirTaille(3601, 1800);
    QCOMPARE(g.RoulementPourDecalage(), -1800);
    g.DefinirDecalage(5);
    QCOMPARE(g.RoulementPourDecalage(), 50);   // 5 / 360 x 3601 = 50.01
}

void TestGeometrieCarte::decalageAllerRetourDeLImage_data()
{
    QTest::addColumn<int>("largeur");
    QTest::newRow("paire") << 3600;
    QTest::newRow("impaire") << 3601;
    QTest::newRow("precise") << 7200;
}

void TestGeometrieCarte::decalageAllerRetourDeLImage()
{
    // The layers are drawn without the shift and shown rolled by RoulementPourDecalage: every
    // point must come where the shifted conversions put it, across the edges too.
    // The roll is rounded once and each position once: a pixel apart at most.
    QFETCH(int, largeur);
    const int tolerance = 1;
    GeometrieCarte g;
    // Height W / 2 keeps degrees square; 3601 gives 1800.
    g.DefinirTaille(largeur, largeur / 2);
    for (int decalage : {-180, -179, -30, 0, 5, 30, 90, 179, 180}) {
        g.DefinirDecalage(decalage);
        for (double longitude : {-180.0, -179.95, -77.25, 0.0, 0.05, 90.0, 160.0, 179.95, 180.0}) {
            const QPoint montre = g.GeoVersPixel(12.5, longitude);
            const QPoint couche = g.SansDecalage().GeoVersPixel(12.5, longitude);
            // Both x values are taken modulo W because the shown x may equal W at the eastern
            // edge, the same meridian as 0.
            const int roule = ((couche.x() + g.RoulementPourDecalage()) % largeur + largeur) % largeur;
            int ecart = std::abs(roule - montre.x() % largeur);
            // The gap is measured the short way round, so 0 against W - 1 counts as one pixel.
            ecart = std::min(ecart, largeur - ecart);
            QVERIFY2(ecart <= tolerance, qPrintable(QStringLiteral("decalage %1, longitude %2 : %3 au lieu de %4")
                                                        .arg(decalage).arg(longitude).arg(roule).arg(montre.x())));
            // The shift only moves columns; the row must be identical.
            QCOMPARE(couche.y(), montre.y());
        }
    }
}

void TestGeometrieCarte::vueVersImage_data()
{
    QTest::addColumn<QPointF>("vue");
    QTest::addColumn<QPointF>("decalageVue");
    QTest::addColumn<double>("echelle");
    QTest::addColumn<QPoint>("image");
    QTest::newRow("echelle 1") << QPointF(10, 20) << QPointF(0, 0) << 1.0 << QPoint(10, 20);
    // Image = (vue - decalageVue) / echelle, rounded: (10 - 4, 20 - 30) = (6, -10).
    QTest::newRow("centree") << QPointF(10, 20) << QPointF(4, 30) << 1.0 << QPoint(6, -10);
    // (10 + 100) / 2 = 55 and (20 + 50) / 2 = 35.
    QTest::newRow("defilee") << QPointF(10, 20) << QPointF(-100, -50) << 2.0 << QPoint(55, 35);
    // (7 - 0) / 2 = 3.5 -> 4 and (5 - 0) / 2 = 2.5 -> 2: halves to even.
    QTest::newRow("demis") << QPointF(7, 5) << QPointF(0, 0) << 2.0 << QPoint(4, 2);
    // A scale of 0.25 multiplies by 4: 100 / 0.25 = 400.
    QTest::newRow("reduite") << QPointF(100, 50) << QPointF(0, 0) << 0.25 << QPoint(400, 200);
}

void TestGeometrieCarte::vueVersImage()
{
    QFETCH(QPointF, vue);
    QFETCH(QPointF, decalageVue);
    QFETCH(double, echelle);
    QFETCH(QPoint, image);
    QCOMPARE(VueVersImage(vue, decalageVue, echelle), image);
}

void TestGeometrieCarte::plageZoom_data()
{
    QTest::addColumn<int>("largeurVue");
    QTest::addColumn<int>("largeurImage");
    QTest::addColumn<double>("ajustee");
    QTest::addColumn<double>("maxi");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // 1600 / 7200 - 0.01 = 0.21222, ln = -1.55012; 14400 / 7200 = 2, ln 2 = 0.69315.
    QTest::newRow("carte precise") << 1600 << 7200 << 1600.0 / 7200 - 0.01 << 2.0 << -155 << 69;
    // 1600 / 3600 - 0.01 = 0.43444, ln = -0.83369; ln 4 = 1.38629.
    QTest::newRow("carte normale") << 1600 << 3600 << 1600.0 / 3600 - 0.01 << 4.0 << -83 << 139;
    // In these rows echelleAjustee is largeurVue / largeurImage - 0.01 and echelleMax is 14400 /
    // largeurImage. Minimum and maximum are 100 x ln of each, rounded: 100 ln 3.99 = 138.4 -> 138
    // and 100 ln 4 = 138.6 -> 139.
    QTest::newRow("vue large") << 14400 << 3600 << 3.99 << 4.0 << 138 << 139;
}

void TestGeometrieCarte::plageZoom()
{
    QFETCH(int, largeurVue);
    QFETCH(int, largeurImage);
    QFETCH(double, ajustee);
    QFETCH(double, maxi);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    // 100 is the number of steps per unit of natural log: zoom z gives scale exp(z / 100).
    const PlageZoom p = CalculerPlageZoom(largeurVue, largeurImage, 100);
    QVERIFY(Proche(p.echelleAjustee, ajustee));
    QVERIFY(Proche(p.echelleMax, maxi));
    QCOMPARE(p.minimum, minimum);
    QCOMPARE(p.maximum, maximum);
    // The zoom handler's scale at the bar's ends.
    QVERIFY(std::abs(EchelleDepuisZoom(p.maximum, 100) - maxi) < 0.005 * maxi);
    QVERIFY(std::abs(EchelleDepuisZoom(p.minimum, 100) - ajustee) < 0.005 * ajustee);
    QVERIFY(Proche(EchelleDepuisZoom(0, 100), 1.0));
    QVERIFY(Proche(EchelleDepuisZoom(-155, 100), std::exp(-1.55)));
}

void TestGeometrieCarte::rectImageCarte_data()
{
    QTest::addColumn<QPointF>("origine");
    QTest::addColumn<QSizeF>("taille");
    QTest::addColumn<QRect>("carte");
    // An 800 x 500 client area.
    QTest::newRow("plus petite, centrée") << QPointF(2, 55) << QSizeF(796.4, 398.2) << QRect(2, 55, 796, 398);
    QTest::newRow("plus grande, défilée") << QPointF(-300, -120) << QSizeF(1600, 800) << QRect(0, 0, 800, 500);
    // The left edge -10 is cut to 0 and the right edge 990 to 800; height 250.5 gives 250.
    QTest::newRow("plus large, moins haute") << QPointF(-10, 100) << QSizeF(1000, 250.5) << QRect(0, 100, 800, 250);
    // A half-pixel map yields a null QRect.
    QTest::newRow("vide") << QPointF(400, 250) << QSizeF(0.5, 0.5) << QRect();
}

void TestGeometrieCarte::rectImageCarte()
{
    QFETCH(QPointF, origine);
    QFETCH(QSizeF, taille);
    // QTEST compares the result with the row's carte column.
    QTEST(RectImageCarte(QSize(800, 500), origine, taille), "carte");
}

// No application object is created; these tests need none.
QTEST_APPLESS_MAIN(TestGeometrieCarte)
#include "tst_geometrieCarte.moc"
