#include "ecriturePNG.h"

#include <QIODevice>
#include <QPixelFormat>
#include <QtEndian>

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace plako {

namespace {

// Compressed bytes gathered before they go out as one IDAT chunk.
constexpr std::size_t TailleIDAT = 1 << 18;

class EcrivainPNG {
public:
    explicit EcrivainPNG(QIODevice &sortie) : m_sortie(sortie) {}

    bool Bloc(const char type[4], const unsigned char *donnees, std::size_t taille)
    {
        unsigned char tete[8];
        qToBigEndian(static_cast<quint32>(taille), tete);
        std::memcpy(tete + 4, type, 4);
        uLong crc = crc32(0L, tete + 4, 4);
        if (taille > 0)
            crc = crc32_z(crc, donnees, taille);
        unsigned char queue[4];
        qToBigEndian(static_cast<quint32>(crc), queue);
        return Ecrire(tete, 8) && (taille == 0 || Ecrire(donnees, taille)) && Ecrire(queue, 4);
    }

    bool Ecrire(const unsigned char *octets, std::size_t n)
    {
        return m_sortie.write(reinterpret_cast<const char *>(octets), qint64(n)) == qint64(n);
    }

private:
    QIODevice &m_sortie;
};

// Paeth's predictor (PNG's filter type 4) of one row: `ligne` and the row above, `dessus` (zeros
// for the first row), both of n bytes, `bpp` bytes a pixel.
void FiltrerPaeth(const unsigned char *ligne, const unsigned char *dessus, std::size_t n, std::size_t bpp,
                  unsigned char *sortie)
{
    // First pixel: a and c are zero, the prediction is the byte above.
    for (std::size_t i = 0; i < bpp && i < n; ++i)
        sortie[i] = static_cast<unsigned char>(ligne[i] - dessus[i]);
    for (std::size_t i = bpp; i < n; ++i) {
        const int a = ligne[i - bpp];
        const int b = dessus[i];
        const int c = dessus[i - bpp];
        const int pa = std::abs(b - c);
        const int pb = std::abs(a - c);
        const int pc = std::abs(a + b - 2 * c);
        const int prediction = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
        sortie[i] = static_cast<unsigned char>(ligne[i] - prediction);
    }
}

// One row of the picture as PNG bytes: R G B, or R G B A.
void OctetsLigne(const QRgb *pixels, int largeur, bool alpha, unsigned char *octets)
{
    if (alpha) {
        for (int x = 0; x < largeur; ++x, octets += 4) {
            octets[0] = static_cast<unsigned char>(qRed(pixels[x]));
            octets[1] = static_cast<unsigned char>(qGreen(pixels[x]));
            octets[2] = static_cast<unsigned char>(qBlue(pixels[x]));
            octets[3] = static_cast<unsigned char>(qAlpha(pixels[x]));
        }
    } else {
        for (int x = 0; x < largeur; ++x, octets += 3) {
            octets[0] = static_cast<unsigned char>(qRed(pixels[x]));
            octets[1] = static_cast<unsigned char>(qGreen(pixels[x]));
            octets[2] = static_cast<unsigned char>(qBlue(pixels[x]));
        }
    }
}

} // namespace

bool PNGRapidePossible(const QImage &image)
{
    const QPixelFormat f = image.pixelFormat();
    return f.redSize() <= 8 && f.greenSize() <= 8 && f.blueSize() <= 8 && f.alphaSize() <= 8;
}

bool EcrirePNG(const QImage &image, QIODevice &sortie, QString *erreur)
{
    auto echec = [erreur](const QString &texte) {
        if (erreur)
            *erreur = texte;
        return false;
    };
    if (image.isNull())
        return echec(QStringLiteral("Image vide"));
    const bool alpha = image.hasAlphaChannel();
    const QImage source = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (source.isNull())
        return echec(QStringLiteral("Mémoire insuffisante pour l'image"));
    const int largeur = source.width();
    const int hauteur = source.height();
    const std::size_t bpp = alpha ? 4 : 3;
    const std::size_t n = std::size_t(largeur) * bpp;

    EcrivainPNG png(sortie);
    const auto erreurEcriture = [&] { return echec(sortie.errorString()); };
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char entete[13];
    qToBigEndian(static_cast<quint32>(largeur), entete);
    qToBigEndian(static_cast<quint32>(hauteur), entete + 4);
    entete[8] = 8;                 // bits a channel
    entete[9] = alpha ? 6 : 2;     // RGBA or RGB
    entete[10] = entete[11] = entete[12] = 0;   // deflate, the five row filters, not interlaced
    if (!png.Ecrire(signature, 8) || !png.Bloc("IHDR", entete, 13))
        return erreurEcriture();
    if (source.dotsPerMeterX() > 0 && source.dotsPerMeterY() > 0) {
        unsigned char phys[9];
        qToBigEndian(static_cast<quint32>(source.dotsPerMeterX()), phys);
        qToBigEndian(static_cast<quint32>(source.dotsPerMeterY()), phys + 4);
        phys[8] = 1;   // per metre
        if (!png.Bloc("pHYs", phys, 9))
            return erreurEcriture();
    }

    z_stream flux{};
    if (deflateInit2(&flux, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK)
        return echec(QStringLiteral("Mémoire insuffisante pour l'image"));
    std::vector<unsigned char> compresse(TailleIDAT);
    flux.next_out = compresse.data();
    flux.avail_out = uInt(compresse.size());
    // The filtered row (its filter byte first), the row and the one above it as PNG bytes.
    std::vector<unsigned char> filtree(n + 1);
    std::vector<unsigned char> ligne(n), dessus(n, 0);
    filtree[0] = 4;
    bool bon = true;
    for (int y = 0; y <= hauteur && bon; ++y) {
        const bool fin = y == hauteur;
        if (!fin) {
            OctetsLigne(reinterpret_cast<const QRgb *>(source.constScanLine(y)), largeur, alpha, ligne.data());
            FiltrerPaeth(ligne.data(), dessus.data(), n, bpp, filtree.data() + 1);
            ligne.swap(dessus);
            flux.next_in = filtree.data();
            flux.avail_in = uInt(filtree.size());
        }
        // Everything given is taken; full buffers go out as IDAT chunks.
        for (;;) {
            const int code = deflate(&flux, fin ? Z_FINISH : Z_NO_FLUSH);
            if (code == Z_STREAM_ERROR) {
                bon = false;
                break;
            }
            const bool plein = flux.avail_out == 0;
            if (plein || (fin && code == Z_STREAM_END)) {
                const std::size_t pret = compresse.size() - flux.avail_out;
                if (pret > 0 && !png.Bloc("IDAT", compresse.data(), pret)) {
                    deflateEnd(&flux);
                    return erreurEcriture();
                }
                flux.next_out = compresse.data();
                flux.avail_out = uInt(compresse.size());
            }
            if (fin ? code == Z_STREAM_END : (flux.avail_in == 0 && !plein))
                break;
        }
    }
    deflateEnd(&flux);
    if (!bon)
        return echec(QStringLiteral("Erreur de compression PNG"));
    if (!png.Bloc("IEND", nullptr, 0))
        return erreurEcriture();
    return true;
}

} // namespace plako
