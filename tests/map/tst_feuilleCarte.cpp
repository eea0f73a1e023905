// The drawing sheet seen from the map: made at the first copy sent to it, hidden by "&Fermer",
// shown again by "Fenêtre  de Dessin".
#include "Feuille.h"
#include "document.h"
#include "fixtureCarte.h"
#include "moduleFeuille.h"

#include <QAction>
#include <QTest>

using namespace plako;

class TestFeuilleCarte : public TestCarteDemarree {
    Q_OBJECT
private slots:
    void copieVersLaFeuille()
    {
        ModuleFeuille *module = m_carte->Fonction<ModuleFeuille>();
        QAction *fenetre = Objet<QAction>(*m_carte, "FentredeDessin1");
        QCOMPARE(fenetre->text(), QStringLiteral("Fenêtre  de Dessin"));
        fenetre->trigger();   // nothing copied yet: no sheet
        QVERIFY(!module->FeuilleCreee());

        emit m_carte->Contexte().modele.imageVersFeuille(FondDeTest(360, 180));
        QVERIFY(module->FeuilleCreee());
        TFeuilleDessin *feuille = module->Feuille();
        QVERIFY(feuille->isVisible());
        QVERIFY(!feuille->FeuilleInactive());
        QCOMPARE(feuille->NombreDocuments(), 1);
        QCOMPARE(feuille->TailleCalqueDocument(0), QSize(180, 90));
        QCOMPARE(feuille->Document(0).ImageCarte->Pixel(200, 10), TColor32(FondDeTest(360, 180).pixel(200, 10)));

        feuille->findChild<QAction *>(QStringLiteral("Fermer1"))->trigger();
        QVERIFY(!feuille->isVisible());
        fenetre->trigger();
        QVERIFY(feuille->isVisible());

        emit m_carte->Contexte().modele.imageVersFeuille(FondDeTest(100, 50));
        QCOMPARE(module->Feuille(), feuille);
        QCOMPARE(feuille->NombreDocuments(), 2);
    }
};

QTEST_MAIN(TestFeuilleCarte)
#include "tst_feuilleCarte.moc"
