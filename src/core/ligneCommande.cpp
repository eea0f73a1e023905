#include "ligneCommande.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace plako {

namespace {

// An option of the help: its names as shown, its description in lines that keep the help within
// 80 columns.
struct OptionAide {
    const char *noms;
    const char *description;   // lines separated by '\n'
};

const OptionAide AideAide{"-h, --help", "Affiche cette aide."};
const OptionAide AideVersion{"-v, --version", "Affiche la version du programme."};
const OptionAide AideDonnees{
    "-d, --data <dossier>",
    "Lit les données dans <dossier>, celui qui contient\n"
    "config.pks. Sans cette option : le dossier de\n"
    "travail s'il contient config.pks, sinon le dossier\n"
    "de données de l'utilisateur, sinon celui installé\n"
    "avec le programme."};
const OptionAide AideFichiers{
    "fichiers",
    "Fichiers ouverts au démarrage : configuration\n"
    "(.pkc), repères (.pkm), séismes (.fse), volcans\n"
    "(.fvo), stations GPS (.gps)."};

void AjouterLigne(QString &texte, const OptionAide &option)
{
    constexpr int colonne = 26;
    const QStringList lignes = QString::fromUtf8(option.description).split(QLatin1Char('\n'));
    texte += QStringLiteral("  ") + QString::fromUtf8(option.noms).leftJustified(colonne - 3) + QLatin1Char(' ')
        + lignes.front() + QLatin1Char('\n');
    for (qsizetype i = 1; i < lignes.size(); ++i)
        texte += QString(colonne, QLatin1Char(' ')) + lignes[i] + QLatin1Char('\n');
}

QString TexteAide(const ProgrammeLigneCommande &p)
{
    QString texte = QStringLiteral("Utilisation : %1 [options]").arg(p.nom);
    if (p.fichiers)
        texte += QStringLiteral(" [fichiers...]");
    texte += QLatin1Char('\n') + p.resume + QStringLiteral("\n\nOptions :\n");
    AjouterLigne(texte, AideAide);
    AjouterLigne(texte, AideVersion);
    if (p.donnees)
        AjouterLigne(texte, AideDonnees);
    if (p.fichiers) {
        texte += QStringLiteral("\nArguments :\n");
        AjouterLigne(texte, AideFichiers);
    }
    return texte;
}

// Why the parser refused the line, in French: the parser's own texts are English.
QString TexteRefus(const QCommandLineParser &parser, const QStringList &options)
{
    const QStringList inconnues = parser.unknownOptionNames();
    if (!inconnues.isEmpty()) {
        QStringList noms;
        // Written as the user wrote it: "--y" stays a long option, "-xz" gives "-x" and "-z".
        for (const QString &nom : inconnues) {
            const QString longue = QStringLiteral("--") + nom;
            const bool ecriteLongue = std::any_of(options.begin(), options.end(), [&](const QString &a) {
                return a == longue || a.startsWith(longue + QLatin1Char('='));
            });
            noms << (ecriteLongue ? longue : QStringLiteral("-") + nom);
        }
        return (noms.size() == 1 ? QStringLiteral("option inconnue : ") : QStringLiteral("options inconnues : "))
            + noms.join(QStringLiteral(", "));
    }
    // The parser's other refusals: a value missing after --data, or a value given to an option
    // that takes none (--help=x).
    for (const QString &argument : options) {
        if (argument == QLatin1String("--"))
            break;
        const QString nom = argument.section(QLatin1Char('='), 0, 0);
        if (argument.contains(QLatin1Char('=')) && nom != QLatin1String("--data") && nom != QLatin1String("-d"))
            return QStringLiteral("l'option %1 ne prend pas de valeur").arg(nom);
    }
    return QStringLiteral("l'option --data demande un dossier");
}

LigneCommande Erreur(const ProgrammeLigneCommande &p, const QString &raison)
{
    LigneCommande l;
    l.action = LigneCommande::Action::Erreur;
    l.texte = QStringLiteral("%1 : %2\nEssayez « %1 --help ».\n").arg(p.nom, raison);
    return l;
}

QString Absolu(const QString &chemin, const QString &courant)
{
    return QDir::cleanPath(QDir(courant).absoluteFilePath(chemin));
}

} // namespace

LigneCommande LireLigneCommande(const QStringList &arguments, const ProgrammeLigneCommande &programme,
                                const QString &courant)
{
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption aide(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption donnees(QStringList{QStringLiteral("d"), QStringLiteral("data")}, QString(),
                                     QStringLiteral("dossier"));
    parser.addOption(aide);
    parser.addOption(version);
    if (programme.donnees)
        parser.addOption(donnees);

    if (!parser.parse(arguments))
        return Erreur(programme, TexteRefus(parser, arguments.mid(1)));

    LigneCommande l;
    if (parser.isSet(aide)) {
        l.action = LigneCommande::Action::Aide;
        l.texte = TexteAide(programme);
        return l;
    }
    if (parser.isSet(version)) {
        l.action = LigneCommande::Action::Version;
        l.texte = QStringLiteral("%1 %2\n").arg(programme.nom, programme.version);
        return l;
    }
    const QStringList positionnels = parser.positionalArguments();
    if (!programme.fichiers && !positionnels.isEmpty())
        return Erreur(programme, QStringLiteral("argument inattendu : %1").arg(positionnels.front()));
    if (programme.donnees && parser.isSet(donnees)) {
        const QString dossier = parser.value(donnees);
        if (dossier.isEmpty())
            return Erreur(programme, QStringLiteral("l'option --data demande un dossier"));
        l.donnees = Absolu(dossier, courant);
        if (!QFileInfo(l.donnees).isDir())
            return Erreur(programme, QStringLiteral("le dossier de données « %1 » n'existe pas").arg(l.donnees));
    }
    for (const QString &fichier : positionnels)
        l.fichiers << Absolu(fichier, courant);
    return l;
}

} // namespace plako
