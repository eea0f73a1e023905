#include "demarrage.h"

#include "applicationProtegee.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace plako {

QStringList ArgumentsDe(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::optional<int> RepondreLigneCommande(const LigneCommande &ligne)
{
    if (ligne.action == LigneCommande::Action::Demarrer)
        return std::nullopt;
    const bool erreur = ligne.action == LigneCommande::Action::Erreur;
    const QByteArray texte = ligne.texte.toLocal8Bit();
    std::fputs(texte.constData(), erreur ? stderr : stdout);
    return erreur ? 2 : 0;
}

EmplacementsDonnees EmplacementsDuSysteme()
{
    EmplacementsDonnees e;
    e.courant = QDir::currentPath();
    const QString application = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    e.utilisateur = application;
    e.ecrits = QDir(application).filePath(QStringLiteral("ecrits"));
    e.installe = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(PLAKO_DONNEES_INSTALLEES)));
    e.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (e.documents.isEmpty() || !QFileInfo(e.documents).isDir())
        e.documents = QDir::homePath();
    return e;
}

bool PreparerDossiersDonnees(const QString &option)
{
    const EmplacementsDonnees e = EmplacementsDuSysteme();
    const std::optional<ChoixDonnees> choix = ChoisirDonnees(option, e);
    if (!choix) {
        const QString texte =
            QStringLiteral("Aucun jeu de données (fichier config.pks) n'a été trouvé dans :\n%1\n%2\n%3\n\n"
                           "Construisez-en un avec la commande\n  plakodata build \"%2\"\n"
                           "ou indiquez le dossier des données avec l'option --data.")
                .arg(QDir::toNativeSeparators(e.courant), QDir::toNativeSeparators(e.utilisateur),
                     QDir::toNativeSeparators(e.installe));
        std::fputs(qPrintable(texte + QLatin1Char('\n')), stderr);
        ErreurApplication(texte);
        return false;
    }
    DefinirDossiers(DossiersPour(choix->dossier, QFileInfo(choix->dossier).isWritable(), e));
    if (!QDir::setCurrent(Dossiers().donnees)) {
        ErreurApplication(QStringLiteral("Le dossier de données %1 ne peut pas être ouvert.")
                              .arg(QDir::toNativeSeparators(Dossiers().donnees)));
        return false;
    }
    return true;
}

void PreparerDossiersTravail()
{
    const EmplacementsDonnees e = EmplacementsDuSysteme();
    DefinirDossiers(DossiersPour(e.courant, QFileInfo(e.courant).isWritable(), e));
}

} // namespace plako
