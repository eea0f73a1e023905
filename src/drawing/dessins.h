#pragma once
// Drawing objects: freehand strokes, straight lines with optional arrow heads, rectangles, circles
// and blocks of markup text. An object keeps its geometry in document units and is drawn into any
// 32-bit bitmap through an origin and a scale, following exact pixel rules.
#include "bitmap32.h"
#include "couleur.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace plako {

// A point in 16.16 fixed point (value x 65536, rounded).
struct TPointFixe {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TPointFixe &) const = default;
};
std::int32_t VersFixe(double v);
inline double DepuisFixe(std::int32_t v) { return v / 65536.0; }

// A polygon of the drawing library: contours of fixed-point points and three flags.
struct TPolygone32 {
    std::vector<std::vector<TPointFixe>> Contours;
    bool Ferme = false;
    bool Antialiase = true;
    bool ReglePairImpair = false;   // fill rule: even-odd, else non-zero winding

    bool Vide() const;
    void NouveauContour() { Contours.emplace_back(); }
    void Ajouter(TPointFixe p);   // to the last contour, starting one if there is none
    bool operator==(const TPolygone32 &) const = default;
};

enum GenreDessin : std::uint8_t {
    DessinMainLevee = 0,
    DessinLigne = 1,
    DessinRectangle = 2,
    DessinCercle = 3,
    DessinTexte = 5,
};

class TDessin {
public:
    TDessin();

    std::uint8_t GenreDessin = DessinMainLevee;
    float X1 = 0, Y1 = 0;   // start of a stroke or line, first corner of a rectangle
    float X2 = 0, Y2 = 0;   // end of a stroke or line, opposite corner of a rectangle
    float X3 = 0, Y3 = 0;   // centre of a circle, top-left corner of a text
    float Rayon = 0;
    std::uint8_t Epaisseur = 0;             // pen width w, 0..11
    TColor32 CouleurDessin = 0xFF000000;    // pen and text colour
    TColor32 CouleurFondTexte = 0xFFFFFFFF; // recorded with a text, not drawn
    std::uint8_t AlignementTexte = 0;       // 0 left, 1 centred, 2 right
    std::uint8_t Fleche = 0;                // 0 plain, 1 head at the second point, 2 at both
    std::uint8_t StyleTrait = 0;            // 0 solid, 1 dashed
    std::uint8_t Remplissage = 0;           // fill style 0..7 of rectangles and circles
    float TailleFonte = 10.0f;              // points per unit of the owner's scale
    std::uint8_t StyleFonte = 0;            // bits: 1 bold, 2 italic, 4 underline, 8 strike-out
    QString NomFonte = QStringLiteral("Arial");
    QStringList LignesTexte;
    TPolygone32 TraceLibre;
    Bitmap32 PastilleBout;                  // 25 x 25 scratch tile of the stroke ends

    // Makes this object a copy of source (nothing when source is null): every description field and
    // a deep copy of the polygon; the scratch tile is not copied.
    void CopierDessin(const TDessin *source);

    // Draws the object into cible with pixel = round(unit x echelle + origine). Returns false when
    // the drawing failed, among others for a mapped coordinate or a pen width that the primitives
    // refuse (the owner goes on with its next object); nothing is ever written outside cible.
    bool Dessiner(Bitmap32 &cible, int origineX, int origineY, double echelle);
};

// The pixel rules of each kind, in pixels. w is the pen width, c the colour. Coordinates and widths
// beyond the limits of primitives.h draw nothing.
void TracerLigne(Bitmap32 &cible, int x1, int y1, int x2, int y2, int w, TColor32 c, bool tirets, int fleche);
void TracerRectangle(Bitmap32 &cible, int x1, int y1, int x2, int y2, int w, TColor32 c, bool tirets,
                     int remplissage);
void TracerCercle(Bitmap32 &cible, int cx, int cy, int r, int w, TColor32 c, bool tirets, int remplissage);
// trace in pixels (16.16); the end discs go to (x1, y1) and (x2, y2), drawn through tuile.
void TracerMainLevee(Bitmap32 &cible, const TPolygone32 &trace, int x1, int y1, int x2, int y2, int w,
                     TColor32 c, Bitmap32 &tuile);

// Ends of the arms of an arrow head at (xp, yp) for a line from (x1, y1) to (x2, y2) and pen width
// w: arms of 2w + 7 pixels at 45 degrees on each side of the line, behind the tip. premierPoint
// selects the head at (x1, y1).
struct TBrasFleche {
    int Px, Py, Qx, Qy;
};
TBrasFleche BrasFleche(int x1, int y1, int x2, int y2, int w, bool premierPoint);

} // namespace plako
