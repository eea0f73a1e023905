// The lesson-set editor's window used as a teacher uses it: presses on the grids, the menus,
// the dialogs answered as a user answers them, and quitting with unsaved work.
#include "Constraide.h"
#include "repondeurs.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;

namespace {

QTableView *Grille(const TForm1 &f) { return f.findChild<QTableView *>(QStringLiteral("Grille")); }
QTableView *Noms(const TForm1 &f) { return f.findChild<QTableView *>(QStringLiteral("Noms")); }

void Commande(const TForm1 &f, const char *nom)
{
    auto *action = f.findChild<QAction *>(QLatin1String(nom));
    QVERIFY(action);
    action->trigger();
}

// What a grid shows in row r, column c.
QString Montre(QTableView *grille, int r, int c)
{
    return grille->model()->index(r, c).data().toString();
}

// Presses on a cell of the file grid.
void Presser(TForm1 &f, int r, int colonne, Qt::MouseButton bouton = Qt::LeftButton)
{
    QTableView *g = Grille(f);
    g->scrollTo(g->model()->index(r, colonne));
    const QRect cellule = g->visualRect(g->model()->index(r, colonne));
    QVERIFY(cellule.isValid());
    QTest::mouseClick(g->viewport(), bouton, {}, cellule.center());
}

void Creer(const QString &chemin)
{
    QVERIFY(QDir().mkpath(QFileInfo(chemin).absolutePath()));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TestEditeurAide : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fenetre();
    void grillesAuPas();
    void colonneAuto();
    void fichierChoisiPuisEnregistre();
    void ouvrirUnJeu();
    void quitter_data();
    void quitter();
    void ecritureImpossible();
};

void TestEditeurAide::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);   // the file dialogs' history stays out of the user's settings
}

void TestEditeurAide::fenetre()
{
    TForm1 f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Edition d'un fichier d'aide pour Plakostra"));
    QCOMPARE(Grille(f)->model()->rowCount(), 10);
    QCOMPARE(Grille(f)->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" Fichier à appeler"));
    for (int r = 0; r < 10; ++r)
        QCOMPARE(Montre(Grille(f), r, ListeAide::ColAuto), QStringLiteral("NON"));
    QVERIFY(Grille(f)->isColumnHidden(ListeAide::ColNom));
    QVERIFY(!Noms(f)->isColumnHidden(ListeAide::ColNom));
    QVERIFY(Noms(f)->isColumnHidden(ListeAide::ColFichier));
}

void TestEditeurAide::grillesAuPas()
{
    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    for (int i = 0; i < 30; ++i)
        Commande(f, "Ajouterligne");
    QCOMPARE(Grille(f)->model()->rowCount(), 40);
    QCOMPARE(Noms(f)->model()->rowCount(), 40);

    // A press on a row of the file grid makes it the current row of both grids.
    Presser(f, 3, ListeAide::ColAuto);
    QCOMPARE(Noms(f)->currentIndex().row(), 3);

    // Scrolling one grid scrolls the other to the same top row.
    QTRY_VERIFY(Noms(f)->verticalScrollBar()->maximum() > 0);
    Noms(f)->verticalScrollBar()->setValue(Noms(f)->verticalScrollBar()->maximum());
    QVERIFY(Noms(f)->rowAt(0) > 0);
    QCOMPARE(Grille(f)->rowAt(0), Noms(f)->rowAt(0));
    Grille(f)->scrollToTop();
    QCOMPARE(Noms(f)->rowAt(0), 0);

    // A caption typed, then the row above removed by a right press: file, flag and caption move up
    // together, and the list shrinks by one.
    QTableView *noms = Noms(f);
    noms->setCurrentIndex(noms->model()->index(4, ListeAide::ColNom));
    QTest::keyClicks(noms, QStringLiteral("C"));   // typing opens the cell's editor
    auto *saisie = noms->findChild<QLineEdit *>();
    QVERIFY(saisie);
    QTest::keyClicks(saisie, QStringLiteral("arte, 5"));   // the comma is refused
    // Each key reaches the list at once, before the editor is closed.
    QCOMPARE(Montre(noms, 4, ListeAide::ColNom), QStringLiteral("Carte 5"));
    QVERIFY(!f.Liste().Enregistre());
    QTest::keyClick(saisie, Qt::Key_Return);
    {
        RepondeurBoite oui(QMessageBox::Yes);
        Presser(f, 2, ListeAide::ColFichier, Qt::RightButton);
        QCOMPARE(oui.Texte(), QStringLiteral("Effacer la ligne en cours ?"));
    }
    QCOMPARE(Grille(f)->model()->rowCount(), 39);
    QCOMPARE(Montre(noms, 3, ListeAide::ColNom), QStringLiteral("Carte 5"));
    QCOMPARE(Montre(Grille(f), 2, ListeAide::ColAuto), QStringLiteral("OUI"));   // set by the press on row 3

    // Refused, nothing moves.
    {
        RepondeurBoite non(QMessageBox::No);
        Presser(f, 0, ListeAide::ColFichier, Qt::RightButton);
    }
    QCOMPARE(Grille(f)->model()->rowCount(), 39);

    // "Supprimer la ligne" on the current row keeps the number of rows.
    Grille(f)->setCurrentIndex(Grille(f)->model()->index(3, 0));
    {
        RepondeurBoite oui(QMessageBox::Yes);
        Commande(f, "Supprimerlaligne1");
        QCOMPARE(oui.Texte(), QStringLiteral("Effacer la ligne ?"));
    }
    QCOMPARE(Grille(f)->model()->rowCount(), 39);
    QCOMPARE(Montre(noms, 3, ListeAide::ColNom), QString());

    // "Insérer une ligne" at the current row.
    Grille(f)->setCurrentIndex(Grille(f)->model()->index(1, 0));
    Commande(f, "Insreruneligne1");
    QCOMPARE(Noms(f)->model()->rowCount(), 40);
}

void TestEditeurAide::colonneAuto()
{
    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    Presser(f, 1, ListeAide::ColAuto);
    QCOMPARE(Montre(Grille(f), 1, ListeAide::ColAuto), QStringLiteral("OUI"));
    QVERIFY(!f.Liste().Enregistre());
    Presser(f, 1, ListeAide::ColAuto);
    QCOMPARE(Montre(Grille(f), 1, ListeAide::ColAuto), QStringLiteral("NON"));

    // The header row is no entry.
    QHeaderView *entete = Grille(f)->horizontalHeader();
    QTest::mouseClick(entete->viewport(), Qt::LeftButton, {},
                      QPoint(entete->sectionViewportPosition(ListeAide::ColAuto) + 5, entete->height() / 2));
    for (int r = 0; r < 10; ++r)
        QCOMPARE(Montre(Grille(f), r, ListeAide::ColAuto), QStringLiteral("NON"));
}

void TestEditeurAide::fichierChoisiPuisEnregistre()
{
    QTemporaryDir racine;
    const QString cours = racine.filePath(QStringLiteral("cours"));
    const QString carte = cours + QStringLiteral("/exercices/carte1.pkm");
    const QString ailleurs = racine.filePath(QStringLiteral("cours2/b.gps"));
    Creer(carte);
    Creer(ailleurs);

    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    {
        Repondeur<QFileDialog> dialogue(ChoisirFichier(carte));
        Presser(f, 0, ListeAide::ColFichier);
        QVERIFY(dialogue.Vu());
    }
    QCOMPARE(Montre(Grille(f), 0, ListeAide::ColFichier), carte);
    QCOMPARE(f.DossierBase(), cours + QStringLiteral("/exercices/"));
    {
        Repondeur<QFileDialog> dialogue(ChoisirFichier(ailleurs));
        Presser(f, 2, ListeAide::ColFichier);
    }
    QCOMPARE(f.DossierBase(), cours + QStringLiteral("/exercices/"));   // the first choice sets it
    Presser(f, 0, ListeAide::ColAuto);

    // A cancelled dialog changes nothing.
    {
        Repondeur<QFileDialog> dialogue([](QFileDialog *d) { d->reject(); });
        Presser(f, 1, ListeAide::ColFichier);
    }
    QCOMPARE(Montre(Grille(f), 1, ListeAide::ColFichier), QString());

    // Saved in "cours" under a name typed without its extension.
    {
        Repondeur<QFileDialog> dialogue(ChoisirFichier(cours + QStringLiteral("/lecon")));
        QVERIFY(f.enregistrerClick());
    }
    QVERIFY(f.Liste().Enregistre());
    QCOMPARE(f.DossierBase(), cours + QLatin1Char('/'));
    QFile jeu(cours + QStringLiteral("/lecon.pkc"));
    QVERIFY(jeu.open(QIODevice::ReadOnly));
    QCOMPARE(jeu.readAll(), QByteArray("exercices\\carte1.pkm,1,OUI\r\n") + ailleurs.toLocal8Bit() + ",3,NON\r\n");
}

void TestEditeurAide::ouvrirUnJeu()
{
    QTemporaryDir racine;
    const QString jeu = racine.filePath(QStringLiteral("lecon.pkc"));
    {
        QFile f(jeu);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("exercices\\carte1.pkm,Carte 1,oui\r\ncours.pdf,Cours,non\r\n");
    }
    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    {
        Repondeur<QFileDialog> dialogue(ChoisirFichier(jeu));
        Commande(f, "Ouvrir2");
    }
    QCOMPARE(Montre(Grille(f), 0, ListeAide::ColFichier), QStringLiteral("exercices\\carte1.pkm"));
    QCOMPARE(Montre(Grille(f), 0, ListeAide::ColAuto), QStringLiteral("OUI"));
    QCOMPARE(Montre(Noms(f), 1, ListeAide::ColNom), QStringLiteral("Cours"));
    QCOMPARE(Montre(Grille(f), 1, ListeAide::ColAuto), QStringLiteral("NON"));
    QCOMPARE(f.DossierBase(), racine.path() + QLatin1Char('/'));
    QVERIFY(f.Liste().Enregistre());

    // With a folder known, opening offers to clear first; refused, nothing else happens.
    {
        RepondeurBoite non(QMessageBox::No);
        Repondeur<QFileDialog> dialogue(ChoisirFichier(jeu));
        Commande(f, "Ouvrir2");
        QCOMPARE(non.Texte(), QStringLiteral("Tout Effacer ?"));
        QVERIFY(!dialogue.Vu());
    }
    QCOMPARE(Montre(Grille(f), 0, ListeAide::ColFichier), QStringLiteral("exercices\\carte1.pkm"));

    // Saved again under the proposed name, replacing the file: the same lines, flags in capitals.
    {
        RepondeurBoite remplacer(QMessageBox::Yes);
        Repondeur<QFileDialog> dialogue([](QFileDialog *d) { QMetaObject::invokeMethod(d, "accept"); });
        QVERIFY(f.enregistrerClick());
    }
    QFile relu(jeu);
    QVERIFY(relu.open(QIODevice::ReadOnly));
    QCOMPARE(relu.readAll(), QByteArray("exercices\\carte1.pkm,Carte 1,OUI\r\ncours.pdf,Cours,NON\r\n"));
}

void TestEditeurAide::quitter_data()
{
    QTest::addColumn<QString>("par");   // the command, or "" for the title bar
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("ferme");
    QTest::addColumn<bool>("ecrit");

    QTest::newRow("Quitter, non") << "Quitter1" << int(QMessageBox::No) << true << false;
    QTest::newRow("Quitter, oui") << "Quitter1" << int(QMessageBox::Yes) << true << true;
    QTest::newRow("Quitter, annuler") << "Quitter1" << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("barre de titre, non") << "" << int(QMessageBox::No) << true << false;
    QTest::newRow("barre de titre, oui") << "" << int(QMessageBox::Yes) << true << true;
    QTest::newRow("barre de titre, annuler") << "" << int(QMessageBox::Cancel) << false << false;
}

void TestEditeurAide::quitter()
{
    QFETCH(QString, par);
    QFETCH(int, reponse);
    QTemporaryDir racine;
    const QString jeu = racine.filePath(QStringLiteral("lecon.pkc"));

    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    Presser(f, 0, ListeAide::ColAuto);
    {
        RepondeurBoite boite{QMessageBox::StandardButton(reponse)};
        Repondeur<QFileDialog> dialogue(ChoisirFichier(jeu));
        if (par.isEmpty())
            f.close();
        else
            Commande(f, par.toLatin1().constData());
        QCOMPARE(boite.Texte(), QStringLiteral("Sauvegarder ?"));
    }
    QTEST(!f.isVisible(), "ferme");
    QTEST(QFile::exists(jeu), "ecrit");

    // Once saved, quitting asks nothing.
    if (f.isVisible()) {
        Repondeur<QFileDialog> dialogue(ChoisirFichier(jeu));
        QVERIFY(f.enregistrerClick());
        f.close();
        QVERIFY(!f.isVisible());
    }
}

void TestEditeurAide::ecritureImpossible()
{
    // The folder chosen in the dialog is gone when the set is written (a key pulled out, a
    // network folder lost).
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("cle"));
    const QString jeu = dossier + QStringLiteral("/lecon.pkc");
    auto choisirPuisPerdre = [&](QFileDialog *d) {
        QVERIFY(QDir().mkpath(dossier));
        ChoisirFichier(jeu)(d);
        QVERIFY(QDir(dossier).removeRecursively());
    };

    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    Presser(f, 0, ListeAide::ColAuto);
    {
        RepondeurBoite ok;
        Repondeur<QFileDialog> dialogue(choisirPuisPerdre);
        QVERIFY(!f.enregistrerClick());
        QVERIFY(ok.Texte().startsWith(QStringLiteral("Le fichier %1 n'a pas pu être enregistré.").arg(jeu)));
    }
    QVERIFY(!f.Liste().Enregistre());

    // Quitting then still asks; a failed save keeps the window open.
    {
        QStringList textes;
        Repondeur<QMessageBox> boites([&textes](QMessageBox *b) {
            textes.append(b->text().section(QLatin1Char('\n'), 0, 0));
            b->button(b->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
        });
        Repondeur<QFileDialog> dialogue(choisirPuisPerdre);
        Commande(f, "Quitter1");
        QCOMPARE(textes, (QStringList{QStringLiteral("Sauvegarder ?"),
                                      QStringLiteral("Le fichier %1 n'a pas pu être enregistré.").arg(jeu)}));
    }
    QVERIFY(f.isVisible());
}

QTEST_MAIN(TestEditeurAide)
#include "tst_editeurAide.moc"
