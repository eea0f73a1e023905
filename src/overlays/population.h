#pragma once
// The population grid (32-bit unsigned little-endian counts of inhabitants of quarter-degree cells,
// 1440 a row from 180° W, rows from the north, row r centred on latitude 84.875 - 0.25 r, the last
// row 563; a ".BIL" file starts at row 0, any other at row 5), its density layer on the map and the
// people living on the land a rise of sea level floods.
#include "bitmap32.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QIODevice;

namespace plako {

class GrilleAltitudes;
struct ReglagesCarte;

// An allocator whose new elements are left uninitialised: a grid's counts are read over at once,
// and what a short file lacks is set to 0 then.
template<class T>
struct AllocateurSansZero : std::allocator<T> {
    template<class U>
    void construct(U *p) noexcept
    {
        ::new (static_cast<void *>(p)) U;
    }
    template<class U, class... A>
    void construct(U *p, A &&...a)
    {
        ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
    }
};

struct GrillePopulation {
    static constexpr int Colonnes = 1440;
    static constexpr int DerniereLigne = 563;

    int premiereLigne = 5;
    // Rows premiereLigne..563, 1440 counts each.
    std::vector<std::uint32_t, AllocateurSansZero<std::uint32_t>> comptes;

    int Lignes() const { return DerniereLigne - premiereLigne + 1; }
    std::uint32_t Compte(int ligne, int colonne) const
    {
        return comptes[std::size_t(ligne - premiereLigne) * Colonnes + std::size_t(colonne)];
    }
};

// First row of a population file by its name: 0 when its extension, upper-cased, is "BIL".
int PremiereLignePopulation(const QString &nomFichier);

// Reads the counts from the device's position. Nothing when the device is not open for reading,
// and for a damaged grid: one that ends before its last count (a cut file would draw, and count,
// only part of the world) or goes on after it (another layout). `anomalie` (when given) then
// receives, in French, what was read; it is emptied otherwise.
std::optional<GrillePopulation> LireGrillePopulation(QIODevice &fichier, int premiereLigne,
                                                     QString *anomalie = nullptr);
// Opens and reads the population file `nom` (its layout by its extension); on failure `erreur`
// receives the French text naming the file: not found, or damaged and what was read.
std::optional<GrillePopulation> LireFichierPopulation(const QString &nom, QString &erreur);

// Draws the density layer into `couche` (the map picture's size, its own unshifted pixels): each
// cell at x = round(c b), y = round(r b + 20.5 b) with b = W / 1440, in the population colour with
// an opacity growing from 0 at DensiteMini to 255 at DensiteLimite inhabitants per km² (a step at
// DensiteMini when the limit is not above it), the columns between cells and the pixel rows between
// drawn rows interpolated linearly. Bands of rows are drawn by `fils` threads (0: one per core);
// the picture is the same for any number. Returns the sum of all counts (PopulationTotale).
double DessinerPopulation(Bitmap32 &couche, const GrillePopulation &grille, const ReglagesCarte &reglages,
                          int fils = 0);

// People living on the land that a rise of `variation` metres floods (0 for no rise). A population
// cell counts for the part of its land that the rise floods: it is cut into 3 x 3 squares of 5',
// each inside one cell of the elevation grid; its land is the squares whose grid cell is 1 m high
// or more, weighed by the area of that cell, and the flooded part the land squares at or below the
// new level. The grid's cells at or below sea level are sea: over them nobody is counted, and the
// people of a population cell where the grid has no land at all are not counted either.
double PopulationMenacee(const GrillePopulation &grille, const GrilleAltitudes &altitudes, int variation);

} // namespace plako
