#include "population.h"

#include "altitudes.h"
#include "arrondi.h"
#include "geometrieCarte.h"
#include "modeleNiveauMarin.h"
#include "primitives.h"
#include "reglagesCarte.h"

#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <numbers>
#include <optional>

namespace plako {

namespace {

constexpr double KmQuartDeDegre = 27.777777777777778;   // 10 000 km per 90 degrees, a quarter degree

double Pas(int largeur) { return largeur / double(GrillePopulation::Colonnes); }

int YLigne(int ligne, double b) { return int(ArrondiBorne(ligne * b + 20.5 * b)); }

// Pixel columns of the 1440 cells, brought back into 0..W-1.
std::vector<int> ColonnesPixels(int largeur)
{
    const double b = Pas(largeur);
    std::vector<int> xs(GrillePopulation::Colonnes);
    for (int c = 0; c < GrillePopulation::Colonnes; ++c) {
        int x = int(ArrondiBorne(c * b));
        if (x > largeur - 1)
            x -= largeur;
        else if (x < 0)
            x += largeur;
        xs[std::size_t(c)] = x;
    }
    return xs;
}


// round(n / d), halves to even, for n from 0 to 255 d: the interpolations between two opacities
// divide whole numbers by the same few gaps, pixel after pixel, so each gap's quotients are
// found once. Whole numbers keep the halves exact.
class Quotients {
public:
    const std::uint8_t *Par(int d)
    {
        if (std::size_t(d) < m_tables.size() && !m_tables[std::size_t(d)].empty())
            return m_tables[std::size_t(d)].data();
        return Construire(d);
    }

private:
    const std::uint8_t *Construire(int d)
    {
        if (std::size_t(d) >= m_tables.size())
            m_tables.resize(std::size_t(d) + 1);
        std::vector<std::uint8_t> &table = m_tables[std::size_t(d)];
        table.resize(std::size_t(255) * std::size_t(d) + 1);
        for (int n = 0; n <= 255 * d; ++n) {
            const int q = n / d, reste2 = 2 * (n % d);
            table[std::size_t(n)] = std::uint8_t(q + (reste2 > d || (reste2 == d && q % 2 == 1)));
        }
        return table.data();
    }

    std::vector<std::vector<std::uint8_t>> m_tables;   // by divisor
};

// Opacity of a density: 0 up to DensiteMini, growing to 255 at DensiteLimite and above; a step at
// DensiteMini when the limit is not above it.
struct SeuilsOpacite {
    explicit SeuilsOpacite(const ReglagesCarte &reglages)
        : mini(reglages.densiteMini), limite(reglages.densiteLimite), marche(limite <= mini),
          echelle(marche ? 0.0 : 255 / (limite - mini))
    {
    }
    double mini;
    double limite;
    bool marche;
    double echelle;   // opacity per inhabitant per km² above the least density
};

// The opacities of a row of cells from their counts (parKm2 turns a count into a density); returns
// the sum of the counts. Sixteen empty cells (the oceans) take the opacity of an empty cell at once;
// the others are computed without a branch a cell, so that the loop runs on several cells at once:
// the density is held between the two thresholds before its opacity is rounded (the same opacity
// as rounding first and limiting to 0..255 after), and adding and taking away 1.5 x 2^52 rounds
// halves to even.
std::uint64_t OpacitesCellules(const std::uint32_t *comptes, double parKm2, const SeuilsOpacite &seuils,
                               std::uint8_t *opacites)
{
    constexpr int n = GrillePopulation::Colonnes;
    const double mini = seuils.mini, limite = seuils.limite, echelle = seuils.echelle;
    if (seuils.marche) {
        for (int c = 0; c < n; ++c)
            opacites[c] = comptes[c] * parKm2 > mini ? 255 : 0;
    } else {
        const auto Opacite = [=](std::uint32_t compte) {
            const double d = std::min(std::max(compte * parKm2, mini), limite);
            return std::uint8_t(int(((d - mini) * echelle + 6755399441055744.0) - 6755399441055744.0));
        };
        const std::uint8_t vide = Opacite(0);
        for (int c = 0; c < n; c += 16) {
            std::uint64_t seize[8];
            std::memcpy(seize, comptes + c, sizeof seize);
            if ((seize[0] | seize[1] | seize[2] | seize[3] | seize[4] | seize[5] | seize[6] | seize[7]) == 0)
                std::memset(opacites + c, vide, 16);
            else
                for (int i = c; i < c + 16; ++i)
                    opacites[i] = Opacite(comptes[i]);
        }
    }
    return std::accumulate(comptes, comptes + n, std::uint64_t(0));
}

// The last cell of the run of cells of one opacity that starts at c: crossed eight cells at a time.
int FinDuPalier(const std::uint8_t *opacites, int c)
{
    const std::uint64_t motif = 0x0101010101010101u * opacites[c];
    int fin = c + 1;
    for (std::uint64_t huit; fin + 8 <= GrillePopulation::Colonnes; fin += 8) {
        std::memcpy(&huit, opacites + fin, 8);
        if (huit != motif)
            break;
    }
    while (fin < GrillePopulation::Colonnes && opacites[fin] == opacites[c])
        ++fin;
    return fin - 1;
}

// Paints the cells of a row on the pixel row `ligne` when each cell has a column of its own, in
// the colour with their opacity: a cell's column takes its opacity, the columns between two cells
// the linear interpolation between theirs. Runs of cells of one opacity (the oceans, the deserts,
// the crowded lands) are filled at once; only their ends need arithmetic.
void Etaler(const std::uint8_t *opacites, const std::vector<int> &xs, Quotients &quotients, TColor32 couleur,
            TColor32 *ligne)
{
    int c = 0;
    for (;;) {
        const std::uint8_t v = opacites[c];
        const int fin = FinDuPalier(opacites, c);
        const int x0 = xs[std::size_t(fin)];
        std::fill(ligne + xs[std::size_t(c)], ligne + x0 + 1, couleur | (TColor32(v) << 24));
        if (fin + 1 == GrillePopulation::Colonnes)
            return;
        c = fin + 1;
        const int ecart = xs[std::size_t(c)] - x0;
        if (ecart > 1) {
            const std::uint8_t *quotient = quotients.Par(ecart);
            for (int j = 1; j < ecart; ++j)
                ligne[x0 + j] = couleur | (TColor32(quotient[(ecart - j) * v + j * opacites[c]]) << 24);
        }
    }
}

// Columns [debut, fin) of a pixel row.
struct Plage {
    int debut;
    int fin;
};

// The columns whose opacity may differ between the current row and the row before, from the
// opacities of their cells: a cell that changed changes its own column and those between it and
// its neighbours. Only there do the pixel rows between the two need arithmetic; most of the world
// is the same on both (empty, or crowded past the limit) and is crossed eight cells at a time.
void ChercherDifferences(const std::uint8_t *avant, const std::uint8_t *courant, const std::vector<int> &xs,
                         std::vector<Plage> &plages)
{
    constexpr int n = GrillePopulation::Colonnes;
    plages.clear();
    for (int c0 = 0; c0 < n; c0 += 8) {
        if (std::memcmp(avant + c0, courant + c0, 8) == 0)
            continue;
        for (int c = c0; c < c0 + 8; ++c) {
            if (avant[c] == courant[c])
                continue;
            const int debut = c > 0 ? xs[std::size_t(c - 1)] + 1 : 0;
            const int fin = c + 1 < n ? xs[std::size_t(c + 1)] : xs[std::size_t(c)] + 1;
            if (!plages.empty() && plages.back().fin >= debut)
                plages.back().fin = fin;
            else
                plages.push_back({debut, fin});
        }
    }
}

// Columns [debut, fin) of a pixel row k / d of the way from the drawn row before (pixels `avant`)
// to the current one (`courant`), from the opacities the two hold: round(((d - k) a + k c) / d).
void Interpoler(const TColor32 *avant, const TColor32 *courant, Plage p, int k, int d, const std::uint8_t *quotient,
                TColor32 couleur, TColor32 *ligne)
{
    for (int i = p.debut; i < p.fin; ++i)
        ligne[i] = couleur | (TColor32(quotient[(d - k) * Alpha(avant[i]) + k * Alpha(courant[i])]) << 24);
}
} // namespace

int PremiereLignePopulation(const QString &nomFichier)
{
    return QFileInfo(nomFichier).suffix().toUpper() == QLatin1String("BIL") ? 0 : 5;
}

std::optional<GrillePopulation> LireGrillePopulation(QIODevice &fichier, int premiereLigne)
{
    if (!fichier.isOpen() || !fichier.isReadable())
        return std::nullopt;
    GrillePopulation g;
    g.premiereLigne = std::clamp(premiereLigne, 0, GrillePopulation::DerniereLigne);
    g.comptes.assign(std::size_t(g.Lignes()) * GrillePopulation::Colonnes, 0);
    const qint64 octets = qint64(g.comptes.size()) * 4;
    auto *debut = reinterpret_cast<char *>(g.comptes.data());
    qint64 lus = 0;
    while (lus < octets) {
        const qint64 n = fichier.read(debut + lus, octets - lus);
        if (n <= 0)
            break;
        lus += n;
    }
    // A count cut by the end of the file is not a count.
    std::fill(debut + (lus / 4) * 4, debut + octets, 0);
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        for (std::uint32_t &n : g.comptes)
            n = qFromLittleEndian(n);
    return g;
}

double DessinerPopulation(Bitmap32 &couche, const GrillePopulation &grille, const ReglagesCarte &reglages)
{
    const int w = couche.Largeur();
    if (w <= 0) {
        double total = 0.0;
        for (std::uint32_t n : grille.comptes)
            total += n;
        return total;
    }
    const TPixels pixels(couche);
    const int h = pixels.Hauteur();
    const double b = Pas(w);
    const std::vector<int> xs = ColonnesPixels(w);
    // A drawn row writes every column from 0 to that of its last cell.
    const int couvertes = *std::max_element(xs.begin(), xs.end()) + 1;
    const TColor32 couleur = reglages.couleurPopulation & 0x00FFFFFFu;
    const SeuilsOpacite seuils(reglages);
    Quotients quotients;

    // Opacities of the cells of the current row and of the row before.
    std::array<std::uint8_t, GrillePopulation::Colonnes> opacites{};
    std::array<std::uint8_t, GrillePopulation::Colonnes> opacitesAvant{};
    // The pixels of the current drawn row and of the one before, painted here first: the picture's
    // rows are then written whole by copies, which is much faster than pixel by pixel into memory
    // that is not in the cache. Their alphas are the opacities the rows between them go from and to.
    std::vector<TColor32> peinte(std::size_t(w), 0);
    std::vector<TColor32> peinteAvant(std::size_t(w), 0);
    std::vector<Plage> differences;
    double total = 0.0;
    // The rows are written from the top down, each once, so that the writes follow each other in
    // memory; what the drawing does not reach (above the first drawn row, below the last) is cleared.
    const std::size_t octetsLigne = std::size_t(w) * sizeof(TColor32);
    const auto Effacer = [&pixels, octetsLigne](int debut, int fin) {
        for (int y = debut; y < fin; ++y)
            std::memset(&pixels(0, y), 0, octetsLigne);   // NoirTransparent
    };
    const int premier = std::min(YLigne(grille.premiereLigne, b), h);
    Effacer(0, premier);
    std::optional<int> yPrecedent;
    for (int r = grille.premiereLigne; r <= GrillePopulation::DerniereLigne; ++r) {
        const int y = YLigne(r, b);
        const double f = std::cos((84.875 - 0.25 * r) * std::numbers::pi / 180) * KmQuartDeDegre;
        const std::uint32_t *comptes = grille.comptes.data() + std::size_t(r - grille.premiereLigne) * GrillePopulation::Colonnes;
        std::swap(opacitesAvant, opacites);
        std::swap(peinteAvant, peinte);
        total += double(OpacitesCellules(comptes, 1 / (f * KmQuartDeDegre), seuils, opacites.data()));
        if (b < 1) {
            // Several cells share a column: the last one written is drawn. Drawn rows are then at
            // most one pixel apart, with no row between them.
            for (int c = 0; c < GrillePopulation::Colonnes; ++c)
                peinte[std::size_t(xs[std::size_t(c)])] = couleur | (TColor32(opacites[std::size_t(c)]) << 24);
        } else {
            Etaler(opacites.data(), xs, quotients, couleur, peinte.data());
            if (yPrecedent && *yPrecedent + 1 < std::min(y, h)) {
                const int ecart = y - *yPrecedent;
                const std::uint8_t *quotient = quotients.Par(ecart);
                ChercherDifferences(opacitesAvant.data(), opacites.data(), xs, differences);
                for (int yy = *yPrecedent + 1; yy < std::min(y, h); ++yy) {
                    // Where both rows agree, the pixels are those of the row before, copied; its
                    // columns beyond the last cell, which it leaves clear, are the colour at
                    // opacity 0.
                    TColor32 *ligne = &pixels(0, yy);
                    std::memcpy(ligne, peinteAvant.data(), std::size_t(couvertes) * sizeof(TColor32));
                    std::fill(ligne + couvertes, ligne + w, couleur);
                    for (const Plage &p : differences)
                        Interpoler(peinteAvant.data(), peinte.data(), p, yy - *yPrecedent, ecart, quotient, couleur, ligne);
                }
            }
        }
        if (y < h) {
            std::memcpy(&pixels(0, y), peinte.data(), std::size_t(couvertes) * sizeof(TColor32));
            std::memset(&pixels(0, y) + couvertes, 0, std::size_t(w - couvertes) * sizeof(TColor32));   // NoirTransparent
        }
        yPrecedent = y;
    }
    Effacer(std::clamp(YLigne(GrillePopulation::DerniereLigne, b) + 1, premier, h), h);
    return total;
}

double PopulationMenacee(const GrillePopulation &grille, const GeometrieCarte &geometrie,
                         const GrilleAltitudes &altitudes, int variation)
{
    const int w = geometrie.Largeur();
    if (variation < 1 || w <= 0)
        return 0.0;
    const double b = Pas(w);
    const std::vector<int> xs = ColonnesPixels(w);
    double menaces = 0.0;
    for (int r = grille.premiereLigne; r <= GrillePopulation::DerniereLigne; ++r) {
        const int y = YLigne(r, b);
        for (int c = 0; c < GrillePopulation::Colonnes; ++c) {
            const std::uint32_t n = grille.Compte(r, c);
            if (n < 1)
                continue;
            const Maille m = geometrie.PixelVersMaille(xs[std::size_t(c)], y);
            const auto h = altitudes.Altitude(m.ligne, m.colonne);
            if (h && SousLeNiveau(*h, variation))
                menaces += n;
        }
    }
    return menaces;
}

} // namespace plako
