#pragma once
// The sea-level model: for every whole metre of change from -200 to +250 the area of land flooded
// (or of sea floor uncovered) and the volume of water added (or removed), and the volume of ocean
// water lying above each depth of 0 to 12 000 m by steps of 100 m; computed from the elevation
// grid and kept in the file "ModSVfH.fmo" (little-endian doubles, no header, 8184 bytes).
#include <QByteArray>

#include <array>
#include <optional>

class QIODevice;

namespace plako {

class GrilleAltitudes;

struct ModeleNiveauMarin {
    static constexpr int VariationMin = -200;
    static constexpr int VariationMax = 250;
    static constexpr int NombreVariations = VariationMax - VariationMin + 1;   // 451
    static constexpr int ProfondeurMax = 120;                                  // n of 100 x n metres
    static constexpr int TailleFichier = (2 * NombreVariations + ProfondeurMax + 1) * 8;   // 8184

    // Indexed by change + 200: km² flooded (positive) or uncovered (negative), km³ added or removed.
    std::array<double, NombreVariations> surfaceNiveau{};
    std::array<double, NombreVariations> volumeNiveau{};
    // km³ of ocean water above 100 x n metres, n = 0..120.
    std::array<double, ProfondeurMax + 1> volumeAuDessus{};

    double SurfaceNiveau(int variation) const { return surfaceNiveau[std::size_t(variation - VariationMin)]; }
    double VolumeNiveau(int variation) const { return volumeNiveau[std::size_t(variation - VariationMin)]; }
};

// Whether a cell of height h (metres) lies under water once the sea has changed by `variation`
// metres: for a rise, every cell up to the new level (a rise of 1 m floods the cells of height 1);
// for no change or a fall, the cells below it.
constexpr bool SousLeNiveau(int h, int variation)
{
    return variation >= 1 ? h <= variation : h < variation;
}

// The model of a grid, in one pass over its cells. For a rise i: land of height 1..i is flooded,
// each cell adding its area and (i - h) x area / 1000 km³, and every cell of height 0 or below adds
// i x area / 1000 km³. For a fall i: sea floor of height i..-1 is uncovered (area and |h| x area /
// 1000 km³ taken away), and deeper cells lose |i| x area / 1000 km³. The depth volumes sum
// min(|h|, 100 n) x area / 1000 over the cells below sea level. Areas are those of the grid's
// cells by latitude.
ModeleNiveauMarin CalculerModeleNiveau(const GrilleAltitudes &grille);

// Whether two models hold the same values, each within a billionth of itself: the model file is
// kept only while it is the model of the grid read, and made again once the grid has changed.
bool MemeModele(const ModeleNiveauMarin &a, const ModeleNiveauMarin &b);

// The model from the bytes of a model file: nothing unless there are exactly 8184 bytes of finite
// values, so that a short or damaged file is never half-used.
std::optional<ModeleNiveauMarin> LireModeleNiveau(QIODevice &fichier);
// The file's bytes: 451 pairs (surface, volume) for -200..250, then the 121 depth volumes.
QByteArray OctetsModeleNiveau(const ModeleNiveauMarin &modele);

// The mark of a volume that the model cannot turn into a change of level.
inline constexpr double HorsModele = -2000000000.0;
// The change of sea level (metres, by linear interpolation between whole metres) that a change of
// volume (km³) makes: 0 for 0; otherwise from the first interval i = -200..199 with VolumeNiveau[i]
// < v < VolumeNiveau[i + 1]; HorsModele when no interval holds v strictly inside it.
double NiveauPourVolume(const ModeleNiveauMarin &modele, double volume);

} // namespace plako
