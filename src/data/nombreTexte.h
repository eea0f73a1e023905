#pragma once
// Numbers of the text imports. Every import accepts "." and "," as the decimal mark: the
// `autre` separator of the user's setting is read as the `decimal` one, then the text is
// converted by the user's rules (never by a locale-dependent C function):
//   blanks* [+|-] digits [mark digits] [(E|e) [+|-] digits] blanks*
// with at least one digit before or after the mark. Blanks are spaces only: a TAB, a second
// decimal mark, a thousands separator, "INF" or "NAN" make the conversion fail, and so does a
// value beyond the range of a double.
#include "enregistrements.h"
#include "parametres.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace plako {

// The number in `valeur` (left as it was when the text is not a number). The readers of large
// catalogues use this form: an optional<double> handed from call to call is stored and read back
// whole, which stalls the processor a few million times in a large file.
bool LireNombre(QByteArrayView texte, const Separateurs &seps, double &valeur);
inline std::optional<double> ConvertirNombre(QByteArrayView texte, const Separateurs &seps)
{
    double valeur;
    if (LireNombre(texte, seps, valeur))
        return valeur;
    return std::nullopt;
}

// A value of a fixed-column text file: `decimales` decimals, fewer when the column is too narrow
// for them, right-aligned in `largeur` characters, "." as the decimal mark. Nothing for a value
// outside `bornes` (NaN and infinities included) or one that does not fit even without decimals.
std::optional<QByteArray> ChampNombre(double valeur, const BornesValeur &bornes, int decimales, int largeur);

// Columns `premiere` to `derniere` (from 1, inclusive) of a line; fewer characters, or none, when
// the line is shorter.
QByteArrayView Colonnes(QByteArrayView ligne, qsizetype premiere, qsizetype derniere);

} // namespace plako
