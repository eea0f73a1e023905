#pragma once
// Implementation of LireFichier and EcrireFichier (catalogues.h).
#include <QFile>
#include <QSaveFile>

namespace plako {

template <typename Lecture>
ResultatFichier LireFichier(const QString &nom, Lecture &&lire)
{
    QFile fichier(nom);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return ResultatFichier::Echec(QStringLiteral("%1 : %2").arg(nom, fichier.errorString()));
    ResultatFichier r = lire(fichier);
    if (!r.ok && r.ligne > 0)
        r.erreur = QStringLiteral("%1, ligne %2 : %3").arg(nom).arg(r.ligne).arg(r.erreur);
    else if (!r.ok)
        r.erreur = QStringLiteral("%1 : %2").arg(nom, r.erreur);
    return r;
}

template <typename Ecriture>
ResultatFichier EcrireFichier(const QString &nom, Ecriture &&ecrire)
{
    QSaveFile fichier(nom);
    if (!fichier.open(QIODevice::WriteOnly))
        return ResultatFichier::Echec(QStringLiteral("%1 : %2").arg(nom, fichier.errorString()));
    ResultatFichier r = ecrire(fichier);
    if (!r.ok) {
        fichier.cancelWriting();
        r.erreur = QStringLiteral("%1 : %2").arg(nom, r.erreur);
        return r;
    }
    if (!fichier.commit())
        return ResultatFichier::Echec(QStringLiteral("%1 : %2").arg(nom, fichier.errorString()));
    return r;
}

} // namespace plako
