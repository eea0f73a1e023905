#include "masqueNiveau.h"

#include "altitudes.h"
#include "geometrieCarte.h"
#include "modeleNiveauMarin.h"

#include <cstring>
#include <vector>

namespace plako {

void DessinerMasqueNiveau(Bitmap32 &couche, const GeometrieCarte &geometrie, const GrilleAltitudes &grille,
                          int variation)
{
    const int w = couche.Largeur();
    const int h = couche.Hauteur();
    // The column of a pixel depends on x alone and its row on y alone: the columns are found once,
    // and pixel rows over the same grid row are copies of the first of them.
    std::vector<int> colonnes(std::size_t(std::max(w, 0)));
    for (int x = 0; x < w; ++x) {
        const Maille m = geometrie.PixelVersMaille(x, 0);
        colonnes[std::size_t(x)] = std::abs(m.colonne) <= GrilleAltitudes::DemiColonnes
            ? m.colonne + GrilleAltitudes::DemiColonnes : -1;
    }
    int lignePrecedente = GrilleAltitudes::DemiLignes + 1;   // none
    for (int y = 0; y < h; ++y) {
        TColor32 *pixels = couche.Ligne(y);
        const int ligne = geometrie.PixelVersMaille(0, y).ligne;
        if (ligne == lignePrecedente && y > 0) {
            std::memcpy(pixels, couche.Ligne(y - 1), std::size_t(w) * sizeof(TColor32));
            continue;
        }
        lignePrecedente = ligne;
        const auto hauteurs = grille.Ligne(ligne);
        if (hauteurs.empty()) {
            std::fill(pixels, pixels + w, NoirTransparent);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const int k = colonnes[std::size_t(x)];
            pixels[x] = k < 0 ? NoirTransparent
                : SousLeNiveau(hauteurs[std::size_t(k)], variation) ? CouleurEauNiveau : CouleurTerreNiveau;
        }
    }
}

} // namespace plako
