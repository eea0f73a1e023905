#include "primitives.h"

#include "arrondi.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <new>

namespace plako {

TColor32 AvecAlpha(TColor32 c, double facteur)
{
    // Rounded half away from zero as std::lround does, without its call: the fraction of a
    // product below 256 is exact. NaN counts as 0.
    const double x = Alpha(c) * std::min(facteur, 1.0);
    TColor32 a = 0;
    if (x > 0) {
        a = static_cast<TColor32>(x);
        a += x - a >= 0.5;
    }
    return (c & 0x00FFFFFFu) | (a << 24);
}

void RunHorizontal(Bitmap32 &bitmap, int x1, int x2, int y, TColor32 c)
{
    if (!DansLimites(x1, x2, y) || y < 0 || y >= bitmap.Hauteur())
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    x1 = std::max(x1, 0);
    x2 = std::min(x2, bitmap.Largeur() - 1);
    if (x1 > x2)
        return;
    TColor32 *ligne = bitmap.Ligne(y);
    for (int x = x1; x <= x2; ++x)
        ligne[x] = Over(ligne[x], c);
}

void RunVertical(Bitmap32 &bitmap, int x, int y1, int y2, TColor32 c)
{
    if (!DansLimites(x, y1, y2) || x < 0 || x >= bitmap.Largeur())
        return;
    if (y1 > y2)
        std::swap(y1, y2);
    y1 = std::max(y1, 0);
    y2 = std::min(y2, bitmap.Hauteur() - 1);
    if (y1 > y2)
        return;
    const TPixels pixels(bitmap);
    for (int y = y1; y <= y2; ++y) {
        TColor32 &p = pixels(x, y);
        p = Over(p, c);
    }
}

void PointAA(const TPixels &pixels, double x, double y, TColor32 c)
{
    const double x0 = std::floor(x);
    const double y0 = std::floor(y);
    if (!(x0 >= -2.0 && y0 >= -2.0 && x0 <= pixels.Largeur() && y0 <= pixels.Hauteur()))
        return;   // no pixel of the four inside (NaN included)
    const double fx = x - x0;
    const double fy = y - y0;
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(y0);
    const double poids[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    const int dx[4] = {0, 1, 0, 1};
    const int dy[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        const TColor32 s = AvecAlpha(c, poids[i]);
        if (Alpha(s) != 0)
            pixels.Melanger(ix + dx[i], iy + dy[i], s);
    }
}

void PointAA(Bitmap32 &bitmap, double x, double y, TColor32 c)
{
    if (!bitmap.Vide())
        PointAA(TPixels(bitmap), x, y, c);
}

double PoidsPointille(double p)
{
    const double q = std::fmod(p, 2.0);
    return q < 1.0 ? 1.0 - q : q - 1.0;
}

void LigneAA(Bitmap32 &bitmap, double x1, double y1, double x2, double y2, TColor32 c,
             bool dernierPixel, double pasPointille)
{
    if (bitmap.Vide() || !DansLimites(x1, y1, x2, y2) || !std::isfinite(pasPointille))
        return;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const bool majeurX = std::abs(dx) >= std::abs(dy);
    // Work along the major axis: a is the major coordinate, b the minor one.
    const double a1 = majeurX ? x1 : y1;
    const double b1 = majeurX ? y1 : x1;
    const double da = majeurX ? dx : dy;
    const double db = majeurX ? dy : dx;
    const long long debut = Arrondi(a1);
    const long long fin = Arrondi(majeurX ? x2 : y2);
    const int sens = fin >= debut ? 1 : -1;
    long long pas = (fin - debut) * sens + (dernierPixel ? 1 : 0);   // number of steps
    if (pas <= 0)
        return;
    const double pente = da != 0.0 ? db / da : 0.0;
    const TPixels pixels(bitmap);
    // Only the steps whose major coordinate falls inside the bitmap can write anything.
    const long long limite = majeurX ? bitmap.Largeur() : bitmap.Hauteur();
    long long iMin = 0;
    long long iMax = pas - 1;
    if (sens > 0) {
        iMin = std::max(iMin, -debut);
        iMax = std::min(iMax, limite - 1 - debut);
    } else {
        iMin = std::max(iMin, debut - (limite - 1));
        iMax = std::min(iMax, debut);
    }
    for (long long i = iMin; i <= iMax; ++i) {
        const long long a = debut + sens * i;
        const double b = b1 + (static_cast<double>(a) - a1) * pente;
        const double b0 = std::floor(b);
        if (b0 < -2.0 || b0 > 1e9)
            continue;
        const double f = b - b0;
        TColor32 couleur = c;
        if (pasPointille > 0.0)
            couleur = AvecAlpha(c, PoidsPointille(static_cast<double>(i) * pasPointille));
        const int ia = static_cast<int>(a);
        const int ib = static_cast<int>(b0);
        const TColor32 s0 = AvecAlpha(couleur, 1.0 - f);
        const TColor32 s1 = AvecAlpha(couleur, f);
        if (majeurX) {
            if (Alpha(s0)) pixels.Melanger(ia, ib, s0);
            if (Alpha(s1)) pixels.Melanger(ia, ib + 1, s1);
        } else {
            if (Alpha(s0)) pixels.Melanger(ib, ia, s0);
            if (Alpha(s1)) pixels.Melanger(ib + 1, ia, s1);
        }
    }
}

void Incruster(Bitmap32 &bitmap, const Bitmap32 &source, int x, int y)
{
    if (!DansLimites(x, y))
        return;
    const QRect zone = QRect(x, y, source.Largeur(), source.Hauteur()) & bitmap.Rect();
    if (zone.isEmpty())
        return;
    const TPixels pixels(bitmap);
    for (int py = zone.top(); py <= zone.bottom(); ++py) {
        TColor32 *dst = &pixels(0, py);
        const TColor32 *src = source.Ligne(py - y);
        for (int px = zone.left(); px <= zone.right(); ++px)
            dst[px] = Over(dst[px], src[px - x]);
    }
}

QImage PeindreCouverture(const QRect &rect, bool antialiase, const std::function<void(QPainter &)> &peindre)
{
    QImage masque(rect.size(), QImage::Format_ARGB32_Premultiplied);
    if (masque.isNull())
        throw std::bad_alloc();
    masque.fill(0);
    {
        QPainter peintre(&masque);
        peintre.setRenderHint(QPainter::Antialiasing, antialiase);
        peintre.setRenderHint(QPainter::TextAntialiasing, antialiase);
        peintre.translate(-rect.left() + 0.5, -rect.top() + 0.5);
        peintre.setPen(QPen(Qt::white, 1.0));
        peintre.setBrush(Qt::white);
        peindre(peintre);
    }
    return masque;
}

void MelangerCouverture(Bitmap32 &bitmap, const QImage &masque, QPoint coin, TColor32 c)
{
    const QRect rect = QRect(coin, masque.size()) & bitmap.Rect();
    if (rect.isEmpty())
        return;
    const unsigned alpha = Alpha(c);
    const TColor32 rgb = c & 0x00FFFFFFu;
    const TPixels pixels(bitmap);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto *m = reinterpret_cast<const QRgb *>(masque.constScanLine(y - coin.y())) - coin.x();
        TColor32 *dst = &pixels(0, y);
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const unsigned couverture = qAlpha(m[x]);
            if (couverture == 0)
                continue;
            const unsigned a = (alpha * couverture + 127) / 255;
            if (a != 0)
                dst[x] = Over(dst[x], rgb | (a << 24));
        }
    }
}

void PeindreMasque(Bitmap32 &bitmap, const QRectF &zone, TColor32 c, bool antialiase,
                   const std::function<void(QPainter &)> &peindre)
{
    if (!zone.isValid() || !DansLimites(zone.left(), zone.top(), zone.right(), zone.bottom()))
        return;
    const QRectF bornes = zone.intersected(QRectF(bitmap.Rect()).adjusted(-2, -2, 2, 2));
    if (bornes.isEmpty())
        return;
    const QRect rect = bornes.toAlignedRect().adjusted(-1, -1, 1, 1) & bitmap.Rect();
    if (rect.isEmpty())
        return;
    MelangerCouverture(bitmap, PeindreCouverture(rect, antialiase, peindre), rect.topLeft(), c);
}

void DessinerPastille(Bitmap32 &tuile, int w, TColor32 c)
{
    tuile.Redimensionner(TaillePastille, TaillePastille, BlancTransparent);
    if (!EpaisseurValide(w))
        return;
    const int m = CentrePastille;
    PointAA(tuile, m, m, c);
    const double pi = std::acos(-1.0);
    for (int k = 1; k <= 4 * w + 1; ++k) {
        const double a = k * pi / (8 * w + 4);
        for (int i = 1; i <= w; ++i) {
            const int dx = ArrondiInt(std::cos(a) * i);
            const int dy = ArrondiInt(std::sin(a) * i);
            tuile.MelangerPixel(m + dx, m + dy, c);
            tuile.MelangerPixel(m - dx, m + dy, c);
            tuile.MelangerPixel(m + dx, m - dy, c);
            tuile.MelangerPixel(m - dx, m - dy, c);
        }
    }
    RunVertical(tuile, m, m - w, m + w, c);
    RunHorizontal(tuile, m - w, m + w, m, c);
}

} // namespace plako
