#pragma once
// Lesson sets (".pkc") as the editor writes and reads them: one line "file,caption,flag" a row,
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

// Writes the set to `fichier`: a line for each entry with a file, in order. A file under
// `dossierBase` (the set's folder, any trailing separator; a whole folder name must match, so
// /x/cours2/a.pkm is not under /x/cours) is written relative to it with "\"; a relative text, as
// read from a set, stays relative with "\"; any other file keeps its full name unchanged. An
// empty caption is replaced by the entry's row number (from 1, empty rows counted). False, with
// `erreur` set, when the set could not be written whole.
bool EcrireConfiguration(QIODevice &fichier, const QVector<EntreeAide> &entrees, const QString &dossierBase,
                         QString *erreur = nullptr);

// The entries of a set, each file as written in it.
QVector<EntreeAide> LireEntreesAide(QIODevice &fichier);

} // namespace plako
