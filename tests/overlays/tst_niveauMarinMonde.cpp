// The flood of the default data set (built by tools/plakodata) against published figures and
// against the test's own reading of the grid: people below +1 m and +10 m, the surfaces flooded,
// the low plains flooding metre after metre.
#include "altitudes.h"
#include "modeleNiveauMarin.h"
#include "population.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

using namespace plako;

namespace {

const QString Dossier = QStringLiteral(PLAKO_DONNEES_DEFAUT);

// The raw grid, north row first, 2161 cells a row from 180° W.
QByteArray OctetsGrille()
{
    QFile f(Dossier + QStringLiteral("/etopo10.bil"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Areas on a sphere of 6371 km (km²) of the cells of each height 0..250 in a box, each cell a
// sixth of a degree square centred on its node, cut at the poles.
std::vector<double> AiresParHauteur(const QByteArray &grille, double sud = -90, double nord = 90, double ouest = -180,
                                    double est = 180)
{
    constexpr double rad = std::numbers::pi / 180, r = 6371.0;
    std::vector<double> aires(251, 0.0);
    for (int ligne = 0; ligne < 1081; ++ligne) {
        const double lat = 90 - ligne / 6.0;
        if (lat < sud || lat > nord)
            continue;
        const double haut = std::min(90.0, lat + 1 / 12.0), bas = std::max(-90.0, lat - 1 / 12.0);
        const double aire = r * r * (rad / 6) * (std::sin(haut * rad) - std::sin(bas * rad));
        for (int colonne = 0; colonne < 2161; ++colonne) {
            const double lon = -180 + colonne / 6.0;
            if (lon < ouest || lon > est)
                continue;
            const auto *p = reinterpret_cast<const uchar *>(grille.constData()) + (qsizetype(ligne) * 2161 + colonne) * 2;
            const int h = std::int16_t(p[0] | p[1] << 8);
            if (h >= 0 && h <= 250)
                aires[std::size_t(h)] += aire;
        }
    }
    return aires;
}

// The land a rise floods: heights 1..niveau.
double Inondee(const std::vector<double> &aires, int niveau)
{
    double s = 0;
    for (int h = 1; h <= niveau; ++h)
        s += aires[std::size_t(h)];
    return s;
}

} // namespace

class TestNiveauMarinMonde : public QObject {
    Q_OBJECT

    QByteArray m_octets;
    GrilleAltitudes m_grille;
    std::optional<GrillePopulation> m_population;

private slots:
    void initTestCase()
    {
        m_octets = OctetsGrille();
        QFile population(Dossier + QStringLiteral("/Pop9515.tdp"));
        QVERIFY2(!m_octets.isEmpty() && population.open(QIODevice::ReadOnly),
                 "data/etopo10.bil ou data/Pop9515.tdp illisible : jeu de données par défaut absent (./test.sh le construit)");
        QCOMPARE(m_octets.size(), 2161 * 1081 * 2);
        QVERIFY(m_grille.LireFichier(Dossier + QStringLiteral("/etopo10.bil")));
        m_population = LireGrillePopulation(population, 5);
        QVERIFY(m_population);
    }

    // The model's surfaces against the test's own sum on the sphere: the same cells, areas from
    // another formula (a sphere of 6371 km instead of 10 000 km a quarter meridian).
    void surfaces_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::newRow("+1 m") << 1;
        QTest::newRow("+10 m") << 10;
        QTest::newRow("+70 m") << 70;
    }
    void surfaces()
    {
        QFETCH(int, niveau);
        const double modele = CalculerModeleNiveau(m_grille).SurfaceNiveau(niveau);
        const double attendue = Inondee(AiresParHauteur(m_octets), niveau);
        QVERIFY2(std::abs(modele / attendue - 1) < 0.02,
                 qPrintable(QStringLiteral("%1 km² instead of %2").arg(modele, 0, 'f', 0).arg(attendue, 0, 'f', 0)));
    }

    // People below +1 m and in the low-elevation coastal zone (below +10 m): in 2000, 634 million
    // in the zone (McGranahan et al. 2007, Environment & Urbanization 19(1)); today about 1 billion
    // below 10 m above high tide, 250 million of them below 1 m and 110 million below high tide
    // (Kulp & Strauss 2019, Nature Communications 10:4844). Cells of 10' blur the thin coastal
    // strips those 1 km figures see, so the grid's figures are expected of the same order of
    // magnitude (within a factor of three of the published range), not equal; and, as published,
    // only a minority of the zone's people live below +1 m. A population shared over the sea,
    // which floods at any rise, gave a billion below +1 m and nearly as many as below +10 m.
    void personnes()
    {
        const double sous1 = PopulationMenacee(*m_population, m_grille, 1);
        const double sous10 = PopulationMenacee(*m_population, m_grille, 10);
        const QString chiffres = QStringLiteral("%1 million people below +1 m, %2 million below +10 m")
                                     .arg(sous1 / 1e6, 0, 'f', 0).arg(sous10 / 1e6, 0, 'f', 0);
        QVERIFY2(sous1 > 0.11e9 / 3 && sous1 < 0.25e9 * 3, qPrintable(chiffres));
        QVERIFY2(sous10 > 0.634e9 / 3 && sous10 < 1.0e9 * 3, qPrintable(chiffres));
        QVERIFY2(sous1 < sous10 / 2, qPrintable(chiffres));
    }

    // The Amazon lowlands (10° S - 5° N, 75° W - 48° W) flood metre after metre: no single metre
    // up to +100 m floods more than a twentieth of what +100 m floods there (grid heights coming
    // in steps of 30 m flooded a quarter of it at once, at +30 m).
    void plainesSansMarches()
    {
        const std::vector<double> aires = AiresParHauteur(m_octets, -10, 5, -75, -48);
        const double total = Inondee(aires, 100);
        QVERIFY(total > 500000);
        for (int niveau = 1; niveau <= 100; ++niveau)
            QVERIFY2(aires[std::size_t(niveau)] < total / 20,
                     qPrintable(QStringLiteral("+%1 m floods %2 km² at once").arg(niveau).arg(aires[std::size_t(niveau)], 0, 'f', 0)));
    }
};

QTEST_GUILESS_MAIN(TestNiveauMarinMonde)
#include "tst_niveauMarinMonde.moc"
