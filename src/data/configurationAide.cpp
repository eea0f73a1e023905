#include "configurationAide.h"

#include "cp1252.h"
#include "ligneTexte.h"

#include <QDir>
#include <QIODevice>

namespace plako {

EntreeConfiguration LireLigneConfiguration(const QString &ligne)
{
    EntreeConfiguration e;
    const qsizetype virgule = ligne.indexOf(QLatin1Char(','));
    if (virgule < 0) {
        e.automatique = ligne.compare(QLatin1String("OUI"), Qt::CaseInsensitive) == 0;
        return e;
    }
    e.fichier = ligne.left(virgule);
    const QString reste = ligne.mid(virgule + 1);
    const qsizetype seconde = reste.indexOf(QLatin1Char(','));
    const QString drapeau = seconde < 0 ? reste : reste.mid(seconde + 1);
    if (seconde >= 0)
        e.legende = reste.left(seconde);
    e.automatique = drapeau.compare(QLatin1String("OUI"), Qt::CaseInsensitive) == 0;
    return e;
}

QVector<EntreeConfiguration> LireConfiguration(QIODevice &fichier)
{
    QVector<EntreeConfiguration> entrees;
    const QByteArray texte = fichier.readAll();
    for (const QByteArrayView ligne : DecouperLignes(texte))   // CR LF, LF or CR alone
        entrees.append(LireLigneConfiguration(Cp1252VersTexte(ligne)));
    return entrees;
}

bool NomAbsolu(const QString &fichier)
{
    // "C:..." is a drive on the machine that wrote the set.
    const bool lecteur = fichier.size() >= 2 && fichier.at(1) == QLatin1Char(':');
    return lecteur || fichier.startsWith(QLatin1Char('/')) || fichier.startsWith(QLatin1Char('\\'))
           || QDir::isAbsolutePath(fichier);
}

QString CheminEntree(const QString &dossierConfiguration, const QString &fichier)
{
    if (NomAbsolu(fichier))
        return QString();
    QString relatif = fichier;
    relatif.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString dossier = QDir::cleanPath(dossierConfiguration);
    const QString chemin = QDir::cleanPath(dossier + QLatin1Char('/') + relatif);
    const QString prefixe = dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/');
    if (chemin != dossier && !chemin.startsWith(prefixe))
        return QString();
    return chemin;
}

} // namespace plako
