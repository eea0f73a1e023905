#pragma once
// 32-bit colours 0xAARRGGBB with straight (not premultiplied) alpha.
#include <cstdint>

namespace plako {

using TColor32 = std::uint32_t;

constexpr TColor32 BlancTransparent = 0x00FFFFFF;
constexpr TColor32 NoirTransparent = 0x00000000;

constexpr std::uint8_t Alpha(TColor32 c) { return static_cast<std::uint8_t>(c >> 24); }
constexpr std::uint8_t Rouge(TColor32 c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t Vert(TColor32 c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t Bleu(TColor32 c) { return static_cast<std::uint8_t>(c); }
constexpr TColor32 Argb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return (TColor32(a) << 24) | (TColor32(r) << 16) | (TColor32(g) << 8) | TColor32(b);
}

// Porter-Duff "over" with straight alpha: over a fully transparent pixel the result is the source
// itself; over an opaque pixel the usual mix; a transparent source leaves the destination.
// Inline: the layers blend millions of pixels through it.
inline TColor32 Over(TColor32 dessous, TColor32 dessus)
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
