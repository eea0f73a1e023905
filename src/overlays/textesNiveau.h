#pragma once
// The texts of the sea-level simulation and of the ocean volume window, with the user's separators.
#include "parametres.h"

#include <QString>

namespace plako {

struct ModeleNiveauMarin;

// "Surface recouverte : ... km²" for a rise, "Surface dégagée : ... km²" (without its sign) for a
// fall, empty for no change.
QString TexteSurfaceNiveau(const ModeleNiveauMarin &modele, int variation, const Separateurs &seps);
// "Volume d'eau correspondant : ... km3", negative for a fall; empty for no change.
QString TexteVolumeNiveau(const ModeleNiveauMarin &modele, int variation, const Separateurs &seps);
// What the box of the change of sea level accepts; and the same after text it refused.
QString TexteVariationAcceptee();
QString TexteVariationRefusee(const QString &refuse);
// "Population menacée : non calculée".
QString TextePopulationNonCalculee();
// "Population menacée : P personnes (x %)" with P the people rounded to the thousand and x its
// share of the total; without the share when the total is not a positive number.
QString TextePopulationMenacee(double menaces, double total, const Separateurs &seps);

// Cells of the depth table: the depth 100 n in metres and the volume above it.
QString TexteProfondeur(int n, const Separateurs &seps);
QString TexteVolumeAuDessus(double volume, const Separateurs &seps);
// "Augmentation de volume (km3) : ..."
QString TexteAugmentationVolume(double volume, const Separateurs &seps);
// "Remontée du niveau marin (m) : ..." for a change within the model, otherwise
// "Les valeurs entrées sortent du cadre du modèle".
QString TexteRemontee(double niveau, const Separateurs &seps);

} // namespace plako
