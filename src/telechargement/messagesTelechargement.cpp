#include "messagesTelechargement.h"

namespace plako {

namespace {

// "1 séisme", "2 séismes": the noun (and what follows it) in the singular for 0 and 1.
QString Compte(qint64 n, const QString &singulier, const QString &pluriel)
{
    return NombreGroupe(n) + u' ' + (n > 1 ? pluriel : singulier);
}

QString AvecMessage(const QString &texte, const QString &message)
{
    return message.isEmpty() ? texte + u'.' : texte + QStringLiteral(" : « %1 ».").arg(message);
}

} // namespace

QString NombreGroupe(qint64 n)
{
    QString chiffres = QString::number(n < 0 ? -n : n);
    for (qsizetype i = chiffres.size() - 3; i > 0; i -= 3)
        chiffres.insert(i, QChar(0x202F));
    return n < 0 ? u'-' + chiffres : chiffres;
}

QString TexteTelechargerSeismes()
{
    return QStringLiteral("Télécharger des séismes...");
}

QString TexteTitreTelechargement()
{
    return QStringLiteral("Télécharger des séismes");
}

QString TexteAdresseServiceInvalide(const QString &adresse)
{
    return QStringLiteral("« %1 » n'est pas l'adresse d'un service (elle doit commencer par http:// ou https://).")
        .arg(adresse);
}

QString TexteConnexionRefusee(const QString &hote)
{
    return QStringLiteral("Le service %1 refuse la connexion : il est peut-être arrêté, ou l'adresse est fausse.").arg(hote);
}

QString TexteHoteIntrouvable(const QString &hote)
{
    return QStringLiteral("Le serveur %1 est introuvable : vérifiez l'adresse du service et la connexion à Internet.")
        .arg(hote);
}

QString TexteConnexionSure(const QString &hote, const QString &raison)
{
    return QStringLiteral("La connexion sécurisée au service %1 a échoué (%2).").arg(hote, raison);
}

QString TexteReseauIndisponible(const QString &hote, const QString &raison)
{
    return QStringLiteral("Le service %1 n'a pas pu être joint (%2) : vérifiez la connexion à Internet.").arg(hote, raison);
}

QString TexteDelaiDepasse(const QString &hote, int millisecondes)
{
    const QString secondes = QString::number(millisecondes / 1000.0, 'g', 4).replace(u'.', u',');
    return QStringLiteral("Le service %1 n'a rien envoyé pendant %2 s : le téléchargement est abandonné.").arg(hote, secondes);
}

QString TexteDemandeRefusee(const QString &message)
{
    return AvecMessage(QStringLiteral("Le service a refusé la demande"), message);
}

QString TexteAdresseInconnue(const QString &adresse)
{
    return QStringLiteral("Le service ne connaît pas l'adresse %1 (erreur 404) : vérifiez l'adresse du service.").arg(adresse);
}

QString TexteServiceIndisponible(int statut, int essais, const QString &message)
{
    return AvecMessage(QStringLiteral("Le service est indisponible (erreur %1, %2)")
                           .arg(statut)
                           .arg(Compte(essais, QStringLiteral("essai"), QStringLiteral("essais"))),
                       message);
}

QString TexteErreurService(int statut, const QString &message)
{
    return AvecMessage(QStringLiteral("Le service a répondu par l'erreur %1").arg(statut), message);
}

QString TexteTropDeSeismes()
{
    return QStringLiteral("Le service trouve trop de séismes pour cette demande : augmentez la magnitude minimum, "
                          "raccourcissez la période ou réduisez la zone.");
}

QString TexteReponseInattendue(const QString &debut)
{
    return QStringLiteral("La réponse du service n'est pas une liste de séismes ; elle commence par « %1 ».").arg(debut);
}

QString TexteReponseIllisible(const QString &raison)
{
    return QStringLiteral("La réponse du service n'a pas pu être lue : %1").arg(raison);
}

QString TexteReponseMalCodee(const QString &codage)
{
    return QStringLiteral("La réponse du service se dit compressée (%1) mais ne peut pas être décompressée.").arg(codage);
}

QString TexteEcritureReponse(const QString &raison)
{
    return QStringLiteral("La réponse du service n'a pas pu être écrite sur le disque : %1").arg(raison);
}

QString TexteAucunSeisme()
{
    return QStringLiteral("Aucun séisme ne répond à ces critères : le catalogue affiché est inchangé.");
}

QString TextePartiesManquantes(int manquantes, int parties)
{
    const int recues = parties - manquantes;
    return QStringLiteral("La réponse du service a été coupée : %1 sur %2 reçues entières, %3.")
        .arg(Compte(recues, QStringLiteral("partie"), QStringLiteral("parties")))
        .arg(parties)
        .arg(Compte(manquantes, QStringLiteral("manque"), QStringLiteral("manquent")));
}

QString TexteSeismesRecus(qint64 nombre)
{
    return Compte(nombre, QStringLiteral("séisme reçu"), QStringLiteral("séismes reçus"));
}

QString TexteBilanTelechargement(qint64 recus, bool ajout, qint64 dejaPresents, qint64 autresEvenements,
                                 qint64 lignesIgnorees, const QString &fichier)
{
    QString texte;
    if (ajout) {
        texte = TexteSeismesRecus(recus)
              + QStringLiteral(", %1 au catalogue affiché")
                    .arg(Compte(recus - dejaPresents, QStringLiteral("ajouté"), QStringLiteral("ajoutés")));
        if (dejaPresents > 0)
            texte += QStringLiteral(" (%1)").arg(Compte(dejaPresents, QStringLiteral("y était déjà"),
                                                         QStringLiteral("y étaient déjà")));
        texte += u'.';
    } else {
        texte = Compte(recus, QStringLiteral("séisme reçu : il remplace le catalogue affiché."),
                       QStringLiteral("séismes reçus : ils remplacent le catalogue affiché."));
    }
    if (autresEvenements > 0)
        texte += u' ' + Compte(autresEvenements, QStringLiteral("événement d'un autre type (explosion...) laissé de côté."),
                               QStringLiteral("événements d'un autre type (explosions...) laissés de côté."));
    if (lignesIgnorees > 0)
        texte += u' ' + Compte(lignesIgnorees, QStringLiteral("ligne illisible ignorée."),
                               QStringLiteral("lignes illisibles ignorées."));
    if (!fichier.isEmpty())
        texte += u' ' + QStringLiteral("Fichier enregistré : %1.").arg(fichier);
    return texte;
}

} // namespace plako
