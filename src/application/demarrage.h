#pragma once
// Start-up shared by both programs: the answer to the command line before any window, the
// places the system offers for the data, and the choice of the folders of the run.
#include "dossiersDonnees.h"
#include "ligneCommande.h"

#include <optional>

namespace plako {

// The arguments of main, decoded as the application object decodes them.
QStringList ArgumentsDe(int argc, char **argv);

// For help, version or a mistake: prints the text (a mistake on the error stream) and gives the
// exit code. None when the program goes on.
std::optional<int> RepondreLigneCommande(const LigneCommande &ligne);

// The places of this user and this installation (the application object must exist): the user's
// data set and write folder in the application data folder, the installed data set beside the
// program, the documents folder (the home folder when there is none).
EmplacementsDonnees EmplacementsDuSysteme();

// Chooses the data folder (`option`, else the working folder, the user's or the installed one),
// sets the folders of the run and makes the data folder the working folder. False, after saying
// where it looked, when no folder holds a data set.
bool PreparerDossiersDonnees(const QString &option);

// The folders of a program without a data set (the lesson-set editor): its dialogs start in the
// working folder when it can be written, else in the user's documents.
void PreparerDossiersTravail();

} // namespace plako
