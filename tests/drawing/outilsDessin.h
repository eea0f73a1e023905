#pragma once
// Small helpers of the drawing tests: counting and bounding the pixels a drawing has written.
#include "bitmap32.h"

#include <QRect>

#include <functional>

namespace plako::test {

constexpr TColor32 Noir = 0xFF000000;
constexpr TColor32 BleuVif = 0xFF0000FF;

inline int Compter(const Bitmap32 &b, const std::function<bool(int, int, TColor32)> &condition)
{
    int n = 0;
    for (int y = 0; y < b.Hauteur(); ++y)
        for (int x = 0; x < b.Largeur(); ++x)
            n += condition(x, y, b.Pixel(x, y));
    return n;
}

// Pixels that are no longer transparent white.
inline int Touches(const Bitmap32 &b)
{
    return Compter(b, [](int, int, TColor32 p) { return p != BlancTransparent; });
}

// Bounding rectangle of the pixels that are no longer transparent white.
inline QRect Etendue(const Bitmap32 &b)
{
    QRect r;
    for (int y = 0; y < b.Hauteur(); ++y)
        for (int x = 0; x < b.Largeur(); ++x)
            if (b.Pixel(x, y) != BlancTransparent)
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace plako::test
