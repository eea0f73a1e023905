#pragma once
// The French texts of the catalogue commands, dialogs and readouts.
#include <QString>

namespace plako {

// "Fichier " + full name + " non trouvé": any failure of "Charger un fichier GPS".
QString TexteFichierNonTrouve(const QString &nomComplet);
QString TexteAucunVolcan();   // "Aucun volcan trouvé."

// Menu commands.
QString TexteChargerGPS();          // "Charger un fichier GPS"
QString TexteEnregistrerGPS();      // "Enregistrer les vecteurs affichés comme données GPS"
QString TexteChargerSeismes();      // "Charger un fichier Séismes"
QString TexteEnregistrerSeismes();  // "Enregistrer le fichier de séismes"
QString TexteChargerVolcans();      // "Charger un fichier de volcans"
QString TexteEnregistrerVolcans();  // "Enregistrer le fichier de volcans"
QString TexteRechercherUnVolcan();  // "Rechercher un volcan"

// Dialog filters as the program writes them ("name|patterns|name|patterns"), and their Qt form.
QString FiltreOuvrirGPS();          // "GPS|*.gps|Texte|*.txt|Tous|*.*"
QString FiltreOuvrirSeismes();      // "Seismes|*.fse|Texte|*.txt"
QString FiltreOuvrirVolcans();      // "Volcans|*.fvo|Texte|*.txt"
QString FiltreEnregistrerGPS();     // "fichier binaire gps|gps"
QString FiltreEnregistrerSeismes(); // "fichier binaire séisme|fse"
QString FiltreEnregistrerVolcans(); // "fichier binaire volcans|fvo"
// "A|*.a|B|*.b" -> "A (*.a);;B (*.b)"; a bare pattern "gps" becomes "*.gps".
QString FiltreQt(const QString &filtre);

// Volcano search window and readout.
QString TexteTitreRecherche();      // "Recherche d'un volcan"
QString TexteNomARechercher();      // "Nom à rechercher"
QString TexteBoutonRechercher();    // "Rechercher"
QString TexteEtiquetteVolcan();     // "Volcan :"

// Labels of the five volcano colour groups of the options dialog ("\r\n" is a line break).
QString TexteGroupeVolcans(int groupe);   // 0 to 4, "" otherwise

} // namespace plako
