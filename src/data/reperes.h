#pragma once
// Landmarks: named points laid on the map in sets, typed into the landmark table or loaded from
// a ".pkm" file. A route followed with the mouse is kept as such a set too.
#include "parametres.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;

namespace plako {

struct TRepere {
    QString Nom;           // at most 15 characters; may be empty
    double Latitude = 0.0;
    double Longitude = 0.0;
    QString Code = QStringLiteral("O");   // "N", "S", "E", "O" or "P" (label without a point)
};

// The sets shown on the map with their two flags, kept parallel.
struct EnsemblesReperes {
    QVector<QVector<TRepere>> Reperes;
    QVector<bool> ReperesRelies;        // the points of the set are joined
    QVector<bool> ReperesGrandCercle;   // ... by great-circle arcs rather than straight lines

    bool Vide() const { return Reperes.isEmpty(); }
    void Vider();
    // Appends an empty set with its flags; returns its index.
    int AjouterEnsemble(bool relies, bool grandCercle);
    // Keeps the first n sets and their flags (missing flags read as false).
    void Reduire(qsizetype n);
};

// ---------------------------------------------------------------------------------------------
// The landmark table: the grid of the window "Repères à ajouter sur la carte" and its three
// check boxes, without any widget. Row 0 is the header row; every row has Colonnes() cells.

inline constexpr int ColonneNom = 0;
inline constexpr int ColonneLatitude = 1;
inline constexpr int ColonneLongitude = 2;
inline constexpr int ColonneDisposition = 3;
inline constexpr int ColonnesReperes = 4;
inline constexpr int LongueurNomRepere = 15;

// Bounds of a table read from a file: the grid is never made larger than this. A file that holds
// fewer cells than it announces is refused.
inline constexpr int MaxColonnesReperes = 16;
inline constexpr int MaxLignesReperes = 10000;      // header row included
inline constexpr qint64 MaxOctetsFichierReperes = 16 * 1024 * 1024;

struct TableReperes {
    QVector<QStringList> Cellules;   // rows; Cellules[0] is the header row
    bool Relier = false;             // "Relier les points"
    bool GC = false;                 // "grands cercles"
    bool Ajouter = false;            // "Ajouter aux autres légendes"

    // The header "Nom", "Latitude", "Longitude", "disposition" and one empty data row.
    static TableReperes Initiale();
    static QStringList Entetes();

    int Lignes() const { return int(Cellules.size()); }
    int Colonnes() const { return Cellules.isEmpty() ? 0 : int(Cellules.first().size()); }
    // Empty outside the grid.
    QString Cellule(int ligne, int colonne) const;
    // Grows the grid as needed.
    void DefinirCellule(int ligne, int colonne, const QString &texte);
    // Gives the grid `lignes` rows and `colonnes` columns; new cells are empty.
    void Redimensionner(int lignes, int colonnes);

    bool operator==(const TableReperes &) const = default;
};

// Reads a ".pkm" landmark file: columns, rows (header included), the cells row by row, "R" when
// the points are joined, "GC" when by great circles (a missing flag line reads as empty; missing
// cells make the file incomplete). Lines end
// with CR LF, LF or CR; text is cp1252. On success the cells, Relier and GC of `table` are replaced
// (Ajouter is left as it is) and the text returned is empty; on failure `table` is untouched and
// the French text of the error is returned.
QString LireFichierReperes(QIODevice &fichier, TableReperes &table);
// The same on a named file; an open failure returns the system's error text.
QString LireFichierReperes(const QString &nomFichier, TableReperes &table);

// Writes the table in the ".pkm" layout, cp1252 with CR LF. Returns the error text, empty on success.
QString EnregistrerFichierReperes(QIODevice &fichier, const TableReperes &table);
// The same through QSaveFile: a failed save leaves an existing file as it was.
QString EnregistrerFichierReperes(const QString &nomFichier, const TableReperes &table);

// What the map needs after the table became a set.
struct ResultatValidation {
    int ensemble = -1;        // q, the index of the set filled
    bool aDesPoints = false;  // set q exists and has points: redraw the trace layer
    bool relier = false;      // "Relier les points" was ticked: reset the distances, show the panel
};

// Turns the table into set q of `ensembles`: with Ajouter a new set is appended, otherwise the
// sets are cut down to the first one, whose points the rows replace. Rows are read from row 1 up
// to the first whose latitude or longitude is empty, not a number, or not a position (latitude
// beyond ±90°, longitude beyond ±360°). In each latitude and longitude cell the first
// `seps.autre` becomes `seps.decimal` and the cell is rewritten; the name is cut to 15
// characters in the set (the cell keeps it whole); the code is the first character of the
// disposition cell upper-cased when it is N, S, E or P, otherwise "O", and the disposition cell
// is rewritten with it. A set left without points is dropped.
ResultatValidation ValiderReperes(TableReperes &table, const Separateurs &seps,
                                  EnsemblesReperes &ensembles);

// Name of a landmark as kept in a set: the first 15 characters (never half a surrogate pair).
QString NomRepere(const QString &cellule);
// Code of a landmark from its disposition cell.
QString CodeRepere(const QString &cellule);

// Clipboard texts: the caption line, then one line per row, cells separated by TAB, every line
// ended by "\n". `TexteCopieTout` gives every row, header included; `TexteCopieLignes` the header
// row and then the given rows (in the order given; rows outside the grid are skipped).
QString TexteCopieTout(const TableReperes &table, const QString &titre);
QString TexteCopieLignes(const TableReperes &table, const QString &titre,
                         const QList<int> &lignes);

// A point of the route being kept: the table gets `nbPointsTrajet` + 1 rows (at least 4
// columns) and row `nbPointsTrajet` receives an empty name, the latitude and the longitude
// formatted "###.##" ("0" when that picture leaves nothing), and "O". nbPointsTrajet >= 1.
void AjouterPointTrajet(TableReperes &table, int nbPointsTrajet, double latitude,
                        double longitude, const Separateurs &seps);

} // namespace plako
