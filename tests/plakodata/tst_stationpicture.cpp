#include "etalonnageCourbes.h"
#include "gzipfile.h"
#include "stationpicture.h"
#include "stationpictures.h"
#include "timeseries.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include <zlib.h>

using namespace plakodata;

class TestStationPicture : public QObject {
    Q_OBJECT
private slots:
    void lectures_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("annee");
        QTest::addColumn<double>("nord");
        QTest::addColumn<double>("est");
        QTest::addColumn<double>("haut");
        // First lines of the published files.
        QTest::newRow("tenv3") << QByteArray(
            "site YYMMMDD yyyy.yyyy __MJD week d reflon _e0(m) __east(m) ____n0(m) _north(m) u0(m) ____up(m) _ant(m) "
            "sig_e(m) sig_n(m) sig_u(m) __corr_en __corr_eu __corr_nu _latitude(deg) _longitude(deg) __height(m)\n"
            "HUSB 01JUN16 2001.4565 52076 1118 6 -121.8  -3951 -0.085516   4887103  0.346091  2038  0.327466  0.0795 "
            "0.000791 0.001076 0.003388 -0.018408  0.016346 -0.161843  44.1195263166 -121.8493608037  2038.32747\n")
                               << "HUSB" << "NGL .tenv3" << 2001.4565 << 4887103.346091 << -3951.085516 << 2038.327466;
        QTest::newRow("series") << QByteArray(
            "1995.37865997        -1.258996        -0.444594        -0.017237         0.002232         0.001823    "
            "     0.008159        -0.005389        -0.043038        -0.165253    -145838400.00  1995  5 19 13 20  0\n")
                                << "" << "JPL .series" << 1995.37865997 << -0.444594 << -1.258996 << -0.017237;
        QTest::newRow("pos") << QByteArray(
            "PBO Station Position Time Series. Reference Frame : ITRF08\nFormat Version: 1.1.0\n"
            "4-character ID: P156\nStation name  : GibsonRdg_CN2006\nFirst Epoch   : 20060608 120000\n"
            "End Field Description\n"
            "*YYYYMMDD HHMMSS JJJJJ.JJJJ         X             Y             Z            Sx        Sy       Sz     "
            "Rxy   Rxz    Ryz            NLat         Elong         Height         dN        dE        dU\n"
            " 20060608 120000 53894.5000 -2728552.75872 -4059578.68050  4080378.65052  0.00524  0.00799  0.00709  "
            "0.845 -0.808 -0.830      40.0244418478  236.0938835998  489.00262    -0.12280   0.06265   0.00276    "
            "0.00312  0.00246  0.01014  0.015 -0.064 -0.055 final\n")
                             << "P156" << "UNAVCO .pos" << 2006 + 158.5 / 365 << -0.12280 << 0.06265 << 0.00276;
    }
    void lectures()
    {
        QFETCH(QByteArray, texte);
        QBuffer b(&texte);
        b.open(QIODevice::ReadOnly);
        StationSeries s;
        QString erreur;
        QVERIFY2(readSeries(b, s, erreur), qPrintable(erreur));
        QTEST(s.code, "code");
        QTEST(s.format, "format");
        QCOMPARE(s.days.size(), std::size_t(1));
        QTEST(s.days[0].year, "annee");
        QTEST(s.days[0].north, "nord");
        QTEST(s.days[0].east, "est");
        QTEST(s.days[0].up, "haut");
    }

    void erreurs_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QString>("message");
        QTest::newRow("vide") << QByteArray() << "no daily position in the file";
        QTest::newRow("autre chose") << QByteArray("Name Comp Lat Long\n") << "line 1: not a .tenv3, .series or .pos series";
        QTest::newRow("champ manquant") << QByteArray("site YYMMMDD yyyy.yyyy\nHUSB 01JUN16 2001.4565 52076\n")
                                        << "line 2: a position field is missing or not a number";
        QTest::newRow("pas un nombre")
            << QByteArray("1995.37865997 -1.258996 x -0.017237 0 0 0 0 0 0 0 1995 5 19 13 20 0\n"
                          "1995.38 -1.2 -0.4 -0.01 0 0 0 0 0 0 0 1995 5 20 13 20 0\n")
            << "line 1: a position field is missing or not a number";
        // Values no daily position has: the picture of such a series took seconds, or ever, to draw.
        const QByteArray suite = " -0.444594 -0.017237 0 0 0 0 0 0 0 1995 5 19 13 20 0\n";
        QTest::newRow("année 1e15") << "1e15 -1.258996" + suite << "line 1: the date 1e+15 is not a year from 1980 to 2100";
        QTest::newRow("année 4887103") << "4887103 -1.258996" + suite
                                       << "line 1: the date 4.8871e+06 is not a year from 1980 to 2100";
        QTest::newRow("position de 1e308 m") << "1995.37865997 1e308" + suite
                                             << "line 1: a position 1e+308 m from the reference, beyond the size of the Earth";
    }
    void erreurs()
    {
        QFETCH(QByteArray, texte);
        QBuffer b(&texte);
        b.open(QIODevice::ReadOnly);
        StationSeries s;
        QString erreur;
        QVERIFY(!readSeries(b, s, erreur));
        QTEST(erreur, "message");
    }

    // A small gzip file that holds far more than a series is refused without being held whole.
    void fichierTropGrand()
    {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString chemin = dossier.filePath(QStringLiteral("bombe.tenv3.gz"));
        gzFile gz = gzopen(QFile::encodeName(chemin).constData(), "wb9");
        QVERIFY(gz);
        const QByteArray zeros(1 << 20, '0');
        for (int i = 0; i < 3; ++i)
            QCOMPARE(gzwrite(gz, zeros.constData(), unsigned(zeros.size())), int(zeros.size()));
        QCOMPARE(gzclose(gz), Z_OK);
        QByteArray octets;
        QString erreur;
        QVERIFY(!readGzip(chemin, octets, erreur, 2 << 20));
        QCOMPARE(erreur, chemin + QStringLiteral(": more than 2 MB, not a list this builder reads"));
        QVERIFY(octets.isEmpty());
        QVERIFY2(readGzip(chemin, octets, erreur, 3 << 20), qPrintable(erreur));
        QCOMPARE(octets.size(), 3 << 20);
    }

    // The picture of each carried series, calibrated on its labelled ticks as a user does in the
    // curves window, gives back the velocity of the positions: a line laid over the whole cloud of
    // positions in each graph measures the least-squares velocity within 1 mm/an.
    void etalonnageRendLaVitesse_data()
    {
        QTest::addColumn<QString>("fichier");
        for (const QString &f : seriesSources(QStringLiteral(PLAKODATA_LISTS_DIR)))
            QTest::newRow(qPrintable(QFileInfo(f).fileName())) << f;
    }
    void etalonnageRendLaVitesse()
    {
        QFETCH(QString, fichier);
        StationSeries s;
        QString erreur;
        QVERIFY2(readSeriesFile(fichier, s, erreur), qPrintable(erreur));
        const CurveScales echelles = curveScales(s);
        const QImage image = stationPicture(s, echelles);
        QCOMPARE(image.size(), QSize(plako::CoupeX + plako::LargeurCourbes, plako::CoupeY + plako::HauteurCourbes));
        const QRgb noir = qRgb(0, 0, 0);

        // References on the first and last labelled ticks, whose tick marks the picture shows.
        plako::ReperesEtalonnage reperes;
        const std::vector<double> annees = echelles.yearTicks();
        QVERIFY(annees.size() >= 2);
        const int bas = plako::GrapheYMax[0] + plako::CoupeY;
        for (int i : {0, 1}) {
            const double t = i == 0 ? annees.front() : annees.back();
            const int x = int(std::lround(echelles.x(t)));
            QCOMPARE(image.pixel(x, bas + 2), noir);
            (i == 0 ? reperes.position1 : reperes.position2)[plako::AxeTemps] = x - plako::CoupeX;
            (i == 0 ? reperes.valeur1 : reperes.valeur2)[plako::AxeTemps] = t;
        }
        for (int g = 0; g < 3; ++g) {
            const std::vector<double> cm = echelles.cmTicks(g);
            QVERIFY(cm.size() >= 2);
            for (int i : {0, 1}) {
                const double c = i == 0 ? cm.front() : cm.back();
                const int y = int(std::lround(echelles.y(g, c)));
                QCOMPARE(image.pixel(plako::TempsXMin + plako::CoupeX - 2, y), noir);
                (i == 0 ? reperes.position1 : reperes.position2)[std::size_t(g + 1)] = y - plako::CoupeY;
                (i == 0 ? reperes.valeur1 : reperes.valeur2)[std::size_t(g + 1)] = c;
            }
        }
        plako::Etalonnage etalonnage;
        QVERIFY(plako::AppliquerReperes(reperes, etalonnage));

        for (int g = 0; g < 3; ++g) {
            // The line through the drawn positions of the graph, from their first to their last column.
            const int haut = plako::GrapheYMin[std::size_t(g)] + plako::CoupeY, bas = plako::GrapheYMax[std::size_t(g)] + plako::CoupeY;
            double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
            int xmin = image.width(), xmax = 0;
            for (int y = haut + 1; y < bas; ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) == kPositionColour) {
                        n += 1;
                        sx += x;
                        sy += y;
                        sxx += double(x) * x;
                        sxy += double(x) * y;
                        xmin = std::min(xmin, x);
                        xmax = std::max(xmax, x);
                    }
            QVERIFY(n > 100);
            const double pente = (n * sxy - sx * sy) / (n * sxx - sx * sx), origine = (sy - pente * sx) / n;
            const QPoint debut(xmin - plako::CoupeX, int(std::lround(origine + pente * xmin)) - plako::CoupeY);
            const QPoint fin(xmax - plako::CoupeX, int(std::lround(origine + pente * xmax)) - plako::CoupeY);
            QVERIFY(plako::DepartMesurePossible(etalonnage, debut));
            const std::optional<plako::VitesseMesuree> v = plako::MesurerVitesse(etalonnage, debut, fin);
            QVERIFY(v);
            QCOMPARE(v->axe, g + 1);
            const double attendue = leastSquaresVelocity(s, g) * 1000;
            QVERIFY2(std::abs(v->mmParAn - attendue) <= 1.0,
                     qPrintable(QStringLiteral("graph %1: %2 mm/an measured, %3 fitted").arg(g).arg(v->mmParAn).arg(attendue)));
        }
    }
};

QTEST_MAIN(TestStationPicture)
#include "tst_stationpicture.moc"
