#include "couleur.h"

namespace plako {

TColor32 Over(TColor32 dessous, TColor32 dessus)
{
    const unsigned as = Alpha(dessus);
    const unsigned ad = Alpha(dessous);
    if (as == 0)
        return dessous;
    if (as == 255 || ad == 0)
        return dessus;
    // Weights scaled by 255 x 255: the source counts as x 255, the destination as ad x (255 - as).
    const unsigned ps = as * 255;
    const unsigned pd = ad * (255 - as);
    const unsigned total = ps + pd;
    auto canal = [&](unsigned cs, unsigned cd) {
        return static_cast<std::uint8_t>((cs * ps + cd * pd + total / 2) / total);
    };
    const auto a = static_cast<std::uint8_t>((total + 127) / 255);
    return Argb(a, canal(Rouge(dessus), Rouge(dessous)), canal(Vert(dessus), Vert(dessous)),
                canal(Bleu(dessus), Bleu(dessous)));
}

} // namespace plako
