#include "bitmap32.h"

#include <QImageReader>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <vector>

namespace plako {

namespace {

QImage NouvelleImage(int largeur, int hauteur, TColor32 fond)
{
    if (largeur <= 0 || hauteur <= 0)
        return QImage();
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(fond);
    return image;
}

bool Lire(QImageReader &lecteur, QImage &resultat, QString *erreur)
{
    QImage image = lecteur.read();
    if (image.isNull()) {
        if (erreur)
            *erreur = lecteur.errorString();
        return false;
    }
    if (image.format() == QImage::Format_RGB32)
        image.reinterpretAsFormat(QImage::Format_ARGB32);   // its pixels are 0xFFRRGGBB already
    else if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {   // conversion ran out of memory
        if (erreur)
            *erreur = QStringLiteral("Conversion de l'image impossible");
        return false;
    }
    resultat = std::move(image);
    return true;
}

} // namespace

Bitmap32::Bitmap32(int largeur, int hauteur, TColor32 fond)
    : m_image(NouvelleImage(largeur, hauteur, fond))
{
}

Bitmap32::Bitmap32(QImage image)
    : m_image(image.format() == QImage::Format_ARGB32
                  ? std::move(image)
                  : image.convertToFormat(QImage::Format_ARGB32))
{
}

void Bitmap32::Redimensionner(int largeur, int hauteur, TColor32 fond)
{
    if (largeur == Largeur() && hauteur == Hauteur() && !Vide()) {
        m_image.fill(fond);
        return;
    }
    m_image = NouvelleImage(largeur, hauteur, fond);
}

void Bitmap32::Effacer(TColor32 couleur)
{
    if (!Vide())
        m_image.fill(couleur);
}

TColor32 Bitmap32::Pixel(int x, int y) const
{
    return Dedans(x, y) ? Ligne(y)[x] : 0;
}

void Bitmap32::EcrirePixel(int x, int y, TColor32 c)
{
    if (Dedans(x, y))
        Ligne(y)[x] = c;
}

void Bitmap32::MelangerPixel(int x, int y, TColor32 c)
{
    if (Dedans(x, y)) {
        TColor32 &p = Ligne(y)[x];
        p = Over(p, c);
    }
}

void Bitmap32::RemplirRect(const QRect &r, TColor32 c)
{
    const QRect zone = r.normalized() & Rect();
    if (zone.isEmpty())
        return;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        TColor32 *ligne = Ligne(y) + zone.left();
        std::fill(ligne, ligne + zone.width(), c);
    }
}

void Bitmap32::Rouler(int dx)
{
    const int w = Largeur();
    if (w == 0)
        return;
    const int n = ((dx % w) + w) % w;   // roll to the right by n, 0 <= n < w
    if (n == 0)
        return;
    // Per row: keep the shorter of the two parts aside, move the other with one memmove, put the
    // kept part back. One buffer for the whole bitmap.
    const bool garderDroite = n <= w - n;
    const int garde = garderDroite ? n : w - n;
    std::vector<TColor32> tampon(static_cast<std::size_t>(garde));
    const std::size_t octetsGarde = sizeof(TColor32) * static_cast<std::size_t>(garde);
    const std::size_t octetsReste = sizeof(TColor32) * static_cast<std::size_t>(w - garde);
    for (int y = 0; y < Hauteur(); ++y) {
        TColor32 *ligne = Ligne(y);
        if (garderDroite) {
            // The last n pixels wrap round to the front.
            std::memcpy(tampon.data(), ligne + (w - n), octetsGarde);
            std::memmove(ligne + n, ligne, octetsReste);
            std::memcpy(ligne, tampon.data(), octetsGarde);
        } else {
            // Same roll seen as a roll left by w - n: the first w - n pixels go to the end.
            std::memcpy(tampon.data(), ligne, octetsGarde);
            std::memmove(ligne, ligne + garde, octetsReste);
            std::memcpy(ligne + (w - garde), tampon.data(), octetsGarde);
        }
    }
}

bool Bitmap32::Charger(const QString &fichier, QString *erreur)
{
    QImageReader lecteur(fichier);
    return Lire(lecteur, m_image, erreur);
}

bool Bitmap32::Charger(QIODevice &source, QString *erreur)
{
    QImageReader lecteur(&source);
    return Lire(lecteur, m_image, erreur);
}

void TracerPoint(Bitmap32 &bitmap, int x, int y, bool epais, TColor32 couleur)
{
    if (!epais) {
        bitmap.EcrirePixel(x, y, couleur);
        return;
    }
    for (int j = y - 1; j <= y + 1; ++j)
        for (int i = x - 1; i <= x + 1; ++i)
            bitmap.EcrirePixel(i, j, couleur);
}

} // namespace plako
