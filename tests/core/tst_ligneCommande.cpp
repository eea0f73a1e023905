// The command line of both programs: help and version in French without a window, the data
// folder, the documents to open, and the mistakes, each said in French.
#include "ligneCommande.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

namespace {

const ProgrammeLigneCommande Plakostra{QStringLiteral("plakostra"), QStringLiteral("0.1"),
                                       QStringLiteral("Carte du monde."), true, true};
const ProgrammeLigneCommande Plakoconf{QStringLiteral("plakoconf"), QStringLiteral("0.1"),
                                       QStringLiteral("Éditeur des leçons."), false, false};

} // namespace

class TstLigneCommande : public QObject {
    Q_OBJECT

    QTemporaryDir m_travail;   // the working folder, with a data folder "donnees" in it

    QString Chemin(const QString &nom) const { return QDir::cleanPath(m_travail.filePath(nom)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_travail.isValid());
        QVERIFY(QDir().mkpath(m_travail.filePath("donnees")));
    }

    void lignes_data()
    {
        QTest::addColumn<bool>("plakoconf");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("texte");       // a part of what is printed
        QTest::addColumn<QString>("donnees");     // relative to the working folder
        QTest::addColumn<QStringList>("fichiers");

        using A = LigneCommande::Action;
        QTest::newRow("rien") << false << QStringList{} << int(A::Demarrer) << QString() << QString() << QStringList{};
        QTest::newRow("version") << false << QStringList{"--version"} << int(A::Version) << "plakostra 0.1\n"
                                 << QString() << QStringList{};
        QTest::newRow("-v de plakoconf") << true << QStringList{"-v"} << int(A::Version) << "plakoconf 0.1\n"
                                         << QString() << QStringList{};
        QTest::newRow("aide") << false << QStringList{"--help"} << int(A::Aide) << "Utilisation : plakostra [options] [fichiers...]"
                              << QString() << QStringList{};
        QTest::newRow("l'aide passe devant le reste") << false << QStringList{"lecon.pkc", "-h"} << int(A::Aide)
                                                      << "-d, --data <dossier>" << QString() << QStringList{};
        QTest::newRow("dossier relatif") << false << QStringList{"--data", "donnees"} << int(A::Demarrer) << QString()
                                         << "donnees" << QStringList{};
        QTest::newRow("-d") << false << QStringList{"-d", "./donnees/"} << int(A::Demarrer) << QString() << "donnees"
                            << QStringList{};
        QTest::newRow("--data=") << false << QStringList{"--data=donnees", "a.fse"} << int(A::Demarrer) << QString()
                                 << "donnees" << QStringList{"a.fse"};
        QTest::newRow("fichiers dans l'ordre") << false << QStringList{"lecon.pkc", "cours/alpes.pkm", "../s.fse"}
                                               << int(A::Demarrer) << QString() << QString()
                                               << QStringList{"lecon.pkc", "cours/alpes.pkm", "../s.fse"};
        QTest::newRow("un fichier dont le nom commence par un tiret") << false << QStringList{"--", "-a.pkc"}
                                                                      << int(A::Demarrer) << QString() << QString()
                                                                      << QStringList{"-a.pkc"};
        QTest::newRow("dossier absent") << false << QStringList{"--data", "absent"} << int(A::Erreur)
                                        << "plakostra : le dossier de données « " << QString() << QStringList{};
        QTest::newRow("dossier manquant") << false << QStringList{"--data"} << int(A::Erreur)
                                          << "plakostra : l'option --data demande un dossier\n" << QString()
                                          << QStringList{};
        QTest::newRow("dossier vide") << false << QStringList{"--data="} << int(A::Erreur)
                                      << "l'option --data demande un dossier" << QString() << QStringList{};
        QTest::newRow("option inconnue") << false << QStringList{"--plein-ecran"} << int(A::Erreur)
                                         << "plakostra : option inconnue : --plein-ecran\nEssayez « plakostra --help »."
                                         << QString() << QStringList{};
        QTest::newRow("options inconnues") << false << QStringList{"-x", "--y"} << int(A::Erreur)
                                           << "options inconnues : -x, --y" << QString() << QStringList{};
        QTest::newRow("valeur de trop") << false << QStringList{"--version=2"} << int(A::Erreur)
                                        << "l'option --version ne prend pas de valeur" << QString() << QStringList{};
        QTest::newRow("plakoconf n'a pas de dossier de données") << true << QStringList{"--data", "donnees"}
                                                                 << int(A::Erreur) << "option inconnue : --data"
                                                                 << QString() << QStringList{};
        QTest::newRow("plakoconf n'ouvre pas de fichier") << true << QStringList{"lecon.pkc"} << int(A::Erreur)
                                                          << "plakoconf : argument inattendu : lecon.pkc" << QString()
                                                          << QStringList{};
    }
    void lignes()
    {
        QFETCH(bool, plakoconf);
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, texte);
        QFETCH(QString, donnees);
        QFETCH(QStringList, fichiers);
        const ProgrammeLigneCommande &programme = plakoconf ? Plakoconf : Plakostra;
        const LigneCommande l =
            LireLigneCommande(QStringList{programme.nom} + arguments, programme, m_travail.path());
        QCOMPARE(int(l.action), action);
        QVERIFY2(l.texte.contains(texte), qPrintable(l.texte));
        QCOMPARE(l.texte.isEmpty(), action == int(LigneCommande::Action::Demarrer));
        QCOMPARE(l.donnees, donnees.isEmpty() ? QString() : Chemin(donnees));
        QStringList attendus;
        for (const QString &f : fichiers)
            attendus << Chemin(f);
        QCOMPARE(l.fichiers, attendus);
    }

    // The help names every option the program takes, and those only, in French, within 80 columns.
    void aide_data()
    {
        QTest::addColumn<bool>("plakoconf");
        QTest::addColumn<QStringList>("presents");
        QTest::addColumn<QStringList>("absents");
        QTest::newRow("plakostra") << false
                                   << QStringList{"Carte du monde.", "Options :", "-h, --help", "-v, --version",
                                                  "-d, --data <dossier>", "Arguments :", ".pkc", ".pkm", ".fse",
                                                  ".fvo", ".gps"}
                                   << QStringList{"Usage", "Displays"};
        QTest::newRow("plakoconf") << true
                                   << QStringList{"Utilisation : plakoconf [options]\n", "Éditeur des leçons.",
                                                  "-h, --help", "-v, --version"}
                                   << QStringList{"--data", "Arguments", "fichiers", "Usage"};
    }
    void aide()
    {
        QFETCH(bool, plakoconf);
        QFETCH(QStringList, presents);
        QFETCH(QStringList, absents);
        const ProgrammeLigneCommande &programme = plakoconf ? Plakoconf : Plakostra;
        const QString texte = LireLigneCommande({programme.nom, QStringLiteral("--help")}, programme, m_travail.path()).texte;
        for (const QString &p : presents)
            QVERIFY2(texte.contains(p), qPrintable(p));
        for (const QString &a : absents)
            QVERIFY2(!texte.contains(a), qPrintable(a));
        // Readable in a terminal of 80 columns.
        for (const QString &ligne : texte.split(QLatin1Char('\n')))
            QVERIFY2(ligne.size() <= 80, qPrintable(ligne));
    }
};

QTEST_GUILESS_MAIN(TstLigneCommande)
#include "tst_ligneCommande.moc"
