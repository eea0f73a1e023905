#include "fichierAide.h"

#include "configurationAide.h"
#include "cp1252.h"

#include <QDir>
#include <QIODevice>

namespace plako {

namespace {

QString FichierEcrit(const QString &fichier, const QString &dossierBase)
{
    if (!NomAbsolu(fichier)) {
        QString relatif = fichier;
        return relatif.replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    if (dossierBase.isEmpty())
        return fichier;
    const QString nom = QDir::fromNativeSeparators(fichier);
    QString dossier = QDir::fromNativeSeparators(dossierBase);
    if (!dossier.endsWith(QLatin1Char('/')))
        dossier += QLatin1Char('/');
    if (!nom.startsWith(dossier) || nom.size() == dossier.size())
        return fichier;
    return nom.mid(dossier.size()).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QByteArray TexteConfiguration(const QVector<EntreeAide> &entrees, const QString &dossierBase)
{
    QString texte;
    for (qsizetype i = 0; i < entrees.size(); ++i) {
        const EntreeAide &e = entrees[i];
        if (e.fichier.isEmpty())
            continue;
        const QString legende = e.legende.isEmpty() ? QString::number(i + 1) : e.legende;
        texte += FichierEcrit(e.fichier, dossierBase) + QLatin1Char(',') + legende + QLatin1Char(',')
                 + QLatin1String(e.automatique ? "OUI" : "NON") + QLatin1String("\r\n");
    }
    return TexteVersCp1252(texte);
}

} // namespace

bool EcrireConfiguration(QIODevice &fichier, const QVector<EntreeAide> &entrees, const QString &dossierBase,
                         QString *erreur)
{
    const QByteArray octets = TexteConfiguration(entrees, dossierBase);
    if (fichier.write(octets) == octets.size())
        return true;
    if (erreur)
        *erreur = fichier.errorString();
    return false;
}

QVector<EntreeAide> LireEntreesAide(QIODevice &fichier)
{
    QVector<EntreeAide> entrees;
    for (const EntreeConfiguration &e : LireConfiguration(fichier))
        entrees.append({e.fichier, e.legende, e.automatique});
    return entrees;
}

} // namespace plako
