// Grey levels of a print, and the pages painted on a PDF file, read back by an outside renderer.
#include "impressionCopies.h"
#include "miseEnPage.h"
#include "pagesPDF.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

class TestImpressionCopies : public QObject {
    Q_OBJECT
private slots:
    void niveauxDeGris_data()
    {
        QTest::addColumn<uint>("pixel");
        QTest::addColumn<int>("gris");
        QTest::newRow("rouge") << 0xFFFF0000u << 60;     // 61 x 255 div 256
        QTest::newRow("vert") << 0xFF00FF00u << 173;     // 174 x 255 div 256
        QTest::newRow("bleu") << 0xFF0000FFu << 20;      // 21 x 255 div 256
        QTest::newRow("blanc") << 0xFFFFFFFFu << 255;
        QTest::newRow("transparent") << 0x00FFFFFFu << 255;   // becomes opaque
        QTest::newRow("mélange") << 0xFF102030u << 29;   // (61 x 16 + 174 x 32 + 21 x 48) div 256
    }
    void niveauxDeGris()
    {
        QFETCH(uint, pixel);
        QFETCH(int, gris);
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(pixel);
        NiveauxDeGris(image);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(image.pixel(x, y), qRgb(gris, gris, gris));
    }

    // Two pages of a 2 x 3 grid: every copy where the layout puts it, white between and around.
    void pagesDuPDF()
    {
        QVERIFY2(PdftoppmPresent(), PdftoppmAbsent);
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("copies.pdf"));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(qRgb(30, 60, 200));
        MiseEnPage m;
        m.NbLignes = 2;
        m.NbColonnes = 3;
        m.Proportion = 0.5;
        QVERIFY(m.Calculer());   // 60 x 30 mm copies, top and bottom margins 116 mm
        {
            QPdfWriter pdf(fichier);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            pdf.setResolution(254);   // 10 pixels per mm
            QVERIFY(ImprimerCopies(pdf, image, m, 2));
        }
        const QList<QImage> pages = PagesPDF(fichier, 127);   // 5 pixels per mm
        QCOMPARE(pages.size(), 2);
        for (const QImage &page : pages) {
            QCOMPARE(page.width(), 1050);
            QVERIFY(std::abs(page.height() - 1485) <= 1);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c) {
                    // Copy (r, c) spans x 10 + 65c .. 70 + 65c mm, y 116 + 35r .. 146 + 35r mm.
                    const QRect copie(5 * (10 + 65 * c), 5 * (116 + 35 * r), 5 * 60, 5 * 30);
                    QVERIFY(Proches(page.pixel(copie.center()), image.pixel(0, 0), 6));
                    QVERIFY(Proches(page.pixel(copie.topLeft() + QPoint(3, 3)), image.pixel(0, 0), 6));
                    QVERIFY(Proches(page.pixel(copie.bottomRight() - QPoint(3, 3)), image.pixel(0, 0), 6));
                    QCOMPARE(page.pixel(copie.topLeft() - QPoint(4, 4)), qRgb(255, 255, 255));
                }
            // The gap between the rows and the margins are blank.
            QCOMPARE(page.pixel(5 * 40, 5 * 148), qRgb(255, 255, 255));
            QCOMPARE(page.pixel(5 * 5, 5 * 130), qRgb(255, 255, 255));
            QCOMPARE(page.pixel(5 * 100, 5 * 50), qRgb(255, 255, 255));
        }
    }

    void peripheriqueRefuse()
    {
        // A file that cannot be made: the document does not start.
        QPdfWriter pdf(QStringLiteral("/nonexistent-folder/copies.pdf"));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        MiseEnPage m;
        QVERIFY(m.Calculer());
        QVERIFY(!ImprimerCopies(pdf, image, m, 1));
    }
};

QTEST_MAIN(TestImpressionCopies)
#include "tst_impressionCopies.moc"
