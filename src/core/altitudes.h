#pragma once
// The global elevation grid: 1081 rows (latitude x 6, -540..540) by 2161 columns (longitude x 6,
// -1080..1080) of signed 16-bit metres, read from a raw little-endian file, north row first.
#include <cstdint>
#include <optional>
#include <vector>

class QIODevice;

namespace plako {

class GrilleAltitudes {
public:
    static constexpr int DemiLignes = 540;
    static constexpr int DemiColonnes = 1080;
    static constexpr int Lignes = 2 * DemiLignes + 1;
    static constexpr int Colonnes = 2 * DemiColonnes + 1;
    static constexpr int UnitesParDegre = 6;

    GrilleAltitudes();

    struct Extremes {
        int mini = 0;
        int maxi = 0;
    };
    // Reads cells in file order until the device ends; cells not reached keep their values.
    // The extremes both start at 0. Returns nothing when the device cannot be read at all.
    std::optional<Extremes> Lire(QIODevice &fichier);

    // Altitude of cell (row, column); nothing outside -540..540 x -1080..1080.
    std::optional<int> Altitude(int ligne, int colonne) const;
    void Definir(int ligne, int colonne, std::int16_t valeur);

private:
    std::vector<std::int16_t> m_cellules;
};

struct Maille {
    int ligne = 0;
    int colonne = 0;
};
// Cell of a geographic point: rounded lat x 6 and long x 6, the column brought back into
// -1080..1080 by 2160.
Maille MailleDepuisGeo(double latitude, double longitude);

} // namespace plako
