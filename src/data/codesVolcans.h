#pragma once
// Volcano type and activity codes: read from the English words and dating codes of the
// catalogue's text export, and shown as French texts.
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace plako {

// Upper-cases the type column and looks for the English type words in the order of the codes;
// the last word found wins ("CALDERA" and "STRATOVOLCANO" give 20). 0 when none occurs.
std::uint8_t CodeTypeVolcan(QByteArrayView colonne);
// Upper-cases the two characters of the dating column and compares them whole with "D1" to
// "D7", "U " and "Q " (codes 1 to 9); anything else gives 0.
std::uint8_t CodeActivite(QByteArrayView colonne);

// French texts: empty for an unknown type, "dernière activité ?" outside 1-9.
QString TexteTypeVolcan(int code);
QString TexteActiviteVolcan(int code);
// The English words of a type code ("" for codes without words), for the text writer.
QByteArrayView MotsTypeVolcan(int code);

} // namespace plako
