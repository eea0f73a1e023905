#pragma once
// The global elevation grid: 1081 rows (latitude x 6, -540..540) by 2161 columns (longitude x 6,
// -1080..1080) of signed 16-bit metres, read from a raw little-endian file, north row first.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QIODevice;
class QString;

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
    // Reads the 1081 x 2161 cells in file order (row 540 first, columns -1080..1080, signed 16-bit
    // little-endian) from the device's position. The extremes of the cells both start at 0.
    // Returns nothing, and leaves every cell as it was, when the device is not open for reading, a
    // read fails or the device ends before the last cell: a truncated grid is not loaded at all.
    // `anomalie` (when given) receives, in French, what is wrong with a grid that was read but is
    // followed by more bytes, or one that is truncated (how many bytes it held); it is emptied
    // otherwise.
    std::optional<Extremes> Lire(QIODevice &fichier, QString *anomalie = nullptr);
    // Opens the file at `chemin` for reading and reads it as above; nothing when it cannot be
    // opened. `message` (when given) receives the French text that names a damaged file and says
    // what was read, and whether the grid was loaded; it is emptied otherwise (a missing file
    // included: the grid is optional).
    std::optional<Extremes> LireFichier(const QString &chemin, QString *message = nullptr);

    // Altitude of cell (row, column); nothing outside -540..540 x -1080..1080.
    std::optional<int> Altitude(int ligne, int colonne) const;
    // The 2161 cells of a row, columns -1080..1080 in order; empty outside -540..540.
    std::span<const std::int16_t> Ligne(int ligne) const;
    // Sets one cell; does nothing outside the grid.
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
