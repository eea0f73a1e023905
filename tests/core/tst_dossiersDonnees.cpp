// Where the program finds its data set, and where what it writes goes: the data folder's choice
// among the places of the system, and the folders of a data set it may or may not write in.
#include "dossiersDonnees.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

namespace {

void Ecrire(const QString &nom, const QByteArray &octets = "x")
{
    QDir().mkpath(QFileInfo(nom).absolutePath());
    QFile f(nom);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QByteArray Lire(const QString &nom)
{
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstDossiersDonnees : public QObject {
    Q_OBJECT

    QTemporaryDir m_racine;
    EmplacementsDonnees m_lieux;

    QString Chemin(const QString &nom) const { return m_racine.filePath(nom); }

private slots:
    void init()
    {
        QVERIFY(m_racine.isValid());
        for (const char *nom : {"travail", "utilisateur", "installe", "ecrits", "documents", "autre"})
            QVERIFY(QDir().mkpath(Chemin(QLatin1String(nom))));
        m_lieux = {Chemin("travail"), Chemin("utilisateur"), Chemin("installe"), Chemin("ecrits"), Chemin("documents")};
    }
    void cleanup()
    {
        DefinirDossiers({});
        QVERIFY(QDir(m_racine.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_racine.path()));
    }

    // The folder named with --data, else the first of the working, the user's and the installed
    // folders that holds config.pks.
    void choix_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("avecConfig");
        QTest::addColumn<QString>("attendu");   // empty: no data folder
        QTest::addColumn<int>("source");

        const QStringList tous{"travail", "utilisateur", "installe"};
        QTest::newRow("le dossier de travail d'abord") << QString() << tous << "travail" << int(SourceDonnees::Courant);
        QTest::newRow("puis celui de l'utilisateur") << QString() << QStringList{"utilisateur", "installe"}
                                                     << "utilisateur" << int(SourceDonnees::Utilisateur);
        QTest::newRow("puis l'installé") << QString() << QStringList{"installe"} << "installe"
                                         << int(SourceDonnees::Installe);
        QTest::newRow("aucun") << QString() << QStringList{} << QString() << 0;
        QTest::newRow("l'option passe devant tous") << "autre" << tous << "autre" << int(SourceDonnees::Option);
        // The option is the user's word: the folder is taken without config.pks (the program then
        // reads the default names, and says when the background is missing).
        QTest::newRow("option sans config.pks") << "autre" << QStringList{} << "autre" << int(SourceDonnees::Option);
        QTest::newRow("option absente") << "absent" << tous << QString() << 0;
    }
    void choix()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, avecConfig);
        QFETCH(QString, attendu);
        QFETCH(int, source);
        for (const QString &dossier : avecConfig)
            Ecrire(QDir(Chemin(dossier)).filePath(FichierConfig));
        const auto choix = ChoisirDonnees(option.isEmpty() ? QString() : Chemin(option), m_lieux);
        QCOMPARE(choix.has_value(), !attendu.isEmpty());
        if (choix) {
            QCOMPARE(choix->dossier, QDir::cleanPath(Chemin(attendu)));
            QCOMPARE(int(choix->source), source);
        }
    }

    // A folder named config.pks is not a settings file; an empty place is no folder.
    void pasUnJeuDeDonnees()
    {
        QVERIFY(QDir().mkpath(QDir(Chemin("travail")).filePath(FichierConfig)));
        QVERIFY(!EstDossierDonnees(Chemin("travail")));
        QVERIFY(!EstDossierDonnees(QString()));
        EmplacementsDonnees vides;
        QVERIFY(!ChoisirDonnees(QString(), vides));
    }

    // The program writes beside its data only in a folder it can write that is not the installed
    // data set; otherwise in a folder of its own for that data set, and its dialogs open in the
    // user's documents.
    void dossiersDEcriture_data()
    {
        QTest::addColumn<QString>("donnees");
        QTest::addColumn<bool>("inscriptible");
        QTest::addColumn<bool>("aCote");

        QTest::newRow("dossier de l'utilisateur") << "utilisateur" << true << true;
        QTest::newRow("lecture seule") << "utilisateur" << false << false;
        // Run by the administrator, the installed folder can be written: it is kept clean anyway.
        QTest::newRow("installé, inscriptible") << "installe" << true << false;
        QTest::newRow("dans l'installé") << "installe/sous" << true << false;
        // Only the folder and what lies inside it: a name that begins the same is another folder.
        QTest::newRow("voisin de l'installé") << "installe2" << true << true;
    }
    void dossiersDEcriture()
    {
        QFETCH(QString, donnees);
        QFETCH(bool, inscriptible);
        QFETCH(bool, aCote);
        QVERIFY(QDir().mkpath(Chemin(donnees)));
        const DossiersProgramme d = DossiersPour(Chemin(donnees), inscriptible, m_lieux);
        QCOMPARE(d.donnees, QFileInfo(Chemin(donnees)).canonicalFilePath());
        if (aCote) {
            QCOMPARE(d.ecritures, d.donnees);
            QCOMPARE(d.dialogues, d.donnees);
        } else {
            QCOMPARE(QFileInfo(d.ecritures).absolutePath(), QDir::cleanPath(Chemin("ecrits")));
            QVERIFY(QFileInfo(d.ecritures).fileName().startsWith(QFileInfo(d.donnees).fileName() + QLatin1Char('-')));
            QCOMPARE(d.dialogues, QDir::cleanPath(Chemin("documents")));
        }
    }

    // Two data sets the program cannot write in never share what it writes for them (a sea-level
    // model belongs to one elevation grid), even when their folders have the same name.
    void unDossierParJeu()
    {
        QVERIFY(QDir().mkpath(Chemin("a/donnees")));
        QVERIFY(QDir().mkpath(Chemin("b/donnees")));
        const QString a = DossiersPour(Chemin("a/donnees"), false, m_lieux).ecritures;
        const QString b = DossiersPour(Chemin("b/donnees"), false, m_lieux).ecritures;
        QVERIFY(a != b);
        QCOMPARE(DossiersPour(Chemin("a/donnees"), false, m_lieux).ecritures, a);
    }

    // Files of a data set the program cannot write in: written to its own folder (subfolders
    // made), read from there once written, from the data folder before.
    void fichiersEcritsEtLus()
    {
        QVERIFY(QDir().mkpath(Chemin("installe/point")));
        DefinirDossiers(DossiersPour(Chemin("installe"), false, m_lieux));
        const QString ecritures = Dossiers().ecritures;
        const QString modele = Chemin("installe/ModSVfH.fmo");
        const QString etalonnage = Chemin("installe/point/LHAS.etl");

        QCOMPARE(FichierLu(modele), modele);
        QCOMPARE(FichierEcrit(modele), QDir(ecritures).filePath("ModSVfH.fmo"));
        QCOMPARE(FichierEcrit(etalonnage), QDir(ecritures).filePath("point/LHAS.etl"));
        QVERIFY(QFileInfo(QDir(ecritures).filePath("point")).isDir());

        // A calibration shipped with the data set is read until the user writes one.
        Ecrire(etalonnage, "livré");
        QCOMPARE(Lire(FichierLu(etalonnage)), QByteArray("livré"));
        Ecrire(FichierEcrit(etalonnage), "refait");
        QCOMPARE(Lire(FichierLu(etalonnage)), QByteArray("refait"));
        QCOMPARE(Lire(etalonnage), QByteArray("livré"));

        // What lies outside the data set keeps its own place.
        const QString ailleurs = Chemin("documents/carte.png");
        QCOMPARE(FichierEcrit(ailleurs), ailleurs);
        QCOMPARE(FichierLu(ailleurs), ailleurs);
    }

    // The working folder is the data folder's real path (links resolved): names built from it
    // still belong to a data folder that was reached through a link.
    void dossierParUnLien()
    {
        QVERIFY(QFile::link(Chemin("installe"), Chemin("lien")));
        DefinirDossiers(DossiersPour(Chemin("lien"), false, m_lieux));
        const QString ecrit = QDir(Dossiers().ecritures).filePath("ModSVfH.fmo");
        QCOMPARE(FichierEcrit(Chemin("installe/ModSVfH.fmo")), ecrit);
        QCOMPARE(FichierEcrit(Chemin("lien/ModSVfH.fmo")), ecrit);
    }

    // Until folders are set, everything is the working folder, as for a program started in it.
    void sansDossiersDefinis()
    {
        const QString avant = QDir::currentPath();
        QVERIFY(QDir::setCurrent(Chemin("travail")));
        const DossiersProgramme d = Dossiers();
        const QString modele = QDir::current().filePath("ModSVfH.fmo");
        const QString ecrit = FichierEcrit(modele);
        QVERIFY(QDir::setCurrent(avant));
        QCOMPARE(d.donnees, QFileInfo(Chemin("travail")).canonicalFilePath());
        QCOMPARE(d.ecritures, d.donnees);
        QCOMPARE(d.dialogues, d.donnees);
        QCOMPARE(QFileInfo(ecrit).absolutePath(), d.donnees);
    }
};

QTEST_GUILESS_MAIN(TstDossiersDonnees)
#include "tst_dossiersDonnees.moc"
