#pragma once
// The Smithsonian Global Volcanism Program's list of Holocene volcanoes as its site exports it
// (Volcanoes of the World 4.x, CSV: a title line, then a header naming "Volcano Name", "Primary
// Volcano Type", "Last Known Eruption", "Latitude", "Longitude" and "Elevation (m)"), and the
// choice of the text reader by the content of a file.
#include "enregistrements.h"
#include "parametres.h"
#include "resultatFichier.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <vector>

class QIODevice;

namespace plako {

// The list's type ("Stratovolcano(es)", "Shield(s)", "Submarine", "Lava dome") as the English
// words that CodeTypeVolcan reads: the plural mark dropped, and the single words that the list
// uses for "... volcano" written out whole.
QByteArray MotsTypeVolcanListe(QByteArrayView type);
// The activity code of "Last Known Eruption": 1964 CE or later 1, 1900-1963 2, 1800-1899 3,
// 1700-1799 4, 1500-1699 5, 0-1499 CE 6 (the list writes "0 CE" for the turn of the era), any year
// BCE 7, "Unknown" 8; 0 for anything else.
std::uint8_t ActiviteDerniereEruption(QByteArrayView texte);
// "Fournaise, Piton de la" -> "Piton de la Fournaise": the list puts the head word first.
QString NomVolcanListe(const QString &nom);

// The volcanoes of the list into `volcans` (emptied first), names cut to the 24 characters of a
// ".fvo" record, an empty elevation stored as unknown. A line whose fields cannot be split, or
// whose position or elevation is missing, unreadable or beyond its bounds (enregistrements.h), is
// skipped and counted. Fails on a text without the header, or of which no volcano could be read.
ResultatFichier ImporterVolcansGVP(QByteArrayView texte, std::vector<TVolcan> &volcans);

// A text file of either form, chosen by its content: the list when one of its first lines is the
// header above, otherwise the fixed-column import (fichiersVolcans.h). A file of neither fails with
// TexteFormatVolcansNonReconnu().
ResultatFichier ImporterVolcans(QIODevice &source, const Separateurs &seps, std::vector<TVolcan> &volcans);

} // namespace plako
