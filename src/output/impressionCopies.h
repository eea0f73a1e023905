#pragma once
// Printing one picture as a grid of copies on each page, on any paged device (a printer, a PDF
// file), and the grey levels a print may ask for.
#include <QImage>

class QPagedPaintDevice;
class QPainter;

namespace plako {

struct MiseEnPage;

// Each pixel becomes opaque grey of intensity (61 red + 174 green + 21 blue) div 256.
void NiveauxDeGris(QImage &image);

// Paints the pages of a started painter: `nombrePages` pages, each with the copies of `image`
// stretched into the rectangles of the layout (pixels per mm taken from the device's printable
// width); a new page is started before every page but the first.
void PeindreCopies(QPainter &peintre, QPagedPaintDevice &page, const QImage &image, const MiseEnPage &mise,
                   int nombrePages);

// The whole document: starts it on `page`, paints the pages and ends it. False when the device
// would not start (a printer or file that cannot be written).
bool ImprimerCopies(QPagedPaintDevice &page, const QImage &image, const MiseEnPage &mise, int nombrePages);

} // namespace plako
