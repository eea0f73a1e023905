// Layout of the copies on the page: the size of each copy, the margins grown to centre the grid,
// the warning for copies too small, the preview frame and the rectangles in device pixels.
#include "miseEnPage.h"

#include <QTest>

using namespace plako;

class TestMiseEnPage : public QObject {
    Q_OBJECT
private slots:
    void calcul_data()
    {
        QTest::addColumn<bool>("paysage");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<int>("colonnes");
        QTest::addColumn<int>("espace");
        QTest::addColumn<double>("proportion");
        QTest::addColumn<bool>("bon");
        QTest::addColumn<QSize>("copie");
        QTest::addColumn<QList<int>>("marges");   // left, right, top, bottom
        // (210 - 20) = 190 wide, 190 high in 277: top and bottom grow by (277 - 190) div 2.
        QTest::newRow("carré sur A4 portrait") << false << 1 << 1 << 5 << 1.0 << true << QSize(190, 190)
                                               << QList<int>{10, 10, 53, 53};
        // Limited by the height: (190 - 9 x 5) div 10 = 14 high, 140 wide, the sides grow by 137 div 2.
        QTest::newRow("très large, 10 lignes") << true << 10 << 1 << 5 << 0.1 << true << QSize(140, 14)
                                               << QList<int>{78, 78, 10, 10};
        QTest::newRow("très large, 4 mm de haut") << true << 10 << 1 << 16 << 0.1 << false << QSize()
                                                  << QList<int>{10, 10, 10, 10};
        QTest::newRow("trop étroit d'emblée") << true << 1 << 1 << 5 << 0.01 << false << QSize()
                                              << QList<int>{10, 10, 10, 10};
        QTest::newRow("10 colonnes de 1 mm") << false << 1 << 10 << 20 << 1.0 << false << QSize()
                                             << QList<int>{10, 10, 10, 10};
        // A tall picture limited by the height would leave copies 3 mm wide.
        QTest::newRow("très haut") << false << 1 << 1 << 5 << 100.0 << false << QSize() << QList<int>{10, 10, 10, 10};
        // (210 - 20 - 10) div 3 = 60 wide, 30 high; 277 - 65 = 212 left over, 106 on each side.
        QTest::newRow("2 x 3") << false << 2 << 3 << 5 << 0.5 << true << QSize(60, 30) << QList<int>{10, 10, 116, 116};
        QTest::newRow("image vide") << false << 1 << 1 << 5 << qQNaN() << false << QSize() << QList<int>{10, 10, 10, 10};
    }
    void calcul()
    {
        QFETCH(bool, paysage);
        QFETCH(int, lignes);
        QFETCH(int, colonnes);
        QFETCH(int, espace);
        QFETCH(double, proportion);
        QFETCH(bool, bon);
        QFETCH(QSize, copie);
        QFETCH(QList<int>, marges);
        MiseEnPage m;
        m.DefinirOrientation(paysage);
        m.NbLignes = lignes;
        m.NbColonnes = colonnes;
        m.EspaceMm = espace;
        m.Proportion = proportion;
        QCOMPARE(m.Calculer(), bon);
        if (!bon)
            return;
        QCOMPARE(QSize(m.LargeurImage, m.HauteurImage), copie);
        QCOMPARE((QList<int>{m.MargeGaucheMm, m.MargeDroiteMm, m.MargeHautMm, m.MargeBasMm}), marges);
        QCOMPARE(m.LargeurUtile, m.LargeurPage - marges[0] - marges[1]);
        QCOMPARE(m.HauteurUtile, m.HauteurPage - marges[2] - marges[3]);
    }

    void centrageEtRemise()
    {
        MiseEnPage m;
        m.MargeHautMm = 30;
        m.MargeBasMm = 11;
        m.MargeGaucheMm = 7;
        m.MargeDroiteMm = 20;
        m.CentrerVerticalement();
        QCOMPARE(m.MargeHautMm, 20);
        QCOMPARE(m.MargeBasMm, 20);
        m.CentrerHorizontalement();
        QCOMPARE(m.MargeGaucheMm, 13);
        QCOMPARE(m.MargeDroiteMm, 13);
        m.RemettreMarges();
        QCOMPARE((QList<int>{m.MargeGaucheMm, m.MargeDroiteMm, m.MargeHautMm, m.MargeBasMm}), (QList<int>{10, 10, 10, 10}));
    }

    void apercuEtRectangles()
    {
        MiseEnPage m;
        m.NbLignes = 2;
        m.NbColonnes = 2;
        m.Proportion = 0.5;
        QVERIFY(m.Calculer());
        // (210 - 25) div 2 = 92 wide, 46 high; 277 - 97 = 180 left over: top and bottom 100.
        QCOMPARE(QSize(m.LargeurImage, m.HauteurImage), QSize(92, 46));
        QCOMPARE(m.MargeHautMm, 100);
        // 0.6 pixel per mm: 6 + 2, 60 + 2, 190 x 0.6 = 114, 97 x 0.6 = 58.2.
        QCOMPARE(m.CadreApercu(), QRect(8, 62, 114, 58));
        // 2100 pixels for 210 mm: 10 pixels per mm.
        QCOMPARE(m.RectanglesCopies(2100), (QVector<QRect>{QRect(100, 1000, 920, 460), QRect(1070, 1000, 920, 460),
                                                           QRect(100, 1510, 920, 460), QRect(1070, 1510, 920, 460)}));
    }
};

QTEST_GUILESS_MAIN(TestMiseEnPage)
#include "tst_miseEnPage.moc"
