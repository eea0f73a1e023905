#pragma once
// Pieces of the program's forms.
#include <QString>

class QDialog;
class QHBoxLayout;
class QWidget;

namespace plako {

// A field followed by its unit, as one row of a form (the caption goes before it).
QWidget *AvecUnite(QWidget *champ, const QString &unite);

// The closing row of a dialog: "OK" (the default button) and "Abandon" at the right, accepting
// and rejecting `dialogue`, named `nomOK` and `nomAbandon`.
QHBoxLayout *BoutonsOKAbandon(QDialog *dialogue, const QString &nomOK, const QString &nomAbandon);

} // namespace plako
