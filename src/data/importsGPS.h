#pragma once
// GNSS velocity fields as two analysis centres publish them, and the choice of the text reader by
// the content of a file:
//   - the Nevada Geodetic Laboratory's MIDAS velocity file (one station a line, 24 fields:
//     code, "MIDASn", first and last epoch and duration in years, counts, then east, north, up
//     velocities and their uncertainties in m/yr...). It holds no positions: they come from NGL's
//     station list "DataHoldings.txt" (code, latitude, longitude 0-360°, height in m...), which
//     the loaders look for next to the velocity file;
//   - the EarthScope (UNAVCO/GAGE) ".vel" file (a field description, a "*Dot#" header line, then
//     whitespace-separated rows: code, a name that may hold blanks, and 28 numbers of which the
//     latitude, east longitude 0-360° and height, and the north, east, up velocities and their
//     uncertainties in m/yr; a station may have several rows with the same velocity);
//   - the JPL table of "POS " and "VEL " lines (fichiersGPS.h).
// Stations get the catalogue's units: height in m, velocities and uncertainties in mm/an,
// longitudes in -180..180°; the sources give no position uncertainty (0).
#include "enregistrements.h"
#include "parametres.h"
#include "resultatFichier.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace plako {

// Velocities and uncertainties beyond this (mm/an) are damage, not motion: the fastest plates move
// about 250 mm/an, but stations on ice sheets and landslides are carried metres a year (the
// EarthScope files hold a vertical velocity of -10.1 m/yr, MIDAS horizontal ones of 10 m/yr).
inline constexpr BornesValeur BornesVitesseGPS{-100000.0, 100000.0};

// One station of a MIDAS file, with the span of its series.
struct StationMidas {
    TStationGPS station;
    double debut = 0.0;   // first and last epoch, decimal years
    double fin = 0.0;
    double duree = 0.0;   // years
};

// The stations of a MIDAS file placed by the coordinates of NGL's station list, in file order. A
// line that cannot be read, with values beyond their bounds, or of a station the list does not
// place, is skipped and counted; so is one whose north uncertainty is 0 (no usable velocity).
// Fails on texts not of these formats, or of which no station could be read.
ResultatFichier LireMidas(QByteArrayView vitesses, QByteArrayView coordonnees, std::vector<StationMidas> &stations);
// The same as catalogue records, numbered, Affiche = 1.
ResultatFichier ImporterGPSMidas(QByteArrayView vitesses, QByteArrayView coordonnees,
                                 std::vector<TStationGPS> &stations);
// The stations of a ".vel" file, one per code (its first row), numbered, Affiche = 1.
ResultatFichier ImporterGPSVel(QByteArrayView texte, std::vector<TStationGPS> &stations);

// True when the text starts like a MIDAS velocity file.
bool EstFichierMidas(QByteArrayView debut);
// The NGL station list next to a MIDAS file `nomVitesses`: a file of the same folder whose name
// holds "DataHoldings" (any case); empty when there is none.
QString FichierCoordonneesMidas(const QString &nomVitesses);

// A text file of any of the three forms, chosen by its content. For a MIDAS file `coordonnees`
// gives the content of the station list, or nothing when there is none (the import then fails
// saying so). A file of none of the forms fails with TexteFormatGPSNonReconnu().
ResultatFichier ImporterGPS(QIODevice &source, const Separateurs &seps, std::vector<TStationGPS> &stations,
                            const std::function<std::optional<QByteArray>()> &coordonnees);

} // namespace plako
