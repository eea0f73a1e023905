#pragma once
// Pictures taken from the map view for copies, prints and files: what the view shows (shift
// included), the map's part of it or the delimited zone without its rectangle, over the
// black-and-white background when asked.
#include <QImage>
#include <QRect>

#include <optional>

namespace plako {

class ContexteCarte;
class ImageView;

// The view as composed on screen, at the size of its client area.
QImage ImageAffichee(ImageView &vue);

// The map picture (the part of the displayed image where the map is drawn), or with a zone the
// displayed image's rectangle `zone` (control pixels) taken with the rubber-band layer hidden.
// With `fondNB`, unless a black-and-white background is shown already, the black-and-white
// background of the resolution shown is put under the layers while the picture is taken, fitted
// to the size of the background shown, and the background shown comes back after. None when
// that picture cannot be read: the message has been shown.
std::optional<QImage> PrendreImageCarte(ContexteCarte &contexte, bool fondNB,
                                        const std::optional<QRect> &zone = std::nullopt);

} // namespace plako
