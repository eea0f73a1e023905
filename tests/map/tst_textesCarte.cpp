// Every text of the map's panels and of its small windows shows whole, at the default font and
// at a larger screen scale (the test runs again with QT_SCALE_FACTOR=1.5).
#include "delimCarte.h"
#include "fixtureCarte.h"
#include "moduleCatalogues.h"
#include "moduleGPS.h"
#include "moduleReperes.h"
#include "RecVolc.h"
#include "Tab_sup.h"
#include "Tri.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace plako;

namespace {

// Texts of `fenetre` that are shown but cut: a label or button narrower or lower than its text.
QStringList TextesCoupes(QWidget *fenetre)
{
    QStringList coupes;
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(fenetre) || w->window() != fenetre->window())
            continue;
        QString texte;
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->wordWrap())
            texte = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w); b && !qobject_cast<QToolButton *>(b))
            texte = b->text();
        if (texte.isEmpty())
            continue;
        const QSize voulu = w->sizeHint();
        if (w->width() < voulu.width() || w->height() < voulu.height())
            coupes << QStringLiteral("%1 « %2 » : %3 x %4 pour %5 x %6")
                          .arg(w->objectName(), texte)
                          .arg(w->width()).arg(w->height()).arg(voulu.width()).arg(voulu.height());
    }
    return coupes;
}

} // namespace

class TestTextesCarte : public TestCarteDemarree {
    Q_OBJECT

private slots:
    // The bottom panel with the route's panel, the legend's instructions and the OK button shown.
    void panneauxDeLaCarte()
    {
        Objet<QAction>(*m_carte, "Suivreuntrajet")->trigger();
        Objet<QAction>(*m_carte, "Afficherlalgende1")->trigger();
        QVERIFY(Objet<QWidget>(*m_carte, "Paninstr")->isVisible());
        QVERIFY(Objet<QWidget>(*m_carte, "PanelDist")->isVisible());
        Objet<QWidget>(*m_carte, "OK")->show();
        Survoler(*m_carte, -45.5, -179.5);
        QTest::qWait(0);
        QCOMPARE(TextesCoupes(m_carte.get()), QStringList());
    }

    void petitesFenetres()
    {
        QList<QWidget *> fenetres{m_carte->Fonction<ModuleReperes>()->Tableau(),
                                  m_carte->Fonction<ModuleCatalogues>()->RechercheVolcan(),
                                  m_carte->Fonction<ModuleGPS>()->TableauGPS()};
        for (QWidget *f : fenetres) {
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f));
            QCOMPARE(TextesCoupes(f), QStringList());
        }
    }

};

QTEST_MAIN(TestTextesCarte)
#include "tst_textesCarte.moc"
