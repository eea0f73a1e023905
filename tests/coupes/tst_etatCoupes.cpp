// The section window's state: frames as sections arrive, the frame under a point, superposition,
// deletion of documents, and undo entries that keep pointing at their own items.
#include "etatCoupes.h"

#include <QTest>

using namespace plako;

namespace {

void AjouterSection(EtatCoupes &e, const QString &titre)
{
    TBitmapSIG &d = e.NouvelleCoupe(titre, true);
    d.PointsProfil = {{0.0, 100}, {500.0, -3000}, {1000.0, 200}};
    e.AjouterCoupe(d.Rang);
}

std::unique_ptr<TDessin> Ligne(float x)
{
    auto d = std::make_unique<TDessin>();
    d->GenreDessin = DessinLigne;
    d->X1 = x;
    return d;
}

} // namespace

class TestEtatCoupes : public QObject {
    Q_OBJECT
private slots:
    void premieresCoupes();
    void cadreSous();
    void superposerUneSeule();
    void superposerDeux();
    void supprimerLaSeuleCoupe();
    void supprimerUneCoupeParmiTrois();
    void supprimerEnSuperposition_data();
    void supprimerEnSuperposition();
    void exagerationQuiNeTientPas();
    void entreesGardentLeurObjet();
};

void TestEtatCoupes::premieresCoupes()
{
    EtatCoupes e;
    e.Habillage = false;   // the bare picture: the frame's width is the section's
    QCOMPARE(e.DocumentsCoupe.size(), std::size_t(4));
    QCOMPARE(e.DocumentsCoupe[2]->Titre, QStringLiteral("Légende 3"));
    QVERIFY(e.SansCoupe);
    const int attendus[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        AjouterSection(e, QStringLiteral("Coupe %1").arg(i + 1));
        QCOMPARE(e.NbCadres, attendus[i]);
        QCOMPARE(e.Cadres[0], 4 + i);   // the newest in frame 0
    }
    QCOMPARE(e.Cadres, (std::array<int, 4>{6, 5, 4, 2}));
    QVERIFY(!e.SansCoupe);
    const TBitmapSIG &c = *e.DocumentsCoupe[4];
    QCOMPARE(c.Genre, std::uint8_t(DocumentCoupe));
    QCOMPARE(c.MargeGauche, 30);
    QCOMPARE(c.MargeHaut, 5);
    QCOMPARE(c.Exageration, 5);
    QCOMPARE(c.CouleurSeismes, 0xFFFF00FFu);

    std::array<Bitmap32, 4> bitmaps;
    const auto rects = e.Dessiner(QSize(800, 600), bitmaps);
    QCOMPARE(rects.size(), std::size_t(4));
    QCOMPARE(rects[3], QRect(400, 300, 400, 300));
    QCOMPARE(bitmaps[3].Largeur(), 400);
    QVERIFY(e.DocumentsCoupe[6]->Echelle > 0.3);   // laid out for its frame: (400 - 60) / 1000
}

void TestEtatCoupes::cadreSous()
{
    EtatCoupes e;
    e.NbCadres = 4;
    const QSize image(801, 601);
    QPoint decalage;
    QCOMPARE(e.CadreSous(QPoint(400 + 5, 300 + 5), image, &decalage), 3);
    QCOMPARE(decalage, QPoint(401, 301));
    QCOMPARE(e.CadreSous(QPoint(10, 305), image, &decalage), 2);
    QCOMPARE(decalage, QPoint(0, 301));
    e.NbCadres = 1;
    QCOMPARE(e.CadreSous(QPoint(700, 500), image, &decalage), 0);
    QCOMPARE(decalage, QPoint(0, 0));
}

void TestEtatCoupes::superposerUneSeule()
{
    EtatCoupes e;
    AjouterSection(e, QStringLiteral("Coupe 1"));
    e.Disposer(true, 1);
    QCOMPARE(e.Cadres[0], 4);
    QCOMPARE(e.Cadres[1], 1);
    QCOMPARE(e.NbCadres, 1);
    QVERIFY(!e.Superposition());
    std::array<Bitmap32, 4> bitmaps;
    QCOMPARE(e.Dessiner(QSize(600, 400), bitmaps).size(), std::size_t(1));
}

void TestEtatCoupes::superposerDeux()
{
    EtatCoupes e;
    e.Habillage = false;
    AjouterSection(e, QStringLiteral("Coupe 1"));
    AjouterSection(e, QStringLiteral("Coupe 2"));
    e.DocumentsCoupe[5]->PointsProfil.back().Distance = 2000.0;   // the longer one sets the scale
    e.Disposer(true, 1);
    QCOMPARE(e.Cadres[0], 5);
    QCOMPARE(e.Cadres[1], 4);
    std::array<Bitmap32, 4> bitmaps;
    const auto rects = e.Dessiner(QSize(1060, 600), bitmaps);
    QCOMPARE(rects.size(), std::size_t(2));
    QCOMPARE(e.DocumentsCoupe[4]->Echelle, 0.5);
    QCOMPARE(e.DocumentsCoupe[5]->Echelle, 0.5);
    QCOMPARE(e.DocumentsCoupe[5]->Fond, e.CouleurVoile);
    QCOMPARE(e.DocumentsCoupe[4]->Fond, BlancTransparent);
    QCOMPARE(bitmaps[1].Largeur(), 1060);
}

void TestEtatCoupes::supprimerLaSeuleCoupe()
{
    EtatCoupes e;
    AjouterSection(e, QStringLiteral("Coupe 1"));
    e.AjouterDessin(4, Ligne(1), QStringLiteral("Ligne "));
    QVERIFY(!e.SupprimerDocument(4, 0));
    QVERIFY(e.SansCoupe);
    QCOMPARE(e.DocumentsCoupe.size(), std::size_t(4));
    QVERIFY(e.Annulations.empty());
    QCOMPARE(e.Cadres[0], 0);
    // The next section opens the window again in one frame.
    AjouterSection(e, QStringLiteral("Coupe 2"));
    QCOMPARE(e.NbCadres, 1);
    QCOMPARE(e.Cadres[0], 4);
    QVERIFY(!e.SansCoupe);
    // "la dernière coupe" goes too, and does nothing on a legend.
    QVERIFY(!e.SupprimerDerniereCoupe());
    QVERIFY(!e.SupprimerDerniereCoupe());
    QCOMPARE(e.DocumentsCoupe.size(), std::size_t(4));
}

void TestEtatCoupes::supprimerUneCoupeParmiTrois()
{
    EtatCoupes e;
    for (int i = 1; i <= 3; ++i)
        AjouterSection(e, QStringLiteral("Coupe %1").arg(i));
    // Frames show 6, 5, 4, 2; the second section (5) is deleted from frame 1.
    QVERIFY(e.SupprimerDocument(5, 1));
    QCOMPARE(e.DocumentsCoupe.size(), std::size_t(6));
    QCOMPARE(e.DocumentsCoupe[5]->Titre, QStringLiteral("Coupe 3"));
    QCOMPARE(e.DocumentsCoupe[5]->Rang, 5);
    QCOMPARE(e.Cadres, (std::array<int, 4>{5, 1, 4, 2}));
}

// Two sections superposed out of three; one of them deleted: the last section shows below and the
// other one above it, never a blank legend.
void TestEtatCoupes::supprimerEnSuperposition_data()
{
    QTest::addColumn<int>("supprimee");      // position deleted; -1 for "la dernière coupe"
    QTest::addColumn<QString>("dessous");
    QTest::addColumn<QString>("dessus");
    QTest::newRow("celle du dessous") << 6 << "Coupe 2" << "Coupe 1";
    QTest::newRow("celle du dessus") << 5 << "Coupe 3" << "Coupe 1";
    QTest::newRow("la dernière coupe") << -1 << "Coupe 2" << "Coupe 1";
}

void TestEtatCoupes::supprimerEnSuperposition()
{
    QFETCH(int, supprimee);
    QFETCH(QString, dessous);
    QFETCH(QString, dessus);
    EtatCoupes e;
    e.Habillage = false;
    for (int i = 1; i <= 3; ++i)
        AjouterSection(e, QStringLiteral("Coupe %1").arg(i));
    e.Disposer(true, e.NbCadres);
    QCOMPARE(e.Cadres[0], 6);
    QCOMPARE(e.Cadres[1], 5);
    QVERIFY(supprimee < 0 ? e.SupprimerDerniereCoupe() : e.SupprimerDocument(supprimee, 0));
    QVERIFY(e.Superposition());
    QCOMPARE(e.DocumentsCoupe[std::size_t(e.Cadres[0])]->Titre, dessous);
    QCOMPARE(e.DocumentsCoupe[std::size_t(e.Cadres[1])]->Titre, dessus);
    std::array<Bitmap32, 4> bitmaps;
    QCOMPARE(e.Dessiner(QSize(800, 600), bitmaps).size(), std::size_t(2));

    // Down to one section: it shows alone.
    QVERIFY(e.SupprimerDerniereCoupe());
    QVERIFY(!e.Superposition());
    QVERIFY(e.EstSection(e.Cadres[0]));
}

// A frame too low for a strong exaggeration: refused, a smaller one accepted.
void TestEtatCoupes::exagerationQuiNeTientPas()
{
    EtatCoupes e;
    e.Habillage = false;
    AjouterSection(e, QStringLiteral("Coupe 1"));
    e.DocumentsCoupe[4]->SeismesProjetes = {{400.0, 600000}};
    // 200 pixels high: at x 100 the relief band alone spans 2000 km of the horizontal scale, so
    // the section would be (200 - 30 - 3) / (2000 + 9 + 600) x 1000 = 64 pixels wide.
    QVERIFY(!e.ExagerationPossible(100, QSize(1060, 200)));
    QVERIFY(e.ExagerationPossible(10, QSize(1060, 200)));
    QVERIFY(e.ExagerationPossible(100, QSize(1060, 800)));
}

void TestEtatCoupes::entreesGardentLeurObjet()
{
    EtatCoupes e;
    AjouterSection(e, QStringLiteral("Coupe 1"));
    AjouterSection(e, QStringLiteral("Coupe 2"));
    e.AjouterDessin(4, Ligne(1), QStringLiteral("Ligne "));
    e.AjouterDessin(5, Ligne(2), QStringLiteral("Ligne "));
    e.AjouterColoration(5, {0xFFFF0000, 1, 10.0, 20.0, -1000});
    e.AjouterDessin(5, Ligne(3), QStringLiteral("Ligne "));
    e.AjouterDessin(5, Ligne(4), QStringLiteral("Ligne "));
    QCOMPARE(e.Annulations[1].Legende, QStringLiteral("Coupe 2 - Ligne 2"));
    QCOMPARE(e.Annulations[2].Legende, QStringLiteral("Coupe 2 - coloration 3"));

    // Erasing "Ligne 4" from the middle: "Ligne 5" still names its own object.
    e.RetirerEntree(3);
    QCOMPARE(e.Annulations.back().Legende, QStringLiteral("Coupe 2 - Ligne 5"));
    QCOMPARE(e.DocumentsCoupe[5]->Dessins[std::size_t(e.Annulations.back().Objet)]->X1, 4.0f);
    QCOMPARE(e.DocumentsCoupe[5]->NomsDessins, (QStringList{QStringLiteral("Ligne 2"), QStringLiteral("Ligne 5")}));

    // Deleting the first section: the entries of the second follow it to its new place.
    QVERIFY(e.SupprimerDocument(4, 0));
    QCOMPARE(e.Annulations.size(), std::size_t(3));
    for (const TAnnulation &a : e.Annulations)
        QCOMPARE(a.Document, 4);
    e.RetirerEntree(int(e.Annulations.size()) - 1);   // undo: the last line goes
    QCOMPARE(e.DocumentsCoupe[4]->Dessins.size(), std::size_t(1));
    QCOMPARE(e.DocumentsCoupe[4]->Dessins[0]->X1, 2.0f);
    e.RetirerEntree(1);
    QVERIFY(e.DocumentsCoupe[4]->Colorations.empty());
}

QTEST_MAIN(TestEtatCoupes)
#include "tst_etatCoupes.moc"
