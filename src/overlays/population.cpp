#include "population.h"

#include "altitudes.h"
#include "arrondi.h"
#include "geodesie.h"
#include "messagesDonnees.h"
#include "modeleNiveauMarin.h"
#include "primitives.h"
#include "reglagesCarte.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <thread>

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

// The opacities of a row of cells from their counts, by `Opacite`; returns the sum of the counts.
// Sixteen empty cells (the oceans) take the opacity of an empty cell at once; the others go
// through a loop without a branch, which runs on several cells at once.
template<class FonctionOpacite>
std::uint64_t OpacitesCellules(const std::uint32_t *comptes, FonctionOpacite Opacite, std::uint8_t *opacites)
{
    const std::uint8_t vide = Opacite(0);
    std::uint64_t total = 0;
    for (int c = 0; c < GrillePopulation::Colonnes; c += 16) {
        std::uint64_t seize[8];
        std::memcpy(seize, comptes + c, sizeof seize);
        if ((seize[0] | seize[1] | seize[2] | seize[3] | seize[4] | seize[5] | seize[6] | seize[7]) == 0) {
            std::memset(opacites + c, vide, 16);
            continue;
        }
        for (int i = c; i < c + 16; ++i) {
            total += comptes[i];
            opacites[i] = Opacite(comptes[i]);
        }
    }
    return total;
}

// The same with the opacity of a count for a density of parKm2 per inhabitant. The density is
// held between the two thresholds before its opacity is rounded (the same opacity as rounding
// first and limiting to 0..255 after); adding and taking away 1.5 x 2^52 rounds halves to even.
std::uint64_t OpacitesCellules(const std::uint32_t *comptes, double parKm2, const SeuilsOpacite &seuils,
                               std::uint8_t *opacites)
{
    const double mini = seuils.mini, limite = seuils.limite, echelle = seuils.echelle;
    if (seuils.marche)
        return OpacitesCellules(comptes, [=](std::uint32_t n) -> std::uint8_t { return n * parKm2 > mini ? 255 : 0; }, opacites);
    return OpacitesCellules(comptes, [=](std::uint32_t n) {
        // The count as a double from its bits (2^52 + n, less 2^52): exact, and on several cells
        // at once much cheaper than the general conversion of an unsigned number.
        const double compte = std::bit_cast<double>(0x4330000000000000u | n) - 4503599627370496.0;
        const double d = std::min(std::max(compte * parKm2, mini), limite);
        return std::uint8_t(int(((d - mini) * echelle + 6755399441055744.0) - 6755399441055744.0));
    }, opacites);
}

// Cells [premiere, derniere] of a row, and the pixel columns they span, from the first one's to
// the last one's.
struct Plage {
    int premiere;
    int derniere;
};

// The cells around those whose opacity changed from the row before (the changed ones with their
// neighbours): only the columns they span, where the changed cells and the columns between them
// and their neighbours lie, differ from the row before. Most of the world is the same on both
// rows (empty, or crowded past the limit): the cells are compared eight at a time, and of eight
// that differ, the first and the last changed ones are found from the bits that differ.
void ChercherDifferences(const std::uint8_t *avant, const std::uint8_t *courant, std::vector<Plage> &plages)
{
    constexpr int n = GrillePopulation::Colonnes;
    constexpr bool petitBout = std::endian::native == std::endian::little;
    plages.clear();
    for (int c0 = 0; c0 < n; c0 += 8) {
        std::uint64_t a, c;
        std::memcpy(&a, avant + c0, 8);
        std::memcpy(&c, courant + c0, 8);
        const std::uint64_t ecarts = a ^ c;
        if (ecarts == 0)
            continue;
        const int bas = (petitBout ? std::countr_zero(ecarts) : std::countl_zero(ecarts)) / 8;
        const int haut = 7 - (petitBout ? std::countl_zero(ecarts) : std::countr_zero(ecarts)) / 8;
        const int premiere = std::max(c0 + bas - 1, 0), derniere = std::min(c0 + haut + 1, n - 1);
        if (!plages.empty() && plages.back().derniere >= premiere)
            plages.back().derniere = derniere;
        else
            plages.push_back({premiere, derniere});
    }
}

// Paints the columns of the cells of `plage` when each cell has a column of its own, in the colour
// with their opacity: a cell's column takes its opacity, the columns between two cells the linear
// interpolation between theirs.
void PeindreCellules(const std::uint8_t *opacites, const std::vector<int> &xs, Plage plage, Quotients &quotients,
                     TColor32 couleur, TColor32 *ligne)
{
    for (int c = plage.premiere;; ++c) {
        const std::uint8_t v = opacites[c];
        const int x = xs[std::size_t(c)];
        ligne[x] = couleur | (TColor32(v) << 24);
        if (c == plage.derniere)
            return;
        const int ecart = xs[std::size_t(c + 1)] - x;
        const std::uint8_t suivante = opacites[c + 1];
        if (suivante == v) {
            std::fill(ligne + x + 1, ligne + x + ecart, couleur | (TColor32(v) << 24));
        } else {
            const std::uint8_t *quotient = quotients.Par(ecart);
            for (int j = 1; j < ecart; ++j)
                ligne[x + j] = couleur | (TColor32(quotient[(ecart - j) * v + j * suivante]) << 24);
        }
    }
}

// The columns of `plage` on a pixel row k / d of the way from the drawn row before (pixels `avant`)
// to the current one (`courant`), from the opacities the two hold: round(((d - k) a + k c) / d).
void Interpoler(const TColor32 *avant, const TColor32 *courant, int debut, int fin, int k, int d,
                const std::uint8_t *quotient, TColor32 couleur, TColor32 *ligne)
{
    for (int i = debut; i <= fin; ++i)
        ligne[i] = couleur | (TColor32(quotient[(d - k) * Alpha(avant[i]) + k * Alpha(courant[i])]) << 24);
}

// Draws the rows of a band of grid rows [debut, fin] into the layer. A band that does not start at
// the grid's first row first works out, without writing it, the row before it, which the pixel rows
// between the two are interpolated from; the bands then write disjoint pixel rows and can be drawn
// at the same time. Returns the sum of the band's counts.
class BandePopulation {
public:
    BandePopulation(const TPixels &pixels, const GrillePopulation &grille, const ReglagesCarte &reglages,
                    const std::vector<int> &xs)
        : m_pixels(pixels), m_grille(grille), m_seuils(reglages), m_xs(xs),
          m_couleur(reglages.couleurPopulation & 0x00FFFFFFu)
    {
    }

    double Dessiner(int debut, int fin)
    {
        const int w = m_pixels.Largeur();
        const int h = m_pixels.Hauteur();
        const double b = Pas(w);
        // A drawn row writes every column from 0 to that of its last cell.
        const int couvertes = *std::max_element(m_xs.begin(), m_xs.end()) + 1;
        Quotients quotients;
        // Opacities of the cells of the current row and of the row before.
        std::array<std::array<std::uint8_t, GrillePopulation::Colonnes>, 2> rangsOpacites{};
        std::uint8_t *opacites = rangsOpacites[0].data();
        std::uint8_t *opacitesAvant = rangsOpacites[1].data();
        // The pixels of the current drawn row and of the one before, painted here first: the
        // picture's rows are then written whole by copies, which is much faster than pixel by pixel
        // into memory that is not in the cache. Their alphas are the opacities the rows between
        // them go from and to. Before the first row, every cell is taken as empty of opacity 0.
        std::vector<TColor32> peinte(std::size_t(w), m_couleur);
        std::vector<TColor32> peinteAvant(std::size_t(w), m_couleur);
        std::vector<Plage> differences;
        double total = 0.0;
        std::optional<int> yPrecedent;
        for (int r = debut == m_grille.premiereLigne ? debut : debut - 1; r <= fin; ++r) {
            const bool ecrite = r >= debut;
            const int y = YLigne(r, b);
            const double f = std::cos((84.875 - 0.25 * r) * std::numbers::pi / 180) * KmQuartDeDegre;
            const std::uint32_t *comptes = m_grille.comptes.data()
                                           + std::size_t(r - m_grille.premiereLigne) * GrillePopulation::Colonnes;
            std::swap(opacitesAvant, opacites);
            std::swap(peinteAvant, peinte);
            const auto somme = OpacitesCellules(comptes, 1 / (f * KmQuartDeDegre), m_seuils, opacites);
            if (ecrite)
                total += double(somme);
            if (b < 1) {
                // Several cells share a column: the last one written is drawn. Drawn rows are then
                // at most one pixel apart, with no row between them.
                for (int c = 0; c < GrillePopulation::Colonnes; ++c)
                    peinte[std::size_t(m_xs[std::size_t(c)])] = m_couleur | (TColor32(opacites[c]) << 24);
            } else {
                // The row is the row before, but around the cells that changed.
                ChercherDifferences(opacitesAvant, opacites, differences);
                std::memcpy(peinte.data(), peinteAvant.data(), std::size_t(couvertes) * sizeof(TColor32));
                for (const Plage &p : differences)
                    PeindreCellules(opacites, m_xs, p, quotients, m_couleur, peinte.data());
                if (ecrite && yPrecedent && *yPrecedent + 1 < std::min(y, h)) {
                    const int ecart = y - *yPrecedent;
                    const std::uint8_t *quotient = quotients.Par(ecart);
                    for (int yy = *yPrecedent + 1; yy < std::min(y, h); ++yy) {
                        // Where both rows agree, the pixels are those of the row before, copied;
                        // its columns beyond the last cell, which it leaves clear, are the colour
                        // at opacity 0.
                        TColor32 *ligne = &m_pixels(0, yy);
                        std::memcpy(ligne, peinteAvant.data(), std::size_t(couvertes) * sizeof(TColor32));
                        std::fill(ligne + couvertes, ligne + w, m_couleur);
                        for (const Plage &p : differences)
                            Interpoler(peinteAvant.data(), peinte.data(), m_xs[std::size_t(p.premiere)],
                                       m_xs[std::size_t(p.derniere)], yy - *yPrecedent, ecart, quotient, m_couleur, ligne);
                    }
                }
            }
            if (ecrite && y < h) {
                std::memcpy(&m_pixels(0, y), peinte.data(), std::size_t(couvertes) * sizeof(TColor32));
                std::memset(&m_pixels(0, y) + couvertes, 0, std::size_t(w - couvertes) * sizeof(TColor32));   // NoirTransparent
            }
            yPrecedent = y;
        }
        return total;
    }

private:
    const TPixels &m_pixels;
    const GrillePopulation &m_grille;
    const SeuilsOpacite m_seuils;
    const std::vector<int> &m_xs;
    const TColor32 m_couleur;
};

} // namespace

int PremiereLignePopulation(const QString &nomFichier)
{
    return QFileInfo(nomFichier).suffix().toUpper() == QLatin1String("BIL") ? 0 : 5;
}

std::optional<GrillePopulation> LireGrillePopulation(QIODevice &fichier, int premiereLigne, QString *anomalie)
{
    if (anomalie)
        anomalie->clear();
    if (!fichier.isOpen() || !fichier.isReadable())
        return std::nullopt;
    GrillePopulation g;
    g.premiereLigne = std::clamp(premiereLigne, 0, GrillePopulation::DerniereLigne);
    g.comptes.resize(std::size_t(g.Lignes()) * GrillePopulation::Colonnes);
    const qint64 octets = qint64(g.comptes.size()) * 4;
    auto *debut = reinterpret_cast<char *>(g.comptes.data());
    qint64 lus = 0;
    while (lus < octets) {
        const qint64 n = fichier.read(debut + lus, octets - lus);
        if (n <= 0)
            break;
        lus += n;
    }
    char suivant = 0;
    const bool plusLong = lus == octets && fichier.read(&suivant, 1) == 1;
    if (lus < octets || plusLong) {
        if (anomalie) {
            const QLocale fr(QLocale::French);
            *anomalie = plusLong
                ? QStringLiteral("la grille de population de %1 octets est suivie d'autres octets").arg(fr.toString(octets))
                : QStringLiteral("grille de population incomplète, %1 octets lus sur %2 (%3 cellules sur %4)")
                      .arg(fr.toString(lus), fr.toString(octets), fr.toString(lus / 4), fr.toString(octets / 4));
        }
        return std::nullopt;
    }
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        for (std::uint32_t &n : g.comptes)
            n = qFromLittleEndian(n);
    return g;
}

std::optional<GrillePopulation> LireFichierPopulation(const QString &nom, QString &erreur)
{
    erreur.clear();
    QFile fichier(nom);
    if (!fichier.open(QIODevice::ReadOnly)) {
        erreur = TexteFichierNonTrouve(nom);
        return std::nullopt;
    }
    QString anomalie;
    std::optional<GrillePopulation> grille = LireGrillePopulation(fichier, PremiereLignePopulation(nom), &anomalie);
    if (!grille)
        erreur = QStringLiteral("Le fichier %1 est endommagé : %2. Il n'est pas lu.").arg(nom, anomalie);
    return grille;
}

double DessinerPopulation(Bitmap32 &couche, const GrillePopulation &grille, const ReglagesCarte &reglages, int fils)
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
    // What the drawing does not reach (above the first drawn row, below the last) is cleared.
    const std::size_t octetsLigne = std::size_t(w) * sizeof(TColor32);
    const auto Effacer = [&pixels, octetsLigne](int debut, int fin) {
        for (int y = debut; y < fin; ++y)
            std::memset(&pixels(0, y), 0, octetsLigne);   // NoirTransparent
    };
    const int premier = std::min(YLigne(grille.premiereLigne, b), h);
    Effacer(0, premier);
    Effacer(std::clamp(YLigne(GrillePopulation::DerniereLigne, b) + 1, premier, h), h);

    // Bands of grid rows drawn at the same time. Under one pixel per cell two grid rows may share a
    // pixel row, the later one drawn: one band then.
    const int lignes = grille.Lignes();
    int n = b < 1 ? 1 : fils > 0 ? fils : int(std::thread::hardware_concurrency());
    n = std::clamp(n, 1, std::min(8, lignes));
    std::vector<double> totaux(std::size_t(n), 0.0);
    const auto bande = [&](int i) {
        BandePopulation dessin(pixels, grille, reglages, xs);
        totaux[std::size_t(i)] = dessin.Dessiner(grille.premiereLigne + lignes * i / n,
                                                 grille.premiereLigne + lignes * (i + 1) / n - 1);
    };
    {
        std::vector<std::jthread> threads;
        for (int i = 1; i < n; ++i)
            threads.emplace_back(bande, i);
        bande(0);
    }
    double total = 0.0;
    for (double t : totaux)
        total += t;
    return total;
}

double PopulationMenacee(const GrillePopulation &grille, const GrilleAltitudes &altitudes, int variation)
{
    if (variation < 1)
        return 0.0;
    const auto &surfaces = Mailles().surface;
    double menaces = 0.0;
    for (int r = grille.premiereLigne; r <= GrillePopulation::DerniereLigne; ++r) {
        // Square a of the cell's row is centred on latitude 85 - r / 4 - (a + 0.5) / 12: its grid row is
        // round((2039 - 6 r - 2 a) / 4), an odd number of quarters, never a tie.
        int lignes[3];
        double aires[3];
        for (int a = 0; a < 3; ++a) {
            lignes[a] = int(std::lround((2039 - 6 * r - 2 * a) / 4.0));
            aires[a] = std::abs(lignes[a]) <= GrilleAltitudes::DemiLignes ? surfaces[std::size_t(std::abs(lignes[a]))] : 0.0;
        }
        for (int c = 0; c < GrillePopulation::Colonnes; ++c) {
            const std::uint32_t n = grille.Compte(r, c);
            if (n < 1)
                continue;
            double terre = 0.0, inondee = 0.0;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) {
                    // Longitude -180 + c / 4 + (b + 0.5) / 12: grid column round((6 c + 2 b - 4319) / 4).
                    const auto h = altitudes.Altitude(lignes[a], int(std::lround((6 * c + 2 * b - 4319) / 4.0)));
                    if (!h || *h < 1)
                        continue;
                    terre += aires[a];
                    if (SousLeNiveau(*h, variation))
                        inondee += aires[a];
                }
            if (inondee > 0)
                menaces += n * (inondee / terre);
        }
    }
    return menaces;
}

} // namespace plako
