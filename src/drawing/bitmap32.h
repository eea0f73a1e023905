#pragma once
// A 32-bit ARGB bitmap with straight alpha (QImage::Format_ARGB32). Every write clips; a plain
// write replaces the pixel with its alpha, a blended write is "over".
#include "couleur.h"

#include <QImage>
#include <QRect>
#include <QString>

class QIODevice;

namespace plako {

class Bitmap32 {
public:
    Bitmap32() = default;
    Bitmap32(int largeur, int hauteur, TColor32 fond = BlancTransparent);
    explicit Bitmap32(QImage image);   // converted to Format_ARGB32

    int Largeur() const { return m_image.width(); }
    int Hauteur() const { return m_image.height(); }
    bool Vide() const { return m_image.isNull(); }   // 0 x 0
    QRect Rect() const { return m_image.rect(); }

    // Changes the size; the content is cleared to transparent white. 0 x 0 empties the bitmap.
    void Redimensionner(int largeur, int hauteur, TColor32 fond = BlancTransparent);
    void Effacer(TColor32 couleur = BlancTransparent);

    bool Dedans(int x, int y) const { return x >= 0 && y >= 0 && x < Largeur() && y < Hauteur(); }
    TColor32 Pixel(int x, int y) const;          // 0 outside
    void EcrirePixel(int x, int y, TColor32 c);  // plain, clipped
    void MelangerPixel(int x, int y, TColor32 c); // "over", clipped
    void RemplirRect(const QRect &r, TColor32 c); // plain, clipped

    // Horizontal roll with wrap-around: what leaves one edge re-enters at the other; dx > 0 moves
    // the content to the right. Any dx, also beyond the width.
    void Rouler(int dx);

    // Loads any picture Qt reads; on failure the bitmap is unchanged and the reason is returned.
    bool Charger(const QString &fichier, QString *erreur = nullptr);
    bool Charger(QIODevice &source, QString *erreur = nullptr);

    const QImage &Image() const { return m_image; }
    QImage &Image() { return m_image; }   // for QPainter work; keep Format_ARGB32
    TColor32 *Ligne(int y) { return reinterpret_cast<TColor32 *>(m_image.scanLine(y)); }
    const TColor32 *Ligne(int y) const { return reinterpret_cast<const TColor32 *>(m_image.constScanLine(y)); }

private:
    QImage m_image;
};

// Writes couleur (no blending) into (x, y) if inside; when epais, also its eight neighbours, each
// only if inside.
void TracerPoint(Bitmap32 &bitmap, int x, int y, bool epais, TColor32 couleur);

} // namespace plako
