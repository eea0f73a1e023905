#pragma once
// The map's options as the options dialog shows them, read from the map's settings and given back
// on OK, and the choice of the background picture among the four of config.pks.
#include "parametres.h"
#include "reglagesCarte.h"

#include <QString>
#include <optional>

namespace plako {

struct OptionsCarte {
    // Volcano colours in the order of ReglagesCarte: fluid lava, submarine or subglacial, viscous
    // lava or explosive, cinder cone, other.
    TColor32 volcans[5] = {};
    TColor32 stations = 0;
    TColor32 vecteurs = 0;
    TColor32 baseSeismes = 0;
    TColor32 population = 0;
    bool pointsEpais = true;
    bool fondNB = false;
    bool cartePrecise = false;
    int attenuation = 0;     // % of the fading, 0..100
    int profLimite = 500;    // km
    int magnitudeMini = 3;
    int densiteMini = 1;
    int densiteLimite = 100;
};

// The fading percentage of a fading colour: its alpha over 255, rounded; and back, white with the
// alpha of the percentage (limited to 0..255): 50 % gives 0x80FFFFFF.
int PourcentageAttenuation(TColor32 attenuation);
TColor32 AttenuationDepuisPourcentage(int pourcentage);

OptionsCarte OptionsDepuis(const ReglagesCarte &reglages);
// The colours (opaque), filters, densities, thick points and fading of the options; the lines and
// arcs drawn on the map black over a black-and-white background, white otherwise. The background
// flags are left to the picture actually shown.
void AppliquerOptions(const OptionsCarte &options, ReglagesCarte &reglages);

// The background to load for a choice of black and white (nb) and precise (precise): the file, the
// message when it cannot be loaded, and the flags once it is shown. None when the choice is the
// background shown already.
struct ChoixFond {
    QString fichier;
    QString message;
    bool fondNB = false;
    bool precise = false;
};
std::optional<ChoixFond> ChoisirFond(bool nb, bool precise, const ReglagesCarte &reglages,
                                     const ParametresDemarrage &parametres);

} // namespace plako
