#include "ageFonds.h"

namespace plako {

namespace {

// Pure white, and anything fully transparent, becomes transparent white.
void BlancTransparentSiBlanc(Bitmap32 &image)
{
    for (int y = 0; y < image.Hauteur(); ++y) {
        TColor32 *ligne = image.Ligne(y);
        for (int x = 0; x < image.Largeur(); ++x)
            if ((ligne[x] & 0x00FFFFFFu) == 0x00FFFFFFu || Alpha(ligne[x]) == 0)
                ligne[x] = BlancTransparent;
    }
}

} // namespace

Bitmap32 CoucheAgeDepuisImage(const QImage &age, int largeur, int hauteur)
{
    if (age.isNull() || largeur <= 0 || hauteur <= 0)
        return Bitmap32();
    Bitmap32 source(age);
    BlancTransparentSiBlanc(source);
    const QImage etiree = source.Image()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(largeur, hauteur, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Bitmap32 couche(etiree);
    BlancTransparentSiBlanc(couche);
    return couche;
}

} // namespace plako
