#pragma once
// A picture as palette indices, for formats of 256 colours at most (GIF). A picture of 256
// colours or fewer keeps its colours exactly; one of more colours is reduced by median cut: the
// colours are counted in a 32 x 32 x 32 histogram (5 bits a channel), the box of cells with the
// largest population times longest side is cut in two at the median of that side until there are
// 256 boxes, each box gives the mean of its real colours, and every cell takes the palette colour
// nearest to its own mean colour. No dithering. Alpha is not kept.
#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace plako {

struct ImageIndexee {
    int largeur = 0;
    int hauteur = 0;
    std::vector<std::uint8_t> indices;   // row by row
    std::vector<QRgb> palette;           // 1 to 256 opaque colours
    bool exacte = false;                 // every pixel has its own colour
};

ImageIndexee IndexerImage(const QImage &image);

} // namespace plako
