// Documents: the copy owns its own drawing objects and shares the map picture; the drawing goes
// background, border, content, objects.
#include "document.h"

#include <QTest>

using namespace plako;

namespace {

constexpr TColor32 RougeVif = 0xFFFF0000;
constexpr TColor32 BleuVif = 0xFF0000FF;

std::unique_ptr<TDessin> Rectangle(float x1, float y1, float x2, float y2)
{
    auto d = std::make_unique<TDessin>();
    d->GenreDessin = DessinRectangle;
    d->X1 = x1;
    d->Y1 = y1;
    d->X2 = x2;
    d->Y2 = y2;
    return d;
}

} // namespace

class TestDocument : public QObject {
    Q_OBJECT
private slots:
    void copieProfonde();
    void copieDeSoiMeme();
    void fondEtCadre_data();
    void fondEtCadre();
    void legendeDecaleeDeLaMarge();
    void entreeVideCoupeLaListe();
    void carteEtireeSansBandes();
};

void TestDocument::copieProfonde()
{
    TBitmapSIG source;
    source.Genre = DocumentCoupe;
    source.Titre = QStringLiteral("Coupe 1");
    source.PointsProfil = {{0.0, -100}, {18.5, 250}};
    source.SeismesProjetes = {{5.0, 33000}};
    source.Colorations = {{RougeVif, 2, 1.0, 4.0, -3000}};
    source.Echelle = 0.75;
    source.Habillage = 1;
    source.ImageCarte = std::make_shared<Bitmap32>(4, 4, BleuVif);
    auto texte = std::make_unique<TDessin>();
    texte->GenreDessin = DessinTexte;
    texte->LignesTexte = {QStringLiteral("Fosse")};
    source.AjouterDessin(std::move(texte), QStringLiteral("Texte 1"));
    source.AjouterDessin(Rectangle(0, 0, 5, 5), QStringLiteral("Rectangle numéro 2 trop long"));
    QCOMPARE(source.NomsDessins.at(1), QStringLiteral("Rectangle numéro 2 t"));

    TBitmapSIG copie;
    copie.AjouterDessin(Rectangle(1, 1, 2, 2), QStringLiteral("ancien"));
    copie.CopierDocument(source);
    QCOMPARE(copie.Titre, source.Titre);
    QCOMPARE(copie.PointsProfil, source.PointsProfil);
    QCOMPARE(copie.SeismesProjetes, source.SeismesProjetes);
    QCOMPARE(copie.Colorations, source.Colorations);
    QCOMPARE(copie.Echelle, 0.75);
    QCOMPARE(copie.Habillage, std::uint8_t(1));   // a section sent to the sheet keeps its scales
    QCOMPARE(copie.NomsDessins, source.NomsDessins);
    QCOMPARE(copie.Dessins.size(), std::size_t(2));
    QVERIFY(copie.Dessins[0].get() != source.Dessins[0].get());
    QCOMPARE(copie.ImageCarte.get(), source.ImageCarte.get());

    // Changing the copy leaves the source as it was.
    copie.Dessins[0]->LignesTexte[0] = QStringLiteral("Dorsale");
    copie.Dessins.erase(copie.Dessins.begin() + 1);
    copie.NomsDessins.removeAt(1);
    QCOMPARE(source.Dessins.size(), std::size_t(2));
    QCOMPARE(source.Dessins[0]->LignesTexte, QStringList{QStringLiteral("Fosse")});
    QCOMPARE(source.Dessins[1]->X2, 5.0f);
}

void TestDocument::copieDeSoiMeme()
{
    TBitmapSIG d;
    d.AjouterDessin(Rectangle(0, 0, 5, 5), QStringLiteral("Rectangle 1"));
    d.CopierDocument(d);
    QCOMPARE(d.Dessins.size(), std::size_t(1));
    QVERIFY(d.Dessins[0] != nullptr);
}

void TestDocument::fondEtCadre_data()
{
    QTest::addColumn<TColor32>("fond");
    QTest::addColumn<bool>("cadre");
    QTest::newRow("opacité 50 %") << TColor32(0x80FFFFFF) << true;
    QTest::newRow("transparent sans cadre") << TColor32(0) << false;
}

void TestDocument::fondEtCadre()
{
    QFETCH(TColor32, fond);
    QFETCH(bool, cadre);
    TBitmapSIG d;
    d.Genre = DocumentLegende;
    d.Fond = fond;
    d.Cadre = cadre;
    Bitmap32 cible(20, 10, RougeVif);
    DessinerDocument(d, cible);
    QCOMPARE(cible.Pixel(10, 5), fond);   // a plain fill, alpha included
    const TColor32 bord = cadre ? TColor32(0xFF7F7F7F) : fond;
    for (const QPoint p : {QPoint(0, 0), QPoint(19, 9), QPoint(19, 0), QPoint(0, 9), QPoint(10, 9)})
        QCOMPARE(cible.Pixel(p.x(), p.y()), bord);
}

void TestDocument::legendeDecaleeDeLaMarge()
{
    TBitmapSIG d;
    d.Genre = DocumentLegende;
    d.Echelle = 1.0;
    d.MargeGauche = 30;
    d.Cadre = 0;
    d.AjouterDessin(Rectangle(10, 10, 20, 20), QStringLiteral("Rectangle 1"));
    Bitmap32 cible(80, 40);
    DessinerDocument(d, cible);
    QCOMPARE(cible.Pixel(40, 15), TColor32(0xFF000000));
    QCOMPARE(cible.Pixel(50, 15), TColor32(0xFF000000));
    QCOMPARE(cible.Pixel(10, 15), TColor32(0));
    QCOMPARE(cible.Pixel(45, 15), TColor32(0));
}

void TestDocument::entreeVideCoupeLaListe()
{
    TBitmapSIG d;
    d.Genre = DocumentLegende;
    d.Echelle = 1.0;
    d.Cadre = 0;
    d.AjouterDessin(Rectangle(0, 0, 4, 4), QStringLiteral("Rectangle 1"));
    d.AjouterDessin(nullptr, QStringLiteral("vide"));
    d.AjouterDessin(Rectangle(20, 0, 24, 4), QStringLiteral("Rectangle 3"));
    Bitmap32 cible(40, 20);
    DessinerDocument(d, cible);
    QCOMPARE(d.Dessins.size(), std::size_t(1));
    QCOMPARE(d.NomsDessins, QStringList{QStringLiteral("Rectangle 1")});
    QCOMPARE(cible.Pixel(5, 0), TColor32(0xFF000000));
    QCOMPARE(cible.Pixel(25, 0), TColor32(0));
}

void TestDocument::carteEtireeSansBandes()
{
    // A picture twice as wide as high, left half red, drawn into a square: stretched, not boxed.
    auto image = std::make_shared<Bitmap32>(101, 51, BleuVif);
    image->RemplirRect(QRect(0, 0, 50, 51), RougeVif);
    TBitmapSIG d;
    d.Cadre = 0;
    d.ImageCarte = image;
    Bitmap32 cible(41, 41);
    DessinerDocument(d, cible);
    QCOMPARE(cible.Pixel(5, 2), RougeVif);
    QCOMPARE(cible.Pixel(35, 2), BleuVif);
    QCOMPARE(cible.Pixel(5, 37), RougeVif);
    QCOMPARE(cible.Pixel(35, 37), BleuVif);
}

QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
