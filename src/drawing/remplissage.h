#pragma once
// Region fills with hatch patterns: a breadth-first flood from a seed through the "empty" pixels,
// writing the colour on the pattern's pixels and an invisible marker (alpha 1) on the others.
#include "bitmap32.h"
#include "couleur.h"

#include <QString>

#include <cstdint>

namespace plako {

// Fill styles, as stored in a drawing's Remplissage.
enum StyleRemplissage : int {
    RemplissageVide = 0,
    RemplissagePlein = 1,
    RayuresVerticales = 2,
    RayuresHorizontales = 3,
    Quadrillage = 4,
    RayuresObliques1 = 5,
    RayuresObliques2 = 6,
    QuadrillageOblique = 7,
};
constexpr int NombreStylesRemplissage = 8;

// Caption of a style in the fill menus ("&Vide", "&Plein", ...); empty beyond 7.
QString LegendeRemplissage(int style);

// Hatch spacing: 5 pixels by default for the straight styles; round(ecart x sqrt 2) for the oblique
// ones (7 for the default), so that oblique lines lie about as far apart measured across.
constexpr int EcartMotifDefaut = 5;
int EcartStyle(int style, int ecartMotif = EcartMotifDefaut);

// Whether the absolute pixel (x, y) carries ink in a style of spacing e ("e divides v" also for
// negative v). Styles outside 1..7 have no ink.
bool EstEncre(int x, int y, int style, int e);

// The colour with alpha 1: invisible, yet not empty for the fills.
constexpr TColor32 CouleurTrou(TColor32 c) { return (c & 0x00FFFFFFu) | 0x01000000u; }

// Inclusive per-channel ranges, one byte each, in this order.
struct TPlageCouleur {
    std::uint8_t AlphaMin, AlphaMax;
    std::uint8_t BleuMin, BleuMax;
    std::uint8_t VertMin, VertMax;
    std::uint8_t RougeMin, RougeMax;

    constexpr bool Contient(TColor32 c) const
    {
        return Alpha(c) >= AlphaMin && Alpha(c) <= AlphaMax && Bleu(c) >= BleuMin && Bleu(c) <= BleuMax
            && Vert(c) >= VertMin && Vert(c) <= VertMax && Rouge(c) >= RougeMin && Rouge(c) <= RougeMax;
    }
};
static_assert(sizeof(TPlageCouleur) == 8);

// Fully transparent pixels of any colour.
constexpr TPlageCouleur PlagePixelsVides{0, 0, 0, 255, 0, 255, 0, 255};

// Flood from (x, y) through the pixels whose colour in reference lies in plage and whose alpha in
// cible is 0 (reference may be cible itself; a pixel that reference does not have is not accepted).
// Accepted pixels get a plain write of couleur on ink, of CouleurTrou(couleur) elsewhere. The seed
// spreads to its neighbours even when it is not accepted itself; a seed outside cible fills nothing.
// Returns the number of pixels written.
int RemplirZone(int x, int y, TColor32 couleur, Bitmap32 &cible, const Bitmap32 &reference,
                const TPlageCouleur &plage, int style, int ecartMotif = EcartMotifDefaut);

// Flood from (x, y) through the pixels of cible that are exactly transparent white (0x00FFFFFF),
// blending couleur on ink and CouleurTrou(couleur) elsewhere. Returns the number of pixels written.
int RemplirZoneBlanche(int x, int y, TColor32 couleur, Bitmap32 &cible, int style,
                       int ecartMotif = EcartMotifDefaut);

} // namespace plako
