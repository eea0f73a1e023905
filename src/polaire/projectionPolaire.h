#pragma once
// The azimuthal equidistant projection about a pole: a picture 2Hs x Hs holding two discs of
// radius R = Hs div 2, the hemisphere around the pole on the left (centre (R, R)) and the one
// around its antipode on the right (centre (Hs + R, R)). Distances from a disc's centre are true:
// R pixels are 90 degrees. Directions from the pole are measured counter-clockwise from the
// pole's own meridian going south, which points to the right; both discs are seen from outside
// the globe.
#include "geometrieCarte.h"
#include "parametres.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <optional>

namespace plako {

class ProjectionPolaire {
public:
    ProjectionPolaire() : ProjectionPolaire(0, 90, 0) {}
    // hauteurSource: Hs, the height of the planisphere; the pole in whole degrees.
    ProjectionPolaire(int hauteurSource, int latPole, int longPole);

    int Hs() const { return m_hs; }
    int R() const { return m_r; }
    int Largeur() const { return 2 * m_hs; }
    int LatPole() const { return m_latPole; }
    int LongPole() const { return m_longPole; }
    QPoint CentreGauche() const { return {m_r, m_r}; }
    QPoint CentreDroit() const { return {m_hs + m_r, m_r}; }

    // Pixel of a position (degrees), rounded: on the left disc when it lies 90 degrees or less
    // from the pole, otherwise on the right one. Meaningless for positions that are not finite.
    QPoint ProjeterPolaire(double latitude, double longitude) const;
    // The same, not rounded, with the disc it falls on.
    QPointF ProjeterReel(double latitude, double longitude, bool *droit = nullptr) const;
    // Position of a pixel, or none outside both discs. The right disc is the one of x > Hs. With a
    // margin, pixels up to that far outside a disc read as the nearest point of its rim.
    std::optional<PointGeo> PolaireVersGeo(double x, double y, double marge = 0.0) const;
    // Position at an angular distance (degrees) from the pole in a direction (radians, as above);
    // longitudes in [-180, 180].
    PointGeo PointDepuisPole(double distance, double direction) const;

private:
    int m_hs = 0;
    int m_r = 0;
    int m_latPole = 90;
    int m_longPole = 0;
    double m_sinPole = 1.0;
    double m_cosPole = 0.0;
};

// The pole of spin fields: the values truncated toward zero to whole degrees.
int DegresEntiers(double valeur);

// The cursor's readout on the polar picture: latitude and longitude "##0.##", both empty outside
// the discs.
struct LecturePolaire {
    QString latitude;
    QString longitude;
};
LecturePolaire LirePolaire(const ProjectionPolaire &projection, QPoint pixel, const Separateurs &seps);

} // namespace plako
