#pragma once
// Where the program finds its data set and where it writes. The data folder is the one named on
// the command line, else the working folder when it holds a data set (a program started in its
// data folder), else the user's own data set, else the one installed with the program. The
// program works in that folder; what it writes (the sea-level model, curve calibrations, files
// saved from its dialogs) stays beside the data only when the folder can take it: never in the
// installed data set, nor in a folder that cannot be written.
#include <QString>

#include <optional>

namespace plako {

// The name of the settings file that marks a folder as a data set.
inline const QString FichierConfig = QStringLiteral("config.pks");

// The places the system offers, filled from QStandardPaths at start; a test fills it with
// temporary folders.
struct EmplacementsDonnees {
    QString courant;       // the working folder at start
    QString utilisateur;   // the user's data set, in the user's application data folder
    QString installe;      // the data set installed with the program
    QString ecrits;        // the user's folder for what is written beside a data set that cannot take it
    QString documents;     // the user's documents folder
};

enum class SourceDonnees { Option, Courant, Utilisateur, Installe };

struct ChoixDonnees {
    QString dossier;       // absolute, without a trailing separator
    SourceDonnees source;
};

// True when `dossier` holds a data set (its settings file).
bool EstDossierDonnees(const QString &dossier);

// The data folder: `option` when given (an existing folder, taken as it is), else the first of
// the working folder, the user's folder and the installed folder that holds a data set; none
// when no folder does.
std::optional<ChoixDonnees> ChoisirDonnees(const QString &option, const EmplacementsDonnees &emplacements);

// True when `chemin` is `dossier` or lies inside it (after resolving "..", links and
// separators).
bool DansDossier(const QString &chemin, const QString &dossier);

// The folders of a run.
struct DossiersProgramme {
    QString donnees;     // the data folder, the working folder of the run
    QString ecritures;   // where files derived from the data are written (sea-level model, calibrations)
    QString dialogues;   // the folder the file dialogs start in
};

// The folders for `donnees`. When it can be written and is not the installed data set, the
// program writes beside its data and its dialogs start there. Otherwise what it derives goes to a
// folder of its own under `emplacements.ecrits`, one per data folder (so that two data sets never
// share a sea-level model), and the dialogs start in the user's documents.
DossiersProgramme DossiersPour(const QString &donnees, bool inscriptible, const EmplacementsDonnees &emplacements);

// The folders of this run, as DefinirDossiers set them; until then, or after folders without a
// data folder were set, the working folder for all three (a program or a test started in its
// data folder).
DossiersProgramme Dossiers();
void DefinirDossiers(const DossiersProgramme &dossiers);

// Where a file of the data folder is written: at the same place under the write folder (its
// folders made). A path outside the data folder is kept as it is.
QString FichierEcrit(const QString &chemin);
// Where a file of the data folder is read: the written copy when there is one, else the file
// itself.
QString FichierLu(const QString &chemin);

} // namespace plako
