#pragma once
// Writing a lesson set (".pkc") from the editor's entries: one line "file,caption,flag" a row,
// CR LF, cp1252. A file in the set's folder tree is written relative to it with "\" between
// folders, so the set can move to another machine with its files; a file elsewhere keeps its full
// name as it is.
#include <QString>
#include <QVector>

class QIODevice;

namespace plako {

struct EntreeAide {
    QString fichier;    // a full name chosen in the editor, or the text read from a set
    QString legende;
    bool automatique = false;
};

// The file as written in a set saved in `dossierBase` (the set's folder, any trailing separator):
// relative with "\" when it lies under that folder (a whole folder name must match, so
// /x/cours2/a.pkm is not under /x/cours), the full name unchanged otherwise. A relative text, as
// read from a set, stays relative with "\".
QString FichierEcrit(const QString &fichier, const QString &dossierBase);

// The lines of the set, one for each entry with a file, in order; an empty caption is replaced by
// the entry's row number (from 1, empty rows counted).
QByteArray TexteConfiguration(const QVector<EntreeAide> &entrees, const QString &dossierBase);

// Writes the set to `fichier`; false (with `erreur` set) when it could not be written whole.
bool EcrireConfiguration(QIODevice &fichier, const QVector<EntreeAide> &entrees, const QString &dossierBase,
                         QString *erreur = nullptr);

// The entries of a set, each file as written in it.
QVector<EntreeAide> LireEntreesAide(QIODevice &fichier);

} // namespace plako
