#pragma once
// Rules of the GPS exercises: three questions scored 1, 3 and 6 points when right and -1, -2
// and -3 when wrong, the help that costs a point each time it is opened again, the 18 x 9
// squares of 20 degrees of the world picture, and the directions accepted for a displacement.
#include "parametres.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>

namespace plako {

struct EtatExercice {
    int question = 1;   // 1 to 3
    int score = 0;
    int total = 0;      // highest total of the questions answered
    bool fait = false;  // the third question is answered: the exercise no longer opens
    bool aideVue = false;

    // Scores the answer to the current question; true when it was the last one (then `fait`),
    // otherwise the next question is current.
    bool Repondre(bool juste);
    // The help button: costs a point when the help has been seen before in this exercise.
    void DemanderAide();
    // "score/total", as PaNote shows it.
    QString Note() const;
};

// Squares of the 540 x 270 world picture (1.5 pixels a degree, 180 W on the left, 90 N at the
// top), numbered 1 to 162 row by row from the top left.
inline constexpr int CoteCarre = 30;
inline constexpr int CarresParLigne = 18;
inline constexpr int LignesCarres = 9;
// The world picture of the positioning exercise: the planisphere brought to 540 x 270 (light grey
// without one) with the edges of the squares drawn over it, the equator and the Greenwich
// meridian stronger, so that pupils see the squares they choose from.
QImage CarteDesCarres(const QImage &planisphere);
// Square under a pixel of the picture.
int CarreDuPixel(QPoint pixel);
// Top left pixel of a square.
QPoint OrigineCarre(int carre);
// Square holding a position; the 180 E meridian and the south pole fall in the last column and row.
int CarreDeLaPosition(double latitude, double longitude);
// "Latitude : 45,5° N", "Longitude : 73,6° O": the absolute value with 4 significant digits and
// the hemisphere letter (none on the equator or the Greenwich meridian).
QString TexteLatitude(double latitude, const Separateurs &seps);
QString TexteLongitude(double longitude, const Separateurs &seps);

// Directions, as the radio buttons code them.
enum Direction : int { Nord, NordEst, Est, SudEst, Sud, SudOuest, Ouest, NordOuest, NombreDirections };

struct Orientation {
    std::uint8_t acceptees = 0;   // one bit per Direction
    QString texte;                // " N-E (ou N)"
    bool Accepte(int direction) const { return direction >= 0 && direction < NombreDirections && (acceptees >> direction) & 1; }
};
// Directions accepted for a displacement of `nord` and `est` (mm/an): its quadrant, and the
// nearest axis too when one component exceeds ten times the other.
Orientation OrientationVecteur(double nord, double est);
// " N", " N-E", " E", ... as the answer given is written.
QString TexteDirection(int direction);

// The arrow of a direction in the 65 x 65 box: from the centre (32, 32) to the tip, and the two
// strokes of its head from the tip.
struct Fleche {
    QPoint pointe;
    std::array<QPoint, 2> tete;
};
inline constexpr QPoint CentreFleche{32, 32};
Fleche FlecheDirection(int direction);

} // namespace plako
