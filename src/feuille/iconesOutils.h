#pragma once
// Icons of the drawing sheet's tools, drawn by the program.
#include <QIcon>

namespace plako {

enum class IconeOutil { Crayon, Trait, Forme, Texte, Pipette, Deplacement, Annulation };
QIcon IconeDOutil(IconeOutil outil);

} // namespace plako
