// The print dialog: the layout shown when it opens, "Vérifier" over OK after a change, the warning
// for copies too small, "RAZ", and a print to a PDF file with its pages, copies and grey levels.
#include "gestimpr.h"
#include "pagesPDF.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

namespace {

template<class T> T *Enfant(const QWidget &parent, const char *nom)
{
    return parent.findChild<T *>(QLatin1String(nom));
}

QList<int> Marges(const Tgestimp &d)
{
    QList<int> m;
    for (const char *nom : {"margegauche", "margedroite", "margehaut", "margebas"})
        m.append(Enfant<QSpinBox>(d, nom)->value());
    return m;
}

// The dialog shown for a picture of one colour.
void Montrer(Tgestimp &d, QSize taille, QRgb couleur, double proportion)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    d.DefinirImage(image, proportion);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
}

bool OKAccessible(const Tgestimp &d)
{
    return Enfant<QPushButton>(d, "OK")->isVisible() && !Enfant<QPushButton>(d, "verifier")->isVisible();
}

} // namespace

class TestGestimpr : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Every test starts from the choices of a first print: the dialog keeps them for the run.
        Tgestimp d;
        Enfant<QRadioButton>(d, "portrait")->setChecked(true);
        Enfant<QRadioButton>(d, "enCouleur")->setChecked(true);
        Enfant<QSpinBox>(d, "nblig")->setValue(1);
        Enfant<QSpinBox>(d, "nbcol")->setValue(1);
        Enfant<QSpinBox>(d, "espaces")->setValue(5);
        Enfant<QSpinBox>(d, "Nombrecopies")->setValue(1);
        d.RAZClick();
        d.reject();
    }

    void miseEnPageALOuverture()
    {
        Tgestimp d;
        Montrer(d, QSize(50, 50), qRgb(0, 0, 255), 1.0);
        QCOMPARE(d.windowTitle(), QStringLiteral("Choix de l'impression"));
        QCOMPARE(Enfant<QLabel>(d, "taillim")->text(), QStringLiteral("190 x 190"));
        QCOMPARE(Marges(d), (QList<int>{10, 10, 53, 53}));
        QVERIFY(OKAccessible(d));
        QVERIFY(!Enfant<QLabel>(d, "Avertis")->isVisible());
        QVERIFY(Enfant<QComboBox>(d, "imprimante")->findText(Tgestimp::EntreePDF()) >= 0);

        // A margin changed: "Vérifier" covers OK until the layout is made again.
        Enfant<QSpinBox>(d, "margehaut")->setValue(20);
        QVERIFY(!OKAccessible(d));
        QTest::mouseClick(Enfant<QPushButton>(d, "verifier"), Qt::LeftButton);
        QVERIFY(OKAccessible(d));
        // 297 - 20 - 53 = 224 high: 34 mm left over, 17 more at the top and the bottom.
        QCOMPARE(Marges(d), (QList<int>{10, 10, 37, 70}));

        // "RAZ" after centring: 10 mm everywhere, laid out again.
        QTest::mouseClick(Enfant<QPushButton>(d, "centrevert"), Qt::LeftButton);
        Enfant<QSpinBox>(d, "margegauche")->setValue(30);
        QVERIFY(!OKAccessible(d));
        QTest::mouseClick(Enfant<QPushButton>(d, "RAZ"), Qt::LeftButton);
        QCOMPARE(Marges(d), (QList<int>{10, 10, 53, 53}));
        QVERIFY(OKAccessible(d));
    }

    void imageTropPetite()
    {
        Tgestimp d;
        Montrer(d, QSize(100, 10), qRgb(255, 0, 0), 0.1);
        Enfant<QRadioButton>(d, "paysage")->click();
        QVERIFY(OKAccessible(d));
        Enfant<QSpinBox>(d, "espaces")->setValue(16);
        Enfant<QSpinBox>(d, "nblig")->setValue(10);   // 4 mm high copies
        QVERIFY(Enfant<QLabel>(d, "Avertis")->isVisible());
        QVERIFY(!OKAccessible(d));
        Enfant<QSpinBox>(d, "nblig")->setValue(9);
        QVERIFY(!Enfant<QLabel>(d, "Avertis")->isVisible());
        QVERIFY(OKAccessible(d));
    }

    // Three pages of 2 x 2 grey copies in a PDF file.
    void impressionPDF_data()
    {
        QTest::addColumn<bool>("gris");
        QTest::newRow("couleur") << false;
        QTest::newRow("niveaux de gris") << true;
    }
    void impressionPDF()
    {
        QFETCH(bool, gris);
        QVERIFY2(PdftoppmPresent(), PdftoppmAbsent);
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("carte.pdf"));
        const QRgb couleur = qRgb(200, 40, 10);
        Tgestimp d;
        Montrer(d, QSize(60, 30), couleur, 0.5);
        auto *imprimante = Enfant<QComboBox>(d, "imprimante");
        imprimante->setCurrentIndex(imprimante->findText(Tgestimp::EntreePDF()));
        Enfant<QLineEdit>(d, "fichierPDF")->setText(fichier);
        Enfant<QSpinBox>(d, "nblig")->setValue(2);
        Enfant<QSpinBox>(d, "nbcol")->setValue(2);
        Enfant<QSpinBox>(d, "Nombrecopies")->setValue(3);
        Enfant<QRadioButton>(d, gris ? "niveauxDeGris" : "enCouleur")->click();
        QVERIFY(OKAccessible(d));
        QTest::mouseClick(Enfant<QPushButton>(d, "OK"), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));

        // (61 x 200 + 174 x 40 + 21 x 10) div 256 = 75
        const QRgb attendu = gris ? qRgb(75, 75, 75) : couleur;
        QCOMPARE(d.ImageAImprimer().pixel(0, 0), attendu);
        const QList<QImage> pages = PagesPDF(fichier, 127);   // 5 pixels per mm
        QCOMPARE(pages.size(), 3);
        for (const QImage &page : pages) {
            // 92 x 46 mm copies, margins 10 at the sides and 100 at the top and bottom.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c) {
                    const QRect copie(5 * (10 + 97 * c), 5 * (100 + 51 * r), 5 * 92, 5 * 46);
                    QVERIFY(Proches(page.pixel(copie.center()), attendu, 6));
                    QCOMPARE(page.pixel(copie.topLeft() - QPoint(4, 4)), qRgb(255, 255, 255));
                }
            QCOMPARE(page.pixel(5 * 105, 5 * 148), qRgb(255, 255, 255));   // between the copies
        }
    }

    void annuler()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("rien.pdf"));
        Tgestimp d;
        Montrer(d, QSize(10, 10), qRgb(0, 255, 0), 1.0);
        auto *imprimante = Enfant<QComboBox>(d, "imprimante");
        imprimante->setCurrentIndex(imprimante->findText(Tgestimp::EntreePDF()));
        Enfant<QLineEdit>(d, "fichierPDF")->setText(fichier);
        QTest::mouseClick(Enfant<QPushButton>(d, "Abandon"), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(fichier));
    }
};

QTEST_MAIN(TestGestimpr)
#include "tst_gestimpr.moc"
