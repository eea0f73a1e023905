#pragma once
// What the map shows under the cursor: the geographic position of a picture pixel, its grid cell
// and altitude, and the three readout texts.
#include "geometrieCarte.h"
#include "parametres.h"

#include <QPoint>
#include <QString>
#include <optional>

namespace plako {

struct LecturePosition {
    QPoint pixel;                   // XCourant, YCourant
    PointGeo geo;                   // LatCurseur, LongCurseur
    int latArrondie = 0;            // LatCurseurArrondie
    int longArrondie = 0;           // LongCurseurArrondie
    std::optional<int> altitude;    // none outside the grid
    QString texteAltitude;          // "altitude : 1234"
    QString texteLatitude;          // "Latitude : 45,3 ° N"
    QString texteLongitude;         // "Longitude : 5,7 ° E"
};

// " N" / " S" (or " E" / " O") after a readout: the letter of the value's sign, nothing for 0.
QString SuffixeHemisphere(double valeur, QChar positif, QChar negatif);

LecturePosition LirePosition(QPoint pixel, const GeometrieCarte &geometrie,
                             const GrilleAltitudes &grille, const Separateurs &seps);

} // namespace plako
