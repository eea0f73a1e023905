#pragma once
// PNG files written for speed. The pixels are kept exactly, 8 bits a channel: RGB for a picture
// without alpha channel, RGBA (straight alpha) for one with it. Every row is filtered with Paeth's
// predictor and the deflate stream uses run-length matches only (zlib's Z_RLE): on a large shaded
// map this takes a fifth of the time of adaptive filters with the usual deflate, for a file a few
// per cent larger. The resolution goes into a pHYs chunk when the picture has one.
#include <QImage>
#include <QString>

class QIODevice;

namespace plako {

// True for the pictures EcrirePNG writes without losing anything: those of 8 bits a channel or
// fewer (deeper ones, 16-bit or floating-point, are left to Qt's writer).
bool PNGRapidePossible(const QImage &image);

// Writes `image` (PNGRapidePossible) as PNG; false with the reason in `erreur`.
bool EcrirePNG(const QImage &image, QIODevice &sortie, QString *erreur = nullptr);

} // namespace plako
