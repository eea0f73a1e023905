#pragma once
// The French texts of the download of earthquakes from an event service: what went wrong, and what
// was received.
#include <QString>

namespace plako {

QString TexteTelechargerSeismes();   // "Télécharger des séismes..." (menu item)
QString TexteTitreTelechargement();  // "Télécharger des séismes"

// Failures. `hote` is the service's host; `message` what the service said (MessageService).
QString TexteAdresseServiceInvalide(const QString &adresse);
QString TexteConnexionRefusee(const QString &hote);
QString TexteHoteIntrouvable(const QString &hote);
QString TexteConnexionSure(const QString &hote, const QString &raison);
QString TexteReseauIndisponible(const QString &hote, const QString &raison);
QString TexteDelaiDepasse(const QString &hote, int millisecondes);
QString TexteDemandeRefusee(const QString &message);
QString TexteAdresseInconnue(const QString &adresse);
QString TexteServiceIndisponible(int statut, int essais, const QString &message);
QString TexteErreurService(int statut, const QString &message);
QString TexteTropDeSeismes();
QString TexteReponseInattendue(const QString &debut);
QString TexteReponseIllisible(const QString &raison);
QString TexteReponseMalCodee(const QString &codage);
QString TexteEcritureReponse(const QString &raison);

// Outcomes.
QString TexteAucunSeisme();   // "Aucun séisme ne répond à ces critères."
// "3 parties sur 5 de la réponse ont été reçues entières ; 2 manquent (la réponse a été coupée)."
QString TextePartiesManquantes(int manquantes, int parties);
// "1 234 séismes reçus" while receiving.
QString TexteSeismesRecus(qint64 nombre);
// After the catalogue took them: how many, added or in place of the catalogue, duplicates and
// events of other types left out, the files written.
QString TexteBilanTelechargement(qint64 recus, bool ajout, qint64 dejaPresents, qint64 autresEvenements,
                                 qint64 lignesIgnorees, const QString &fichier);

// "1 234" with the thousands grouped by a narrow space, whatever the locale.
QString NombreGroupe(qint64 n);

} // namespace plako
