#include "masqueNiveau.h"

#include "altitudes.h"
#include "geometrieCarte.h"
#include "modeleNiveauMarin.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plako {

void DessinerMasqueNiveau(Bitmap32 &couche, const GeometrieCarte &geometrie, const GrilleAltitudes &grille,
                          int variation)
{
    const int w = couche.Largeur();
    const int h = couche.Hauteur();
    // The column of a pixel depends on x alone and its row on y alone. The pixel columns fall into
    // runs over one grid column each, found once; over each grid row the first pixel row takes the
    // colour of each run, and the next pixel rows over the same grid row are copies of it.
    struct Plage {
        int debut;
        int fin;
        int colonne;   // index in the grid row, -1 outside the grid
    };
    std::vector<Plage> plages;
    int plusLongue = 0;
    for (int x = 0; x < w; ++x) {
        const Maille m = geometrie.PixelVersMaille(x, 0);
        const int colonne = std::abs(m.colonne) <= GrilleAltitudes::DemiColonnes ? m.colonne + GrilleAltitudes::DemiColonnes : -1;
        if (!plages.empty() && plages.back().colonne == colonne)
            plages.back().fin = x + 1;
        else
            plages.push_back({x, x + 1, colonne});
        plusLongue = std::max(plusLongue, plages.back().fin - plages.back().debut);
    }
    // Runs of at most four pixels (pictures up to 8640 wide) are written four pixels at a time,
    // each run overwriting what the one before it wrote beyond its end; the last runs, which
    // could write past the row, are written pixel by pixel.
    std::size_t plagesParQuatre = 0;
    if (plusLongue <= 4)
        while (plagesParQuatre < plages.size() && plages[plagesParQuatre].debut + 4 <= w)
            ++plagesParQuatre;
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
        const auto Couleur = [&hauteurs, variation](int colonne) {
            return hauteurs.empty() || colonne < 0 ? NoirTransparent
                : SousLeNiveau(hauteurs[std::size_t(colonne)], variation) ? CouleurEauNiveau : CouleurTerreNiveau;
        };
        for (std::size_t i = 0; i < plagesParQuatre; ++i) {
            const TColor32 c = Couleur(plages[i].colonne);
            const TColor32 quatre[4] = {c, c, c, c};
            std::memcpy(pixels + plages[i].debut, quatre, sizeof quatre);
        }
        for (std::size_t i = plagesParQuatre; i < plages.size(); ++i)
            std::fill(pixels + plages[i].debut, pixels + plages[i].fin, Couleur(plages[i].colonne));
    }
}

} // namespace plako
