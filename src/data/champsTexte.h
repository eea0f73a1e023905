#pragma once
// Helpers of the imports of published catalogues in CSV and whitespace-separated columns: a UTF-8
// byte order mark, fields of a comma-separated line, numbers written with "." as the decimal mark.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include "resultatFichier.h"

#include <optional>

class QIODevice;

namespace plako {

// The whole content of an open source; fails on a read error.
ResultatFichier LireSource(QIODevice &source, QByteArray &contenu);

// True when the first character other than a blank or a line end is `c`.
bool CommencePar(QByteArrayView texte, char c);

// The text without its leading UTF-8 byte order mark (EF BB BF), if it has one.
QByteArrayView SansBOM(QByteArrayView texte);

// The fields of one comma-separated line: a field in double quotes may hold commas, and "" stands
// for one quote inside it; blanks around the quotes are kept out. False (and `champs` unspecified)
// when a quote is left open or text follows a closing quote.
bool DecouperChampsCSV(QByteArrayView ligne, QList<QByteArray> &champs);

// The fields of a line separated by blanks (spaces and TABs); views into `ligne`.
QList<QByteArrayView> DecouperBlancs(QByteArrayView ligne);

// A number with "." as the decimal mark (as CSV and whitespace-separated columns write them);
// nothing for an empty or non-numeric field.
std::optional<double> NombrePoint(QByteArrayView champ);

} // namespace plako
