// The landmark table window as a user works with it, offscreen: Enter and Backspace on the grid,
// the window following the grid, copying, loading and saving through the menus and their
// dialogs, "Valider" and "Fermer".
#include "Tab_sup.h"
#include "repondeurs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace plako;

namespace {

struct BoiteVue {
    QString titre;
    QString texte;
    bool vue = false;
};

// Notes the message box that opens and presses its OK button.
std::function<void(QMessageBox *)> FermerBoite(BoiteVue *vue)
{
    return [vue](QMessageBox *b) {
        vue->vue = true;
        vue->titre = b->windowTitle();
        vue->texte = b->text();
        QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton);
    };
}

TableReperes TroisVolcans()
{
    TableReperes t;
    t.Cellules = {TableReperes::Entetes(),
                  {"Etna", "37.748", "14.999", "E"},
                  {"Hekla", "63.983", "-19.666", "N"},
                  {"Piton de la Fournaise", "-21.244", "55.708", "S"}};
    return t;
}

QStringList Rangee(QTableWidget *g, int r)
{
    QStringList l;
    for (int c = 0; c < g->columnCount(); ++c)
        l.append(g->item(r, c) ? g->item(r, c)->text() : QString());
    return l;
}

void Cliquer(QTableWidget *g, int r, int c, Qt::KeyboardModifiers m = {})
{
    const QModelIndex i = g->model()->index(r, c);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, m, g->visualRect(i).center());
}

// Typing into the grid: the first key opens the cell's editor, which takes the rest.
// (Tab from an editor leaves the next cell's editor open: then it takes everything.)
void Taper(QTableWidget *g, const QString &texte)
{
    QWidget *editeur = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit *>(editeur)) {
        QTest::keyClick(g, texte.at(0).toLatin1());
        editeur = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(editeur));
        QTest::keyClicks(editeur, texte.mid(1));
        return;
    }
    QTest::keyClicks(editeur, texte);
}

// A click on the box's indicator.
void Cocher(QCheckBox *boite)
{
    QStyleOptionButton option;
    option.initFrom(boite);
    const QRect indicateur = boite->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, boite);
    QTest::mouseClick(boite, Qt::LeftButton, {}, indicateur.center());
}

// Height the grid needs to show all its rows.
int HauteurGrille(QTableWidget *g)
{
    return g->horizontalHeader()->sizeHint().height()
           + g->rowCount() * g->verticalHeader()->defaultSectionSize() + 2 * g->frameWidth();
}

} // namespace

class TestTableReperes : public QObject {
    Q_OBJECT
private slots:
    void presentation();
    void toucheEntree_data();
    void toucheEntree();
    void toucheRetourArriere_data();
    void toucheRetourArriere();
    void copie();
    void chargement_data();
    void chargement();
    void fichierAbsent();
    void enregistrerPuisRecharger();
    void valider();
    void fermer();
    void trajet();

private:
    void Montrer(TTableau_reperes &f)
    {
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Tableau()->setFocus();
    }
};

void TestTableReperes::presentation()
{
    TTableau_reperes f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Repères à ajouter sur la carte"));
    QTableWidget *g = f.Tableau();
    QCOMPARE(g->columnCount(), 4);
    QCOMPARE(g->rowCount(), 1);
    QStringList entetes;
    for (int c = 0; c < 4; ++c) {
        entetes.append(g->horizontalHeaderItem(c)->text());
        QCOMPARE(g->columnWidth(c), 100);
    }
    QCOMPARE(entetes, TableReperes::Entetes());
    QCOMPARE(f.Relier()->text(), QStringLiteral("Relier les points"));
    QCOMPARE(f.GC()->text(), QStringLiteral("grands cercles"));
    QCOMPARE(f.Ajouter()->text(), QStringLiteral("Ajouter aux autres légendes"));
    QStringList aides;
    for (const QLabel *l : f.findChildren<QLabel *>())
        aides.append(l->text());
    for (const char *texte : {"Colonne Nom :", "15 caractères maximum", "Colonne disposition :",
                              " position du nom par rapport au point",
                              "N (nord), S (sud),  E (est), O (ouest), P (pas de point)"})
        QVERIFY2(aides.contains(QString::fromUtf8(texte)), texte);
    QVERIFY(!f.ActionColler()->isVisible());
    QCOMPARE(f.ActionValider()->text(), QStringLiteral("Valider"));
}

void TestTableReperes::toucheEntree_data()
{
    QTest::addColumn<int>("lignes");     // data rows before
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("saisie"); // typed into the cell before Enter (opens its editor)
    QTest::addColumn<int>("lignesApres");

    QTest::newRow("dernière colonne de la dernière ligne") << 1 << 0 << 3 << QString() << 2;
    QTest::newRow("pendant la saisie de la disposition") << 1 << 0 << 3 << QStringLiteral("s") << 2;
    QTest::newRow("première colonne") << 1 << 0 << 0 << QString() << 1;
    QTest::newRow("pendant la saisie d'un nom") << 1 << 0 << 0 << QStringLiteral("Etna") << 1;
    QTest::newRow("pas la dernière ligne") << 3 << 1 << 3 << QString() << 3;
}

void TestTableReperes::toucheEntree()
{
    QFETCH(int, lignes);
    QFETCH(int, ligne);
    QFETCH(int, colonne);
    QFETCH(QString, saisie);
    QFETCH(int, lignesApres);

    TTableau_reperes f;
    TableReperes t = TableReperes::Initiale();
    t.Redimensionner(lignes + 1, 4);
    f.DefinirTable(t);
    Montrer(f);
    QTableWidget *g = f.Tableau();
    Cliquer(g, ligne, colonne);
    const int hauteurFenetre = f.height();
    QWidget *cible = g;
    if (!saisie.isEmpty()) {
        Taper(g, saisie);
        cible = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(cible));
    }
    QTest::keyClick(cible, Qt::Key_Return);

    QCOMPARE(g->rowCount(), lignesApres);
    if (!saisie.isEmpty())
        QCOMPARE(g->item(ligne, colonne)->text(), saisie);
    if (lignesApres > lignes) {
        QCOMPARE(g->currentRow(), lignesApres - 1);
        QCOMPARE(g->currentColumn(), 0);
        // The window grows with the grid, which shows every row.
        QCOMPARE(g->height(), HauteurGrille(g));
        QCOMPARE(f.height() - hauteurFenetre, g->verticalHeader()->defaultSectionSize());
        QVERIFY(!g->verticalScrollBar()->isVisible());
    } else {
        QCOMPARE(f.height(), hauteurFenetre);
    }
}

void TestTableReperes::toucheRetourArriere_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("nom");     // name cell of the row
    QTest::addColumn<bool>("edition");    // F2 opens the cell's editor first
    QTest::addColumn<QString>("saisie");  // then typed
    QTest::addColumn<int>("retours");     // Backspace presses
    QTest::addColumn<int>("lignesApres");

    QTest::newRow("nom vide de la dernière ligne") << 3 << 2 << 0 << "" << false << "" << 1 << 2;
    QTest::newRow("nom présent") << 3 << 2 << 0 << "Etna" << false << "" << 1 << 3;
    QTest::newRow("autre colonne") << 3 << 2 << 1 << "" << false << "" << 1 << 3;
    QTest::newRow("pas la dernière ligne") << 3 << 1 << 0 << "" << false << "" << 1 << 3;
    QTest::newRow("seule ligne de données gardée") << 1 << 0 << 0 << "" << false << "" << 1 << 1;
    QTest::newRow("éditeur ouvert sur un nom vide") << 3 << 2 << 0 << "" << true << "" << 1 << 2;
    QTest::newRow("une lettre tapée puis effacée") << 3 << 2 << 0 << "" << true << "E" << 1 << 3;
    QTest::newRow("une lettre tapée, effacée, puis la ligne")
        << 3 << 2 << 0 << "" << true << "E" << 2 << 2;
}

void TestTableReperes::toucheRetourArriere()
{
    QFETCH(int, lignes);
    QFETCH(int, ligne);
    QFETCH(int, colonne);
    QFETCH(QString, nom);
    QFETCH(bool, edition);
    QFETCH(QString, saisie);
    QFETCH(int, retours);
    QFETCH(int, lignesApres);

    TTableau_reperes f;
    TableReperes t = TableReperes::Initiale();
    t.Redimensionner(lignes + 1, 4);
    t.DefinirCellule(ligne + 1, 0, nom);
    f.DefinirTable(t);
    Montrer(f);
    QTableWidget *g = f.Tableau();
    Cliquer(g, ligne, colonne);
    const int hauteurFenetre = f.height();
    if (edition) {
        QTest::keyClick(g, Qt::Key_F2);
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), saisie);
    }
    for (int i = 0; i < retours; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);

    QCOMPARE(g->rowCount(), lignesApres);
    QCOMPARE(f.height() - hauteurFenetre,
             (lignesApres - lignes) * g->verticalHeader()->defaultSectionSize());
    if (lignesApres < lignes) {
        QCOMPARE(g->currentRow(), lignesApres - 1);
        QCOMPARE(g->currentColumn(), 0);
    }
}

void TestTableReperes::copie()
{
    TTableau_reperes f;
    f.DefinirTable(TroisVolcans());
    Montrer(f);
    QTableWidget *g = f.Tableau();
    const QString titre = QStringLiteral("Repères à ajouter sur la carte\n");

    Cliquer(g, 1, 2);
    Cliquer(g, 2, 0, Qt::ShiftModifier);
    f.ActionSelection()->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             titre + "Nom\tLatitude\tLongitude\tdisposition\n"
                     "Hekla\t63.983\t-19.666\tN\n"
                     "Piton de la Fournaise\t-21.244\t55.708\tS\n");

    f.ActionTout()->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             titre + "Nom\tLatitude\tLongitude\tdisposition\n"
                     "Etna\t37.748\t14.999\tE\n"
                     "Hekla\t63.983\t-19.666\tN\n"
                     "Piton de la Fournaise\t-21.244\t55.708\tS\n");
}

void TestTableReperes::chargement_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("erreur");      // empty: the file loads
    QTest::addColumn<int>("lignesApres");     // data rows shown after
    QTest::addColumn<QString>("premierNom");  // name cell of the first data row after

    QTest::newRow("trois repères")
        << QByteArray("4\r\n4\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\n"
                      "Quito\r\n-0.22\r\n-78.51\r\nS\r\nLima\r\n-12.05\r\n-77.04\r\nO\r\n"
                      "Bogota\r\n4.71\r\n-74.07\r\nN\r\nR\r\nGC\r\n")
        << QString() << 3 << QStringLiteral("Quito");
    QTest::newRow("première ligne illisible")
        << QByteArray("x\r\n4\r\nNom\r\n") << QStringLiteral("'x' n'est pas une valeur entière correcte")
        << 1 << QStringLiteral("Lisbonne");
    QTest::newRow("deux milliards de lignes annoncées")
        << QByteArray("4\r\n2000000000\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\n"
                      "Quito\r\n-0.22\r\n-78.51\r\nS\r\n")
        << QStringLiteral("Le fichier contient plus de 10000 lignes de repères") << 1 << QStringLiteral("Lisbonne");
    QTest::newRow("table réduite à son entête")
        << QByteArray("4\r\n1\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\nN\r\nN\r\n")
        << QString() << 1 << QString();
}

void TestTableReperes::chargement()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QString, erreur);
    QFETCH(int, lignesApres);
    QFETCH(QString, premierNom);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("reperes.pkm"));
    QFile sortie(chemin);
    QVERIFY(sortie.open(QIODevice::WriteOnly));
    sortie.write(fichier);
    sortie.close();

    TTableau_reperes f;
    TableReperes avant = TableReperes::Initiale();
    avant.Cellules[1] = QStringList{"Lisbonne", "38.72", "-9.14", "O"};
    f.DefinirTable(avant);
    Montrer(f);
    Cocher(f.Ajouter());
    QVERIFY(f.Ajouter()->isChecked());

    BoiteVue boite;
    {
        Repondeur<QFileDialog> dialogue(ChoisirFichier(chemin));
        Repondeur<QMessageBox> repondeurBoite(FermerBoite(&boite));
        f.ActionCharger()->trigger();
    }

    QTableWidget *g = f.Tableau();
    QCOMPARE(boite.vue, !erreur.isEmpty());
    if (boite.vue) {
        QCOMPARE(boite.titre, QStringLiteral("Erreur"));
        QCOMPARE(boite.texte, erreur);
        QCOMPARE(Rangee(g, 0), avant.Cellules[1]);
    }
    QCOMPARE(g->rowCount(), lignesApres);
    QCOMPARE(g->item(0, 0)->text(), premierNom);
    QCOMPARE(g->horizontalHeaderItem(3)->text(), QStringLiteral("disposition"));
    QVERIFY(f.Ajouter()->isChecked());   // not part of the file
    QCOMPARE(f.Relier()->isChecked(), lignesApres == 3);
    QCOMPARE(f.GC()->isChecked(), lignesApres == 3);
}

void TestTableReperes::fichierAbsent()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("absent.pkm"));
    QFile absent(chemin);
    QVERIFY(!absent.open(QIODevice::ReadOnly));

    TTableau_reperes f;
    f.DefinirTable(TroisVolcans());
    BoiteVue boite;
    Repondeur<QMessageBox> repondeurBoite(FermerBoite(&boite));
    QVERIFY(!f.ChargerFichier(chemin));
    QVERIFY(boite.vue);
    QCOMPARE(boite.titre, QStringLiteral("Erreur"));
    // The file named, the system's reason in French.
    QVERIFY2(boite.texte.startsWith(QDir::toNativeSeparators(chemin) + QStringLiteral(" : ")), qPrintable(boite.texte));
    QVERIFY2(!boite.texte.contains(absent.errorString()), qPrintable(boite.texte));
    QCOMPARE(f.Table().Cellules, TroisVolcans().Cellules);
}

void TestTableReperes::enregistrerPuisRecharger()
{
    QTemporaryDir dossier;
    TTableau_reperes f;
    f.DefinirTable(TroisVolcans());
    Montrer(f);
    Cocher(f.Relier());
    QVERIFY(f.Relier()->isChecked());

    // The name is typed without its extension: the dialog adds ".pkm".
    {
        Repondeur<QFileDialog> dialogue(ChoisirFichier(dossier.filePath(QStringLiteral("volcans"))));
        f.ActionEnregistrer()->trigger();
    }
    const QString chemin = dossier.filePath(QStringLiteral("volcans.pkm"));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    QCOMPARE(octets.count("\r\n"), 20);
    QVERIFY(octets.endsWith("S\r\nR\r\nN\r\n"));

    TTableau_reperes autre;
    Montrer(autre);
    {
        Repondeur<QFileDialog> dialogue(ChoisirFichier(chemin));
        autre.ActionCharger()->trigger();
    }
    QCOMPARE(autre.Table().Cellules, TroisVolcans().Cellules);
    QVERIFY(autre.Relier()->isChecked());
    QVERIFY(!autre.GC()->isChecked());
}

void TestTableReperes::valider()
{
    TTableau_reperes f;
    Montrer(f);
    QTableWidget *g = f.Tableau();
    QSignalSpy valide(&f, &TTableau_reperes::valider);

    // Typed row by row; the last cell is still being typed in when "Valider" is clicked.
    Cliquer(g, 0, 0);
    const QStringList saisies{"Quito", "-0,22", "-78,51", "sud"};
    for (const QString &saisie : saisies) {
        Taper(g, saisie);
        if (&saisie != &saisies.last())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));

    Separateurs seps;
    seps.decimal = u'.';
    seps.autre = u',';
    EnsemblesReperes ensembles;
    ResultatValidation r;
    connect(&f, &TTableau_reperes::valider, &f, [&] { r = f.Valider(seps, ensembles); });
    auto *menu = f.findChild<QMenuBar *>();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(f.ActionValider()).center());

    QCOMPARE(valide.count(), 1);
    QVERIFY(r.aDesPoints);
    QCOMPARE(ensembles.Reperes.size(), 1);
    QCOMPARE(ensembles.Reperes[0].size(), 1);
    QCOMPARE(ensembles.Reperes[0][0].Code, QStringLiteral("S"));
    QCOMPARE(ensembles.Reperes[0][0].Latitude, -0.22);
    // The grid shows the rewritten cells.
    QCOMPARE(Rangee(g, 0), (QStringList{"Quito", "-0.22", "-78.51", "S"}));
}

void TestTableReperes::fermer()
{
    TTableau_reperes f;
    f.DefinirTable(TroisVolcans());
    Montrer(f);
    QSignalSpy valide(&f, &TTableau_reperes::valider);
    f.ActionFermer()->trigger();
    QVERIFY(!f.isVisible());
    QCOMPARE(valide.count(), 0);
    Montrer(f);
    QCOMPARE(f.Table().Cellules, TroisVolcans().Cellules);
}

void TestTableReperes::trajet()
{
    TTableau_reperes f;
    f.DefinirTable(TroisVolcans());
    Montrer(f);
    Separateurs seps;
    seps.decimal = u',';
    seps.autre = u'.';
    f.AjouterPointTrajet(1, 45.764, 4.8357, seps);
    f.AjouterPointTrajet(2, 43.2965, 5.3698, seps);
    QTableWidget *g = f.Tableau();
    QCOMPARE(g->rowCount(), 2);
    QCOMPARE(Rangee(g, 0), (QStringList{"", "45,76", "4,84", "O"}));
    QCOMPARE(Rangee(g, 1), (QStringList{"", "43,3", "5,37", "O"}));
    QCOMPARE(g->height(), HauteurGrille(g));
}

QTEST_MAIN(TestTableReperes)
#include "tst_tableReperes.moc"
