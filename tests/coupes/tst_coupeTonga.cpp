// A real section across the Tonga trench at 22° S, from 175° E to 170° W on a map centred on the
// Pacific, with the default data set (the 10' elevation grid and the ComCat M5+ earthquakes): the
// trench in the relief, the slab dipping westwards to about 650 km, and a dip readout along it.
#include "altitudes.h"
#include "constructionCoupe.h"
#include "dessinCoupe.h"
#include "fichiersSeismes.h"
#include "outilsCoupe.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace plako;

class TestCoupeTonga : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fosseEtPlaqueplongeante();

private:
    GrilleAltitudes m_grille;
    std::vector<TSeisme> m_seismes;
};

void TestCoupeTonga::initTestCase()
{
    const QString dossier = QStringLiteral(PLAKO_DOSSIER_DONNEES);
    QFile fse(dossier + QStringLiteral("/s.fse"));
    QVERIFY2(fse.open(QIODevice::ReadOnly) && m_grille.LireFichier(dossier + QStringLiteral("/etopo10.bil")),
             "data/s.fse ou data/etopo10.bil illisible : jeu de données par défaut absent (./test.sh le construit)");
    LireSeismesBinaire(fse, m_seismes);
    QVERIFY(m_seismes.size() > 10000);
}

void TestCoupeTonga::fosseEtPlaqueplongeante()
{
    GeometrieCarte g;
    g.DefinirTaille(3600, 1800);
    g.DefinirDecalage(180);
    const auto bout = [&](double lat, double lon) {
        return BoutCoupe{int(std::lround(lat * 6)), int(std::lround(lon * 6)), g.GeoVersPixel(lat, lon)};
    };
    DonneesCoupe donnees;
    donnees.geometrie = g;
    donnees.a = bout(-22, -170);
    donnees.b = bout(-22, 175);
    OrdonnerBoutsCoupe(donnees.a, donnees.b, 6);
    donnees.demiLargeur = 3.0;
    donnees.altitude = [&](QPoint p) { return AltitudePixel(m_grille, g, p); };
    donnees.seismes = &m_seismes;
    TBitmapSIG d;
    d.Genre = DocumentCoupe;
    ConstruireCoupe(donnees, d);
    const double longueur = d.PointsProfil.back().Distance;
    QVERIFY(longueur > 1500 && longueur < 1600);   // 15° at 22° S

    // The trench: the deepest sample, below 8000 m, east of the middle (near 174.5° W).
    const auto fosse = std::min_element(d.PointsProfil.begin(), d.PointsProfil.end(),
                                        [](const TPointCoupe &a, const TPointCoupe &b) { return a.Valeur < b.Valeur; });
    QVERIFY2(fosse->Valeur < -8000, qPrintable(QString::number(fosse->Valeur)));
    QVERIFY(fosse->Distance > 0.6 * longueur && fosse->Distance < 0.8 * longueur);

    // The slab: deep earthquakes down to about 650 km, west of the shallow ones.
    QVERIFY(d.SeismesProjetes.size() > 200);
    double profondeurMax = 0, xProfonds = 0, xSuperficiels = 0;
    int nProfonds = 0, nSuperficiels = 0;
    for (const TPointCoupe &s : d.SeismesProjetes) {
        profondeurMax = std::max(profondeurMax, s.Valeur / 1000.0);
        if (s.Valeur > 400000) {
            xProfonds += s.Distance;
            ++nProfonds;
        } else if (s.Valeur < 70000) {
            xSuperficiels += s.Distance;
            ++nSuperficiels;
        }
    }
    QVERIFY2(profondeurMax > 600 && profondeurMax < 720, qPrintable(QString::number(profondeurMax)));
    QVERIFY(nProfonds > 20 && nSuperficiels > 20);
    QVERIFY(xProfonds / nProfonds + 200 < xSuperficiels / nSuperficiels);

    // The dip along the slab, read as the window reads it between two points of the line that best
    // fits the earthquakes from 100 to 500 km (distance fitted on depth: the slab is steep, and the
    // scatter lies across it).
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (const TPointCoupe &s : d.SeismesProjetes) {
        if (s.Valeur < 100000 || s.Valeur > 500000)
            continue;
        const double x = s.Valeur / 1000.0, y = s.Distance;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++n;
    }
    QVERIFY(n > 20);
    const double pente = (n * sxy - sx * sy) / (n * sxx - sx * sx);   // km eastwards per km of depth
    const double origine = (sy - pente * sx) / n;
    d.MargeGauche = d.MargeDroite = 30;
    d.MargeHaut = 10;
    d.MargeBas = 5;
    MettreEnPageCoupe(d, 1200, 800);
    const auto point = [&](double profondeur) {
        const double x = origine + pente * profondeur;
        return QPoint(XCoupe(d, x), YProfondeur(d, profondeur * 1000));
    };
    const QString lecture = TextePenteCoupe(d, point(150), point(450));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pendage : (\\d+) °")).match(lecture);
    QVERIFY2(m.hasMatch(), qPrintable(lecture));
    const int pendage = m.captured(1).toInt();
    QVERIFY2(pendage >= 40 && pendage <= 70, qPrintable(lecture));
    QVERIFY(pente < 0);   // deeper westwards
    qInfo("%s", qPrintable(lecture));
}

QTEST_MAIN(TestCoupeTonga)
#include "tst_coupeTonga.moc"
