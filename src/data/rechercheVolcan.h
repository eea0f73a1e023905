#pragma once
// Finding volcanoes: the nearest one under the map's cursor and the search by name.
#include "enregistrements.h"
#include "parametres.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace plako {

constexpr double RayonRechercheVolcans = 0.7;   // degrees: half-side of the square searched

// Index of the volcano nearest to the cursor among those strictly within `rayon` degrees in
// latitude and in longitude (no wrap at 180°), by great-circle distance in whole kilometres,
// the first one winning a tie; -1 when there is none.
int VolcanLePlusProche(const std::vector<TVolcan> &volcans, double latitude, double longitude,
                       double rayon = RayonRechercheVolcans);

// Texts of the volcano readout of the map window.
struct LectureVolcan {
    bool trouve = false;   // false: every label hidden and NomsVolcans empty
    QString nom;           // NomsVolcans
    QString altitude;      // AltVolc: "1234 m", empty when unknown (-10000 or less)
    QString type;          // typeVolcan
    QString activite;      // LDernerupt
};
LectureVolcan LireVolcanSousCurseur(const std::vector<TVolcan> &volcans, double latitude,
                                    double longitude, double rayon = RayonRechercheVolcans);

// "1234 m" for a known altitude (rounded, halves to even), empty for an unknown one.
QString TexteAltitudeVolcan(double altitude);

// RechercherVolcan: the lines of the answer memo for a search text (case ignored, found anywhere
// in the name; an empty text finds nothing). Per volcano: name, "Latitude : ", "Longitude : "
// (3 significant digits), "Altitude : " ... " m" when known, type, activity, " ". With no match
// the single line "Aucun volcan trouvé.".
struct ReponseRecherche {
    QStringList lignes;
    int nombre = 0;
    bool barreDefilement() const { return nombre >= 2; }   // the memo's vertical scroll bar
};
ReponseRecherche RechercherVolcan(const std::vector<TVolcan> &volcans, const QString &texte,
                                  const Separateurs &seps);

} // namespace plako
