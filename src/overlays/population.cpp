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
#include <cmath>
#include <cstring>
#include <numbers>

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
    double total = 0.0;
    if (w <= 0) {
        for (std::uint32_t n : grille.comptes)
            total += n;
        return total;
    }
    const TPixels pixels(couche);
    const double b = Pas(w);
    const std::vector<int> xs = ColonnesPixels(w);
    const TColor32 couleur = reglages.couleurPopulation & 0x00FFFFFFu;
    const double mini = reglages.densiteMini;
    const double etendue = double(reglages.densiteLimite) - mini;
    // 0 at DensiteMini and below, 255 at DensiteLimite and above; the divisions are made once.
    const double echelle = etendue > 0 ? 255 / etendue : 0.0;
    const auto Opacite = [mini, etendue, echelle](double d) -> std::uint8_t {
        if (!(d > mini))
            return 0;
        if (!(etendue > 0))
            return 255;
        return std::uint8_t(std::clamp<std::int64_t>(ArrondiBorne((d - mini) * echelle), 0, 255));
    };
    // Empty cells (the oceans, the deserts) are most of the grid: their opacity is found once.
    const int opaciteVide = Opacite(0.0);
    // A drawn row writes every column from 0 to that of its last cell.
    const int couvertes = *std::max_element(xs.begin(), xs.end()) + 1;
    // 1 / (x - previous x) for the gaps between neighbouring cells, which are at most b + 1.
    std::vector<double> inverses(std::size_t(b) + 3, 0.0);
    for (std::size_t ecart = 1; ecart < inverses.size(); ++ecart)
        inverses[ecart] = 1.0 / double(ecart);

    // Opacity drawn at each column on the current row and on the row before it.
    std::vector<std::uint8_t> courant(std::size_t(w) + 1, 0);
    std::vector<std::uint8_t> avant(std::size_t(w) + 1, 0);
    int xPrecedent = 10000;
    int vPrecedent = 0;
    bool ligneDessinee = false;
    int yPrecedent = 0;
    for (int r = grille.premiereLigne; r <= GrillePopulation::DerniereLigne; ++r) {
        const double latitude = 84.875 - 0.25 * r;
        const int y = YLigne(r, b);
        const double f = std::cos(latitude * std::numbers::pi / 180) * KmQuartDeDegre;
        const double parKm2 = 1 / (f * KmQuartDeDegre);   // a count to a density
        const std::uint32_t *comptes = grille.comptes.data() + std::size_t(r - grille.premiereLigne) * GrillePopulation::Colonnes;
        TColor32 *lignePixels = y >= 0 && y < pixels.Hauteur() ? &pixels(0, y) : nullptr;
        const auto Poser = [&](int i, int valeur) {
            avant[std::size_t(i)] = courant[std::size_t(i)];
            courant[std::size_t(i)] = std::uint8_t(valeur);
            if (lignePixels)
                lignePixels[i] = couleur | (TColor32(valeur) << 24);
        };
        std::uint64_t totalLigne = 0;   // exact, and without the latency of a floating sum per cell
        for (int c = 0; c < GrillePopulation::Colonnes; ++c) {
            const std::uint32_t n = comptes[c];
            totalLigne += n;
            const int x = xs[std::size_t(c)];
            const int v = n ? Opacite(n * parKm2) : opaciteVide;
            Poser(x, v);
            if (x > xPrecedent + 1) {
                if (v == vPrecedent) {
                    for (int i = xPrecedent + 1; i < x; ++i)
                        Poser(i, v);
                } else {
                    const int ecart = x - xPrecedent;
                    const double pas = std::size_t(ecart) < inverses.size() ? inverses[std::size_t(ecart)] : 1.0 / ecart;
                    for (int i = xPrecedent + 1; i < x; ++i)
                        Poser(i, int(ArrondiBorne((i - xPrecedent) * pas * (v - vPrecedent) + vPrecedent)));
                }
            }
            xPrecedent = x;
            vPrecedent = v;
        }
        total += double(totalLigne);
        if (ligneDessinee) {
            for (int yy = std::max(yPrecedent + 1, 0); yy < std::min(y, pixels.Hauteur()); ++yy) {
                // round(t x (c - a) + a) between the opacities a and c of the two drawn rows, in
                // single precision so that the loop runs on several pixels at once: adding and
                // taking away 1.5 x 2^23 rounds halves to even, and the value never leaves 0..255.
                // Where eight columns written by the row just drawn have the same opacity on both
                // rows (the oceans, the crowded lands), their pixels are those of that row.
                const float t = float(double(yy - yPrecedent) / (y - yPrecedent));
                TColor32 *ligne = &pixels(0, yy);
                const auto Interpoler = [&](int debut, int fin) {
                    for (int i = debut; i < fin; ++i) {
                        const float a = avant[std::size_t(i)];
                        const float c = courant[std::size_t(i)];
                        const float v = (t * (c - a) + a + 12582912.0f) - 12582912.0f;
                        ligne[i] = couleur | (TColor32(int(v)) << 24);
                    }
                };
                int i = 0;
                if (lignePixels) {
                    for (; i + 8 <= couvertes; i += 8) {
                        if (std::memcmp(&avant[std::size_t(i)], &courant[std::size_t(i)], 8) == 0)
                            std::memcpy(ligne + i, lignePixels + i, 8 * sizeof(TColor32));
                        else
                            Interpoler(i, i + 8);
                    }
                }
                Interpoler(i, w);
            }
        }
        ligneDessinee = true;
        yPrecedent = y;
    }
    // What the drawing did not write is cleared: the rows above the first drawn row and below the
    // last one, and the columns of the drawn rows beyond their last cell.
    const int premier = std::clamp(YLigne(grille.premiereLigne, b), 0, pixels.Hauteur());
    const int dernier = std::clamp(YLigne(GrillePopulation::DerniereLigne, b) + 1, premier, pixels.Hauteur());
    couche.RemplirRect(QRect(0, 0, w, premier), NoirTransparent);
    couche.RemplirRect(QRect(0, dernier, w, pixels.Hauteur() - dernier), NoirTransparent);
    for (int r = grille.premiereLigne; r <= GrillePopulation::DerniereLigne && couvertes < w; ++r)
        couche.RemplirRect(QRect(couvertes, YLigne(r, b), w - couvertes, 1), NoirTransparent);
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
