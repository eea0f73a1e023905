#pragma once
// Lesson sets (".pkc"): one entry a line, "file,caption,flag", the file relative to the set's own
// folder ("\" or "/" between folders), the flag "OUI" (any case) when the file is opened as soon
// as the set is loaded.
#include <QString>
#include <QVector>

class QIODevice;

namespace plako {

struct EntreeConfiguration {
    QString fichier;    // as written, relative to the set's folder
    QString legende;    // the menu text
    bool automatique = false;
};

// The file is the text before the first comma, the rest splits at its first comma into caption
// and flag. Without a comma the whole line is the flag; with one comma the caption is empty.
EntreeConfiguration LireLigneConfiguration(const QString &ligne);
// Every line of the set (cp1252, CR LF or LF), until the end of the device.
QVector<EntreeConfiguration> LireConfiguration(QIODevice &fichier);

// True for a full name on this machine or on the one that wrote the set: a leading "/" or "\",
// or a drive "C:".
bool NomAbsolu(const QString &fichier);

// The full name of an entry's file in the set's folder, or an empty string when the file lies
// outside that folder's tree (an absolute path, a drive, or ".." climbing above it). An empty
// file names the folder itself.
QString CheminEntree(const QString &dossierConfiguration, const QString &fichier);

} // namespace plako
