#pragma once
// A document: a copy of the map, a cross-section or a blank legend page. It is not a bitmap but
// the description one is drawn from at any size: a background, an optional border, the content of
// its kind and its own list of drawing objects.
#include "bitmap32.h"
#include "couleur.h"
#include "dessins.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace plako {

// A point of a section: distance in km from the left end; in the profile the altitude in metres,
// among the earthquakes the depth in metres (positive downwards), among the volcanoes their
// altitude in metres.
struct TPointCoupe {
    double Distance = 0.0;
    std::int32_t Valeur = 0;
    bool operator==(const TPointCoupe &) const = default;
};

// Distances along a section are kept on a grid of 2^-20 km (about a micrometre): the difference of
// two of them is then exact, and a section turned end for end twice gets its distances back.
inline double DistanceSurGrille(double km)
{
    return std::nearbyint(km * 1048576.0) / 1048576.0;
}

// A crust colouring of a section: from X1 to X2 km (X2 > X1), between the profile and the level
// Altitude (metres), in a colour and a fill style (1 solid, 2 to 7 the hatchings).
struct TColorationCroute {
    TColor32 Couleur = 0xFF000000;
    std::uint8_t Motif = 1;
    double X1 = 0.0;
    double X2 = 0.0;
    std::int32_t Altitude = 0;
    bool operator==(const TColorationCroute &) const = default;
};

enum GenreDocument : std::uint8_t {
    DocumentCarte = 0,
    DocumentCoupe = 1,
    DocumentLegende = 3,
};

// What the earthquakes of a section built on the map were projected with (constructionCoupe.h).
struct ProjectionSeismes;

// Longest name kept for a drawing object.
constexpr int LongueurNomDessin = 20;

class TBitmapSIG {
public:
    TBitmapSIG() = default;
    TBitmapSIG(const TBitmapSIG &) = delete;
    TBitmapSIG &operator=(const TBitmapSIG &) = delete;
    TBitmapSIG(TBitmapSIG &&) = default;
    TBitmapSIG &operator=(TBitmapSIG &&) = default;

    std::uint8_t Genre = DocumentCarte;
    std::int32_t MargeGauche = 5;   // also the x origin of the drawing objects
    std::int32_t MargeHaut = 5;
    std::int32_t MargeBas = 5;
    std::int32_t MargeDroite = 5;
    std::uint8_t PointsEpais = 1;   // section points as 3 x 3 squares
    std::uint8_t Cadre = 1;         // one-pixel border round the picture
    std::int32_t Rang = 0;          // position in the section window's list
    QString Titre;
    // Owned, drawn in order; an empty entry ends the list when the document is drawn.
    std::vector<std::unique_ptr<TDessin>> Dessins;
    QStringList NomsDessins;        // one name per object, at most LongueurNomDessin characters
    TColor32 CouleurSeismes = 0xFFFF00FF;
    TColor32 CouleurVolcans = 0xFFFF0000;
    TColor32 CouleurCadre = 0xFF7F7F7F;
    TColor32 Fond = 0;              // its alpha is the document's opacity
    std::vector<TPointCoupe> PointsProfil;
    std::vector<TPointCoupe> SeismesProjetes;
    std::vector<TPointCoupe> VolcansProjetes;
    std::vector<TColorationCroute> Colorations;
    std::int32_t BasRelief = 110;
    std::int32_t YProfondeurZero = 0;   // also the y origin of the drawing objects
    std::int32_t YNiveauMer = 0;
    TColor32 CouleurProfil = 0xFF007F00;
    TColor32 CouleurNiveauZero = 0xFF0000FF;
    std::int32_t Exageration = 5;
    double Echelle = 0.0;               // pixels per unit of the drawing objects (per km on a section)
    std::uint8_t ColorationsVisibles = 1;
    std::uint8_t ReliefAuDessus = 1;
    std::int32_t MiseEnPage = -1;       // -1: the section is laid out at its next drawing
    std::uint8_t Habillage = 0;         // title, scales and legend drawn around a section
    std::int32_t YBasCadre = 0;         // bottom of the section's drawing, where its distance scale lies
    std::shared_ptr<const Bitmap32> ImageCarte;   // the picture of a map copy, shared by its copies
    // A section built with the earthquakes shown: how they were projected, so that they can be
    // projected again when the catalogue shown changes; shared by its copies. Inversee: the
    // section has been turned end for end since.
    std::shared_ptr<const ProjectionSeismes> Projection;
    bool Inversee = false;

    // Makes this document a copy of source: every field and list, a new copy of each drawing
    // object with its name, the same map picture.
    void CopierDocument(const TBitmapSIG &source);
    // Appends an object with its name (cut to LongueurNomDessin characters).
    void AjouterDessin(std::unique_ptr<TDessin> dessin, const QString &nom);
};

// Draws the document into cible, whose size is the size at which it is shown: the background
// (a plain fill), the border, the content of its kind, then the drawing objects with origin
// (MargeGauche, YProfondeurZero) and scale Echelle. A section is laid out first when its
// MiseEnPage is -1; an empty object entry cuts the list there. A section with Habillage shows
// `titre` above it, its Titre when `titre` is empty.
void DessinerDocument(TBitmapSIG &documentDessine, Bitmap32 &cible, const QString &titre = QString());

} // namespace plako
