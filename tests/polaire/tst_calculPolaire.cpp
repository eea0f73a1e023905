// The polar picture: the same for any number of threads, without holes, in agreement with an
// independent azimuthal equidistant projection of the planisphere; and the oblique picture
// unrolled from it.
#include "calculPolaire.h"

#include <QFileInfo>
#include <QTest>

#include <cmath>

using namespace plako;

namespace {

// A planisphere whose every pixel holds its own column and row: what the polar picture shows
// tells which pixel of the planisphere it was read from.
Bitmap32 PlanisphereIndices(int largeur, int hauteur)
{
    Bitmap32 b(largeur, hauteur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            b.EcrirePixel(x, y, 0xFF000000u | (TColor32(y) << 12) | TColor32(x));
    return b;
}

struct Indice {
    int colonne;
    int ligne;
};
Indice Decoder(TColor32 c)
{
    return {int(c & 0xFFF), int((c >> 12) & 0xFFF)};
}

double Ecart(double la1, double lo1, double la2, double lo2)
{
    const double r = M_PI / 180;
    const double c = std::sin(la1 * r) * std::sin(la2 * r) + std::cos(la1 * r) * std::cos(la2 * r) * std::cos((lo1 - lo2) * r);
    return std::acos(std::clamp(c, -1.0, 1.0)) / r;
}

// The reference position of a pixel of the two discs, found with vectors: the point at the
// pixel's distance from the pole along the pixel's direction, the screen's right being the pole's
// meridian southward and its top the pole's east; the right disc shows the antipodes of the left
// disc's mirror image.
struct Reference {
    Reference(int hs, int latPole, int longPole) : hs(hs), r(hs / 2)
    {
        const double f = latPole * rad, l = longPole * rad;
        const double pole[3] = {std::cos(f) * std::cos(l), std::cos(f) * std::sin(l), std::sin(f)};
        const double sud[3] = {std::sin(f) * std::cos(l), std::sin(f) * std::sin(l), -std::cos(f)};
        const double est[3] = {-std::sin(l), std::cos(l), 0};
        std::copy(pole, pole + 3, P);
        std::copy(sud, sud + 3, S);
        std::copy(est, est + 3, E);
    }
    bool Position(int x, int y, double &latitude, double &longitude) const
    {
        const bool droit = x > hs;
        const double u = x - (droit ? hs + r : r);
        const double w = droit ? y - r : r - y;
        const double s = std::hypot(u, w);
        if (s > r || s == 0)
            return false;
        const double a = s / r * M_PI / 2;
        double q[3];
        for (int i = 0; i < 3; ++i)
            q[i] = (droit ? -1 : 1) * (std::cos(a) * P[i] + std::sin(a) * (u * S[i] + w * E[i]) / s);
        latitude = std::asin(std::clamp(q[2], -1.0, 1.0)) / rad;
        longitude = std::atan2(q[1], q[0]) / rad;
        return true;
    }
    static constexpr double rad = M_PI / 180;
    int hs, r;
    double P[3], S[3], E[3];
};

// The planisphere's pixel (nearest neighbour: the one covering the position).
QPoint PixelPlanisphere(const Bitmap32 &source, double latitude, double longitude)
{
    const int ws = source.Largeur(), hs = source.Hauteur();
    return {int(std::floor((longitude + 180) / 360 * ws)) % ws,
            std::clamp(int(std::floor((90 - latitude) / 180 * hs)), 0, hs - 1)};
}

// Whether a position lies on the boundary of two planisphere pixels, where two exact computations
// may round apart.
bool SurUneLimite(const Bitmap32 &source, double latitude, double longitude)
{
    const auto limite = [](double v) { return std::fabs(v - std::round(v)) < 1e-7; };
    return limite((longitude + 180) / 360 * source.Largeur()) || limite((90 - latitude) / 180 * source.Hauteur());
}

} // namespace

class TestCalculPolaire : public QObject {
    Q_OBJECT

private slots:
    void memeImageQuelQueSoitLeNombreDeFils()
    {
        const Bitmap32 source = PlanisphereIndices(720, 360);
        const ProjectionPolaire p(360, 48, -78);
        Bitmap32 un;
        CalculerVuePolaire(source, p, un, 1);
        QCOMPARE(un.Largeur(), 720);
        QCOMPARE(un.Hauteur(), 360);
        for (int fils : {2, 3, 5, 8}) {
            Bitmap32 plusieurs;
            CalculerVuePolaire(source, p, plusieurs, fils);
            QVERIFY2(plusieurs.Image() == un.Image(), qPrintable(QString::number(fils)));
        }
        // No holes: every pixel of a disc, rim rows and columns included (up to one pixel past the
        // rim, in the disc's own half: columns up to Hs for the left one), is opaque; every other
        // pixel transparent black.
        for (int y = 0; y < 360; ++y) {
            for (int x = 0; x < 720; ++x) {
                const double d = x <= 360 ? std::hypot(x - 180, y - 180) : std::hypot(x - 540, y - 180);
                if (d <= 181)
                    QVERIFY2(Alpha(un.Pixel(x, y)) == 255, qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
                else
                    QCOMPARE(un.Pixel(x, y), NoirTransparent);
            }
        }
    }

    // Each pixel shows the planisphere's pixel under its own position.
    void pixelsLusALaBonnePosition_data()
    {
        QTest::addColumn<int>("latPole");
        QTest::addColumn<int>("longPole");
        QTest::newRow("pôle Nord") << 90 << 0;
        QTest::newRow("Pacifique - Amérique du Nord") << 48 << -78;
        QTest::newRow("sur l'équateur, 180°") << 0 << 180;
    }
    void pixelsLusALaBonnePosition()
    {
        QFETCH(int, latPole);
        QFETCH(int, longPole);
        const Bitmap32 source = PlanisphereIndices(1440, 720);
        const ProjectionPolaire p(720, latPole, longPole);
        Bitmap32 image;
        CalculerVuePolaire(source, p, image);
        for (int y = 0; y < 720; y += 3) {
            for (int x = 0; x < 1440; x += 3) {
                const double d = std::min(std::hypot(x - 360, y - 360), std::hypot(x - 1080, y - 360));
                if (d < 8 || d > 358)   // the stars, the rims
                    continue;
                const auto g = p.PolaireVersGeo(x, y);
                QVERIFY(g);
                const Indice i = Decoder(image.Pixel(x, y));
                const double la = 90 - (i.ligne + 0.5) / 4;
                const double lo = -180 + (i.colonne + 0.5) / 4;
                // The pixel's position lies within the planisphere's pixel read, whose centre is at most
                // half its diagonal away.
                const double tolerance = std::hypot(0.125, 0.125) + 1e-9;
                const double e = Ecart(g->latitude, g->longitude, la, lo);
                QVERIFY2(e <= tolerance,
                         qPrintable(QStringLiteral("(%1, %2) montre (%3, %4) au lieu de (%5, %6)")
                                        .arg(x).arg(y).arg(la).arg(lo).arg(g->latitude).arg(g->longitude)));
            }
        }
    }

    // The picture from the 3600 x 1800 planisphere against the reference projection: the same
    // pixel, but where a position lies on a pixel boundary (the pole's meridians and parallels
    // through pixel corners), which the two computations may round apart.
    void accordAvecUneProjectionIndependante_data()
    {
        QTest::addColumn<int>("latPole");
        QTest::addColumn<int>("longPole");
        QTest::newRow("pôle Nord") << 90 << 0;
        // NUVEL-1A, Pacific relative to North America: 48.7° N, 78.2° W, whole degrees as the
        // view takes them.
        QTest::newRow("Pacifique - Amérique du Nord (NUVEL-1A)") << 48 << -78;
        QTest::newRow("sur l'équateur") << 0 << 100;
    }
    void accordAvecUneProjectionIndependante()
    {
        QFETCH(int, latPole);
        QFETCH(int, longPole);
        const QString fichier = QStringLiteral(PLAKO_SOURCE_DIR "/data/planisphere3600.jpg");
        QVERIFY2(QFileInfo::exists(fichier),
                 "data/planisphere3600.jpg is missing: the default data set is not built (./test.sh builds it)");
        Bitmap32 source;
        QVERIFY(source.Charger(fichier));
        QCOMPARE(source.Hauteur(), 1800);
        const ProjectionPolaire p(1800, latPole, longPole);
        Bitmap32 image;
        CalculerVuePolaire(source, p, image);
        const Reference reference(1800, latPole, longPole);
        qint64 compares = 0, differents = 0, horsLimite = 0;
        for (int y = 1; y < 1799; ++y) {
            for (int x = 1; x < 3599; ++x) {
                const double d = std::min(std::hypot(x - 900, y - 900), std::hypot(x - 2700, y - 900));
                double la = 0, lo = 0;
                if (d < 7 || d > 897 || !reference.Position(x, y, la, lo))   // the stars, the rims
                    continue;
                ++compares;
                const TColor32 c = image.Pixel(x, y);
                const QPoint q = PixelPlanisphere(source, la, lo);
                if (c == source.Pixel(q.x(), q.y()))
                    continue;
                ++differents;
                horsLimite += !SurUneLimite(source, la, lo);
            }
        }
        qInfo("%s: %lld pixels compared, %.4f %% differ, %lld of them away from a pixel boundary",
              QTest::currentDataTag(), compares, 100.0 * differents / compares, horsLimite);
        QVERIFY(compares > 4'000'000);
        QCOMPARE(horsLimite, 0);
    }

    // With the North Pole as pole the oblique picture is the plate carree map, the pole's
    // longitude in the middle column; the top row repeats the pole's pixel, the middle row is
    // the equator.
    void obliquePoleNord()
    {
        const int ws = 720, hs = 360, r = 180;
        const int longPole = 40;
        const Bitmap32 source = PlanisphereIndices(ws, hs);
        Bitmap32 polaire;
        CalculerVuePolaire(source, ProjectionPolaire(hs, 90, longPole), polaire);
        const Bitmap32 oblique = DeroulerOblique(polaire, ws);
        QCOMPARE(oblique.Largeur(), ws);
        QCOMPARE(oblique.Hauteur(), hs);
        for (int c = 0; c < ws; ++c)
            QCOMPARE(oblique.Pixel(c, 0), polaire.Pixel(r, r));
        const double pixelPolaire = 90.0 / r;
        for (int y = 10; y < hs - 10; ++y) {
            const double latitude = 90 - y * pixelPolaire;
            // The unrolling's rounding to a polar pixel (0.71 of one at most), and half a planisphere
            // pixel.
            const double tolerance = 0.71 * pixelPolaire + 0.36;
            for (int c = 0; c < ws; ++c) {
                const double longitude = longPole - 180 + 360.0 * c / (ws - 1);
                const Indice i = Decoder(oblique.Pixel(c, y));
                const double e = Ecart(latitude, longitude, 90 - (i.ligne + 0.5) / 2, -180 + (i.colonne + 0.5) / 2);
                QVERIFY2(e <= tolerance, qPrintable(QStringLiteral("(%1, %2): %3").arg(c).arg(y).arg(e)));
            }
        }
        // The middle column is the pole's longitude, the middle row the equator.
        const Indice milieu = Decoder(oblique.Pixel(ws / 2, r));
        QVERIFY(std::abs(milieu.colonne - (longPole + 180) * 2) <= 1);
        QVERIFY(std::abs(milieu.ligne - r) <= 1);
    }
};

QTEST_GUILESS_MAIN(TestCalculPolaire)
#include "tst_calculPolaire.moc"
