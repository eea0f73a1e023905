#pragma once
// Colours and thresholds of the map, as they are at start; the options dialog changes them for
// the run only.
#include "couleur.h"

namespace plako {

struct ReglagesCarte {
    TColor32 couleurAttenuation = BlancTransparent;   // fill of the GPS layer: pales the map
    TColor32 couleurCiel = 0xFFE0E0E0;                 // sky above section relief
    TColor32 couleurBaseSeismes = 0xFFFF00FF;
    TColor32 couleurStations = 0xFFA203FB;
    TColor32 couleurVecteurs = 0xFFA203FB;
    // Volcano colours: fluid lava, submarine or subglacial, viscous lava or explosive, cinder
    // cone, other (fumaroles, hydrothermal fields).
    TColor32 couleurVolcanLaveFluide = 0xFFFF0000;
    TColor32 couleurVolcanSousMarin = 0xFFFF0000;
    TColor32 couleurVolcanLaveVisqueuse = 0xFFFF0000;
    TColor32 couleurVolcanCone = 0xFFFF0000;
    TColor32 couleurVolcanAutre = 0xFFFF0000;
    TColor32 couleurPopulation = 0xFFFF0000;
    TColor32 couleurReperes = 0xFF000000;
    TColor32 couleurCoupe = 0xFF000000;
    TColor32 couleurTrait = 0xFFFFFFFF;
    TColor32 couleurArc = 0xFFFFFFFF;
    int magnitudeMini = 3;
    double profLimite = 500.0;        // km: depth where the earthquake colour is darkest
    int densiteMini = 1;              // inhabitants per km²
    int densiteLimite = 100;
    double demiLargeurCoupe = 3.0;    // degrees on each side of a section line
    bool pointsEpais = true;
    // Which of the four backgrounds is shown: black and white or colour, precise or normal.
    bool fondNBAffiche = false;
    bool cartePreciseAffichee = false;

    bool operator==(const ReglagesCarte &) const = default;
};

} // namespace plako
