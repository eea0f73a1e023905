#pragma once
// Pictures to files: the extension of the name chooses the format. ".gif" is GIF (written with
// giflib, its colours reduced as in reductionCouleurs.h), ".jpg" and ".jpeg" JPEG, ".png" PNG
// (as ecriturePNG.h writes it), ".bmp" BMP; ".ppm", ".xpm", ".tif", ".tiff" and ".webp" that
// format when Qt writes it (they keep the whole picture in its colours), anything else (".ico",
// ".emf", ".wmf", no extension...) a BMP under the chosen name. Saves go through QSaveFile: a
// failed save leaves an existing file as it was.
#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

namespace plako {

// Filter of the picture dialogs: every picture kind, then one entry per kind.
QString FiltreImages();

// The format written for a file name: "gif", "jpeg", "png", "bmp" or another Qt format name.
QByteArray FormatEnregistrement(const QString &fichier);

struct ImageIndexee;

// Writes `image` as GIF, its colours reduced if need be; false with the reason in `erreur`.
bool EcrireGIF(const QImage &image, QIODevice &sortie, QString *erreur = nullptr);
// Writes a picture already in palette indices as GIF.
bool EcrireGIF(const ImageIndexee &image, QIODevice &sortie, QString *erreur = nullptr);

// Writes `image` to `fichier` in the format its name chooses; false with the reason in `erreur`.
bool EnregistrerImage(const QImage &image, const QString &fichier, QString *erreur = nullptr);

} // namespace plako
