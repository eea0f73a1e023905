// Lesson sets read without a window: how a line splits into file, caption and flag, how a file
// is read line by line, and where an entry's file lies relative to the set's folder.
#include "configurationAide.h"

#include <QBuffer>
#include <QTest>

using namespace plako;

class TestConfigurationAide : public QObject {
    Q_OBJECT
private slots:
    void ligne_data();
    void ligne();
    void fichier();
    void chemin_data();
    void chemin();
};

void TestConfigurationAide::ligne_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<bool>("automatique");

    QTest::newRow("entrée complète") << "exercices\\carte1.pkm,Carte 1,OUI" << "exercices\\carte1.pkm" << "Carte 1" << true;
    QTest::newRow("oui minuscule") << "cours.pdf,Cours,oui" << "cours.pdf" << "Cours" << true;
    QTest::newRow("Oui mêlé") << "cours.pdf,Cours,Oui" << "cours.pdf" << "Cours" << true;
    QTest::newRow("oui suivi d'un blanc") << "cours.pdf,Cours,oui " << "cours.pdf" << "Cours" << false;
    QTest::newRow("NON") << "cours.pdf,Cours,NON" << "cours.pdf" << "Cours" << false;
    QTest::newRow("autre texte") << "cours.pdf,Cours,peut-être" << "cours.pdf" << "Cours" << false;
    QTest::newRow("une virgule : le reste est le drapeau") << "cours.pdf,OUI" << "cours.pdf" << "" << true;
    QTest::newRow("une virgule, légende perdue") << "cours.pdf,Cours" << "cours.pdf" << "" << false;
    QTest::newRow("sans virgule : tout est le drapeau") << "OUI" << "" << "" << true;
    QTest::newRow("sans virgule, nom de fichier") << "cours.pdf" << "" << "" << false;
    QTest::newRow("ligne vide") << "" << "" << "" << false;
    QTest::newRow("légende vide") << "1.pdf,,OUI" << "1.pdf" << "" << true;
    QTest::newRow("virgule de trop : dans le drapeau") << "a.pdf,Cours,NON,OUI" << "a.pdf" << "Cours" << false;
    QTest::newRow("numéro de ligne pour légende") << "cartes\\a.pkm,3,NON" << "cartes\\a.pkm" << "3" << false;
}

void TestConfigurationAide::ligne()
{
    QFETCH(QString, ligne);
    const EntreeConfiguration e = LireLigneConfiguration(ligne);
    QTEST(e.fichier, "fichier");
    QTEST(e.legende, "legende");
    QTEST(e.automatique, "automatique");
}

void TestConfigurationAide::fichier()
{
    // CR LF and LF line ends, a cp1252 caption, an empty line, no line end after the last one.
    QByteArray octets("carte1.pkm,Carte 1,OUI\r\n"
                      "\r\n"
                      "doc\\s\xE9isme.pdf,S\xE9isme,NON\n"
                      "fin.txt,Fin,oui");
    QBuffer tampon(&octets);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    const QVector<EntreeConfiguration> entrees = LireConfiguration(tampon);
    QCOMPARE(entrees.size(), 4);
    QCOMPARE(entrees[0].legende, QStringLiteral("Carte 1"));
    QVERIFY(entrees[0].automatique);
    QCOMPARE(entrees[1].fichier, QString());
    QCOMPARE(entrees[1].legende, QString());
    QCOMPARE(entrees[2].fichier, QStringLiteral("doc\\séisme.pdf"));
    QCOMPARE(entrees[2].legende, QStringLiteral("Séisme"));
    QVERIFY(!entrees[2].automatique);
    QCOMPARE(entrees[3].fichier, QStringLiteral("fin.txt"));
    QVERIFY(entrees[3].automatique);

    QByteArray vide;
    QBuffer tamponVide(&vide);
    QVERIFY(tamponVide.open(QIODevice::ReadOnly));
    QVERIFY(LireConfiguration(tamponVide).isEmpty());

    // Line ends of CR alone, as older Mac editors write them.
    QByteArray cr("a.pkm,A,OUI\rb.pdf,B,NON\r");
    QBuffer tamponCR(&cr);
    QVERIFY(tamponCR.open(QIODevice::ReadOnly));
    const QVector<EntreeConfiguration> lignesCR = LireConfiguration(tamponCR);
    QCOMPARE(lignesCR.size(), 2);
    QVERIFY(lignesCR[0].automatique);
    QCOMPARE(lignesCR[1].fichier, QStringLiteral("b.pdf"));
}

void TestConfigurationAide::chemin_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("chemin");   // empty: refused

    const QString cours = QStringLiteral("/home/prof/cours");
    QTest::newRow("contre-oblique") << "exercices\\carte1.pkm" << cours + "/exercices/carte1.pkm";
    QTest::newRow("barre oblique") << "exercices/carte1.pkm" << cours + "/exercices/carte1.pkm";
    QTest::newRow("ligne vide : le dossier lui-même") << "" << cours;
    QTest::newRow("détour qui reste dans le dossier") << "exercices\\..\\notes.txt" << cours + "/notes.txt";
    QTest::newRow("nom qui commence par deux points") << "..notes.txt" << cours + "/..notes.txt";
    QTest::newRow("remonte d'un dossier") << "..\\secret.txt" << QString();
    QTest::newRow("remonte par un détour") << "exercices/../../secret.txt" << QString();
    QTest::newRow("dossier voisin au nom proche") << "..\\cours2\\a.pdf" << QString();
    QTest::newRow("absolu") << "/etc/passwd" << QString();
    QTest::newRow("séparateur en tête") << "\\notes.txt" << QString();
    QTest::newRow("lecteur") << "C:\\cours\\notes.txt" << QString();
    QTest::newRow("lecteur sans séparateur") << "C:notes.txt" << QString();
}

void TestConfigurationAide::chemin()
{
    QFETCH(QString, fichier);
    QTEST(CheminEntree(QStringLiteral("/home/prof/cours"), fichier), "chemin");
}

QTEST_GUILESS_MAIN(TestConfigurationAide)
#include "tst_configurationAide.moc"
