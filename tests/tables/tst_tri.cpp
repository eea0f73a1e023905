// The station table window as a user works with it, offscreen: bounds typed into their fields
// and "Trier", double clicks on the header rows and on station rows, the sort items, the copies,
// the precision panel, "Carte", "Fermer" and the opening of a spreadsheet file.
#include "Tri.h"
#include "repondeurs.h"
#include "stationsPacifique.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace plako;
using namespace plako::essais;

namespace {

// The table window over its own catalogue and list, shown.
struct Fenetre {
    CatalogueGPS catalogue;
    std::vector<TStationGPS> liste;
    std::unique_ptr<TTri> tri;

    explicit Fenetre(std::vector<TStationGPS> stations = StationsPacifique())
    {
        catalogue.StationsGPS = std::move(stations);
        catalogue.StationsChargees = true;
        tri = std::make_unique<TTri>(catalogue, liste,
                                     Separateurs{QLatin1Char(','), QLatin1Char('.'), QLatin1Char(' ')});
        tri->show();
    }
    QTableView *vue() const { return tri->TableauGPS(); }
    const GrilleStations *grille() const { return tri->Grille(); }
    const TStationGPS &station(const QString &code) const
    {
        for (const TStationGPS &s : catalogue.StationsGPS)
            if (s.Code == code)
                return s;
        qFatal("station absente");
    }
};

// Replaces the text of a bound field as a user does, and confirms with Enter.
void Saisir(QAbstractSpinBox *champ, const QString &texte)
{
    champ->setFocus();
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(champ, texte);
    QTest::keyClick(champ, Qt::Key_Return);
}

void Cliquer(QWidget *bouton)
{
    QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
}

void Cocher(QCheckBox *boite)
{
    QStyleOptionButton option;
    option.initFrom(boite);
    const QRect indicateur = boite->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, boite);
    QTest::mouseClick(boite, Qt::LeftButton, {}, indicateur.center());
}

QPoint Centre(QTableView *v, int r, int c)
{
    v->scrollTo(v->model()->index(r, c));
    return v->visualRect(v->model()->index(r, c)).center();
}

// A double click as the system delivers it: press, release, double click, release.
void DoubleClic(QWidget *w, QPoint p)
{
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

void DoubleCliquer(QTableView *v, int r, int c)
{
    DoubleClic(v->viewport(), Centre(v, r, c));
}

void DoubleCliquerEntete(QTableView *v, int c)
{
    QHeaderView *h = v->horizontalHeader();
    const QPoint p(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
    DoubleClic(h->viewport(), p);
}

// Codes of the grid's station rows, and the ticks of their first rows.
QStringList CodesGrille(const GrilleStations *g)
{
    QStringList l;
    for (int r = 0; r < g->rowCount(); r += g->RangeesParStation())
        l.append(g->Texte(r, ColonneStation));
    return l;
}

QStringList CochesGrille(const GrilleStations *g)
{
    QStringList l;
    for (int r = 0; r < g->rowCount(); r += g->RangeesParStation())
        l.append(g->Texte(r, ColonneCoche));
    return l;
}

const QStringList ParCode{"ASPA", "AUCK", "CHAT", "CKIS", "FTNA", "LAUT", "LHAS", "NRMD", "SAMO"};
const QStringList ParLatitude{"CHAT", "AUCK", "NRMD", "CKIS", "LAUT", "ASPA", "FTNA", "SAMO", "LHAS"};
const QStringList ParLongitude{"FTNA", "CHAT", "SAMO", "ASPA", "CKIS", "LHAS", "NRMD", "AUCK", "LAUT"};

} // namespace

// Receives the file URLs that the window hands to the desktop.
class Bureau : public QObject {
    Q_OBJECT
public:
    QList<QUrl> ouvertes;
public slots:
    void ouvrir(const QUrl &url) { ouvertes.append(url); }
};

class TstTri : public QObject {
    Q_OBJECT
private slots:
    void trier_data();
    void trier();
    void bornesModifiees_data();
    void bornesModifiees();
    void menuTri_data();
    void menuTri();
    void doubleClicEntete_data();
    void doubleClicEntete();
    void doubleClicStation_data();
    void doubleClicStation();
    void copieTout_data();
    void copieTout();
    void copieSelection();
    void precisions();
    void carteEtFermer();
    void tableur_data();
    void tableur();
    void tableurAbsent();
};

void TstTri::trier_data()
{
    QTest::addColumn<QStringList>("bornes");   // Latmin, Latmax, Longmin, Longmax as typed
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("170° E à 170° W") << QStringList{"-90", "90", "170", "-170"}
                                     << QStringList{"ASPA", "AUCK", "CHAT", "FTNA", "LAUT", "SAMO"};
    QTest::newRow("boîte ordinaire") << QStringList{"-25", "-10", "160", "180"}
                                     << QStringList{"LAUT", "NRMD"};
    QTest::newRow("aucune station") << QStringList{"60", "90", "-180", "180"} << QStringList{};
}

void TstTri::trier()
{
    QFETCH(QStringList, bornes);
    QFETCH(QStringList, codes);

    Fenetre f;
    for (TStationGPS &s : f.catalogue.StationsGPS)
        s.Affiche = 0;
    QSignalSpy dessin(f.tri.get(), &TTri::DessinerGPSDemande);
    Saisir(f.tri->Latmin(), bornes[0]);
    Saisir(f.tri->Latmax(), bornes[1]);
    Saisir(f.tri->Longmin(), bornes[2]);
    Saisir(f.tri->Longmax(), bornes[3]);
    QVERIFY(f.tri->Panclic()->isVisible());
    QCOMPARE(f.tri->Latmin()->palette().color(QPalette::Text), QColor(Qt::red));
    QVERIFY(dessin.isEmpty());

    Cliquer(f.tri->BoutonTrier());
    QVERIFY(!f.tri->Panclic()->isVisible());
    for (QDoubleSpinBox *c : {f.tri->Latmin(), f.tri->Latmax(), f.tri->Longmin(), f.tri->Longmax()})
        QCOMPARE(c->palette().color(QPalette::Text), QColor(Qt::blue));
    QCOMPARE(dessin.size(), 1);
    QCOMPARE(CodesGrille(f.grille()), codes);
    QCOMPARE(f.tri->Avertis()->isVisible(), codes.isEmpty());
    QCOMPARE(f.vue()->model()->rowCount(), codes.size());

    // The map shows exactly the selected stations: ticked in the grid, in the list and the catalogue.
    QCOMPARE(CochesGrille(f.grille()), QStringList(codes.size(), QStringLiteral("X")));
    QCOMPARE(static_cast<qsizetype>(f.liste.size()), codes.size());
    for (const TStationGPS &e : f.liste)
        QCOMPARE(f.catalogue.StationsGPS[static_cast<std::size_t>(e.Numero)].Code, e.Code);
    for (const TStationGPS &s : f.catalogue.StationsGPS) {
        QCOMPARE(s.Affiche, codes.contains(s.Code) ? 1 : 0);
        QCOMPARE(s.Numero == -1, !codes.contains(s.Code));
    }
}

void TstTri::bornesModifiees_data()
{
    QTest::addColumn<int>("champ");
    QTest::addColumn<QString>("texte");
    QTest::newRow("Latmin") << 0 << "-30";
    QTest::newRow("Latmax") << 1 << "30";
    QTest::newRow("Longmin") << 2 << "170";
    QTest::newRow("Longmax") << 3 << "-170";
}

void TstTri::bornesModifiees()
{
    QFETCH(int, champ);
    QFETCH(QString, texte);

    Fenetre f;
    Cliquer(f.tri->BoutonTrier());
    QDoubleSpinBox *champs[4] = {f.tri->Latmin(), f.tri->Latmax(), f.tri->Longmin(), f.tri->Longmax()};
    QVERIFY(!f.tri->Panclic()->isVisible());
    const QStringList grille = CodesGrille(f.grille());

    Saisir(champs[champ], texte);
    QVERIFY(f.tri->Panclic()->isVisible());
    QCOMPARE(f.tri->Panclic()->text(),
             QStringLiteral("La zone délimitée\na peut-être changé\ncliquer sur Trier\npour ajuster le tableau"));
    for (QDoubleSpinBox *c : champs)
        QCOMPARE(c->palette().color(QPalette::Text), QColor(Qt::red));
    // The grid waits for "Trier".
    QCOMPARE(CodesGrille(f.grille()), grille);

    // The map setting the bounds from a zone has the same effect.
    Cliquer(f.tri->BoutonTrier());
    f.tri->DefinirBornes({-20, -10, 170, -170});
    QVERIFY(f.tri->Panclic()->isVisible());
    QCOMPARE(f.tri->Bornes().Longmax, -170.0);
}

void TstTri::menuTri_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("par latitude") << 1 << ParLatitude;
    QTest::newRow("par longitude") << 2 << ParLongitude;
    QTest::newRow("alphabétique") << 0 << ParCode;
}

void TstTri::menuTri()
{
    QFETCH(int, mode);
    QFETCH(QStringList, codes);

    Fenetre f;
    Cliquer(f.tri->BoutonTrier());
    f.tri->ActionTri(mode == 0 ? 1 : 0)->trigger();
    f.tri->ActionTri(mode)->trigger();
    QCOMPARE(f.tri->ModeTri(), mode);
    for (int m = 0; m < 3; ++m)
        QCOMPARE(f.tri->ActionTri(m)->isChecked(), m == mode);
    QCOMPARE(CodesGrille(f.grille()), codes);
    QStringList liste;
    for (const TStationGPS &s : f.liste)
        liste.append(s.Code);
    QCOMPARE(liste, codes);
}

void TstTri::doubleClicEntete_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("cochees");

    QTest::newRow("Station") << 0 << 2 << 0 << ParCode << false;
    QTest::newRow("V") << 1 << 1 << 1 << ParLatitude << true;
    QTest::newRow("Latitude") << 2 << 0 << 1 << ParLatitude << false;
    QTest::newRow("Longitude") << 3 << 0 << 2 << ParLongitude << false;
    QTest::newRow("Altitude") << 4 << 1 << 1 << ParLatitude << false;
    QTest::newRow("Vit. Long") << 6 << 2 << 2 << ParLongitude << false;
}

void TstTri::doubleClicEntete()
{
    QFETCH(int, colonne);
    QFETCH(int, depart);
    QFETCH(int, mode);
    QFETCH(QStringList, codes);
    QFETCH(bool, cochees);

    Fenetre f;
    Cliquer(f.tri->BoutonTrier());
    f.tri->ActionTri(depart)->trigger();
    f.tri->ActionDecocherTout()->trigger();
    QCOMPARE(CochesGrille(f.grille()), QStringList(9, QString()));
    for (const TStationGPS &s : f.catalogue.StationsGPS)
        QCOMPARE(s.Affiche, 0);

    DoubleCliquerEntete(f.vue(), colonne);
    QCOMPARE(f.tri->ModeTri(), mode);
    QVERIFY(f.tri->ActionTri(mode)->isChecked());
    QCOMPARE(CodesGrille(f.grille()), codes);
    QCOMPARE(CochesGrille(f.grille()), QStringList(9, cochees ? QStringLiteral("X") : QString()));
    for (const TStationGPS &s : f.catalogue.StationsGPS)
        QCOMPARE(s.Affiche, cochees ? 1 : 0);
    for (const TStationGPS &e : f.liste)
        QCOMPARE(e.Affiche, cochees ? 1 : 0);
    // A double click on the header rows selects no cell.
    QVERIFY(f.vue()->selectionModel()->selectedIndexes().isEmpty());
}

void TstTri::doubleClicStation_data()
{
    QTest::addColumn<bool>("incertitudes");
    QTest::addColumn<int>("rangee");   // 0: the station's first row, 1: its uncertainty row
    QTest::addColumn<int>("colonne");

    QTest::newRow("coche") << false << 0 << 1;
    QTest::newRow("coche, incertitudes, première rangée") << true << 0 << 1;
    QTest::newRow("coche, incertitudes, seconde rangée") << true << 1 << 1;
    QTest::newRow("station") << false << 0 << 0;
    QTest::newRow("station, incertitudes, seconde rangée") << true << 1 << 5;
}

void TstTri::doubleClicStation()
{
    QFETCH(bool, incertitudes);
    QFETCH(int, rangee);
    QFETCH(int, colonne);

    Fenetre f;
    Cliquer(f.tri->BoutonTrier());
    if (incertitudes)
        Cocher(f.tri->AfficInc());
    QCOMPARE(f.tri->AfficInc()->isChecked(), incertitudes);
    const int s = incertitudes ? 2 : 1;
    QCOMPARE(f.vue()->model()->rowCount(), 9 * s);
    QSignalSpy dessin(f.tri.get(), &TTri::DessinerGPSDemande);
    QSignalSpy station(f.tri.get(), &TTri::StationDoubleCliquee);

    // LAUT is the sixth station by code; its neighbours stay as they are.
    const int k = 5;
    DoubleCliquer(f.vue(), k * s + rangee, colonne);
    if (colonne != ColonneCoche) {
        QCOMPARE(station.size(), 1);
        QCOMPARE(station.first().first().toInt(), k);
        QVERIFY(dessin.isEmpty());
        QCOMPARE(f.station("LAUT").Affiche, 1);
        return;
    }
    QVERIFY(station.isEmpty());
    QStringList coches(9, QStringLiteral("X"));
    coches[k].clear();
    QCOMPARE(CochesGrille(f.grille()), coches);
    QCOMPARE(f.liste[k].Affiche, 0);
    QCOMPARE(f.station("LAUT").Affiche, 0);
    QCOMPARE(f.station("LHAS").Affiche, 1);
    QCOMPARE(dessin.size(), 1);

    DoubleCliquer(f.vue(), k * s + rangee, colonne);
    QCOMPARE(CochesGrille(f.grille()), QStringList(9, QStringLiteral("X")));
    QCOMPARE(f.station("LAUT").Affiche, 1);
    QCOMPARE(dessin.size(), 2);
}

void TstTri::copieTout_data()
{
    QTest::addColumn<bool>("incertitudes");
    QTest::addColumn<QStringList>("lignes");

    const QString titre = QStringLiteral("Tri des données GPS concernant les plaques lithosphériques");
    const QString entete0 = QStringLiteral("Station\tV\tLatitude\tLongitude\tAltitude\tVit. Lat.\tVit. Long\tVit. Alt.\t");
    const QString entete1 = QStringLiteral("\t\t(degrés)\t(degrés)\t(mm)\t(mm/an)\t(mm/an)\t(mm/an)\t");
    const QString ftna = QStringLiteral("FTNA\tX\t-14,3078\t-178,1209\t84,88\t33,36\t-60,44\t-0,924\t0");
    const QString laut = QStringLiteral("LAUT\tX\t-17,6088\t177,4466\t89,69\t32,34\t14,6\t-0,596\t1");
    const QString samo = QStringLiteral("SAMO\tX\t-13,8492\t-171,7384\t76,887\t34,98\t-61,6\t-4,893\t2");
    QTest::newRow("sans incertitudes") << false << QStringList{titre, entete0, entete1, ftna, laut, samo};
    QTest::newRow("avec les incertitudes")
        << true
        << QStringList{titre, entete0, entete1,
                       ftna, QStringLiteral("\t\t+/- 0 mm\t+/- 0 mm\t+/- 0\t+/- 0,495\t+/- 0,538\t+/- 1,559\t"),
                       laut, QStringLiteral("\t\t+/- 0 mm\t+/- 0 mm\t+/- 0\t+/- 0,268\t+/- 0,386\t+/- 0,994\t"),
                       samo, QStringLiteral("\t\t+/- 0 mm\t+/- 0 mm\t+/- 0\t+/- 0,376\t+/- 0,478\t+/- 1,44\t")};
}

void TstTri::copieTout()
{
    QFETCH(bool, incertitudes);
    QFETCH(QStringList, lignes);

    const std::vector<TStationGPS> tout = StationsPacifique();
    Fenetre f({tout[4], tout[2], tout[3]});   // SAMO, LAUT, FTNA
    Cliquer(f.tri->BoutonTrier());
    if (incertitudes)
        Cocher(f.tri->AfficInc());
    f.tri->ActionTout()->trigger();
    const QString texte = QApplication::clipboard()->text();
    QVERIFY(texte.endsWith(QLatin1Char('\n')));
    QCOMPARE(texte.chopped(1).split(QLatin1Char('\n')), lignes);
}

void TstTri::copieSelection()
{
    Fenetre f;
    Cliquer(f.tri->BoutonTrier());
    // Cells from CHAT's latitude to CKIS's altitude: the whole rows 2 and 3 are copied.
    QTest::mouseClick(f.vue()->viewport(), Qt::LeftButton, {}, Centre(f.vue(), 2, 2));
    QTest::mouseClick(f.vue()->viewport(), Qt::LeftButton, Qt::ShiftModifier, Centre(f.vue(), 3, 4));
    f.tri->ActionSelection()->trigger();
    QStringList lignes = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lignes.size(), 6);
    QCOMPARE(lignes[0], f.tri->windowTitle());
    QVERIFY(lignes[1].startsWith(QStringLiteral("Station\tV\t")));
    QVERIFY(lignes[2].startsWith(QStringLiteral("\t\t(degrés)")));
    QCOMPARE(lignes[3], QStringLiteral("CHAT\tX\t-43,9558\t-176,5658\t58,003\t33,19\t-40,64\t-0,903\t2"));
    QCOMPARE(lignes[4].section(QLatin1Char('\t'), 0, 0), QStringLiteral("CKIS"));
    QCOMPARE(lignes[4].count(QLatin1Char('\t')), 8);
    QCOMPARE(lignes[5], QString());

    // One cell clicked: its row.
    QTest::mouseClick(f.vue()->viewport(), Qt::LeftButton, {}, Centre(f.vue(), 8, 0));
    f.tri->ActionSelection()->trigger();
    lignes = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lignes.size(), 5);
    QCOMPARE(lignes[3].section(QLatin1Char('\t'), 0, 0), QStringLiteral("SAMO"));
}

void TstTri::precisions()
{
    Fenetre f;
    Cliquer(f.tri->BoutonTrier());
    f.tri->ActionPrecision()->trigger();
    QVERIFY(f.tri->PanChoix()->isVisible());
    QCOMPARE(f.tri->NbcLL()->value(), 12);
    QCOMPARE(f.tri->NbcAlt()->value(), 10);
    QCOMPARE(f.tri->Nbcvit()->value(), 4);
    QCOMPARE(f.tri->Nbcerr()->value(), 4);
    QCOMPARE(f.tri->NbcLL()->minimum(), 2);
    QCOMPARE(f.tri->NbcAlt()->maximum(), 13);
    QCOMPARE(f.tri->Nbcvit()->minimum(), 1);
    QCOMPARE(f.tri->Nbcerr()->maximum(), 5);

    Saisir(f.tri->NbcLL(), QStringLiteral("3"));
    Saisir(f.tri->NbcAlt(), QStringLiteral("2"));
    Saisir(f.tri->Nbcvit(), QStringLiteral("2"));
    Saisir(f.tri->Nbcerr(), QStringLiteral("1"));
    Cocher(f.tri->AfficInc());
    Cliquer(f.tri->BoutonOK());
    QVERIFY(!f.tri->PanChoix()->isVisible());

    // LHAS, seventh by code: 29.6573, 91.104, 3624.658 m, 15.992 / 45.867 / 1.186 mm/an.
    const GrilleStations *g = f.grille();
    QCOMPARE(g->Texte(12, ColonneStation), QStringLiteral("LHAS"));
    QCOMPARE(g->Texte(12, 2), QStringLiteral("29,7"));
    QCOMPARE(g->Texte(12, 3), QStringLiteral("91,1"));
    QCOMPARE(g->Texte(12, 4), QStringLiteral("3,6E0003"));
    QCOMPARE(g->Texte(12, 5), QStringLiteral("16"));
    QCOMPARE(g->Texte(12, 6), QStringLiteral("46"));
    QCOMPARE(g->Texte(13, 5), QStringLiteral("+/- 0,4"));
    QCOMPARE(g->Texte(13, 7), QStringLiteral("+/- 1"));
}

void TstTri::carteEtFermer()
{
    Fenetre f;
    QSignalSpy carte(f.tri.get(), &TTri::CarteDemandee);
    Cliquer(f.tri->BoutonCarte());
    QCOMPARE(carte.size(), 1);
    QVERIFY(f.tri->isMaximized());
    f.tri->ActionFermer()->trigger();
    QVERIFY(!f.tri->isVisible());
}

void TstTri::tableur_data()
{
    QTest::addColumn<QString>("fichier");   // created in a temporary folder
    QTest::addColumn<QString>("tape");      // typed into the dialog
    QTest::newRow("extension par défaut") << "classeur.ods" << "classeur";
    QTest::newRow("caractères du shell") << "a;b $(echo x) `c` 'd'.xls" << "a;b $(echo x) `c` 'd'.xls";
}

void TstTri::tableur()
{
    QFETCH(QString, fichier);
    QFETCH(QString, tape);

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QFile f0(dossier.filePath(fichier));
    QVERIFY(f0.open(QIODevice::WriteOnly));
    f0.close();

    Bureau bureau;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &bureau, "ouvrir");
    Fenetre f;
    QStringList filtres;
    QString suffixe;
    Repondeur<QFileDialog> dialogue([&](QFileDialog *d) {
        filtres = d->nameFilters();
        suffixe = d->defaultSuffix();
        ChoisirFichier(dossier.filePath(tape))(d);
    });
    f.tri->ActionTableur()->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(filtres, (QStringList{"tableur OpenOffice (*.ods *.sxc)", "tableur Excel (*.xls)",
                                   "tous (*.*)"}));
    QCOMPARE(suffixe, QStringLiteral("ods"));
    QCOMPARE(bureau.ouvertes.size(), 1);
    QVERIFY(bureau.ouvertes.first().isLocalFile());
    QCOMPARE(bureau.ouvertes.first().toLocalFile(), QFileInfo(dossier.filePath(fichier)).absoluteFilePath());
}

void TstTri::tableurAbsent()
{
    QTemporaryDir dossier;
    Bureau bureau;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &bureau, "ouvrir");
    Fenetre f;
    Repondeur<QFileDialog> dialogue(ChoisirFichier(dossier.filePath(QStringLiteral("absent.ods"))));
    QString texte;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    Repondeur<QMessageBox> boite([&](QMessageBox *b) {
        texte = b->text();
        icone = b->icon();
        QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton);
    });
    f.tri->ActionTableur()->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(texte, QStringLiteral("Fichier non trouvé"));
    QCOMPARE(icone, QMessageBox::Warning);
    QVERIFY(bureau.ouvertes.isEmpty());
}

QTEST_MAIN(TstTri)
#include "tst_tri.moc"
