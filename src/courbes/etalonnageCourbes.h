#pragma once
// The curves of a station's GPS time series: a picture of three stacked graphs (displacement in
// latitude, longitude and altitude, in cm, over the years) whose axes the user calibrates with two
// reference lines each. Positions are pixels of the window's picture, which is the station's
// picture without its left CoupeX columns and top CoupeY rows.
#include "parametres.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

class QIODevice;

namespace plako {

enum AxeCourbe { AxeTemps = 0, AxeLatitude = 1, AxeLongitude = 2, AxeAltitude = 3 };

// The window's picture and where the station's picture lies in it.
inline constexpr int LargeurCourbes = 580, HauteurCourbes = 700;
inline constexpr int CoupeX = 15, CoupeY = 70;
// Graph zones: the time axis over x, the three graphs over y (latitude, longitude, altitude). A
// point is inside a zone when it lies strictly between its bounds.
inline constexpr int TempsXMin = 55, TempsXMax = 565;
inline constexpr std::array<int, 3> GrapheYMin = {34, 261, 488};
inline constexpr std::array<int, 3> GrapheYMax = {205, 431, 658};

bool DansAxeTemps(int x);
// The axis (AxeLatitude..AxeAltitude) of the graph that holds y, nullopt between graphs.
std::optional<int> GrapheSous(int y);

// value = position × pente + origine: a decimal year along x for the time axis, a displacement in
// cm along y for the others. An axis is defined when its slope is not 0.
struct Etalonnage {
    std::array<double, 4> pente{};
    std::array<double, 4> origine{};
    bool Defini(int axe) const { return pente[std::size_t(axe)] != 0.0; }
    double Valeur(int axe, int position) const
    {
        return position * pente[std::size_t(axe)] + origine[std::size_t(axe)];
    }
};

// The ".etl" file: the eight values in the order time, latitude, longitude, altitude, slope
// before origin, IEEE 754 little-endian doubles, 64 bytes. Reading fails on a shorter file and on
// values that are not finite.
inline constexpr int TailleFichierEtalonnage = 64;
bool LireEtalonnage(QIODevice &source, Etalonnage &etalonnage);
bool EcrireEtalonnage(QIODevice &cible, const Etalonnage &etalonnage);

// Two reference lines per axis (positions in pixels, 0 when not placed) and their values.
struct ReperesEtalonnage {
    std::array<int, 4> position1{}, position2{};
    std::array<double, 4> valeur1{}, valeur2{};
};

// Computes slope and origin of every axis whose two positions and two values differ; the others
// keep theirs. True when at least one axis was computed.
bool AppliquerReperes(const ReperesEtalonnage &reperes, Etalonnage &etalonnage);

// The readouts under a picture point: "Date : ..." and "Variation de ... (mm): ...", each to the
// decimal of one pixel's step on its axis; empty outside the graphs or for an axis not defined.
struct LectureCourbes {
    QString date;
    QString variation;
};
LectureCourbes LireCourbes(const Etalonnage &etalonnage, QPoint point, const Separateurs &seps);

// Whether a measuring line may start at this point: time axis and the graph's axis defined.
bool DepartMesurePossible(const Etalonnage &etalonnage, QPoint point);
// The velocity in mm/an along a line from `debut` (a valid start) to `fin`, and its axis; nullopt
// when the end is outside the graphs, at the start's height or at its date.
struct VitesseMesuree {
    int axe = AxeLatitude;
    double mmParAn = 0.0;
};
std::optional<VitesseMesuree> MesurerVitesse(const Etalonnage &etalonnage, QPoint debut, QPoint fin);
// "Vitesse en latitude (mm/an): -5" and the like.
QString TexteVitesse(const VitesseMesuree &vitesse, const Separateurs &seps);

} // namespace plako
