// The azimuthal equidistant projection of the polar view, its readout, the reference circle and the
// GPS layer's arrows.
#include "calculPolaire.h"
#include "couchesPolaires.h"
#include "projectionPolaire.h"

#include <QTest>

#include <cmath>

using namespace plako;

namespace {

// Great-circle distance in degrees.
double Ecart(double la1, double lo1, double la2, double lo2)
{
    const double r = M_PI / 180;
    const double c = std::sin(la1 * r) * std::sin(la2 * r) + std::cos(la1 * r) * std::cos(la2 * r) * std::cos((lo1 - lo2) * r);
    return std::acos(std::clamp(c, -1.0, 1.0)) / r;
}

// The pixels of a layer that are not transparent.
QList<QPoint> Traces(const Bitmap32 &b)
{
    QList<QPoint> p;
    for (int y = 0; y < b.Hauteur(); ++y)
        for (int x = 0; x < b.Largeur(); ++x)
            if (Alpha(b.Pixel(x, y)) != 0)
                p.append(QPoint(x, y));
    return p;
}

} // namespace

class TestProjectionPolaire : public QObject {
    Q_OBJECT

private slots:
    void poleNord_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QPoint>("pixel");
        // Hs = 180, R = 90: left centre (90, 90), right centre (270, 90); 1 pixel a degree.
        QTest::newRow("le pôle au centre gauche") << 90.0 << 0.0 << QPoint(90, 90);
        QTest::newRow("0° E à droite du centre") << 45.0 << 0.0 << QPoint(135, 90);
        QTest::newRow("90° E en haut") << 45.0 << 90.0 << QPoint(90, 45);
        QTest::newRow("180° à gauche") << 45.0 << 180.0 << QPoint(45, 90);
        QTest::newRow("90° W en bas") << 45.0 << -90.0 << QPoint(90, 135);
        QTest::newRow("l'équateur au bord") << 0.0 << 0.0 << QPoint(180, 90);
        QTest::newRow("le pôle Sud au centre droit") << -90.0 << 0.0 << QPoint(270, 90);
        QTest::newRow("hémisphère sud, 0° E à gauche") << -45.0 << 0.0 << QPoint(225, 90);
        QTest::newRow("hémisphère sud, 90° E en haut") << -45.0 << 90.0 << QPoint(270, 45);
    }
    void poleNord()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QPoint, pixel);
        const ProjectionPolaire p(180, 90, 0);
        QCOMPARE(p.ProjeterPolaire(latitude, longitude), pixel);
    }

    void allerRetour_data()
    {
        QTest::addColumn<int>("latPole");
        QTest::addColumn<int>("longPole");
        QTest::newRow("pôle Nord") << 90 << 0;
        QTest::newRow("Pacifique - Amérique du Nord") << 48 << -78;
        QTest::newRow("sur l'équateur") << 0 << 30;
        QTest::newRow("pôle Sud, 180°") << -90 << 180;
        QTest::newRow("sud-ouest") << -12 << -170;
    }
    // A position comes back from its pixel within the pixel's size; the equator of the pole falls on
    // the rim of the left disc.
    void allerRetour()
    {
        QFETCH(int, latPole);
        QFETCH(int, longPole);
        const ProjectionPolaire p(1800, latPole, longPole);
        const double pixel = 90.0 / p.R();
        for (double la = -89.5; la < 90; la += 7.3) {
            for (double lo = -179.5; lo < 180; lo += 11.1) {
                const QPoint q = p.ProjeterPolaire(la, lo);
                const auto g = p.PolaireVersGeo(q.x(), q.y());
                if (!g) {
                    // Rounded out of its disc: only from the rim.
                    const QPoint centre = q.x() > p.Hs() ? p.CentreDroit() : p.CentreGauche();
                    QVERIFY2(std::hypot(q.x() - centre.x(), q.y() - centre.y()) <= p.R() + 0.71,
                             qPrintable(QStringLiteral("%1 %2").arg(la).arg(lo)));
                    continue;
                }
                QVERIFY2(Ecart(la, lo, g->latitude, g->longitude) <= 0.71 * pixel,
                         qPrintable(QStringLiteral("%1 %2 -> %3 %4").arg(la).arg(lo).arg(g->latitude).arg(g->longitude)));
            }
        }
        for (double v = 0; v < 2 * M_PI; v += 0.37) {
            const PointGeo e = p.PointDepuisPole(90.0, v);
            QVERIFY(std::fabs(Ecart(e.latitude, e.longitude, latPole, longPole) - 90.0) < 1e-9);
            const QPoint q = p.ProjeterPolaire(e.latitude, e.longitude);
            const double rayon = std::hypot(q.x() - p.R(), q.y() - p.R());
            QVERIFY2(std::fabs(rayon - p.R()) <= 0.71, qPrintable(QString::number(rayon)));
        }
    }

    void lecture_data()
    {
        QTest::addColumn<int>("latPole");
        QTest::addColumn<int>("longPole");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::newRow("centre gauche") << 48 << -78 << QPoint(900, 900) << "48" << "-78";
        QTest::newRow("centre droit") << 48 << -78 << QPoint(2700, 900) << "-48" << "102";
        QTest::newRow("centre droit, pôle à 0°") << 90 << 0 << QPoint(2700, 900) << "-90" << "180";
        QTest::newRow("à côté du centre") << 90 << 0 << QPoint(901, 900) << "89,9" << "0";
        QTest::newRow("coin, hors des disques") << 48 << -78 << QPoint(0, 0) << "" << "";
        QTest::newRow("entre les disques") << 48 << -78 << QPoint(1800, 0) << "" << "";
        QTest::newRow("hors de l'image") << 48 << -78 << QPoint(-5, 900) << "" << "";
    }
    void lecture()
    {
        QFETCH(int, latPole);
        QFETCH(int, longPole);
        QFETCH(QPoint, pixel);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        const LecturePolaire l = LirePolaire(ProjectionPolaire(1800, latPole, longPole), pixel, Separateurs{});
        QCOMPARE(l.latitude, latitude);
        QCOMPARE(l.longitude, longitude);
    }

    void degresEntiers()
    {
        QCOMPARE(DegresEntiers(-12.7), -12);
        QCOMPARE(DegresEntiers(48.99), 48);
        QCOMPARE(DegresEntiers(-0.5), 0);
    }

    void cercleRepere_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("echelle");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<double>("rayon");
        QTest::addColumn<double>("epaisseur");
        QTest::newRow("petit, à gauche") << 30 << 1.0 << QPoint(90, 90) << 30.0 << 1.0;
        QTest::newRow("au bord gauche") << 90 << 1.0 << QPoint(90, 90) << 90.0 << 1.0;
        QTest::newRow("à droite") << 120 << 1.0 << QPoint(270, 90) << 60.0 << 1.0;
        QTest::newRow("Hs: l'antipode") << 180 << 1.0 << QPoint(270, 90) << 0.0 << 1.0;
        QTest::newRow("vue réduite, plus épais") << 30 << 0.25 << QPoint(90, 90) << 30.0 << 4.0;
    }
    // Every red pixel lies on the circle, within the thickness that keeps it a screen pixel wide.
    void cercleRepere()
    {
        QFETCH(int, position);
        QFETCH(double, echelle);
        QFETCH(QPoint, centre);
        QFETCH(double, rayon);
        QFETCH(double, epaisseur);
        Bitmap32 couche;
        DessinerCercleRepere(couche, ProjectionPolaire(180, 10, 20), position, echelle);
        QCOMPARE(couche.Largeur(), 360);
        QCOMPARE(couche.Hauteur(), 180);
        const QList<QPoint> traces = Traces(couche);
        QVERIFY(!traces.isEmpty());
        double plusLoin = 0;
        for (const QPoint &q : traces) {
            QCOMPARE(couche.Pixel(q.x(), q.y()) & 0x00FFFFFF, 0xFF0000u);
            const double d = std::hypot(q.x() - centre.x(), q.y() - centre.y());
            QVERIFY2(std::fabs(d - rayon) <= epaisseur + 1.5, qPrintable(QStringLiteral("%1 %2").arg(q.x()).arg(q.y())));
            plusLoin = std::max(plusLoin, d);
        }
        QVERIFY(plusLoin >= rayon);
    }

    // Arrows point along the local north and east of the disc their station lies on, the right
    // disc included; a station without velocity gets its point only.
    void flechesGPS_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("vNord");
        QTest::addColumn<double>("vEst");
        QTest::addColumn<QPoint>("sens");   // where the arrow's far end lies from the station
        // Pole (90, 0), Hs = 360: left disc the north, right disc the south.
        QTest::newRow("nord: vers le pôle") << 45.0 << 0.0 << 20.0 << 0.0 << QPoint(-1, 0);
        QTest::newRow("est: vers 90° E") << 45.0 << 0.0 << 0.0 << 20.0 << QPoint(0, -1);
        QTest::newRow("nord à 90° E") << 45.0 << 90.0 << 20.0 << 0.0 << QPoint(0, 1);
        QTest::newRow("sud, à gauche du pôle Sud: nord à gauche") << -45.0 << 0.0 << 20.0 << 0.0 << QPoint(-1, 0);
        QTest::newRow("sud, au-dessus du pôle Sud: nord en haut") << -45.0 << 90.0 << 20.0 << 0.0 << QPoint(0, -1);
        QTest::newRow("sud, au-dessus du pôle Sud: est à droite") << -45.0 << 90.0 << 0.0 << 20.0 << QPoint(1, 0);
        QTest::newRow("vitesse nulle") << 45.0 << 0.0 << 0.0 << 0.0 << QPoint(0, 0);
    }
    void flechesGPS()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, vNord);
        QFETCH(double, vEst);
        QFETCH(QPoint, sens);
        const ProjectionPolaire p(360, 90, 0);
        TStationGPS s;
        s.Latitude = latitude;
        s.Longitude = longitude;
        s.VitLatitude = vNord;
        s.VitLongitude = vEst;
        s.Affiche = 1;
        ReglagesCarte reglages;
        reglages.couleurStations = 0xFF00FF00;
        reglages.couleurVecteurs = 0xFF0000FF;
        Bitmap32 couche;
        DessinerGPSPolaire(couche, {s}, p, reglages, FlechesPolaires{});
        const QPoint station = p.ProjeterPolaire(latitude, longitude);
        // The station's point, under the arrow's start.
        int pointsStation = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                pointsStation += couche.Pixel(station.x() + dx, station.y() + dy) == reglages.couleurStations;
        QVERIFY(pointsStation >= (sens == QPoint(0, 0) ? 9 : 3));
        int vecteur = 0;
        QPointF somme;
        for (const QPoint &q : Traces(couche)) {
            const QPoint d = q - station;
            if (std::max(std::abs(d.x()), std::abs(d.y())) <= 1)
                continue;   // the station's point
            ++vecteur;
            somme += QPointF(d);
        }
        if (vecteur > 0) {
            // 30 pixels long: the arrow's pixels lie ahead of the station on the whole, not aside.
            const QPointF m = somme / vecteur;
            QVERIFY2(m.x() * sens.x() + m.y() * sens.y() > 10, qPrintable(QStringLiteral("%1 %2").arg(m.x()).arg(m.y())));
            QVERIFY2(std::fabs(m.x() * sens.y() - m.y() * sens.x()) < 3, qPrintable(QStringLiteral("%1 %2").arg(m.x()).arg(m.y())));
        }
        QCOMPARE(vecteur > 0, sens != QPoint(0, 0));
    }

    void repereLocal_data()
    {
        QTest::addColumn<int>("latPole");
        QTest::addColumn<int>("longPole");
        QTest::newRow("pôle Nord") << 90 << 0;
        QTest::newRow("Pacifique - Amérique du Nord") << 48 << -78;
        QTest::newRow("sur l'équateur") << 0 << 30;
    }
    // A plate turning about the pole moves along the circles round the disc's centre: its
    // velocity arrows are square to the line from the centre.
    void repereLocal()
    {
        QFETCH(int, latPole);
        QFETCH(int, longPole);
        const ProjectionPolaire p(1800, latPole, longPole);
        const double r = M_PI / 180;
        const double px = std::cos(latPole * r) * std::cos(longPole * r);
        const double py = std::cos(latPole * r) * std::sin(longPole * r);
        const double pz = std::sin(latPole * r);
        for (double la = -80; la <= 80; la += 16) {
            for (double lo = -175; lo < 180; lo += 25) {
                bool droit = false;
                const QPointF q = p.ProjeterReel(la, lo, &droit);
                const QPointF centre = droit ? QPointF(p.CentreDroit()) : QPointF(p.CentreGauche());
                const QPointF rayon = q - centre;
                if (std::hypot(rayon.x(), rayon.y()) < 20 || std::hypot(rayon.x(), rayon.y()) > p.R() - 20)
                    continue;
                RepereLocal repere;
                QVERIFY(RepereLocalPolaire(p, la, lo, repere));
                // Rotation velocity: pole x position, in local east and north components.
                const double x = std::cos(la * r) * std::cos(lo * r), y = std::cos(la * r) * std::sin(lo * r),
                             z = std::sin(la * r);
                const double wx = py * z - pz * y, wy = pz * x - px * z, wz = px * y - py * x;
                const double est = -std::sin(lo * r) * wx + std::cos(lo * r) * wy;
                const double nord = -std::sin(la * r) * std::cos(lo * r) * wx - std::sin(la * r) * std::sin(lo * r) * wy
                    + std::cos(la * r) * wz;
                const QPointF v = est * repere.est + nord * repere.nord;
                const double cosinus = (v.x() * rayon.x() + v.y() * rayon.y()) / std::hypot(v.x(), v.y())
                    / std::hypot(rayon.x(), rayon.y());
                QVERIFY2(std::fabs(cosinus) < 1e-3, qPrintable(QStringLiteral("%1 %2: %3").arg(la).arg(lo).arg(cosinus)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestProjectionPolaire)
#include "tst_projectionPolaire.moc"
