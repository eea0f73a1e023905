#include "modeleNiveauMarin.h"

#include "altitudes.h"
#include "geodesie.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace plako {

namespace {

constexpr int DecalageHauteur = 32768;   // a 16-bit height h is counted at h + 32768
constexpr int NombreHauteurs = 65536;

} // namespace

ModeleNiveauMarin CalculerModeleNiveau(const GrilleAltitudes &grille)
{
    // Every sum of the model is a sum over heights of a function of the height times the area of
    // the cells at that height: the areas are gathered per height in one pass over the grid.
    std::vector<double> aire(NombreHauteurs, 0.0);
    const auto &surfaces = Mailles().surface;
    for (int j = -GrilleAltitudes::DemiLignes; j <= GrilleAltitudes::DemiLignes; ++j) {
        const double a = surfaces[std::size_t(std::abs(j))];
        for (const std::int16_t h : grille.Ligne(j))
            aire[std::size_t(h + DecalageHauteur)] += a;
    }
    const auto Aire = [&aire](int h) { return aire[std::size_t(h + DecalageHauteur)]; };

    // Prefix sums over the heights below sea level: sous[d] is the area of the cells deeper than
    // d metres (h < -d), profond[d] the sum of |h| x area over the cells of depth 1..d.
    std::vector<double> sous(DecalageHauteur + 1, 0.0);
    std::vector<double> profond(DecalageHauteur + 1, 0.0);
    for (int h = -DecalageHauteur; h < 0; ++h)
        sous[0] += Aire(h);
    for (int d = 1; d <= DecalageHauteur; ++d) {
        sous[std::size_t(d)] = sous[std::size_t(d - 1)] - Aire(-d);
        profond[std::size_t(d)] = profond[std::size_t(d - 1)] + double(d) * Aire(-d);
    }
    const double mer = sous[0] + Aire(0);   // cells at or below sea level

    ModeleNiveauMarin m;
    for (int i = 1; i <= ModeleNiveauMarin::VariationMax; ++i) {
        double s = 0.0;
        double v = double(i) * mer;
        for (int h = 1; h <= i; ++h) {
            s += Aire(h);
            v += double(i - h) * Aire(h);
        }
        m.surfaceNiveau[std::size_t(i - ModeleNiveauMarin::VariationMin)] = s;
        m.volumeNiveau[std::size_t(i - ModeleNiveauMarin::VariationMin)] = v / 1000;
    }
    for (int i = -1; i >= ModeleNiveauMarin::VariationMin; --i) {
        double s = 0.0;
        double v = double(-i) * sous[std::size_t(-i)];
        for (int h = i; h <= -1; ++h) {
            s += Aire(h);
            v += double(-h) * Aire(h);
        }
        m.surfaceNiveau[std::size_t(i - ModeleNiveauMarin::VariationMin)] = -s;
        m.volumeNiveau[std::size_t(i - ModeleNiveauMarin::VariationMin)] = -v / 1000;
    }
    for (int n = 1; n <= ModeleNiveauMarin::ProfondeurMax; ++n) {
        const int limite = 100 * n;
        m.volumeAuDessus[std::size_t(n)] = (profond[std::size_t(limite)] + double(limite) * sous[std::size_t(limite)]) / 1000;
    }
    return m;
}

bool MemeModele(const ModeleNiveauMarin &a, const ModeleNiveauMarin &b)
{
    const auto Memes = [](const auto &x, const auto &y) {
        for (std::size_t k = 0; k < x.size(); ++k)
            if (!(std::fabs(x[k] - y[k]) <= 1e-9 * std::max(std::fabs(x[k]), std::fabs(y[k]))))
                return false;
        return true;
    };
    return Memes(a.surfaceNiveau, b.surfaceNiveau) && Memes(a.volumeNiveau, b.volumeNiveau)
           && Memes(a.volumeAuDessus, b.volumeAuDessus);
}

std::optional<ModeleNiveauMarin> LireModeleNiveau(QIODevice &fichier)
{
    if (!fichier.isOpen() || !fichier.isReadable())
        return std::nullopt;
    // One byte more than the model: a longer file is not a model file either.
    const QByteArray octets = fichier.read(ModeleNiveauMarin::TailleFichier + 1);
    if (octets.size() != ModeleNiveauMarin::TailleFichier)
        return std::nullopt;
    const auto *p = reinterpret_cast<const uchar *>(octets.constData());
    bool fini = true;
    const auto Suivant = [&p, &fini] {
        const double v = qFromLittleEndian<double>(p);
        p += 8;
        fini = fini && std::isfinite(v);
        return v;
    };
    ModeleNiveauMarin m;
    for (int k = 0; k < ModeleNiveauMarin::NombreVariations; ++k) {
        m.surfaceNiveau[std::size_t(k)] = Suivant();
        m.volumeNiveau[std::size_t(k)] = Suivant();
    }
    for (double &v : m.volumeAuDessus)
        v = Suivant();
    if (!fini)
        return std::nullopt;
    return m;
}

QByteArray OctetsModeleNiveau(const ModeleNiveauMarin &modele)
{
    QByteArray octets(ModeleNiveauMarin::TailleFichier, '\0');
    auto *p = reinterpret_cast<uchar *>(octets.data());
    const auto Ecrire = [&p](double v) {
        qToLittleEndian<double>(v, p);
        p += 8;
    };
    for (int k = 0; k < ModeleNiveauMarin::NombreVariations; ++k) {
        Ecrire(modele.surfaceNiveau[std::size_t(k)]);
        Ecrire(modele.volumeNiveau[std::size_t(k)]);
    }
    for (double v : modele.volumeAuDessus)
        Ecrire(v);
    return octets;
}

double NiveauPourVolume(const ModeleNiveauMarin &modele, double volume)
{
    if (volume == 0)
        return 0.0;
    for (int i = ModeleNiveauMarin::VariationMin; i < 200; ++i) {
        const double b = modele.VolumeNiveau(i);
        const double c = modele.VolumeNiveau(i + 1);
        if (b < volume && volume < c)
            return i + (volume - b) / (c - b);
    }
    return HorsModele;
}

} // namespace plako
