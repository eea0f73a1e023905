// The lesson-set editor's list without its window: how each entry is written in a set, how a set
// reads back into the rows, the row operations, and a written set loaded as plakostra loads it.
#include "configurationAide.h"
#include "fichierAide.h"
#include "listeAide.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

namespace {

// "file|caption|OUI" for each row, "" for an empty row.
QVector<EntreeAide> Entrees(const QStringList &lignes)
{
    QVector<EntreeAide> entrees;
    for (const QString &ligne : lignes) {
        const QStringList champs = ligne.split(QLatin1Char('|'));
        EntreeAide e;
        e.fichier = champs.value(0);
        e.legende = champs.value(1);
        e.automatique = champs.value(2) == QLatin1String("OUI");
        entrees.append(e);
    }
    return entrees;
}

// The files of the rows, joined by "," (an empty row gives an empty field).
QString Fichiers(const ListeAide &liste)
{
    QStringList fichiers;
    for (const EntreeAide &e : liste.Entrees())
        fichiers.append(e.fichier);
    return fichiers.join(QLatin1Char(','));
}

QString Cellule(const ListeAide &liste, int r, int colonne)
{
    return liste.data(liste.index(r, colonne)).toString();
}

} // namespace

class TestListeAide : public QObject {
    Q_OBJECT
private slots:
    void ecriture_data();
    void ecriture();
    void ecritureRefusee();
    void lecture();
    void chargementRemplitLesLignes();
    void operations_data();
    void operations();
    void ensembleChargeParPlakostra();
};

void TestListeAide::ecriture_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QByteArray>("texte");

    const QString cours = QStringLiteral("/x/cours/");
    QTest::newRow("dans un sous-dossier du jeu")
        << QStringList{"/x/cours/exercices/carte1.pkm|Carte 1|OUI"} << cours
        << QByteArray("exercices\\carte1.pkm,Carte 1,OUI\r\n");
    QTest::newRow("dans le dossier du jeu") << QStringList{"/x/cours/notes.pdf|Notes|NON"} << cours
                                            << QByteArray("notes.pdf,Notes,NON\r\n");
    QTest::newRow("dossier sans séparateur final")
        << QStringList{"/x/cours/exercices/carte1.pkm|Carte 1|NON"} << "/x/cours"
        << QByteArray("exercices\\carte1.pkm,Carte 1,NON\r\n");
    QTest::newRow("ailleurs : nom complet") << QStringList{"/home/prof/cartes/a.pkm|A|NON"} << cours
                                            << QByteArray("/home/prof/cartes/a.pkm,A,NON\r\n");
    QTest::newRow("dossier voisin au nom proche") << QStringList{"/x/cours2/a.pkm|A|NON"} << cours
                                                  << QByteArray("/x/cours2/a.pkm,A,NON\r\n");
    QTest::newRow("voisin, dossier sans séparateur final") << QStringList{"/x/cours2/a.pkm|A|NON"} << "/x/cours"
                                                           << QByteArray("/x/cours2/a.pkm,A,NON\r\n");
    QTest::newRow("dossier encore inconnu") << QStringList{"/x/cours/a.pkm|A|NON"} << QString()
                                            << QByteArray("/x/cours/a.pkm,A,NON\r\n");
    QTest::newRow("relatif lu dans un jeu, contre-obliques") << QStringList{"exercices\\b.fse|B|OUI"} << cours
                                                             << QByteArray("exercices\\b.fse,B,OUI\r\n");
    QTest::newRow("relatif lu dans un jeu, barres obliques") << QStringList{"exercices/b.fse|B|OUI"} << cours
                                                             << QByteArray("exercices\\b.fse,B,OUI\r\n");
    QTest::newRow("lecteur d'une autre machine") << QStringList{"D:\\autre\\c.gps|C|NON"} << cours
                                                 << QByteArray("D:\\autre\\c.gps,C,NON\r\n");
    QTest::newRow("légende vide : numéro de ligne, lignes vides sautées")
        << QStringList{"", "/x/cours/a.pkm||NON", "", "/x/cours/b.gps|B|OUI", "|légende sans fichier|OUI",
                       "/x/cours/c.pdf||OUI"}
        << cours << QByteArray("a.pkm,2,NON\r\nb.gps,B,OUI\r\nc.pdf,6,OUI\r\n");
    QTest::newRow("légende accentuée en cp1252") << QStringList{"/x/cours/s.fse|Séismes|NON"} << cours
                                                 << QByteArray("s.fse,S\xE9ismes,NON\r\n");
    QTest::newRow("aucune ligne remplie") << QStringList{"", ""} << cours << QByteArray();
}

void TestListeAide::ecriture()
{
    QFETCH(QStringList, lignes);
    QFETCH(QString, dossier);
    QByteArray octets;
    QBuffer tampon(&octets);
    QVERIFY(tampon.open(QIODevice::WriteOnly));
    QVERIFY(EcrireConfiguration(tampon, Entrees(lignes), dossier));
    QTEST(octets, "texte");
}

void TestListeAide::ecritureRefusee()
{
    QByteArray octets("avant");
    QBuffer tampon(&octets);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    QString erreur;
    QVERIFY(!EcrireConfiguration(tampon, Entrees({"/x/a.pkm|A|NON"}), QStringLiteral("/x/"), &erreur));
    QVERIFY(!erreur.isEmpty());
}

void TestListeAide::lecture()
{
    QByteArray octets("exercices\\carte1.pkm,Carte 1,oui\r\n"
                      "/home/prof/a.pkm,A,Oui \r\n"
                      "exercices/b.gps,B,NON\r\n"
                      "c.pdf,C,peut-\xEAtre\r\n"
                      "d.pdf,D,OUI\r\n");
    QBuffer tampon(&octets);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    ListeAide liste;
    liste.DefinirFichier(0, QStringLiteral("/avant.pkm"));
    QVERIFY(!liste.Enregistre());
    liste.Charger(LireEntreesAide(tampon));
    QVERIFY(liste.Enregistre());

    const QStringList fichiers{"exercices\\carte1.pkm", "/home/prof/a.pkm", "exercices/b.gps", "c.pdf", "d.pdf"};
    const QStringList drapeaux{"OUI", "NON", "NON", "NON", "OUI"};
    const QStringList legendes{"Carte 1", "A", "B", "C", "D"};
    for (int r = 0; r < fichiers.size(); ++r) {
        QCOMPARE(Cellule(liste, r, ListeAide::ColFichier), fichiers[r]);
        QCOMPARE(Cellule(liste, r, ListeAide::ColAuto), drapeaux[r]);
        QCOMPARE(Cellule(liste, r, ListeAide::ColNom), legendes[r]);
    }
    QCOMPARE(Cellule(liste, 5, ListeAide::ColAuto), QStringLiteral("NON"));

    // Written again into the same folder, a set read back is the same file, flags in capitals.
    QByteArray ecrit;
    QBuffer sortie(&ecrit);
    QVERIFY(sortie.open(QIODevice::WriteOnly));
    QVERIFY(EcrireConfiguration(sortie, liste.Entrees(), QStringLiteral("/x/cours/")));
    QCOMPARE(ecrit, QByteArray("exercices\\carte1.pkm,Carte 1,OUI\r\n/home/prof/a.pkm,A,NON\r\n"
                               "exercices\\b.gps,B,NON\r\nc.pdf,C,NON\r\nd.pdf,D,OUI\r\n"));
}

void TestListeAide::chargementRemplitLesLignes()
{
    // A set as long as the list gets one row more after its last line; rows below a short set
    // keep what they held.
    QStringList douze;
    for (int i = 1; i <= 12; ++i)
        douze.append(QStringLiteral("f%1.pdf|L%1|NON").arg(i));
    ListeAide longue;
    longue.Charger(Entrees(douze));
    QCOMPARE(longue.rowCount(), 13);
    QCOMPARE(Cellule(longue, 11, ListeAide::ColFichier), QStringLiteral("f12.pdf"));
    QCOMPARE(Cellule(longue, 12, ListeAide::ColFichier), QString());

    ListeAide courte;
    courte.DefinirFichier(3, QStringLiteral("/reste.pkm"));
    courte.Charger(Entrees({"a.pdf|A|OUI"}));
    QCOMPARE(courte.rowCount(), 10);
    QCOMPARE(Fichiers(courte), QStringLiteral("a.pdf,,,/reste.pkm,,,,,,"));
}

void TestListeAide::operations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("lignes");   // rows at start, filled "a", "b", ... and saved
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("fichiers");
    QTest::addColumn<bool>("enregistre");

    QTest::newRow("clic droit, 10 lignes : une vide revient en bas")
        << "Effacer" << 10 << 2 << "a,b,d,e,f,g,h,i,j," << false;
    QTest::newRow("clic droit, 12 lignes : la liste raccourcit")
        << "Effacer" << 12 << 0 << "b,c,d,e,f,g,h,i,j,k,l" << false;
    QTest::newRow("clic droit sur la dernière de 11") << "Effacer" << 11 << 10 << "a,b,c,d,e,f,g,h,i,j" << false;
    QTest::newRow("supprimer garde le nombre de lignes")
        << "Supprimer" << 12 << 1 << "a,c,d,e,f,g,h,i,j,k,l," << false;
    QTest::newRow("supprimer la dernière ne fait que la vider")
        << "Supprimer" << 10 << 9 << "a,b,c,d,e,f,g,h,i," << false;
    QTest::newRow("insérer") << "Inserer" << 10 << 1 << "a,,b,c,d,e,f,g,h,i,j" << true;
    QTest::newRow("insérer en tête") << "Inserer" << 10 << 0 << ",a,b,c,d,e,f,g,h,i,j" << true;
    QTest::newRow("ajouter") << "Ajouter" << 10 << 0 << "a,b,c,d,e,f,g,h,i,j," << true;
    QTest::newRow("tout effacer garde le nombre de lignes") << "ToutEffacer" << 11 << 0 << ",,,,,,,,,," << true;
    QTest::newRow("ligne hors de la liste : rien") << "Supprimer" << 10 << 10 << "a,b,c,d,e,f,g,h,i,j" << true;
}

void TestListeAide::operations()
{
    QFETCH(QString, operation);
    QFETCH(int, lignes);
    QFETCH(int, r);
    ListeAide liste;
    while (liste.rowCount() < lignes)
        liste.AjouterLigne();
    for (int i = 0; i < lignes; ++i) {
        liste.DefinirFichier(i, QString(QChar(u'a' + i)));
        if (i % 2)
            liste.BasculerAuto(i);
    }
    liste.MarquerEnregistre();

    if (operation == QLatin1String("Effacer"))
        liste.EffacerLigne(r);
    else if (operation == QLatin1String("Supprimer"))
        liste.SupprimerLigne(r);
    else if (operation == QLatin1String("Inserer"))
        liste.InsererLigne(r);
    else if (operation == QLatin1String("Ajouter"))
        liste.AjouterLigne();
    else
        liste.ToutEffacer();

    QTEST(Fichiers(liste), "fichiers");
    QTEST(liste.Enregistre(), "enregistre");
    // Flags and captions move with their files; new or emptied rows hold "NON".
    for (int i = 0; i < liste.rowCount(); ++i) {
        const QString f = liste.Entrees()[i].fichier;
        const bool attendu = !f.isEmpty() && (f.at(0).unicode() - u'a') % 2 == 1;
        QCOMPARE(Cellule(liste, i, ListeAide::ColAuto), attendu ? QStringLiteral("OUI") : QStringLiteral("NON"));
    }
}

void TestListeAide::ensembleChargeParPlakostra()
{
    // A teacher's folder: the set in "cours", its files in sub-folders, one file in a sibling
    // folder whose name starts like the set's.
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    const QString cours = racine.filePath(QStringLiteral("cours"));
    const QStringList fichiers{cours + "/exercices/carte1.pkm", cours + "/docs/séisme 1.pdf", cours + "/a.gps",
                               racine.filePath(QStringLiteral("cours2/autre.fse"))};
    for (const QString &f : fichiers) {
        QVERIFY(QDir().mkpath(QFileInfo(f).absolutePath()));
        QFile fichier(f);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }

    ListeAide liste;
    liste.DefinirFichier(0, fichiers[0]);
    liste.setData(liste.index(0, ListeAide::ColNom), QStringLiteral("Carte 1"));
    liste.BasculerAuto(0);
    liste.DefinirFichier(1, fichiers[1]);
    liste.setData(liste.index(1, ListeAide::ColNom), QStringLiteral("Séisme"));
    liste.DefinirFichier(3, fichiers[2]);   // row 3 left empty: caption "4"
    liste.DefinirFichier(4, fichiers[3]);
    const QString jeu = cours + QStringLiteral("/lecon.pkc");
    QSaveFile sortie(jeu);
    QVERIFY(sortie.open(QIODevice::WriteOnly));
    QVERIFY(EcrireConfiguration(sortie, liste.Entrees(), cours + QLatin1Char('/')));
    QVERIFY(sortie.commit());

    // Read as the main program reads a set: entries resolved in the set's folder.
    QFile entree(jeu);
    QVERIFY(entree.open(QIODevice::ReadOnly));
    const QVector<EntreeConfiguration> lues = LireConfiguration(entree);
    QCOMPARE(lues.size(), 4);
    const QString dossier = QFileInfo(jeu).absolutePath();
    const QStringList legendes{"Carte 1", "Séisme", "4", "5"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lues[i].legende, legendes[i]);
        const QString chemin = CheminEntree(dossier, lues[i].fichier);
        QCOMPARE(chemin, fichiers[i]);
        QVERIFY(QFileInfo::exists(chemin));
    }
    QVERIFY(lues[0].automatique);
    QVERIFY(!lues[1].automatique);
    QCOMPARE(lues[0].fichier, QStringLiteral("exercices\\carte1.pkm"));
    // The sibling folder's file keeps its full name, which the main program does not open.
    QCOMPARE(lues[3].fichier, fichiers[3]);
    QVERIFY(CheminEntree(dossier, lues[3].fichier).isEmpty());
}

QTEST_GUILESS_MAIN(TestListeAide)
#include "tst_listeAide.moc"
