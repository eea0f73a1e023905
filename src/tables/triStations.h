#pragma once
// The rules of the station table, without any window: the selection of the catalogue by a
// latitude/longitude box (across the 180° meridian too), the stable sort of the table's list, the
// ticks written back into the catalogue, the texts of the grid and of its clipboard copies.
#include "bornesStations.h"
#include "enregistrements.h"
#include "parametres.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace plako {

// Sort keys of the table (ModeTri).
enum ModeTri : int {
    TriCode = 0,       // by code, character by character on the cp1252 bytes, a prefix first
    TriLatitude = 1,   // by latitude, south first
    TriLongitude = 2,  // by longitude, west first
};


// Applies the box to the whole catalogue: a kept station gets Numero = its position and
// Affiche = 1, any other Numero = -1 and Affiche = 0. Returns how many were kept.
int SelectionnerStations(std::vector<TStationGPS> &catalogue, const BornesStations &bornes);

// Rebuilds `tableau` from the catalogue stations whose Numero is not -1, in catalogue order, and
// sorts it. Each copy's Numero is set to its position in the catalogue, so it always reaches
// the station it was copied from.
void TrierStations(const std::vector<TStationGPS> &catalogue, std::vector<TStationGPS> &tableau,
                   int modeTri);

// Stable ascending sort of the list by the mode's key: stations with equal keys keep their order.
// A latitude or longitude that is not a number goes after all the others.
void TrierTableau(std::vector<TStationGPS> &tableau, int modeTri);

// True when code `a` comes before code `b`.
bool CodeAvant(const QString &a, const QString &b);

// The catalogue station that an entry of the table stands for, or null when its Numero does not
// lead to one (-1, or past the end of a catalogue that was replaced since).
TStationGPS *StationDuCatalogue(std::vector<TStationGPS> &catalogue, const TStationGPS &entree);

// Sets Affiche of entry k of the table and of its catalogue station. False when k is not an
// entry of the table.
bool AfficherStation(std::vector<TStationGPS> &tableau, std::vector<TStationGPS> &catalogue,
                     int k, std::uint8_t affiche);
// The same for every entry ("cocher tout", "décocher tout").
void AfficherTout(std::vector<TStationGPS> &tableau, std::vector<TStationGPS> &catalogue,
                  std::uint8_t affiche);

// Significant digits of the grid's numbers.
struct Precisions {
    int LatLong = 12;       // ChiffresLatLong, 2..13
    int Altitude = 10;      // ChiffresAltitude, 2..13
    int Vitesses = 4;       // ChiffresVitesses, 1..5
    int Incertitudes = 4;   // ChiffresIncertitudes, 1..5
};

// A number of the grid: general format with `chiffres` significant digits, at least four
// exponent digits in scientific notation.
QString TexteNombre(double valeur, int chiffres, const Separateurs &seps);

// The grid's columns.
constexpr int ColonnesGrille = 9;
constexpr int ColonneStation = 0;
constexpr int ColonneCoche = 1;
constexpr int ColonneGrilleLatitude = 2;
constexpr int ColonneGrilleLongitude = 3;
constexpr int ColonneIndice = 8;   // hidden: the entry's index in the table's list
constexpr int RangeesEntete = 2;
// Widths in pixels; the hidden column has none.
int LargeurColonneGrille(int colonne);

// Header row 0 or 1, nine cells.
QStringList RangeeEntete(int rangee);

// The grid rows of entry k: its first row, and with `incertitudes` the row of its
// uncertainties. Column 1 holds "X" when the entry's Affiche is 1.
QList<QStringList> RangeesStation(const TStationGPS &station, int k, const Precisions &precisions,
                                  bool incertitudes, const Separateurs &seps);

// Clipboard text: the caption on the first line, then one line per row, cells separated by TAB.
QString TexteCopie(const QString &titre, const QList<QStringList> &rangees);

} // namespace plako
