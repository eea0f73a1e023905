#pragma once
// What a download received: its answers read into earthquakes for the catalogue shown, and written
// beside the data as a ".fse" file with the answers it came from.
#include "enregistrements.h"
#include "importsSeismes.h"
#include "resultatFichier.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace plako {

struct SeismesTelecharges {
    std::vector<TSeisme> seismes;
    std::vector<quint64> cles;       // the key of each event's id, beside seismes; empty when none has one
    qint64 lignesIgnorees = 0;       // unreadable events
    qint64 autresEvenements = 0;     // events of another type, left out
    qint64 doublons = 0;             // events met in two answers (at a bound of their periods), kept once
};

// Reads the answers of a download (files of TelechargementFDSN, in part order), each by its
// content, into `resultat`, an event met twice kept once. FDSN text answers go line by line
// straight into the result, whose room is taken once, from the number of lines of the answers: the
// answers are never held in memory. A CSV or GeoJSON answer (at most one query of a service) is read
// whole before its events join. Fails with TexteReponseIllisible when an answer cannot be read.
ResultatFichier LireReponsesFDSN(const std::vector<QString> &reponses, const OptionsSeismes &options,
                                 SeismesTelecharges &resultat);

// Writes `nomFse` (the events, 24-byte records) and, beside it, the answers as they were received:
// one file for answers of one text form (FDSN text or CSV), named as `nomFse` with the extension
// of that form (".txt", ".csv"), the header lines of the later answers left out; otherwise one file
// per answer, numbered from the second ("nom.geojson", "nom-2.geojson", ...). Every file goes
// through QSaveFile: a failure leaves no half-written file and an older file of that name as it was.
// `ecrits` receives the names of the files written.
ResultatFichier EnregistrerTelechargement(const QString &nomFse, const std::vector<TSeisme> &seismes,
                                          const std::vector<QString> &reponses, QStringList *ecrits = nullptr);

} // namespace plako
