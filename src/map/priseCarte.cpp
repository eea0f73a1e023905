#include "priseCarte.h"

#include "contexteCarte.h"
#include "couchesCarte.h"
#include "imageView.h"
#include "messages.h"

#include <QPainter>

namespace plako {

namespace {

QImage ImageCarte(ImageView &vue)
{
    const QSizeF taille(vue.Bitmap().Largeur() * vue.Scale(), vue.Bitmap().Hauteur() * vue.Scale());
    const QRect carte = RectImageCarte(vue.viewport()->size(), vue.Offset(), taille);
    if (carte.isEmpty())
        return QImage();
    return ImageAffichee(vue).copy(carte);
}

QImage ImageZone(ImageView &vue, const QRect &zone)
{
    const QRect dedans = zone & vue.viewport()->rect();
    if (dedans.isEmpty())
        return QImage();
    BitmapLayer &temporaire = vue.Layer(CoucheTemporaire);
    const bool visible = temporaire.visible;
    temporaire.visible = false;
    vue.LayerChanged(CoucheTemporaire);
    const QImage image = ImageAffichee(vue).copy(dedans);
    temporaire.visible = visible;
    vue.LayerChanged(CoucheTemporaire);
    return image;
}

} // namespace

QImage ImageAffichee(ImageView &vue)
{
    QImage image(vue.viewport()->size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter peintre(&image);
    vue.RenderTo(peintre, image.rect());
    return image;
}

std::optional<QImage> PrendreImageCarte(ContexteCarte &c, bool fondNB, const std::optional<QRect> &zone)
{
    ImageView &vue = *c.vue;
    QImage garde;   // the background shown, while the black-and-white one is under the layers
    if (fondNB && !c.reglages.fondNBAffiche) {
        const QString &fichier = c.reglages.cartePreciseAffichee ? c.parametres.fichierFondNBPrecis
                                                                 : c.parametres.fichierFondNB;
        Bitmap32 nb;
        if (!nb.Charger(fichier)) {
            MessageErreur(c.fenetre, QStringLiteral("Il manque l'image de la carte de fond noir et blanc"));
            return std::nullopt;
        }
        Bitmap32 &fond = vue.Bitmap();
        if (nb.Largeur() != fond.Largeur() || nb.Hauteur() != fond.Hauteur())
            nb = Bitmap32(nb.Image().scaled(fond.Largeur(), fond.Hauteur(), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation));
        garde = std::move(fond.Image());
        fond = std::move(nb);
        vue.BitmapChanged();
    }
    const QImage image = zone ? ImageZone(vue, *zone) : ImageCarte(vue);
    if (!garde.isNull()) {
        vue.Bitmap() = Bitmap32(std::move(garde));
        vue.BitmapChanged();
    }
    return image;
}

} // namespace plako
