#include "impressionCopies.h"

#include "miseEnPage.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace plako {

void NiveauxDeGris(QImage &image)
{
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *l = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = l[x];
            const int i = (61 * qRed(p) + 174 * qGreen(p) + 21 * qBlue(p)) / 256;
            l[x] = qRgb(i, i, i);
        }
    }
}

void PeindreCopies(QPainter &peintre, QPagedPaintDevice &page, const QImage &image, const MiseEnPage &mise,
                   int nombrePages)
{
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    const QVector<QRect> copies = mise.RectanglesCopies(page.width());
    for (int n = 0; n < nombrePages; ++n) {
        if (n > 0)
            page.newPage();
        for (const QRect &r : copies)
            peintre.drawImage(r, image);
    }
}

bool ImprimerCopies(QPagedPaintDevice &page, const QImage &image, const MiseEnPage &mise, int nombrePages)
{
    QPainter peintre;
    if (!peintre.begin(&page))
        return false;
    PeindreCopies(peintre, page, image, mise, nombrePages);
    return peintre.end();
}

} // namespace plako
