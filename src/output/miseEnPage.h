#pragma once
// Layout of a print: a grid of rows x columns of copies of one picture on a page, with margins and
// spacing in whole millimetres. The copies keep the picture's proportions and take the full width
// or the full height left by the margins; the other direction is centred by growing its margins.
#include <QRect>
#include <QVector>

namespace plako {

struct MiseEnPage {
    int CoteLong = 297;   // sides of the paper (A4)
    int CoteCourt = 210;
    int LargeurPage = 210;   // paper for the orientation
    int HauteurPage = 297;
    int NbLignes = 1;        // 1..10
    int NbColonnes = 1;      // 1..10
    int LargeurImage = 0;    // size of one copy, from the layout
    int HauteurImage = 0;
    int LargeurUtile = 190;  // paper less the margins
    int HauteurUtile = 277;
    int MargeGaucheMm = 10;
    int MargeDroiteMm = 10;
    int MargeHautMm = 10;
    int MargeBasMm = 10;
    int EspaceMm = 5;        // between copies, 0..200
    double Proportion = 1.0; // height / width of the picture

    void DefinirOrientation(bool paysage);
    // The layout: false when the copies would be 5 mm wide or less, or 4 mm high or less ("Image
    // trop petite"); the copy size and the grown margins are then not to be used.
    bool Calculer();
    // Top and bottom (left and right) margins both become their mean, whole millimetres.
    void CentrerVerticalement();
    void CentrerHorizontalement();
    // Every margin back to 10 mm.
    void RemettreMarges();

    // The printable area in the reduced preview at 0.6 pixel per mm, inside its white panel.
    QRect CadreApercu() const;
    // Rectangles of the copies on a page whose width in device pixels is `largeurPixels`, in the
    // order they are printed: row by row, left to right.
    QVector<QRect> RectanglesCopies(int largeurPixels) const;
};

} // namespace plako
