#pragma once
// Pixel primitives of the drawing objects, all clipped to the bitmap: blended runs, anti-aliased
// sub-pixel points and lines with real end points (pixel centres at integer coordinates), blended
// copies of one bitmap onto another, coverage masks painted with QPainter and blended in one
// colour, and the disc tile of stroke ends.
#include "bitmap32.h"
#include "couleur.h"

#include <QImage>
#include <QRectF>

#include <cmath>
#include <functional>

class QPainter;

namespace plako {

// Every primitive refuses, drawing nothing, a coordinate that is not finite or lies beyond
// ±LimitePixels (no bitmap comes near that size; INT_MIN and the like are damage), and a pen width
// outside 0..EpaisseurMax: no loop runs over a range such values would give.
inline constexpr double LimitePixels = 1e6;
inline constexpr int EpaisseurMax = 11;
template <typename... T>
bool DansLimites(T... coordonnees)
{
    return ((std::isfinite(static_cast<double>(coordonnees))
             && std::fabs(static_cast<double>(coordonnees)) <= LimitePixels) && ...);
}
inline bool EpaisseurValide(int w) { return w >= 0 && w <= EpaisseurMax; }

// Direct access to the pixels of a bitmap for the inner loops: the scan lines are reached once,
// not through a detaching call per pixel. Valid while the bitmap keeps its size and is not copied.
class TPixels {
public:
    explicit TPixels(Bitmap32 &bitmap)
        : m_base(bitmap.Vide() ? nullptr : bitmap.Ligne(0)),
          m_pas(bitmap.Vide() ? 0 : bitmap.Image().bytesPerLine() / qsizetype(sizeof(TColor32))),
          m_largeur(bitmap.Largeur()), m_hauteur(bitmap.Hauteur())
    {
    }
    int Largeur() const { return m_largeur; }
    int Hauteur() const { return m_hauteur; }
    bool Dedans(long long x, long long y) const { return x >= 0 && y >= 0 && x < m_largeur && y < m_hauteur; }
    TColor32 &operator()(int x, int y) const { return m_base[y * m_pas + x]; }
    void Ecrire(long long x, long long y, TColor32 c) const
    {
        if (Dedans(x, y))
            (*this)(int(x), int(y)) = c;
    }
    void Melanger(long long x, long long y, TColor32 c) const
    {
        if (Dedans(x, y)) {
            TColor32 &p = (*this)(int(x), int(y));
            p = Over(p, c);
        }
    }

private:
    TColor32 *m_base;
    qsizetype m_pas;
    int m_largeur;
    int m_hauteur;
};

// c with its alpha multiplied by facteur (0..1), rounded.
TColor32 AvecAlpha(TColor32 c, double facteur);

// Blended horizontal run at y from x1 to x2 inclusive (either order), and its vertical twin.
void RunHorizontal(Bitmap32 &bitmap, int x1, int x2, int y, TColor32 c);
void RunVertical(Bitmap32 &bitmap, int x, int y1, int y2, TColor32 c);

// Anti-aliased point at real coordinates: c spread over the four nearest pixels by their
// bilinear weights, blended.
void PointAA(Bitmap32 &bitmap, double x, double y, TColor32 c);
void PointAA(const TPixels &pixels, double x, double y, TColor32 c);

// Anti-aliased line between real end points, one pixel per step along the major axis split
// between the two pixels nearest to the line across it; steps run from round(start) to
// round(end), the last one only when dernierPixel. With pasPointille > 0 the line is dashed with
// the two-colour pattern [c, fully transparent]: the pattern position starts at 0 and grows by
// pasPointille a step, the colour is c at whole even positions, transparent at odd ones, and fades
// linearly between them.
void LigneAA(Bitmap32 &bitmap, double x1, double y1, double x2, double y2, TColor32 c,
             bool dernierPixel, double pasPointille = 0.0);

// Weight of the first colour of the dashed pattern at pattern position p (>= 0).
double PoidsPointille(double p);

// Blends source onto bitmap with its top-left corner at (x, y), clipped.
void Incruster(Bitmap32 &bitmap, const Bitmap32 &source, int x, int y);

// Paints with QPainter into a coverage mask covering zone (bitmap coordinates, clipped to the
// bitmap), then blends c into the bitmap with its alpha scaled by the coverage; pixels of zero
// coverage are not touched. The painter is set so that integer coordinates are pixel centres, with
// an opaque white pen and brush, anti-aliased when antialiase. Throws std::bad_alloc when the mask
// cannot be allocated.
void PeindreMasque(Bitmap32 &bitmap, const QRectF &zone, TColor32 c, bool antialiase,
                   const std::function<void(QPainter &)> &peindre);
// Its two halves, for masks painted once and blended many times: the coverage mask (its alpha)
// of the pixels of rect, painted as above; and the blending of such a mask with its top-left
// pixel at coin, clipped to the bitmap.
QImage PeindreCouverture(const QRect &rect, bool antialiase, const std::function<void(QPainter &)> &peindre);
void MelangerCouverture(Bitmap32 &bitmap, const QImage &masque, QPoint coin, TColor32 c);

// The disc tile of stroke ends: a 25 x 25 tile, centred on its pixel (13, 13), holding a disc of
// radius w in colour c over transparent white (nothing but the transparent white for a width
// outside 0..EpaisseurMax).
constexpr int TaillePastille = 25;
constexpr int CentrePastille = 13;
void DessinerPastille(Bitmap32 &tuile, int w, TColor32 c);

} // namespace plako
