#pragma once
// Formatting of numbers shown to the user, with the user's separators.
//  - picture formats: "#" optional digit, "0" compulsory digit, "," (anywhere in the integer part)
//    turns on thousands grouping, "." places the decimal separator, anything else is literal
//    ("#0.# °", "###,##0", "#0 %)", ",0.#####"). The value is rounded half away from zero to the
//    number of decimal places the picture allows, as a picture formatter does.
//  - general format: the shortest of fixed and scientific notation with n significant digits,
//    trailing zeros dropped, and at least `chiffresExposant` digits in the exponent.
#include "parametres.h"

#include <QString>

namespace plako {

QString FormatImage(double valeur, const QString &image, const Separateurs &seps);
QString FormatGeneral(double valeur, int chiffres, const Separateurs &seps, int chiffresExposant = 0);

} // namespace plako
