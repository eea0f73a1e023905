#include "enregistrementImage.h"

#include "ecriturePNG.h"
#include "reductionCouleurs.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <gif_lib.h>

#include <algorithm>
#include <iterator>

namespace plako {

namespace {

int EcrireOctets(GifFileType *gif, const GifByteType *octets, int n)
{
    auto *sortie = static_cast<QIODevice *>(gif->UserData);
    return static_cast<int>(sortie->write(reinterpret_cast<const char *>(octets), n));
}

QString ErreurGIF(int code)
{
    const char *texte = GifErrorString(code);
    return texte ? QString::fromLatin1(texte) : QStringLiteral("GIF : erreur %1").arg(code);
}

} // namespace

QString FiltreImages()
{
    return QStringLiteral(
        "Tout (*.png *.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;"
        "Portable Network Graphics (*.png);;CompuServe GIF Image (*.gif);;"
        "Fichier image JPEG (*.jpg);;Fichier image JPEG (*.jpeg);;Bitmaps (*.bmp);;Icônes (*.ico);;"
        "MétaFichiers améliorés (*.emf);;MetaFichiers (*.wmf)");
}

QByteArray FormatEnregistrement(const QString &fichier)
{
    const QByteArray extension = QFileInfo(fichier).suffix().toLower().toLatin1();
    if (extension == "gif" || extension == "png" || extension == "bmp")
        return extension;
    if (extension == "jpg" || extension == "jpeg")
        return QByteArrayLiteral("jpeg");
    // Other formats Qt writes, when they keep the whole picture in its colours: not icons (cut
    // down to a thumbnail), nor one-bit or grey pictures.
    static const QByteArray entieres[] = {"ppm", "xpm", "tif", "tiff", "webp"};
    if (std::find(std::begin(entieres), std::end(entieres), extension) != std::end(entieres)
        && QImageWriter::supportedImageFormats().contains(extension))
        return extension;
    return QByteArrayLiteral("bmp");
}

bool EcrireGIF(const QImage &image, QIODevice &sortie, QString *erreur)
{
    if (image.isNull() || image.width() > 65535 || image.height() > 65535) {
        if (erreur)
            *erreur = image.isNull() ? QStringLiteral("Image vide")
                                     : QStringLiteral("Image trop grande pour le format GIF (65535 pixels au plus de côté)");
        return false;
    }
    return EcrireGIF(IndexerImage(image), sortie, erreur);
}

bool EcrireGIF(const ImageIndexee &image, QIODevice &sortie, QString *erreur)
{
    auto echec = [erreur](const QString &texte) {
        if (erreur)
            *erreur = texte;
        return false;
    };
    if (image.palette.empty() || image.largeur > 65535 || image.hauteur > 65535)
        return echec(QStringLiteral("Image vide ou trop grande pour le format GIF"));
    int bits = 1;
    while ((1 << bits) < static_cast<int>(image.palette.size()))
        ++bits;
    int code = 0;
    GifFileType *gif = EGifOpen(&sortie, EcrireOctets, &code);
    if (!gif)
        return echec(ErreurGIF(code));
    // The palette is padded with black up to a power of two, as GIF wants.
    ColorMapObject *palette = GifMakeMapObject(1 << bits, nullptr);
    bool bon = palette != nullptr;
    if (bon) {
        for (int i = 0; i < palette->ColorCount; ++i) {
            const QRgb c = i < static_cast<int>(image.palette.size()) ? image.palette[i] : 0xFF000000u;
            palette->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
        }
        bon = EGifPutScreenDesc(gif, image.largeur, image.hauteur, 8, 0, palette) == GIF_OK
            && EGifPutImageDesc(gif, 0, 0, image.largeur, image.hauteur, false, nullptr) == GIF_OK
            && EGifPutLine(gif, const_cast<GifPixelType *>(image.indices.data()),
                           static_cast<int>(image.indices.size())) == GIF_OK;
        GifFreeMapObject(palette);
    }
    const int codeEcriture = gif->Error;
    int codeFin = 0;
    const bool ferme = EGifCloseFile(gif, &codeFin) == GIF_OK;
    if (!bon || !ferme) {
        const int c = !bon ? codeEcriture : codeFin;
        return echec(c == E_GIF_ERR_WRITE_FAILED ? sortie.errorString() : ErreurGIF(c));
    }
    return true;
}

bool EnregistrerImage(const QImage &image, const QString &fichier, QString *erreur)
{
    auto echec = [erreur](const QString &texte) {
        if (erreur)
            *erreur = texte;
        return false;
    };
    QSaveFile sortie(fichier);
    if (!sortie.open(QIODevice::WriteOnly))
        return echec(sortie.errorString());
    const QByteArray format = FormatEnregistrement(fichier);
    QString raison;
    bool ecrit = false;
    if (format == "gif") {
        ecrit = EcrireGIF(image, sortie, &raison);
    } else if (format == "png" && PNGRapidePossible(image)) {
        ecrit = EcrirePNG(image, sortie, &raison);
    } else {
        QImageWriter ecrivain(&sortie, format);
        ecrit = ecrivain.write(image);
        raison = ecrivain.errorString();
    }
    if (!ecrit) {
        sortie.cancelWriting();
        return echec(raison);
    }
    if (!sortie.commit())
        return echec(sortie.errorString());
    return true;
}

} // namespace plako
