// The style buttons' tags: a press wraps the selection, a release with the same selection unwraps
// it, and without a selection each press or release types its tag at the cursor.
#include "balisesSaisie.h"

#include <QTest>

using namespace plako;

class TestBalisesSaisie : public QObject {
    Q_OBJECT
private slots:
    void bascule_data();
    void bascule();
    void pressionPuisRelachement_data();
    void pressionPuisRelachement();
};

void TestBalisesSaisie::bascule_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("debut");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("enfonce");
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<int>("debutApres");

    QTest::newRow("indice autour du 2") << "H2O" << 1 << 1 << int(BaliseIndice) << true << "H<sub>2</sub>O" << 6;
    QTest::newRow("indice retire") << "H<sub>2</sub>O" << 6 << 1 << int(BaliseIndice) << false << "H2O" << 1;
    QTest::newRow("gras tape sans selection") << "ab" << 1 << 0 << int(BaliseGras) << true << "a<b>b" << 4;
    QTest::newRow("gras ferme sans selection") << "a<b>b" << 5 << 0 << int(BaliseGras) << false << "a<b>b</b>" << 9;
    QTest::newRow("exposant en fin de texte") << "x2" << 1 << 1 << int(BaliseExposant) << true << "x<sup>2</sup>" << 6;
    QTest::newRow("selection sur deux lignes") << "a\nb" << 0 << 3 << int(BaliseItalique) << true << "<i>a\nb</i>" << 3;
    QTest::newRow("selection non balisee: rien") << "H2O" << 1 << 1 << int(BaliseIndice) << false << "H2O" << 1;
    QTest::newRow("balises d'un autre style: rien") << "<i>x</i>" << 3 << 1 << int(BaliseGras) << false << "<i>x</i>" << 3;
    QTest::newRow("selection au debut: rien") << "ab" << 0 << 1 << int(BaliseSouligne) << false << "ab" << 0;
    QTest::newRow("ouvrante seule retiree") << "<u>ab" << 3 << 2 << int(BaliseSouligne) << false << "ab" << 0;
    QTest::newRow("fermante ailleurs gardee") << "<b>a</b>b" << 3 << 2 << int(BaliseGras) << false << "a</b>b" << 0;
}

void TestBalisesSaisie::bascule()
{
    QFETCH(QString, texte);
    QFETCH(int, debut);
    QFETCH(int, longueur);
    QFETCH(int, style);
    QFETCH(bool, enfonce);
    QFETCH(QString, resultat);
    QFETCH(int, debutApres);

    const TBasculeBalise b = BasculerBalise(texte, debut, longueur, style, enfonce);
    QString t = texte;
    AppliquerEditions(t, b.editions);
    QCOMPARE(t, resultat);
    QCOMPARE(b.debutSelection, debutApres);
    QCOMPARE(b.longueurSelection, longueur);
    // The same characters stay selected.
    QCOMPARE(t.mid(b.debutSelection, b.longueurSelection), texte.mid(debut, longueur));
}

void TestBalisesSaisie::pressionPuisRelachement_data()
{
    QTest::addColumn<int>("style");
    for (int s = 0; s < NombreStylesBalise; ++s)
        QTest::newRow(qPrintable(BaliseOuvrante(s))) << s;
}

// Every style wraps and unwraps a word in the middle of a line back to the original.
void TestBalisesSaisie::pressionPuisRelachement()
{
    QFETCH(int, style);
    const QString depart = QStringLiteral("le mot ici");
    QString t = depart;
    TBasculeBalise b = BasculerBalise(t, 3, 3, style, true);
    AppliquerEditions(t, b.editions);
    QCOMPARE(t, QStringLiteral("le ") + BaliseOuvrante(style) + QStringLiteral("mot") + BaliseFermante(style)
                 + QStringLiteral(" ici"));
    b = BasculerBalise(t, b.debutSelection, b.longueurSelection, style, false);
    AppliquerEditions(t, b.editions);
    QCOMPARE(t, depart);
    QCOMPARE(b.debutSelection, 3);
}

QTEST_GUILESS_MAIN(TestBalisesSaisie)
#include "tst_balisesSaisie.moc"
