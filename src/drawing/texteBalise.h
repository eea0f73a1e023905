#pragma once
// Texts of several lines with a small inline markup: "<b>", "<i>", "<u>" and their closing tags set
// and clear a style, "<sup>" and "<sub>" make the font smaller and raise or lower it, "</sup>" and
// "</sub>" restore it. Tags are recognised only in exactly this spelling; any other "<" is text.
// The font state carries on from one line to the next. A block is laid out in two passes over its
// lines, one that measures and one that places the pieces, and drawn either anti-aliased into a
// 32-bit bitmap or into an ordinary image. Measuring and drawing need the QGuiApplication (fonts).
#include "bitmap32.h"
#include "couleur.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace plako {

// Style bits of a font.
enum : std::uint8_t { FonteGras = 1, FonteItalique = 2, FonteSouligne = 4, FonteBarre = 8 };

// A font as the drawing objects keep it: face, size in points (its sign is ignored), style bits
// and a colour (used where the text takes the font's own colour).
struct TFonte {
    QString Nom = QStringLiteral("Arial");
    double Taille = 10.0;
    std::uint8_t Style = 0;
    TColor32 Couleur = 0xFF000000;

    static TFonte DepuisQFont(const QFont &police, TColor32 couleur = 0xFF000000);
};

// Pixels per inch of the screen (its logical value), 96 when there is none.
int PixelsParPouce();

// Quality level of anti-aliased text at starting size S points: min(|S| div 12, 4), 0 meaning none.
int NiveauQualiteTexte(double taillePoints);

// The Qt font of a face at a size in points (converted to whole pixels at ppp pixels per inch),
// with the style bits; quality level 0 turns anti-aliasing off, levels 3 and 4 ask for the best
// outlines.
QFont PoliceQt(const QString &nom, double taillePoints, std::uint8_t style, int niveauQualite, int ppp);

// The font state while going through a text.
struct TEtatFonte {
    std::uint8_t Style = 0;
    double Taille = 0.0;   // points
    int Decalage = 0;      // pixels, positive downwards
    bool operator==(const TEtatFonte &) const = default;
};

// One piece of text of the drawing pass: top-left corner of its cell relative to the block origin.
struct TMorceauTexte {
    QString Texte;
    int Ligne = 0;
    int X = 0;
    int Y = 0;
    int Largeur = 0;
    TEtatFonte Etat;
};

struct TMiseEnPageTexte {
    int HauteurLigne = 0;          // h: height of "EAjp" in the starting font + 2
    int LargeurMax = 0;            // M: largest measured line width
    int LargeurReference = 0;      // R: M, or M + 8 with a margin
    int LargeurBloc = 0;           // M + 8
    int HauteurBloc = 0;           // h x n + 4
    int NiveauQualite = 0;
    std::vector<int> LargeursLignes;      // measuring pass
    std::vector<TMorceauTexte> Morceaux;  // drawing pass
    TEtatFonte EtatDepart;                // state at the start of the drawing pass
};

// Lays a block out. Alignment 0 left, 1 centred, 2 right (any other value as left). With marge the
// reference width is M + 8, as when the renderer sizes its own bitmap.
TMiseEnPageTexte MettreEnPageTexte(const QStringList &lignes, const TFonte &fonte, int alignement,
                                   bool marge, int ppp = PixelsParPouce());

// Draws the block into cible with its top-left corner at (x, y), blending the text in couleur
// (alpha included). With dimensionner, cible first becomes (M + 8) x (h x n + 4) filled with
// couleurFond; otherwise only the text's pixels change.
// Nothing is drawn at an (x, y) beyond the limits of primitives.h.
void DessinerTexteBalise(bool dimensionner, int x, int y, Bitmap32 &cible, const QStringList &lignes,
                         TColor32 couleur, TColor32 couleurFond, int alignement, const TFonte &fonte);

// Makes image (M + 8) x (h x n + 4), paints it all with couleurFond and writes the block at (0, 0)
// in the font's colour, opaque.
void ImageTexteBalise(const TFonte &fonte, int alignement, const QColor &couleurFond, QImage &image,
                      const QStringList &lignes);

} // namespace plako
