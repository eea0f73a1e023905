// The programs' message boxes: "Oui", "Non", "OK" and "Abandon" whatever the system's language, the
// button pressed given back, and the reasons the system gives in English put into French.
#include "boitesMessages.h"
#include "repondeurs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

using namespace plako;

class TestBoitesMessages : public QObject {
    Q_OBJECT
private slots:
    void raisonsEnFrancais_data();
    void raisonsEnFrancais();
    void boutonsEnFrancais_data();
    void boutonsEnFrancais();
};

// The C library's words, as Qt passes them on in a file's error text.
void TestBoitesMessages::raisonsEnFrancais_data()
{
    QTest::addColumn<QString>("systeme");
    QTest::addColumn<QString>("francais");
    QTest::newRow("droits") << "Impossible d'écrire /cours/carte.png : Permission denied"
                            << "Impossible d'écrire /cours/carte.png : permission refusée";
    QTest::newRow("absent") << "/cours/absent.fse : No such file or directory"
                            << "/cours/absent.fse : fichier ou dossier introuvable";
    QTest::newRow("disque plein") << "Erreur d'écriture : No space left on device"
                                  << "Erreur d'écriture : plus de place sur le disque";
    QTest::newRow("clé protégée") << "x.bmp : Read-only file system" << "x.bmp : support en lecture seule";
    QTest::newRow("un dossier") << "/cours : Is a directory" << "/cours : c'est un dossier";
    QTest::newRow("le système entier")
        << "Too many open files in system" << "trop de fichiers ouverts sur le système";
    QTest::newRow("déjà en français") << "Fichier non trouvé" << "Fichier non trouvé";
}

void TestBoitesMessages::raisonsEnFrancais()
{
    QFETCH(QString, systeme);
    QFETCH(QString, francais);
    QCOMPARE(RaisonsEnFrancais(systeme), francais);
}

void TestBoitesMessages::boutonsEnFrancais_data()
{
    QTest::addColumn<int>("boutons");
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<int>("presse");
    QTest::newRow("oui, non") << int(QMessageBox::Yes | QMessageBox::No) << QStringList{"Oui", "Non"}
                              << int(QMessageBox::No);
    QTest::newRow("OK, abandon") << int(QMessageBox::Ok | QMessageBox::Cancel) << QStringList{"OK", "Abandon"}
                                 << int(QMessageBox::Cancel);
    QTest::newRow("oui, non, abandon") << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                       << QStringList{"Oui", "Non", "Abandon"} << int(QMessageBox::Yes);
}

void TestBoitesMessages::boutonsEnFrancais()
{
    QFETCH(int, boutons);
    QFETCH(QStringList, textes);
    QFETCH(int, presse);
    QStringList lus;
    Repondeur<QMessageBox> repondeur([&](QMessageBox *b) {
        lus.clear();
        for (QAbstractButton *bouton : b->buttons())
            lus << bouton->text().remove(u'&');
        b->button(QMessageBox::StandardButton(presse))->click();
    });
    const QMessageBox::StandardButton reponse = Question(nullptr, QMessageBox::Question, QStringLiteral("Confirmation"),
                                                         QStringLiteral("Sauvegarder ?"),
                                                         QMessageBox::StandardButtons(boutons));
    QVERIFY(repondeur.Vu());
    lus.sort();
    textes.sort();
    QCOMPARE(lus, textes);
    QCOMPARE(int(reponse), presse);
}

QTEST_MAIN(TestBoitesMessages)
#include "tst_boitesMessages.moc"
