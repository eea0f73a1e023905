// Picture files: the format each name gets, what the file holds, GIF colours kept exactly or
// reduced from the picture's own colours, and failures that leave an existing file whole.
#include "enregistrementImage.h"
#include "reductionCouleurs.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <random>
#include <set>

using namespace plako;

namespace {

QImage Motif(int couleurs, QSize taille = QSize(97, 61))
{
    // `couleurs` colours spread over the three channels, in a pattern of stripes and blocks.
    QImage image(taille, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int k = (x * 7 + y * 13 + (x / 5) * (y / 3)) % couleurs;
            image.setPixel(x, y, qRgb((k * 37) % 256, (k * 91 + 17) % 256, (k * 53 + 5) % 256 ^ (k & 1)));
        }
    return image;
}

int NombreCouleurs(const QImage &image)
{
    std::set<QRgb> c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            c.insert(image.pixel(x, y));
    return static_cast<int>(c.size());
}

// Pixels drawn at random (fixed seed) in every channel, alpha included, 16 bits a channel: every
// case of Paeth's predictor comes up, and the deflate stream finds little to shorten.
QImage Bruit(int largeur, int hauteur, QImage::Format format)
{
    std::mt19937_64 aleas(largeur * 1000 + hauteur);
    QImage image(largeur, hauteur, QImage::Format_RGBA64);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixelColor(x, y, QColor::fromRgba64(QRgba64::fromRgba64(aleas())));
    return image.convertToFormat(format);
}

QByteArray Debut(const QString &fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.read(4) : QByteArray();
}

} // namespace

class TestEnregistrementImage : public QObject {
    Q_OBJECT
private slots:
    void format_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("debut");   // first bytes of the file written
        QTest::newRow("gif") << "carte.gif" << QByteArray("gif") << QByteArray("GIF8");
        QTest::newRow("GIF") << "CARTE.GIF" << QByteArray("gif") << QByteArray("GIF8");
        QTest::newRow("jpg") << "carte.jpg" << QByteArray("jpeg") << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("jpeg") << "carte.jpeg" << QByteArray("jpeg") << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("JPEG") << "carte.JPEG" << QByteArray("jpeg") << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("png") << "carte.png" << QByteArray("png") << QByteArray("\x89PNG");
        QTest::newRow("bmp") << "carte.bmp" << QByteArray("bmp") << QByteArray("BM");
        QTest::newRow("emf") << "carte.emf" << QByteArray("bmp") << QByteArray("BM");
        QTest::newRow("wmf") << "carte.wmf" << QByteArray("bmp") << QByteArray("BM");
        QTest::newRow("sans extension") << "carte" << QByteArray("bmp") << QByteArray("BM");
        QTest::newRow("inconnue") << "carte.xyz" << QByteArray("bmp") << QByteArray("BM");
        QTest::newRow("ppm, écrit par Qt") << "carte.ppm" << QByteArray("ppm") << QByteArray("P6");
        // Formats Qt writes but that would not keep the map: an icon is cut down to a thumbnail,
        // the others lose its colours.
        QTest::newRow("ico") << "carte.ico" << QByteArray("bmp") << QByteArray("BM");
        QTest::newRow("cur") << "carte.cur" << QByteArray("bmp") << QByteArray("BM");
        QTest::newRow("pbm") << "carte.pbm" << QByteArray("bmp") << QByteArray("BM");
        QTest::newRow("xbm") << "carte.xbm" << QByteArray("bmp") << QByteArray("BM");
    }
    void format()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, debut);
        QCOMPARE(FormatEnregistrement(nom), format);
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(nom);
        const QImage image = Motif(40, QSize(700, 400));   // larger than any icon
        QString erreur;
        QVERIFY2(EnregistrerImage(image, fichier, &erreur), qPrintable(erreur));
        QVERIFY(Debut(fichier).startsWith(debut));
        QImageReader lecteur(fichier);
        lecteur.setDecideFormatFromContent(true);
        QCOMPARE(lecteur.read().size(), image.size());
    }

    // 256 colours or fewer: the GIF holds the picture exactly.
    void gifExact_data()
    {
        QTest::addColumn<int>("couleurs");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("40") << 40;
        QTest::newRow("256") << 256;
    }
    void gifExact()
    {
        QFETCH(int, couleurs);
        const QImage image = Motif(couleurs);
        QCOMPARE(NombreCouleurs(image), couleurs);
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("motif.gif"));
        QVERIFY(EnregistrerImage(image, fichier));
        const QImage relue = QImage(fichier).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(relue, image);
    }

    // More colours: a palette made from the picture's own colours, close to every pixel.
    void gifReduit()
    {
        // 64 greens x 32 reds, no blue at all: 2048 colours.
        QImage image(256, 128, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((y / 4) * 8, (x / 4) * 4, 0));
        const ImageIndexee indexee = IndexerImage(image);
        QVERIFY(!indexee.exacte);
        QCOMPARE(int(indexee.palette.size()), 256);
        for (const QRgb c : indexee.palette)
            QCOMPARE(qBlue(c), 0);
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("reduit.gif"));
        QVERIFY(EnregistrerImage(image, fichier));
        const QImage relue = QImage(fichier).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(relue.size(), image.size());
        // 2048 colours on a 32 x 64 lattice, 256 boxes of 8 colours: no pixel is far off.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb a = image.pixel(x, y), b = relue.pixel(x, y);
                QVERIFY(std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 && qBlue(b) == 0);
            }
    }

    // PNG: the picture read back by Qt's own reader is the one written, pixel for pixel, alpha
    // (straight) included; 16-bit pictures keep their 16 bits.
    void pngExact_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("RGB32 avec motif") << Motif(40);
        QTest::newRow("RGB32 aléatoire, plusieurs blocs IDAT") << Bruit(500, 400, QImage::Format_RGB32);
        QTest::newRow("ARGB32 aléatoire, transparents colorés") << Bruit(333, 200, QImage::Format_ARGB32);
        QTest::newRow("ARGB32 prémultiplié") << Bruit(64, 31, QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGB888, largeur impaire") << Bruit(37, 23, QImage::Format_RGB888);
        QTest::newRow("palette") << Motif(7).convertToFormat(QImage::Format_Indexed8);
        QTest::newRow("gris") << Bruit(50, 40, QImage::Format_Grayscale8);
        QTest::newRow("une colonne") << Bruit(1, 90, QImage::Format_ARGB32);
        QTest::newRow("une ligne") << Bruit(90, 1, QImage::Format_RGB32);
        QTest::newRow("16 bits") << Bruit(40, 30, QImage::Format_RGBA64);
    }
    void pngExact()
    {
        QFETCH(QImage, image);
        image.setDotsPerMeterX(5000);
        image.setDotsPerMeterY(4000);
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("exact.png"));
        QString erreur;
        QVERIFY2(EnregistrerImage(image, fichier, &erreur), qPrintable(erreur));
        const QImage relue(fichier);
        QCOMPARE(relue.size(), image.size());
        QCOMPARE(relue.dotsPerMeterX(), 5000);
        QCOMPARE(relue.dotsPerMeterY(), 4000);
        const QImage::Format comparaison = image.format() == QImage::Format_RGBA64 ? QImage::Format_RGBA64
                                         : image.hasAlphaChannel()                ? QImage::Format_ARGB32
                                                                                  : QImage::Format_RGB32;
        QCOMPARE(relue.convertToFormat(comparaison), image.convertToFormat(comparaison));
    }

    void echecs()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("garde.gif"));
        QVERIFY(EnregistrerImage(Motif(3), fichier));
        const QByteArray avant = [&] { QFile f(fichier); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        QString erreur;
        // GIF sides are 16-bit: a failed write leaves the file as it was.
        QVERIFY(!EnregistrerImage(QImage(65536, 1, QImage::Format_RGB32), fichier, &erreur));
        QVERIFY(!erreur.isEmpty());
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), avant);
        erreur.clear();
        QVERIFY(!EnregistrerImage(Motif(3), dossier.filePath(QStringLiteral("absent/carte.png")), &erreur));
        QVERIFY(!erreur.isEmpty());
        QVERIFY(!EnregistrerImage(QImage(), dossier.filePath(QStringLiteral("vide.gif")), &erreur));
    }
};

QTEST_MAIN(TestEnregistrementImage)
#include "tst_enregistrementImage.moc"
