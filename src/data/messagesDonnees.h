#pragma once
// The French texts of the catalogue commands, dialogs and readouts.
#include "resultatFichier.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace plako {

// "Fichier " + full name + " non trouvé": any failure of "Charger un fichier GPS".
QString TexteFichierNonTrouve(const QString &nomComplet);
QString TexteAucunVolcan();   // "Aucun volcan trouvé."

// A file of which no line could be read, named with the formats that the loader reads.
QString TexteFormatGPSNonReconnu();
QString TexteFormatSeismesNonReconnu();
QString TexteFormatVolcansNonReconnu();
// A MIDAS velocity file without NGL's station list next to it.
QString TexteCoordonneesMidasAbsentes();
// What a text import left out: unreadable lines (the first one named) and events of another type;
// empty when nothing was.
QString TexteLignesIgnorees(const ResultatFichier &r);

// Input quoted in a message: at most LongueurCitation characters of it, followed by "…" when it
// goes on. Control and format characters, line and paragraph separators, unassigned code points,
// lone surrogates and the replacement character of undecodable bytes are written \xNN (below
// U+0100) or \u{NNNN}; a backslash is doubled, so an escape cannot be mistaken for input.
inline constexpr qsizetype LongueurCitation = 80;
QString CiterEntree(QStringView texte);
// The same on cp1252 bytes: the five bytes that cp1252 leaves undefined come out as \xNN.
QString CiterEntree(QByteArrayView octets);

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
// The earthquake and volcano filters add the published lists read by content, and all files.
QString FiltreOuvrirSeismes();      // "Seismes|*.fse|Texte|*.txt|USGS CSV, GeoJSON|...|Tous|*.*"
QString FiltreOuvrirVolcans();      // "Volcans|*.fvo|Texte|*.txt|GVP CSV|*.csv|Tous|*.*"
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
