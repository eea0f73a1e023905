// Real sections with the default data set (the 10' elevation grid, the ComCat M5+ earthquakes, the
// GVP volcanoes): across the Tonga trench at 22° S, from 175° E to 170° W on a map centred on the
// Pacific, the trench in the relief, the slab dipping westwards to about 650 km, a dip readout
// along it and a depth scale that holds it; across the central Andes at 22° S, the Nazca slab
// dipping eastwards to about 600 km under the trench and the arc volcanoes above it.
// The data set is built by ./test.sh before the tests.
#include "altitudes.h"
#include "constructionCoupe.h"
#include "dessinCoupe.h"
#include "fichiersSeismes.h"
#include "fichiersVolcans.h"
#include "habillageCoupe.h"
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
    void andesPlaqueNazca();

private:
    // The section of a line drawn on a 3600 x 1800 map shifted by `decalage`.
    void Construire(TBitmapSIG &d, double lat1, double lon1, double lat2, double lon2, int decalage);
    // Where the slab's foci lie: the deepest one (km), the mean distance (km) of those deeper than
    // 400 km and of those shallower than 70 km, and how many of each.
    struct Foyers {
        double profondeurMax = 0, xProfonds = 0, xSuperficiels = 0;
        int nProfonds = 0, nSuperficiels = 0;
    };
    static Foyers Repartir(const TBitmapSIG &d);
    // The deepest sample of the profile.
    static const TPointCoupe &Fosse(const TBitmapSIG &d);

    GrilleAltitudes m_grille;
    std::vector<TSeisme> m_seismes;
    std::vector<TVolcan> m_volcans;
};

void TestCoupeTonga::initTestCase()
{
    const QString dossier = QStringLiteral(PLAKO_DOSSIER_DONNEES);
    QFile fse(dossier + QStringLiteral("/s.fse"));
    QVERIFY2(fse.open(QIODevice::ReadOnly) && m_grille.LireFichier(dossier + QStringLiteral("/etopo10.bil")),
             "data/s.fse ou data/etopo10.bil illisible : jeu de données par défaut absent (./test.sh le construit)");
    LireSeismesBinaire(fse, m_seismes);
    QVERIFY(m_seismes.size() > 10000);
    QFile fvo(dossier + QStringLiteral("/volcans.fvo"));
    QVERIFY(fvo.open(QIODevice::ReadOnly));
    LireVolcansBinaire(fvo, m_volcans);
    QVERIFY(m_volcans.size() > 1000);
}

void TestCoupeTonga::Construire(TBitmapSIG &d, double lat1, double lon1, double lat2, double lon2, int decalage)
{
    GeometrieCarte g;
    g.DefinirTaille(3600, 1800);
    g.DefinirDecalage(decalage);
    const auto bout = [&](double lat, double lon) {
        return BoutCoupe{int(std::lround(lat * 6)), int(std::lround(lon * 6)), g.GeoVersPixel(lat, lon)};
    };
    DonneesCoupe donnees;
    donnees.geometrie = g;
    donnees.a = bout(lat1, lon1);
    donnees.b = bout(lat2, lon2);
    OrdonnerBoutsCoupe(donnees.a, donnees.b, 6);
    donnees.demiLargeur = 3.0;
    donnees.altitude = [&](QPoint p) { return AltitudePixel(m_grille, g, p); };
    donnees.seismes = &m_seismes;
    donnees.volcans = &m_volcans;
    d.Genre = DocumentCoupe;
    ConstruireCoupe(donnees, d);
}

TestCoupeTonga::Foyers TestCoupeTonga::Repartir(const TBitmapSIG &d)
{
    Foyers f;
    for (const TPointCoupe &s : d.SeismesProjetes) {
        f.profondeurMax = std::max(f.profondeurMax, s.Valeur / 1000.0);
        if (s.Valeur > 400000) {
            f.xProfonds += s.Distance;
            ++f.nProfonds;
        } else if (s.Valeur < 70000) {
            f.xSuperficiels += s.Distance;
            ++f.nSuperficiels;
        }
    }
    f.xProfonds /= std::max(f.nProfonds, 1);
    f.xSuperficiels /= std::max(f.nSuperficiels, 1);
    return f;
}

const TPointCoupe &TestCoupeTonga::Fosse(const TBitmapSIG &d)
{
    return *std::min_element(d.PointsProfil.begin(), d.PointsProfil.end(),
                             [](const TPointCoupe &a, const TPointCoupe &b) { return a.Valeur < b.Valeur; });
}

void TestCoupeTonga::fosseEtPlaqueplongeante()
{
    TBitmapSIG d;
    Construire(d, -22, -170, -22, 175, 180);
    const double longueur = d.PointsProfil.back().Distance;
    QVERIFY(longueur > 1500 && longueur < 1600);   // 15° at 22° S

    // The trench: the deepest sample, below 8000 m, east of the middle (near 174.5° W).
    const TPointCoupe &fosse = Fosse(d);
    QVERIFY2(fosse.Valeur < -8000, qPrintable(QString::number(fosse.Valeur)));
    QVERIFY(fosse.Distance > 0.6 * longueur && fosse.Distance < 0.8 * longueur);

    // The slab: deep earthquakes down to about 650 km, west of the shallow ones.
    QVERIFY(d.SeismesProjetes.size() > 200);
    const Foyers f = Repartir(d);
    QVERIFY2(f.profondeurMax > 600 && f.profondeurMax < 720, qPrintable(QString::number(f.profondeurMax)));
    QVERIFY(f.nProfonds > 20 && f.nSuperficiels > 20);
    QVERIFY(f.xProfonds + 200 < f.xSuperficiels);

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

    // With its scales, the depth frame holds the slab down to its deepest focus: the scale ends
    // at 700 km, within the frame, the labels below it too.
    d.Habillage = 1;
    Bitmap32 cadre(1200, 800);
    DessinerCoupe(d, cadre);
    QCOMPARE(ProfondeurEchelleKm(d), 700);
    QCOMPARE(d.YBasCadre, YProfondeur(d, 700000));
    QVERIFY(HauteurUtileCoupe(d, 800) < 800);
}

// Across the central Andes at 22° S, from 80° W to 60° W: the Peru-Chile trench below 6000 m near
// 71° W, the Nazca slab dipping eastwards under South America, its deepest foci (a 500 to 650 km
// cluster, Bolivia and northern Argentina) far east of the trench, and the arc's volcanoes above
// the slab where it lies 100 to 150 km deep.
void TestCoupeTonga::andesPlaqueNazca()
{
    TBitmapSIG d;
    Construire(d, -22, -80, -22, -60, 0);
    const double longueur = d.PointsProfil.back().Distance;
    QVERIFY(longueur > 2000 && longueur < 2100);   // 20° at 22° S
    const auto kmDe = [&](double longitude) { return (longitude + 80) / 20 * longueur; };
    const TPointCoupe &fosse = Fosse(d);
    QVERIFY2(fosse.Valeur < -6000, qPrintable(QString::number(fosse.Valeur)));
    QVERIFY(fosse.Distance > kmDe(-72.5) && fosse.Distance < kmDe(-70));

    const Foyers f = Repartir(d);
    QVERIFY2(f.profondeurMax > 550 && f.profondeurMax < 680, qPrintable(QString::number(f.profondeurMax)));
    QVERIFY(f.nProfonds >= 5 && f.nSuperficiels > 20);
    QVERIFY(f.xProfonds > kmDe(-66));   // east of 66° W
    QVERIFY(f.xProfonds > f.xSuperficiels + 400);

    // Under each arc volcano (within 50 km along the section), the foci of the slab between 60 and
    // 300 km deep: their median depth is that of the slab beneath the arc.
    QVERIFY(!d.VolcansProjetes.empty());
    std::vector<double> sousLArc;
    for (const TPointCoupe &v : d.VolcansProjetes)
        for (const TPointCoupe &s : d.SeismesProjetes)
            if (std::fabs(s.Distance - v.Distance) < 50 && s.Valeur > 60000 && s.Valeur < 300000)
                sousLArc.push_back(s.Valeur / 1000.0);
    QVERIFY(sousLArc.size() > 10);
    std::nth_element(sousLArc.begin(), sousLArc.begin() + sousLArc.size() / 2, sousLArc.end());
    const double mediane = sousLArc[sousLArc.size() / 2];
    QVERIFY2(mediane > 90 && mediane < 170, qPrintable(QString::number(mediane)));
    qInfo("Andes : foyers jusqu'à %.0f km, plaque à %.0f km sous les volcans de l'arc", f.profondeurMax, mediane);
}

QTEST_MAIN(TestCoupeTonga)
#include "tst_coupeTonga.moc"
