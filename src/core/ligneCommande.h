#pragma once
// The command line of both programs, read before any window exists so that "--help" and
// "--version" answer without a display: help and version (French texts), the data folder of
// plakostra and the files it opens at start.
#include <QString>
#include <QStringList>

namespace plako {

// What a program accepts besides -h/--help and -v/--version.
struct ProgrammeLigneCommande {
    QString nom;             // the command's name
    QString version;
    QString resume;          // one line saying what the program is
    bool donnees = false;    // -d/--data DOSSIER
    bool fichiers = false;   // files to open
};

struct LigneCommande {
    enum class Action { Demarrer, Aide, Version, Erreur };
    Action action = Action::Demarrer;
    QString texte;          // what to print: the help, the version (stdout) or the error (stderr)
    QString donnees;        // the folder given with --data, absolute; empty when none
    QStringList fichiers;   // the files to open, absolute, in the order given
};

// Reads `arguments` (the program's name first, as in argv). Relative names are taken from
// `courant`, the working folder at start. A --data folder that does not exist is an error.
LigneCommande LireLigneCommande(const QStringList &arguments, const ProgrammeLigneCommande &programme,
                                const QString &courant);

} // namespace plako
