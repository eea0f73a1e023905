// Landmarks without a window: the ".pkm" file (round trip, damaged files), the validation of the
// table into map sets, the clipboard texts and the route points written into the table.
#include "reperes.h"
#include "sourceGoutte.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace plako;

namespace {

Separateurs SeparateursDe(QChar decimal)
{
    Separateurs s;
    s.decimal = decimal;
    s.autre = decimal == u',' ? QChar(u'.') : QChar(u',');
    return s;
}

// Header row and the given data rows.
TableReperes TableDe(const QList<QStringList> &rangees)
{
    TableReperes t;
    t.Cellules.append(TableReperes::Entetes());
    for (const QStringList &r : rangees)
        t.Cellules.append(r);
    return t;
}

// Three volcanoes, positions from the Smithsonian Global Volcanism Program list.
TableReperes TroisVolcans()
{
    return TableDe({{QStringLiteral("Etna"), QStringLiteral("37.748"), QStringLiteral("14.999"),
                     QStringLiteral("E")},
                    {QStringLiteral("Hekla"), QStringLiteral("63.983"), QStringLiteral("-19.666"),
                     QStringLiteral("N")},
                    {QStringLiteral("Piton de la Fournaise"), QStringLiteral("-21.244"),
                     QStringLiteral("55.708"), QStringLiteral("sud")}});
}

QByteArray Ecrire(const TableReperes &t)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    const QString erreur = EnregistrerFichierReperes(tampon, t);
    if (!erreur.isEmpty())
        qFatal("écriture refusée");
    return octets;
}

QString Lire(QByteArray octets, TableReperes &t)
{
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    return LireFichierReperes(tampon, t);
}

// A table with content and all three boxes ticked: what a failed load must leave as it was.
TableReperes TableAvant()
{
    TableReperes t = TableDe({{QStringLiteral("Lisbonne"), QStringLiteral("38.72"),
                               QStringLiteral("-9.14"), QStringLiteral("O")}});
    t.Relier = t.GC = t.Ajouter = true;
    return t;
}

} // namespace

class TestReperes : public QObject {
    Q_OBJECT
private slots:
    void allerRetour_data();
    void allerRetour();
    void lecture_data();
    void lecture();
    void lectureRefusee_data();
    void lectureRefusee();
    void fichierNomme();
    void validationCellules_data();
    void validationCellules();
    void validationEnsembles_data();
    void validationEnsembles();
    void copie();
    void pointsTrajet();
};

void TestReperes::allerRetour_data()
{
    QTest::addColumn<bool>("relier");
    QTest::addColumn<bool>("gc");
    QTest::addColumn<QByteArray>("lignesDrapeaux");
    QTest::newRow("relié, grands cercles") << true << true << QByteArray("R\r\nGC\r\n");
    QTest::newRow("relié, droites") << true << false << QByteArray("R\r\nN\r\n");
    QTest::newRow("grands cercles seuls") << false << true << QByteArray("N\r\nGC\r\n");
    QTest::newRow("rien") << false << false << QByteArray("N\r\nN\r\n");
}

void TestReperes::allerRetour()
{
    QFETCH(bool, relier);
    QFETCH(bool, gc);
    QFETCH(QByteArray, lignesDrapeaux);
    TableReperes t = TroisVolcans();
    t.Cellules[1][0] = QStringLiteral("Etna é");   // cp1252 byte 0xE9 in the file
    t.Relier = relier;
    t.GC = gc;

    const QByteArray octets = Ecrire(t);
    const QByteArray attendu = QByteArray("4\r\n4\r\n")
        + "Nom\r\nLatitude\r\nLongitude\r\ndisposition\r\n"
        + "Etna \xE9\r\n37.748\r\n14.999\r\nE\r\n"
        + "Hekla\r\n63.983\r\n-19.666\r\nN\r\n"
        + "Piton de la Fournaise\r\n-21.244\r\n55.708\r\nsud\r\n" + lignesDrapeaux;
    QCOMPARE(octets, attendu);
    QCOMPARE(octets.count("\r\n"), 20);
    QCOMPARE(octets.count('\n'), 20);

    // Read back into a table that held something else; Ajouter is not part of the file.
    TableReperes relue = TableAvant();
    QCOMPARE(Lire(octets, relue), QString());
    QCOMPARE(relue.Cellules, t.Cellules);
    QCOMPARE(relue.Relier, relier);
    QCOMPARE(relue.GC, gc);
    QCOMPARE(relue.Ajouter, true);

    // The same bytes handed out one at a time, as a pipe may.
    SourceGoutte goutte(octets);
    TableReperes parGouttes;
    QCOMPARE(LireFichierReperes(goutte, parGouttes), QString());
    QCOMPARE(parGouttes.Cellules, t.Cellules);
}

void TestReperes::lecture_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QList<QStringList>>("cellules");
    QTest::addColumn<bool>("relier");
    QTest::addColumn<bool>("gc");

    const QStringList entete = TableReperes::Entetes();
    QTest::newRow("fins de ligne LF")
        << QByteArray("4\n2\nNom\nLatitude\nLongitude\ndisposition\nQuito\n-0.22\n-78.51\nS\nR\nGC")
        << QList<QStringList>{entete, {"Quito", "-0.22", "-78.51", "S"}} << true << true;
    QTest::newRow("fins de ligne CR seules")
        << QByteArray("4\r2\rNom\rLatitude\rLongitude\rdisposition\rQuito\r-0.22\r-78.51\rS\rR\rGC\r")
        << QList<QStringList>{entete, {"Quito", "-0.22", "-78.51", "S"}} << true << true;
    QTest::newRow("fins de ligne mêlées")
        << QByteArray("4\r\n2\rNom\nLatitude\r\nLongitude\rdisposition\nQuito\r-0.22\r\n-78.51\nS\rR\r\nGC")
        << QList<QStringList>{entete, {"Quito", "-0.22", "-78.51", "S"}} << true << true;
    QTest::newRow("drapeaux absents")
        << QByteArray("4\r\n2\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\nQuito\r\n-0.22\r\n-78.51\r\nS\r\n")
        << QList<QStringList>{entete, {"Quito", "-0.22", "-78.51", "S"}} << false << false;
    QTest::newRow("drapeaux en minuscules")
        << QByteArray("4\r\n2\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\nQuito\r\n-0.22\r\n-78.51\r\nS\r\nr\r\ngc\r\n")
        << QList<QStringList>{entete, {"Quito", "-0.22", "-78.51", "S"}} << false << false;
    QTest::newRow("GC sans R")
        << QByteArray("4\r\n2\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\nQuito\r\n-0.22\r\n-78.51\r\nS\r\nN\r\nGC\r\n")
        << QList<QStringList>{entete, {"Quito", "-0.22", "-78.51", "S"}} << false << true;
    QTest::newRow("trois colonnes, nombres entourés d'espaces")
        << QByteArray(" 3 \r\n+2\r\nNom\r\nLatitude\r\nLongitude\r\nQuito\r\n-0.22\r\n-78.51\r\nR\r\nN\r\n")
        << QList<QStringList>{{"Nom", "Latitude", "Longitude"}, {"Quito", "-0.22", "-78.51"}}
        << true << false;
    QTest::newRow("cellules vides et tabulation gardées")
        << QByteArray("4\r\n2\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\n\r\n1\t2\r\n\r\n\r\nN\r\nN\r\n")
        << QList<QStringList>{entete, {"", "1\t2", "", ""}} << false << false;
}

void TestReperes::lecture()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QList<QStringList>, cellules);
    QFETCH(bool, relier);
    QFETCH(bool, gc);
    TableReperes t = TableAvant();
    QCOMPARE(Lire(fichier, t), QString());
    QCOMPARE(QList<QStringList>(t.Cellules.begin(), t.Cellules.end()), cellules);
    QCOMPARE(t.Relier, relier);
    QCOMPARE(t.GC, gc);
}

void TestReperes::lectureRefusee_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("erreur");   // empty: any text

    QTest::newRow("fichier vide") << QByteArray()
                                  << QStringLiteral("'' n'est pas une valeur entière correcte");
    QTest::newRow("colonnes en lettres")
        << QByteArray("quatre\r\n2\r\n") << QStringLiteral("'quatre' n'est pas une valeur entière correcte");
    QTest::newRow("lignes décimales")
        << QByteArray("4\r\n2.5\r\nNom\r\n") << QStringLiteral("'2.5' n'est pas une valeur entière correcte");
    QTest::newRow("lignes manquantes")
        << QByteArray("4\r\n") << QStringLiteral("'' n'est pas une valeur entière correcte");
    QTest::newRow("nombre hors des entiers")
        << QByteArray("4\r\n99999999999\r\n")
        << QStringLiteral("'99999999999' n'est pas une valeur entière correcte");
    // A quotation of what was read: at most 80 characters, control characters escaped.
    QTest::newRow("ligne de 1 Mio")
        << QByteArray(1 << 20, '7') + "x\r\n2\r\n"
        << QStringLiteral("'") + QString(80, u'7') + QChar(0x2026) + QStringLiteral("' n'est pas une valeur entière correcte");
    QTest::newRow("octets de contrôle")
        << QByteArray("4\x1b[2J\x00\x81\r\n2\r\n", 12)
        << QStringLiteral("'4\\x1B[2J\\x00\\x81' n'est pas une valeur entière correcte");
    QTest::newRow("zéro colonne") << QByteArray("0\r\n2\r\n") << QString();
    QTest::newRow("colonnes négatives") << QByteArray("-4\r\n2\r\n") << QString();
    QTest::newRow("colonnes démesurées") << QByteArray("100000\r\n2\r\nNom\r\n") << QString();
    QTest::newRow("zéro ligne") << QByteArray("4\r\n0\r\nR\r\nGC\r\n") << QString();
    // Fewer cells than announced: the file is cut, its last lines are not cells.
    QTest::newRow("cellules manquantes")
        << QByteArray("4\r\n2\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\nQuito\r\n-0.22\r\n")
        << QStringLiteral("Le fichier est incomplet : 8 cellules annoncées (2 lignes de 4 colonnes), il n'a que 6 "
                          "lignes après ces deux nombres");
    QByteArray uneDeTrop = Ecrire(TroisVolcans());
    uneDeTrop.replace(QByteArray("4\r\n4\r\n"), QByteArray("4\r\n5\r\n"));
    QTest::newRow("une ligne annoncée de trop, R et GC ne sont pas des cellules")
        << uneDeTrop
        << QStringLiteral("Le fichier est incomplet : 20 cellules annoncées (5 lignes de 4 colonnes), il n'a que 18 "
                          "lignes après ces deux nombres");
    QByteArray demesure = Ecrire(TroisVolcans());
    demesure.replace(QByteArray("4\r\n4\r\n"), QByteArray("4\r\n2000000000\r\n"));
    QTest::newRow("deux milliards de lignes annoncées") << demesure << QString();

    // More rows than the grid takes, each really in the file.
    QByteArray longue("1\r\n20000\r\n");
    for (int i = 0; i < 20000; ++i)
        longue += "x\r\n";
    QTest::newRow("plus de lignes que la table n'en prend") << longue << QString();

    QByteArray enorme("4\r\n3\r\n");
    enorme += QByteArray(MaxOctetsFichierReperes, 'a');
    QTest::newRow("fichier trop grand") << enorme << QString();
}

void TestReperes::lectureRefusee()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QString, erreur);
    TableReperes t = TableAvant();
    const QString texte = Lire(fichier, t);
    QVERIFY(!texte.isEmpty());
    if (!erreur.isEmpty())
        QCOMPARE(texte, erreur);
    QCOMPARE(t, TableAvant());
}

void TestReperes::fichierNomme()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString nom = dossier.filePath(QStringLiteral("volcans.pkm"));

    // A missing file: named, with the system's text, the table untouched.
    TableReperes t = TableAvant();
    QFile absent(nom);
    QVERIFY(!absent.open(QIODevice::ReadOnly));
    QCOMPARE(LireFichierReperes(nom, t), QDir::toNativeSeparators(nom) + QStringLiteral(" : ") + absent.errorString());
    QCOMPARE(t, TableAvant());

    QCOMPARE(EnregistrerFichierReperes(nom, TroisVolcans()), QString());
    TableReperes relue;
    QCOMPARE(LireFichierReperes(nom, relue), QString());
    QCOMPARE(relue.Cellules, TroisVolcans().Cellules);

    // A folder that does not exist: an error text, nothing written.
    const QString impossible = dossier.filePath(QStringLiteral("absent/volcans.pkm"));
    QVERIFY(!EnregistrerFichierReperes(impossible, TroisVolcans()).isEmpty());
    QVERIFY(!QFile::exists(impossible));

    // A line break typed into a cell must not shift the lines after it.
    TableReperes coupee = TroisVolcans();
    coupee.Cellules[1][0] = QStringLiteral("Etna\r\nSicile");
    QByteArray octets = Ecrire(coupee);
    QCOMPARE(octets.count("\r\n"), 20);
    TableReperes relueCoupee;
    QCOMPARE(Lire(octets, relueCoupee), QString());
    QCOMPARE(relueCoupee.Cellules[1][0], QStringLiteral("Etna  Sicile"));
    QCOMPARE(relueCoupee.Cellules[1][1], QStringLiteral("37.748"));
}

void TestReperes::validationCellules_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QList<QStringList>>("rangees");
    QTest::addColumn<QList<QStringList>>("rangeesApres");   // the cells after validation
    // One string per point: "name|latitude|longitude|code".
    QTest::addColumn<QStringList>("points");

    QTest::newRow("virgule lue comme point")
        << QChar(u'.') << QList<QStringList>{{"Etna", "37,748", "14,999", "e"}}
        << QList<QStringList>{{"Etna", "37.748", "14.999", "E"}}
        << QStringList{"Etna|37.748|14.999|E"};
    QTest::newRow("point lu comme virgule")
        << QChar(u',') << QList<QStringList>{{"Etna", "37.748", "14,999", "N"}}
        << QList<QStringList>{{"Etna", "37,748", "14,999", "N"}}
        << QStringList{"Etna|37.748|14.999|N"};
    QTest::newRow("seule la première virgule remplacée")
        << QChar(u'.') << QList<QStringList>{{"A", "1,2,3", "4", "N"}}
        << QList<QStringList>{{"A", "1.2,3", "4", "N"}} << QStringList{};
    QTest::newRow("dispositions")
        << QChar(u'.')
        << QList<QStringList>{{"a", "1", "2", "sud"}, {"b", "3", "4", "x"}, {"c", "5", "6", ""},
                              {"d", "7", "8", "p"}, {"e", "9", "10", " n"}}
        << QList<QStringList>{{"a", "1", "2", "S"}, {"b", "3", "4", "O"}, {"c", "5", "6", "O"},
                              {"d", "7", "8", "P"}, {"e", "9", "10", "O"}}
        << QStringList{"a|1|2|S", "b|3|4|O", "c|5|6|O", "d|7|8|P", "e|9|10|O"};
    QTest::newRow("nom de plus de quinze caractères")
        << QChar(u'.') << QList<QStringList>{{"Piton de la Fournaise", "-21.244", "55.708", "S"}}
        << QList<QStringList>{{"Piton de la Fournaise", "-21.244", "55.708", "S"}}
        << QStringList{"Piton de la Fou|-21.244|55.708|S"};
    QTest::newRow("arrêt à la latitude vide")
        << QChar(u'.')
        << QList<QStringList>{{"a", "1", "2", "N"}, {"b", "", "4", "n"}, {"c", "5", "6", "n"}}
        << QList<QStringList>{{"a", "1", "2", "N"}, {"b", "", "4", "n"}, {"c", "5", "6", "n"}}
        << QStringList{"a|1|2|N"};
    QTest::newRow("arrêt à la longitude qui n'est pas un nombre")
        << QChar(u'.')
        << QList<QStringList>{{"a", "1", "2", "n"}, {"b", "3", "4 E", "n"}, {"c", "5", "6", "n"}}
        << QList<QStringList>{{"a", "1", "2", "N"}, {"b", "3", "4 E", "n"}, {"c", "5", "6", "n"}}
        << QStringList{"a|1|2|N"};
    QTest::newRow("arrêt à une latitude au-delà du pôle")
        << QChar(u'.')
        << QList<QStringList>{{"a", "90", "-360", "n"}, {"b", "90.5", "4", "n"}}
        << QList<QStringList>{{"a", "90", "-360", "N"}, {"b", "90.5", "4", "n"}}
        << QStringList{"a|90|-360|N"};
    QTest::newRow("arrêt à une longitude démesurée")
        << QChar(u'.') << QList<QStringList>{{"a", "1", "1e300", "n"}}
        << QList<QStringList>{{"a", "1", "1e300", "n"}} << QStringList{};
    QTest::newRow("exposant et espaces")
        << QChar(u'.') << QList<QStringList>{{"a", " 4.5e1 ", "-1E-1", "E"}}
        << QList<QStringList>{{"a", " 4.5e1 ", "-1E-1", "E"}} << QStringList{"a|45|-0.1|E"};
}

void TestReperes::validationCellules()
{
    QFETCH(QChar, decimal);
    QFETCH(QList<QStringList>, rangees);
    QFETCH(QList<QStringList>, rangeesApres);
    QFETCH(QStringList, points);

    TableReperes t = TableDe(rangees);
    t.Ajouter = true;
    EnsemblesReperes ensembles;
    const ResultatValidation r = ValiderReperes(t, SeparateursDe(decimal), ensembles);

    QCOMPARE(t.Cellules, TableDe(rangeesApres).Cellules);
    QCOMPARE(r.aDesPoints, !points.isEmpty());
    if (points.isEmpty()) {
        QVERIFY(ensembles.Vide());
        return;
    }
    QCOMPARE(r.ensemble, 0);
    QCOMPARE(ensembles.Reperes.size(), 1);
    QStringList lus;
    for (const TRepere &p : ensembles.Reperes[0])
        lus.append(QStringLiteral("%1|%2|%3|%4")
                       .arg(p.Nom, QString::number(p.Latitude), QString::number(p.Longitude), p.Code));
    QCOMPARE(lus, points);
}

void TestReperes::validationEnsembles_data()
{
    QTest::addColumn<int>("ensemblesAvant");     // sets on the map, each of two points
    QTest::addColumn<bool>("ajouter");
    QTest::addColumn<bool>("avecPoints");        // the table has one readable row
    QTest::addColumn<int>("ensemblesApres");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("pointsDeQ");          // -1: set q was dropped
    QTest::addColumn<bool>("aDesPoints");

    QTest::newRow("remplace: seul le premier reste") << 3 << false << true << 1 << 0 << 1 << true;
    QTest::newRow("ajoute à la suite") << 3 << true << true << 4 << 3 << 1 << true;
    QTest::newRow("première ligne vide: le premier garde ses points")
        << 3 << false << false << 1 << 0 << 2 << true;
    QTest::newRow("première ligne vide, carte vide") << 0 << false << false << 0 << 0 << -1 << false;
    QTest::newRow("ajout d'un ensemble vide abandonné") << 2 << true << false << 2 << 2 << -1 << false;
    QTest::newRow("carte vide, remplace") << 0 << false << true << 1 << 0 << 1 << true;
}

void TestReperes::validationEnsembles()
{
    QFETCH(int, ensemblesAvant);
    QFETCH(bool, ajouter);
    QFETCH(bool, avecPoints);
    QFETCH(int, ensemblesApres);
    QFETCH(int, q);
    QFETCH(int, pointsDeQ);
    QFETCH(bool, aDesPoints);

    EnsemblesReperes ensembles;
    for (int i = 0; i < ensemblesAvant; ++i) {
        const int k = ensembles.AjouterEnsemble(false, true);
        ensembles.Reperes[k] = {TRepere{QStringLiteral("Oslo"), 59.91, 10.75, QStringLiteral("N")},
                                TRepere{QStringLiteral("Rome"), 41.9, 12.5, QStringLiteral("S")}};
    }
    TableReperes t = TableDe({{"Quito", avecPoints ? "-0.22" : "", "-78.51", "E"}});
    t.Ajouter = ajouter;
    t.Relier = true;
    t.GC = false;

    const ResultatValidation r = ValiderReperes(t, SeparateursDe(u'.'), ensembles);
    QCOMPARE(r.ensemble, q);
    QCOMPARE(r.aDesPoints, aDesPoints);
    QCOMPARE(r.relier, true);
    QCOMPARE(ensembles.Reperes.size(), ensemblesApres);
    QCOMPARE(ensembles.ReperesRelies.size(), ensemblesApres);
    QCOMPARE(ensembles.ReperesGrandCercle.size(), ensemblesApres);
    if (pointsDeQ < 0)
        return;
    QCOMPARE(ensembles.Reperes[q].size(), pointsDeQ);
    if (avecPoints) {
        QCOMPARE(ensembles.Reperes[q].first().Nom, QStringLiteral("Quito"));
        QCOMPARE(ensembles.ReperesRelies[q], true);
        QCOMPARE(ensembles.ReperesGrandCercle[q], false);
    } else {
        // The set kept keeps its own points and flags.
        QCOMPARE(ensembles.Reperes[q].first().Nom, QStringLiteral("Oslo"));
        QCOMPARE(ensembles.ReperesRelies[q], false);
        QCOMPARE(ensembles.ReperesGrandCercle[q], true);
    }
    // Sets before q are never touched.
    for (int i = 0; i < q; ++i)
        QCOMPARE(ensembles.Reperes[i].size(), 2);
}

void TestReperes::copie()
{
    const TableReperes t = TroisVolcans();
    const QString titre = QStringLiteral("Repères à ajouter sur la carte");
    QCOMPARE(TexteCopieTout(t, titre),
             titre + "\n"
                 "Nom\tLatitude\tLongitude\tdisposition\n"
                 "Etna\t37.748\t14.999\tE\n"
                 "Hekla\t63.983\t-19.666\tN\n"
                 "Piton de la Fournaise\t-21.244\t55.708\tsud\n");
    QCOMPARE(TexteCopieLignes(t, titre, {2, 3, 7}),
             titre + "\n"
                 "Nom\tLatitude\tLongitude\tdisposition\n"
                 "Hekla\t63.983\t-19.666\tN\n"
                 "Piton de la Fournaise\t-21.244\t55.708\tsud\n");
}

void TestReperes::pointsTrajet()
{
    const Separateurs virgule = SeparateursDe(u',');
    // The table held typed landmarks: the route rewrites from row 1 and cuts the rest.
    TableReperes t = TroisVolcans();
    AjouterPointTrajet(t, 1, 48.8566, 2.3522, virgule);
    QCOMPARE(t.Lignes(), 2);
    QCOMPARE(t.Cellules[0], TableReperes::Entetes());
    QCOMPARE(t.Cellules[1], (QStringList{"", "48,86", "2,35", "O"}));

    // A point on the equator: "###.##" leaves nothing, the cell must still hold a number.
    AjouterPointTrajet(t, 2, 0.001, -78.5, virgule);
    AjouterPointTrajet(t, 3, -33.45, -0.004, virgule);
    QCOMPARE(t.Lignes(), 4);
    QCOMPARE(t.Cellules[2], (QStringList{"", "0", "-78,5", "O"}));
    QCOMPARE(t.Cellules[3], (QStringList{"", "-33,45", "0", "O"}));

    // The route table validates into the three points.
    EnsemblesReperes ensembles;
    const ResultatValidation r = ValiderReperes(t, virgule, ensembles);
    QVERIFY(r.aDesPoints);
    QCOMPARE(ensembles.Reperes[0].size(), 3);
    QCOMPARE(ensembles.Reperes[0][1].Latitude, 0.0);
    QCOMPARE(ensembles.Reperes[0][2].Longitude, 0.0);

    // A narrower table loaded from a file gets the four columns.
    TableReperes etroite;
    etroite.Cellules = {{"Nom", "Latitude"}, {"x", "1"}};
    AjouterPointTrajet(etroite, 1, 10, 20, virgule);
    QCOMPARE(etroite.Colonnes(), 4);
    QCOMPARE(etroite.Cellules[0], (QStringList{"Nom", "Latitude", "", ""}));
    QCOMPARE(etroite.Cellules[1], (QStringList{"", "10", "20", "O"}));
}

QTEST_GUILESS_MAIN(TestReperes)
#include "tst_reperes.moc"
