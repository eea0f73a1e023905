#pragma once
// Pictures of the mouse-mode buttons, drawn by the program.
#include "etatTraces.h"

#include <QIcon>

namespace plako {

QIcon IconeMode(ModeSouris mode);

} // namespace plako
