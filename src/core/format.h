#pragma once
// Formatting of numbers shown to the user, with the user's separators.
//  - picture formats: "#" optional digit, "0" compulsory digit, "," (anywhere in the picture)
//    turns on thousands grouping, the first "." places the decimal separator, text between quotes
//    ('...' or "...") and any other character is literal ("#0.# °", "###,##0", "#0 %)",
//    ",0.#####"). The value is rounded to the number of decimal places the picture allows, halves
//    going away from zero as a picture formatter does (45.25 under "#0.#" gives 45.3); the decision
//    is taken on the value as stored, so 1.45, held as 1.4499999..., gives 1.4. Integer digits
//    that the picture has no room for are all written at its first digit place; "#" places with no
//    digit to show write nothing (0 under "###,###" is an empty text), and the decimal separator
//    appears only when a decimal digit follows it. A minus sign leads the text when the rounded
//    value is not zero. Sections (";") and exponent pictures ("E+") are not supported.
//  - general format: `chiffres` (1..18) significant digits, rounded halves away from zero, trailing
//    zeros dropped, the decimal separator only when a decimal follows. Fixed notation when the
//    rounded value has at most `chiffres` integer digits and is at least 0.0001 in magnitude,
//    otherwise scientific: "1,5E-5", "1,235E4", with at least `chiffresExposant` exponent digits
//    ("1,235E0004" for 4) and a sign only for negative exponents. Zero is "0".
//  Infinities and NaN are written "INF", "-INF" and "NAN" by both.
#include "parametres.h"

#include <QString>

namespace plako {

QString FormatImage(double valeur, const QString &image, const Separateurs &seps);
QString FormatGeneral(double valeur, int chiffres, const Separateurs &seps, int chiffresExposant = 0);

} // namespace plako
