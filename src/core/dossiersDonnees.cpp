#include "dossiersDonnees.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace plako {

namespace {

QString Absolu(const QString &dossier)
{
    return QDir::cleanPath(QDir(dossier).absolutePath());
}

// The path with links resolved where it exists, else only cleaned.
QString Canonique(const QString &chemin)
{
    const QString canonique = QFileInfo(chemin).canonicalFilePath();
    return canonique.isEmpty() ? Absolu(chemin) : canonique;
}

std::optional<DossiersProgramme> &DossiersDefinis()
{
    static std::optional<DossiersProgramme> dossiers;
    return dossiers;
}

// `chemin` relative to `dossier` (empty for the folder itself), links resolved as far as the
// path exists; none when it lies outside.
std::optional<QString> Relatif(const QString &chemin, const QString &dossier)
{
    if (chemin.isEmpty() || dossier.isEmpty())
        return std::nullopt;
    const QFileInfo info(Absolu(chemin));
    QString c = info.canonicalFilePath();
    if (c.isEmpty()) {
        const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
        c = parent.isEmpty() ? info.absoluteFilePath() : QDir(parent).filePath(info.fileName());
    }
    const QString d = Canonique(dossier);
    if (c == d)
        return QString();
    const QString prefixe = d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/');
    if (!c.startsWith(prefixe))
        return std::nullopt;
    return c.mid(prefixe.size());
}

// Where a file of the data folder goes in the write folder; empty for a path outside the data.
QString CopieEcrite(const QString &chemin)
{
    const DossiersProgramme dossiers = Dossiers();
    const std::optional<QString> relatif = Relatif(chemin, dossiers.donnees);
    if (!relatif || relatif->isEmpty())
        return QString();
    return QDir(dossiers.ecritures).filePath(*relatif);
}

} // namespace

bool EstDossierDonnees(const QString &dossier)
{
    return !dossier.isEmpty() && QFileInfo(QDir(dossier).filePath(FichierConfig)).isFile();
}

std::optional<ChoixDonnees> ChoisirDonnees(const QString &option, const EmplacementsDonnees &emplacements)
{
    if (!option.isEmpty()) {
        if (!QFileInfo(option).isDir())
            return std::nullopt;
        return ChoixDonnees{Absolu(option), SourceDonnees::Option};
    }
    const std::pair<const QString *, SourceDonnees> candidats[] = {
        {&emplacements.courant, SourceDonnees::Courant},
        {&emplacements.utilisateur, SourceDonnees::Utilisateur},
        {&emplacements.installe, SourceDonnees::Installe},
    };
    for (const auto &[dossier, source] : candidats)
        if (EstDossierDonnees(*dossier))
            return ChoixDonnees{Absolu(*dossier), source};
    return std::nullopt;
}

bool DansDossier(const QString &chemin, const QString &dossier)
{
    return Relatif(chemin, dossier).has_value();
}

DossiersProgramme DossiersPour(const QString &donnees, bool inscriptible, const EmplacementsDonnees &emplacements)
{
    const QString dossier = Canonique(donnees);
    if (inscriptible && !DansDossier(dossier, emplacements.installe))
        return {dossier, dossier, dossier};
    // One folder per data set, named after it: its last name and a digest of its full path.
    const QByteArray empreinte =
        QCryptographicHash::hash(dossier.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    const QString propre = QFileInfo(dossier).fileName() + QLatin1Char('-') + QString::fromLatin1(empreinte);
    return {dossier, QDir(emplacements.ecrits).filePath(propre), Absolu(emplacements.documents)};
}

DossiersProgramme Dossiers()
{
    if (const auto &definis = DossiersDefinis(); definis && !definis->donnees.isEmpty())
        return *definis;
    const QString courant = QDir::currentPath();
    return {courant, courant, courant};
}

void DefinirDossiers(const DossiersProgramme &dossiers)
{
    DossiersDefinis() = dossiers;
}

QString FichierEcrit(const QString &chemin)
{
    const QString ecrit = CopieEcrite(chemin);
    if (ecrit.isEmpty())
        return chemin;
    QDir().mkpath(QFileInfo(ecrit).absolutePath());
    return ecrit;
}

QString FichierLu(const QString &chemin)
{
    const QString ecrit = CopieEcrite(chemin);
    return !ecrit.isEmpty() && QFileInfo::exists(ecrit) ? ecrit : chemin;
}

} // namespace plako
