#pragma once
// Windows-1252 text of the catalogue files. Every byte maps to one character and back: the five
// bytes that cp1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081 ... as Windows
// does, so names read from a file are written back byte for byte.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace plako {

QString Cp1252VersTexte(QByteArrayView octets);
// Characters outside cp1252 become '?'.
QByteArray TexteVersCp1252(const QString &texte);
char CaractereVersCp1252(QChar c);

} // namespace plako
