#pragma once
// Conversions between the catalogue files, for the command-line converter: a text table or
// export, or a binary file, to a binary file or to the text form; and a summary of a file.
#include "importsSeismes.h"
#include "parametres.h"
#include "resultatFichier.h"

#include <QString>

#include <optional>

namespace plako {

enum class GenreCatalogue { GPS, Seismes, Volcans };

// ".gps", ".fse", ".fvo" (any case); nothing for another extension.
std::optional<GenreCatalogue> GenreDepuisExtension(const QString &nom);

// Reads `entree` (binary when it has the binary extension of the kind, otherwise the text form)
// and writes `sortie` the same way, through QSaveFile: nothing is written when the input cannot be
// read or is not of that kind. A ".gps" output holds the stations whose Affiche is 1 (every
// station of a text table). `omis` of the result counts the records that a text output left out;
// `lignesIgnorees` and `autresEvenements` what the reading of the input left out. The text
// inputs are those of the loaders (catalogues.h), chosen by content.
ResultatFichier ConvertirCatalogue(GenreCatalogue genre, const QString &entree, const QString &sortie,
                                   const Separateurs &seps, const OptionsSeismes &options = {});

// The same, to a binary file only; an empty text on success, the reason otherwise.
QString ConvertirGPSTexteVersBinaire(const QString &table, const QString &gps, const Separateurs &seps);
QString ConvertirSeismesTexteVersBinaire(const QString &texte, const QString &fse, const Separateurs &seps);
QString ConvertirVolcansTexteVersBinaire(const QString &texte, const QString &fvo, const Separateurs &seps);

// Summary of a file: number of records, ranges of latitude and longitude, and of depth and
// magnitude (earthquakes), velocities and altitude (stations), known altitudes (volcanoes);
// for text files the number of lines skipped and of events of another type left out. Values are written as the shortest text that reads
// back to the value of the field (single precision for earthquakes and volcanoes). Written in
// `resume`; returns an empty text on success, the reason otherwise.
QString ResumerCatalogue(GenreCatalogue genre, const QString &entree, const Separateurs &seps,
                         QString &resume, const OptionsSeismes &options = {});

} // namespace plako
