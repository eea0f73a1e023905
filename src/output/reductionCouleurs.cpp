#include "reductionCouleurs.h"

#include <algorithm>
#include <array>
#include <limits>

namespace plako {

namespace {

constexpr int CellulesParCote = 32;
constexpr int NombreCellules = CellulesParCote * CellulesParCote * CellulesParCote;

inline int Cellule(QRgb p)
{
    return ((p >> 9) & 0x7C00) | ((p >> 6) & 0x03E0) | ((p >> 3) & 0x001F);
}

// The colours of the picture with their indices, or false past 256 colours.
bool IndexerExactement(const QImage &image, ImageIndexee &sortie)
{
    // Open addressing over 1024 slots: at most 256 colours are ever kept.
    constexpr std::uint32_t Libre = 0xFFFFFFFFu;
    std::array<std::uint32_t, 1024> cles;
    std::array<std::uint8_t, 1024> valeurs{};
    cles.fill(Libre);
    std::uint8_t *d = sortie.indices.data();
    std::uint32_t derniere = Libre;
    std::uint8_t indiceDerniere = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t c = l[x] & 0xFFFFFFu;
            if (c != derniere) {
                std::uint32_t h = (c * 2654435761u) >> 22;
                while (cles[h] != c && cles[h] != Libre)
                    h = (h + 1) & 1023u;
                if (cles[h] == Libre) {
                    if (sortie.palette.size() == 256)
                        return false;
                    cles[h] = c;
                    valeurs[h] = static_cast<std::uint8_t>(sortie.palette.size());
                    sortie.palette.push_back(0xFF000000u | c);
                }
                derniere = c;
                indiceDerniere = valeurs[h];
            }
            *d++ = indiceDerniere;
        }
    }
    return true;
}

struct CelluleHisto {
    std::uint32_t nombre = 0;
    std::uint64_t r = 0, g = 0, b = 0;
};

struct Boite {
    int debut, fin;   // range of the occupied cells, in `cellules`
    std::uint64_t nombre;
    int cote;         // longest side, in cells
    int axe;          // 0 red, 1 green, 2 blue
};

inline int Composante(int cellule, int axe)
{
    return (cellule >> (10 - 5 * axe)) & 31;
}

void Mesurer(Boite &b, const std::vector<int> &cellules, const std::vector<CelluleHisto> &histo)
{
    int mini[3] = {31, 31, 31}, maxi[3] = {0, 0, 0};
    b.nombre = 0;
    for (int i = b.debut; i < b.fin; ++i) {
        const int c = cellules[i];
        b.nombre += histo[c].nombre;
        for (int a = 0; a < 3; ++a) {
            mini[a] = std::min(mini[a], Composante(c, a));
            maxi[a] = std::max(maxi[a], Composante(c, a));
        }
    }
    b.cote = -1;
    for (int a = 0; a < 3; ++a)
        if (maxi[a] - mini[a] > b.cote) {
            b.cote = maxi[a] - mini[a];
            b.axe = a;
        }
}

void CouperMediane(const QImage &image, ImageIndexee &sortie)
{
    std::vector<CelluleHisto> histo(NombreCellules);
    for (int y = 0; y < image.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = l[x];
            CelluleHisto &h = histo[Cellule(p)];
            ++h.nombre;
            h.r += qRed(p);
            h.g += qGreen(p);
            h.b += qBlue(p);
        }
    }
    std::vector<int> cellules;
    for (int c = 0; c < NombreCellules; ++c)
        if (histo[c].nombre)
            cellules.push_back(c);

    std::vector<Boite> boites{{0, static_cast<int>(cellules.size()), 0, 0, 0}};
    Mesurer(boites[0], cellules, histo);
    while (boites.size() < 256) {
        // The box of largest population times longest side that holds more than one cell.
        int choisie = -1;
        std::uint64_t meilleur = 0;
        for (std::size_t i = 0; i < boites.size(); ++i) {
            const Boite &b = boites[i];
            const std::uint64_t score = b.nombre * std::uint64_t(b.cote);
            if (b.fin - b.debut > 1 && score > meilleur) {
                meilleur = score;
                choisie = static_cast<int>(i);
            }
        }
        if (choisie < 0)
            break;
        Boite b = boites[choisie];
        const int axe = b.axe;
        std::sort(cellules.begin() + b.debut, cellules.begin() + b.fin,
                  [axe](int u, int v) { return Composante(u, axe) < Composante(v, axe); });
        // First cell past half the population, keeping a cell on each side.
        std::uint64_t cumul = 0;
        int coupe = b.debut + 1;
        for (int i = b.debut; i < b.fin - 1; ++i) {
            cumul += histo[cellules[i]].nombre;
            coupe = i + 1;
            if (2 * cumul >= b.nombre)
                break;
        }
        Boite haute{coupe, b.fin, 0, 0, 0};
        b.fin = coupe;
        Mesurer(b, cellules, histo);
        Mesurer(haute, cellules, histo);
        boites[choisie] = b;
        boites.push_back(haute);
    }

    sortie.palette.clear();
    for (const Boite &b : boites) {
        std::uint64_t r = 0, g = 0, bl = 0;
        for (int i = b.debut; i < b.fin; ++i) {
            const CelluleHisto &h = histo[cellules[i]];
            r += h.r;
            g += h.g;
            bl += h.b;
        }
        const std::uint64_t n = std::max<std::uint64_t>(b.nombre, 1);
        sortie.palette.push_back(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((bl + n / 2) / n)));
    }

    // Each occupied cell takes the palette colour nearest to its mean colour.
    std::vector<std::uint8_t> table(NombreCellules, 0);
    for (const int c : cellules) {
        const CelluleHisto &h = histo[c];
        const int r = int(h.r / h.nombre), g = int(h.g / h.nombre), b = int(h.b / h.nombre);
        int meilleure = 0;
        int distance = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < sortie.palette.size(); ++i) {
            const QRgb p = sortie.palette[i];
            const int dr = qRed(p) - r, dg = qGreen(p) - g, db = qBlue(p) - b;
            const int d2 = dr * dr + dg * dg + db * db;
            if (d2 < distance) {
                distance = d2;
                meilleure = static_cast<int>(i);
            }
        }
        table[c] = static_cast<std::uint8_t>(meilleure);
    }
    std::uint8_t *d = sortie.indices.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            *d++ = table[Cellule(l[x])];
    }
}

} // namespace

ImageIndexee IndexerImage(const QImage &source)
{
    ImageIndexee sortie;
    if (source.isNull())
        return sortie;
    const QImage image = (source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32)
        ? source
        : source.convertToFormat(QImage::Format_ARGB32);
    sortie.largeur = image.width();
    sortie.hauteur = image.height();
    sortie.indices.resize(std::size_t(image.width()) * std::size_t(image.height()));
    sortie.exacte = IndexerExactement(image, sortie);
    if (!sortie.exacte)
        CouperMediane(image, sortie);
    return sortie;
}

} // namespace plako
