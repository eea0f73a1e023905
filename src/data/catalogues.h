#pragma once
// The three catalogues of the program, each with its "loaded" flag. The map window owns one of
// each; every other window reads them in place.
//
// Loading reads into a new vector and swaps it in only on success, so a file that cannot be
// opened or read leaves the catalogue (and its flag) as it was. Saving goes through QSaveFile:
// a failed save leaves the previous file untouched.
#include "enregistrements.h"
#include "parametres.h"
#include "resultatFichier.h"

#include <QString>

#include <optional>
#include <vector>

namespace plako {

// The content of NGL's station list next to a MIDAS velocity file (FichierCoordonneesMidas);
// nothing when there is none or it cannot be read.
std::optional<QByteArray> CoordonneesMidas(const QString &nomVitesses);

// True when the upper-cased extension of `nom` is `extension` (".GPS", ".FSE", ".FVO").
bool ExtensionEst(const QString &nom, QLatin1StringView extension);

class CatalogueGPS {
public:
    std::vector<TStationGPS> StationsGPS;
    bool StationsChargees = false;

    // ".gps" names are read as binary files, any other as a text table: the JPL table, a MIDAS
    // velocity file (placed by the NGL station list of its folder) or a ".vel" file, by content. A text table replaces
    // the catalogue only when it yields at least one station (a table without any leaves the
    // catalogue as it was); the flag is set when the file was read to its end. A file that is not
    // a table fails like one that cannot be read. On failure the caller shows
    // TexteFichierNonTrouve(nom).
    ResultatFichier ChargerFichierGPS(const QString &nom, const Separateurs &seps);
    // Writes the stations whose Affiche is 1.
    ResultatFichier EnregistrerGPSBinaire(const QString &nom) const;
    // "Vider la mémoire".
    void Vider();
};

class CatalogueSeismes {
public:
    std::vector<TSeisme> Seismes;
    // The key of each event's id (CleIdentifiant, 0 when it has none), beside Seismes; empty when
    // no event of the catalogue has one (".fse" files and the fixed-column export keep no ids).
    std::vector<quint64> Cles;
    bool SeismesCharges = false;

    // ".fse" names are read as binary files, any other as a text export (ComCat CSV or GeoJSON,
    // FDSN text, earthquakes only, or the fixed-column export, by content); every successful load
    // replaces the whole catalogue. A text file that is not an export fails (the message names the
    // formats read) and leaves the catalogue as it was.
    ResultatFichier ChargerFichierSeismes(const QString &nom, const Separateurs &seps);
    ResultatFichier EnregistrerSeismesBinaire(const QString &nom) const;
    void Vider();

    // Replaces the whole catalogue by `seismes` with their keys (as many, or none), and sets the
    // flag.
    void Remplacer(std::vector<TSeisme> &&seismes, std::vector<quint64> &&cles);
    // Appends `seismes` (with their keys, as many or none) after the catalogue's own events, except
    // those whose key the catalogue holds already: an event without a key is always added. Sets
    // the flag; returns the number of events left out.
    qint64 Ajouter(const std::vector<TSeisme> &seismes, const std::vector<quint64> &cles);
};

// Keeps the first of the events that share a key (the same event met in two lists) and removes
// the others, in place, the order of the rest kept; events without a key are all kept. Returns
// the number removed. `cles` holds one key per event (nothing is done when it is empty). Events in
// time order, as services answer, need no memory beyond a group of events of the same second.
qint64 RetirerDoublons(std::vector<TSeisme> &seismes, std::vector<quint64> &cles);

class CatalogueVolcans {
public:
    std::vector<TVolcan> Volcans;
    bool VolcansCharges = false;

    // ".fvo" names are read as binary files, any other as a text export (the GVP list or the
    // fixed-column export, by content); every successful load
    // replaces the whole catalogue. A text file that is not an export fails (the message names the
    // formats read) and leaves the catalogue as it was.
    ResultatFichier ChargerFichierVolcans(const QString &nom, const Separateurs &seps);
    ResultatFichier EnregistrerVolcansBinaire(const QString &nom) const;
    void Vider();
};

// File-level helpers shared with the converter: open `nom` for reading, run `lire` on it.
template <typename Lecture>
ResultatFichier LireFichier(const QString &nom, Lecture &&lire);
// Write `nom` through a QSaveFile with `ecrire`; commit only when it succeeded.
template <typename Ecriture>
ResultatFichier EcrireFichier(const QString &nom, Ecriture &&ecrire);

} // namespace plako

#include "cataloguesFichiers.h"
