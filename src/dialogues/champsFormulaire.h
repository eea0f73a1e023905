#pragma once
// Pieces of the program's forms.
#include <QString>

class QWidget;

namespace plako {

// A field followed by its unit, as one row of a form (the caption goes before it).
QWidget *AvecUnite(QWidget *champ, const QString &unite);

} // namespace plako
