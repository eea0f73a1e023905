// The drawing sheet as a user works with it: drawing objects with the mouse, their names and
// erase entries, undo, documents received from the map and the section window, their handles,
// menu and opacity, the orientation of the page, text placement and the colour picker.
#include "Feuille.h"

#include "CLegEch.h"
#include "SaisiText.h"
#include "couleurs.h"
#include "document.h"
#include "fixtureCarte.h"
#include "imageView.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

using namespace plako;

namespace {

// Answers the text dialog: types the lines and presses OK.
std::function<void(TSaisieTexte *)> Saisir(const QString &texte)
{
    return [texte](TSaisieTexte *d) {
        d->TexteSaisi()->setPlainText(texte);
        d->accept();
    };
}

QAction *Action(const QWidget &w, const QString &nom)
{
    return w.findChild<QAction *>(nom);
}

QAction *EntreeMenu(const QMenu *menu, const QString &texte)
{
    for (QAction *a : menu->actions()) {
        if (a->text() == texte)
            return a;
        if (a->menu())
            if (QAction *b = EntreeMenu(a->menu(), texte))
                return b;
    }
    return nullptr;
}

QStringList Noms(const TFeuilleDessin &f)
{
    QStringList noms;
    for (int i = 0; i < f.DessinsFeuille().Nombre(); ++i)
        noms << f.DessinsFeuille()[i].nom;
    return noms;
}

} // namespace

class TestFeuille : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void inactiveEtHorsPage();
    void nomsEtEntreesApresSuppressions();
    void annulerRepondreNon();
    void rayonArrondi();
    void copieCarteGardeSesProportions();
    void documentCoupeRedimensionneLibrement();
    void opaciteEtCadre();
    void supprimerLeDernierDocumentFermeLaFeuille();
    void disposition();
    void texteNonTransparent();
    void pipette();

private:
    QWidget *Vue() const { return m_feuille->SupportGlobal()->viewport(); }
    QPoint Controle(QPoint page) const
    {
        const QPointF o = m_feuille->SupportGlobal()->Offset();
        return page + QPoint(int(std::lround(o.x())), int(std::lround(o.y())));
    }
    void Geste(int outil, QPoint de, QPoint a, Qt::MouseButton bouton = Qt::LeftButton)
    {
        if (outil >= 0)
            m_feuille->ChangerOutil(outil);
        QTest::mousePress(Vue(), bouton, {}, Controle(de));
        QTest::mouseMove(Vue(), Controle((de + a) / 2));
        QTest::mouseMove(Vue(), Controle(a));
        QTest::mouseRelease(Vue(), bouton, {}, Controle(a));
    }
    // Shown large enough for a portrait page to lie in the view, then given a map copy.
    void Montrer()
    {
        m_feuille->resize(1500, 1450);
        m_feuille->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_feuille.get()));
    }
    void Pret()
    {
        Montrer();
        m_feuille->RecevoirImage(FondDeTest(400, 200));
        m_feuille->Activer();
        QVERIFY(QTest::qWaitForWindowExposed(m_feuille.get()));
    }

    std::unique_ptr<TFeuilleDessin> m_feuille;
};

void TestFeuille::init()
{
    CouleurCourante = 0xFF000000;
    CouleurFondCourante = 0xFFFFFFFF;
    m_feuille = std::make_unique<TFeuilleDessin>();
}

void TestFeuille::cleanup()
{
    m_feuille.reset();
}

// Nothing is drawn before the sheet has received something, nor from a press outside the page.
void TestFeuille::inactiveEtHorsPage()
{
    Montrer();
    QVERIFY(m_feuille->FeuilleInactive());
    Geste(OutilTrait, QPoint(100, 100), QPoint(200, 200));
    QCOMPARE(m_feuille->DessinsFeuille().Nombre(), 0);
    Pret();
    QVERIFY(!m_feuille->FeuilleInactive());
    Geste(OutilTrait, QPoint(100, 900), QPoint(200, 200));   // below the landscape page
    Geste(OutilTrait, QPoint(-5, 100), QPoint(200, 200));
    QCOMPARE(m_feuille->DessinsFeuille().Nombre(), 0);
    // The colour picker's press makes no stroke at its release.
    Geste(OutilPipette, QPoint(500, 500), QPoint(520, 520));
    QCOMPARE(m_feuille->OutilCourant(), int(OutilCrayon));
    QCOMPARE(m_feuille->DessinsFeuille().Nombre(), 0);
}

// After five objects and two deletions the next one is number 6 at index 3, its erase entry has
// tag 3, and every entry deletes the object it names.
void TestFeuille::nomsEtEntreesApresSuppressions()
{
    Pret();
    Geste(OutilCrayon, QPoint(300, 300), QPoint(340, 320));
    Geste(OutilTrait, QPoint(300, 350), QPoint(400, 350));
    Geste(OutilForme, QPoint(300, 400), QPoint(360, 450));
    m_feuille->findChild<QToolButton *>(QStringLiteral("ChoixForme"))->menu()->actions().at(1)->trigger();
    Geste(OutilForme, QPoint(500, 400), QPoint(530, 440));
    Geste(OutilTrait, QPoint(600, 350), QPoint(700, 350));
    QCOMPARE(Noms(*m_feuille), (QStringList{"Dessin libre 1", "Ligne 2", "Rectangle 3", "Cercle 4", "Ligne 5"}));
    QVERIFY(Action(*m_feuille, "Annuler")->isEnabled());

    for (const QString &nom : {QStringLiteral("Ligne 2"), QStringLiteral("Cercle 4")}) {
        RepondeurBoite oui(QMessageBox::Yes);
        EntreeMenu(m_feuille->MenuEffacer(), nom)->trigger();
        QCOMPARE(oui.Texte(), QStringLiteral("Voulez-vous effacer le tracé : ") + nom);
    }
    QCOMPARE(Noms(*m_feuille), (QStringList{"Dessin libre 1", "Rectangle 3", "Ligne 5"}));
    Geste(OutilTrait, QPoint(600, 500), QPoint(700, 520));
    QCOMPARE(Noms(*m_feuille), (QStringList{"Dessin libre 1", "Rectangle 3", "Ligne 5", "Ligne 6"}));
    QCOMPARE(EntreeMenu(m_feuille->MenuEffacer(), "Ligne 6")->data().toInt(), 3);
    for (QAction *a : m_feuille->MenuEffacer()->actions())
        QCOMPARE(m_feuille->DessinsFeuille()[a->data().toInt()].nom, a->text());

    {
        RepondeurBoite oui(QMessageBox::Yes);
        EntreeMenu(m_feuille->MenuEffacer(), "Rectangle 3")->trigger();
    }
    QCOMPARE(Noms(*m_feuille), (QStringList{"Dessin libre 1", "Ligne 5", "Ligne 6"}));
    QCOMPARE(EntreeMenu(m_feuille->MenuEffacer(), "Ligne 6")->data().toInt(), 2);
    // An entry answered "No" deletes nothing.
    {
        RepondeurBoite non(QMessageBox::No);
        EntreeMenu(m_feuille->MenuEffacer(), "Ligne 5")->trigger();
    }
    QCOMPARE(m_feuille->DessinsFeuille().Nombre(), 3);
    QCOMPARE(m_feuille->MenuEffacer()->actions().size(), 3);
}

void TestFeuille::annulerRepondreNon()
{
    Pret();
    Geste(OutilTrait, QPoint(300, 350), QPoint(400, 350));
    QAction *annuler = Action(*m_feuille, "Annuler");
    {
        RepondeurBoite non(QMessageBox::No);
        annuler->trigger();
        QCOMPARE(non.Texte(), QStringLiteral("Voulez-vous effacer le dernier tracé"));
    }
    QCOMPARE(m_feuille->DessinsFeuille().Nombre(), 1);
    QVERIFY(annuler->isEnabled());
    {
        RepondeurBoite oui(QMessageBox::Yes);
        annuler->trigger();
    }
    QCOMPARE(m_feuille->DessinsFeuille().Nombre(), 0);
    QVERIFY(!annuler->isEnabled());
    QVERIFY(m_feuille->MenuEffacer()->actions().isEmpty());
}

void TestFeuille::rayonArrondi()
{
    Pret();
    m_feuille->findChild<QToolButton *>(QStringLiteral("ChoixForme"))->menu()->actions().at(1)->trigger();
    Geste(OutilForme, QPoint(300, 300), QPoint(301, 302));   // sqrt(5) = 2.236
    const TDessin &cercle = *m_feuille->DessinsFeuille()[0].dessin;
    QCOMPARE(int(cercle.GenreDessin), int(DessinCercle));
    QCOMPARE(cercle.Rayon, 2.0f);
    QCOMPARE(QPointF(cercle.X3, cercle.Y3), QPointF(300 - OrigineDessinsX, 300));
}

// A map copy arrives at half its size; dragged by a corner, it keeps its proportions.
void TestFeuille::copieCarteGardeSesProportions()
{
    Pret();
    QCOMPARE(m_feuille->OutilCourant(), int(OutilDeplacement));
    QCOMPARE(m_feuille->TailleCalqueDocument(0), QSize(200, 100));
    QCOMPARE(m_feuille->Document(0).Cadre, std::uint8_t(0));
    Geste(-1, QPoint(200, 100), QPoint(260, 110));   // mostly to the right
    QCOMPARE(m_feuille->TailleCalqueDocument(0), QSize(260, 130));
    Geste(-1, QPoint(260, 130), QPoint(265, 180));   // mostly downwards
    QCOMPARE(m_feuille->TailleCalqueDocument(0), QSize(360, 180));
    QCOMPARE(m_feuille->PlaceDocument(0), QRectF(0, 0, 360, 180));
    // Moved by its inside, at the same size.
    Geste(-1, QPoint(100, 100), QPoint(150, 120));
    QCOMPARE(m_feuille->PlaceDocument(0), QRectF(50, 20, 360, 180));
    // A picture wider than twice the page comes within the page, proportions kept.
    m_feuille->RecevoirImage(FondDeTest(3600, 1800));
    QCOMPARE(m_feuille->TailleCalqueDocument(1), QSize(1178, 589));
}

// A section window's document is a copy, shown at the size asked, resized freely by a side.
void TestFeuille::documentCoupeRedimensionneLibrement()
{
    TBitmapSIG legende;
    legende.Genre = DocumentLegende;
    legende.Echelle = 1.0;
    auto trait = std::make_unique<TDessin>();
    trait->GenreDessin = DessinLigne;
    trait->X2 = 50;
    legende.AjouterDessin(std::move(trait), QStringLiteral("Ligne 1"));
    Montrer();
    m_feuille->RecevoirDocument(legende, 300, 200);
    m_feuille->Activer();
    legende.Dessins.clear();
    QCOMPARE(m_feuille->Document(0).Dessins.size(), std::size_t(1));
    QCOMPARE(m_feuille->TailleCalqueDocument(0), QSize(300, 200));
    Geste(-1, QPoint(300, 100), QPoint(400, 130));   // right side handle
    QCOMPARE(m_feuille->TailleCalqueDocument(0), QSize(400, 200));
    // The frame stops at 40 pixels.
    Geste(-1, QPoint(400, 100), QPoint(0, 100));
    QCOMPARE(m_feuille->TailleCalqueDocument(0), QSize(40, 200));
}

// Right-clicking a document checks its opacity entry; "50 %" makes its background white at alpha
// 128; the border entry sets the border.
void TestFeuille::opaciteEtCadre()
{
    Pret();
    QMenu *menu = m_feuille->MenuDocument();
    QTest::mouseClick(Vue(), Qt::RightButton, {}, Controle(QPoint(50, 50)));
    QCOMPARE(m_feuille->DocumentSelectionne(), 0);
    QVERIFY(EntreeMenu(menu, "0 %")->isChecked());
    EntreeMenu(menu, "50 %")->trigger();
    menu->hide();
    QCOMPARE(m_feuille->Document(0).Fond, TColor32(0x80FFFFFF));
    QCOMPARE(m_feuille->DocumentSelectionne(), -1);
    EntreeMenu(menu, "0 %")->setChecked(true);
    QTest::mouseClick(Vue(), Qt::RightButton, {}, Controle(QPoint(50, 50)));
    QVERIFY(EntreeMenu(menu, "50 %")->isChecked());
    QAction *cadre = EntreeMenu(menu, "Marquer le cadre");
    cadre->trigger();   // checked at start: now unchecked
    menu->hide();
    QCOMPARE(m_feuille->Document(0).Cadre, std::uint8_t(0));
    QTest::mouseClick(Vue(), Qt::RightButton, {}, Controle(QPoint(50, 50)));
    cadre->trigger();
    menu->hide();
    QCOMPARE(m_feuille->Document(0).Cadre, std::uint8_t(1));
    // The border shows in mid grey on the right, where the stretched picture stops.
    QCOMPARE(m_feuille->SupportGlobal()->Layer(2).bitmap.Pixel(199, 50), TColor32(0xFF7F7F7F));
    // Outside any document: no selection, no menu.
    QTest::mouseClick(Vue(), Qt::RightButton, {}, Controle(QPoint(800, 600)));
    QCOMPARE(m_feuille->DocumentSelectionne(), -1);
    QVERIFY(!menu->isVisible());
}

void TestFeuille::supprimerLeDernierDocumentFermeLaFeuille()
{
    Pret();
    m_feuille->RecevoirImage(FondDeTest(100, 100));   // at (0, 0), above the first
    QMenu *menu = m_feuille->MenuDocument();
    QAction *supprimer = EntreeMenu(menu, "Supprimer le document");
    QTest::mouseClick(Vue(), Qt::RightButton, {}, Controle(QPoint(20, 20)));
    QCOMPARE(m_feuille->DocumentSelectionne(), 1);
    {
        RepondeurBoite oui(QMessageBox::Yes);
        supprimer->trigger();
        QCOMPARE(oui.Texte(), QStringLiteral("Supprimer ce document ?"));
    }
    menu->hide();
    QCOMPARE(m_feuille->NombreDocuments(), 1);
    QCOMPARE(m_feuille->TailleCalqueDocument(0), QSize(200, 100));
    QVERIFY(m_feuille->isVisible());
    QTest::mouseClick(Vue(), Qt::RightButton, {}, Controle(QPoint(20, 20)));
    {
        RepondeurBoite oui(QMessageBox::Yes);
        supprimer->trigger();
    }
    menu->hide();
    QCOMPARE(m_feuille->NombreDocuments(), 0);
    QVERIFY(!m_feuille->isVisible());
}

void TestFeuille::disposition()
{
    Pret();
    QMenu *menu = nullptr;
    for (QAction *a : m_feuille->menuBar()->actions())
        if (a->text() == QStringLiteral("&Disposition"))
            menu = a->menu();
    QAction *portrait = EntreeMenu(menu, "Portrait");
    QAction *paysage = EntreeMenu(menu, "Paysage");
    QVERIFY(paysage->isChecked());
    QCOMPARE(m_feuille->TaillePage(), QSize(1188, 840));
    // "Paysage" clicked while checked: portrait, neither entry checked.
    paysage->trigger();
    QCOMPARE(m_feuille->TaillePage(), QSize(840, 1188));
    QVERIFY(!paysage->isChecked() && !portrait->isChecked());
    paysage->trigger();
    QCOMPARE(m_feuille->TaillePage(), QSize(1188, 840));
    portrait->trigger();
    QCOMPARE(m_feuille->TaillePage(), QSize(840, 1188));
    QVERIFY(portrait->isChecked() && !paysage->isChecked());
    // The lower part of a portrait page takes drawings too.
    Geste(OutilTrait, QPoint(300, 1100), QPoint(400, 1100));
    QCOMPARE(m_feuille->DessinsFeuille().Nombre(), 1);
    QCOMPARE(Alpha(m_feuille->SupportGlobal()->Layer(1).bitmap.Pixel(350, 1100)), std::uint8_t(255));
    QCOMPARE(m_feuille->ImageFeuille().size(), QSize(840, 1188));
}

// A text placed with "Non" shows its background during the placement only.
void TestFeuille::texteNonTransparent()
{
    Pret();
    CouleurFondCourante = 0xFFFFFF00;
    {
        Repondeur<TSaisieTexte> saisie(Saisir(QStringLiteral("Fosse")));
        Geste(OutilTexte, QPoint(500, 300), QPoint(500, 300));
    }
    QVERIFY(m_feuille->PlacementTexte());
    TContLegEch *placement = m_feuille->ContLegEch();
    QVERIFY(placement->isVisible());
    const BitmapLayer &texte = m_feuille->SupportGlobal()->Layer(m_feuille->SupportGlobal()->LayerCount() - 1);
    QCOMPARE(texte.location.topLeft(), QPointF(500, 300));
    const int largeur = texte.bitmap.Largeur();
    QCOMPARE(texte.bitmap.Pixel(largeur - 1, 0), TColor32(0x00FFFF00));
    auto radios = placement->findChildren<QRadioButton *>();
    QRadioButton *non = *std::find_if(radios.begin(), radios.end(), [](auto *r) { return r->text() == "Non"; });
    QTest::mouseClick(non, Qt::LeftButton);
    QCOMPARE(texte.bitmap.Pixel(largeur - 1, 0), TColor32(0xFFFFFF00));
    // Dragged into place with the text tool, then OK.
    Geste(-1, QPoint(600, 400), QPoint(620, 410));
    QCOMPARE(texte.location.topLeft(), QPointF(620, 410));
    QTest::mouseClick(placement->findChild<QPushButton *>(QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(!m_feuille->PlacementTexte());
    QCOMPARE(m_feuille->DessinsFeuille().Nombre(), 1);
    const TDessin &t = *m_feuille->DessinsFeuille()[0].dessin;
    QCOMPARE(m_feuille->DessinsFeuille()[0].nom, QStringLiteral("Texte 1"));
    QCOMPARE(QPointF(t.X3, t.Y3), QPointF(620 - OrigineDessinsX, 410));
    QCOMPARE(t.LignesTexte, QStringList{QStringLiteral("Fosse")});
    QCOMPARE(t.CouleurFondTexte, TColor32(0xFFFFFF00));
    // No background box in the sheet's drawing: the box's corner stays transparent.
    QCOMPARE(Alpha(m_feuille->SupportGlobal()->Layer(1).bitmap.Pixel(620 + largeur - 1, 410)), std::uint8_t(0));
    int encre = 0;
    for (int y = 410; y < 440; ++y)
        for (int x = 620; x < 620 + largeur; ++x)
            encre += Alpha(m_feuille->SupportGlobal()->Layer(1).bitmap.Pixel(x, y)) > 128;
    QVERIFY(encre > 20);

    // Another tool's press ends a placement as a cancellation.
    {
        Repondeur<TSaisieTexte> saisie(Saisir(QStringLiteral("Arc")));
        Geste(OutilTexte, QPoint(500, 600), QPoint(500, 600));
    }
    QVERIFY(m_feuille->PlacementTexte());
    // A document received, then deleted, during the placement: the text stays on top and movable.
    ImageView *vue = m_feuille->SupportGlobal();
    const QSize tailleTexte = vue->Layer(vue->LayerCount() - 1).bitmap.Image().size();
    m_feuille->RecevoirImage(FondDeTest(100, 100));
    QCOMPARE(vue->Layer(vue->LayerCount() - 1).location, QRectF(QPointF(500, 600), QSizeF(tailleTexte)));
    QTest::mouseClick(Vue(), Qt::RightButton, {}, Controle(QPoint(20, 20)));
    {
        RepondeurBoite oui(QMessageBox::Yes);
        EntreeMenu(m_feuille->MenuDocument(), "Supprimer le document")->trigger();
    }
    m_feuille->MenuDocument()->hide();
    QCOMPARE(m_feuille->NombreDocuments(), 1);
    m_feuille->ChangerOutil(OutilTexte);
    Geste(-1, QPoint(510, 610), QPoint(530, 640));
    QCOMPARE(vue->Layer(vue->LayerCount() - 1).location, QRectF(QPointF(530, 640), QSizeF(tailleTexte)));
    Geste(OutilTrait, QPoint(100, 700), QPoint(150, 700));
    QVERIFY(!m_feuille->PlacementTexte());
    QVERIFY(!placement->isVisible());
    QCOMPARE(m_feuille->DessinsFeuille().Nombre(), 1);
}

// The colour picker takes the colour shown under the pointer, and the pencil becomes the tool.
void TestFeuille::pipette()
{
    QImage rouge(200, 200, QImage::Format_ARGB32);
    rouge.fill(qRgb(200, 30, 40));
    Montrer();
    m_feuille->RecevoirImage(rouge);
    m_feuille->Activer();
    m_feuille->ChangerOutil(OutilPipette);
    QTest::mouseClick(Vue(), Qt::LeftButton, {}, Controle(QPoint(50, 50)));
    QCOMPARE(CouleurCourante, TColor32(0xFFC81E28));
    QCOMPARE(m_feuille->OutilCourant(), int(OutilCrayon));
    QVERIFY(Action(*m_feuille, "Bouton_crayon")->isChecked());
}

QTEST_MAIN(TestFeuille)
#include "tst_feuille.moc"
