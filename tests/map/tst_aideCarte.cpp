// The "&Aide" menu of the map window: lesson sets and their entries, the help pages, and the
// freeing of the layers that are not shown. Documents handed to the desktop are caught by a
// handler of "file" addresses instead of starting a program.
#include "contexteCarte.h"
#include "couchesCarte.h"
#include "delimCarte.h"
#include "fichierAide.h"
#include "fixtureCarte.h"
#include "imageView.h"
#include "moduleAide.h"
#include "moduleCatalogues.h"
#include "reperes.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QUrl>

using namespace plako;

// Records the documents the program hands to the desktop.
class Bureau : public QObject {
    Q_OBJECT
public:
    Bureau() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Ouvrir"); }
    ~Bureau() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList ouverts;
public slots:
    void Ouvrir(const QUrl &adresse) { ouverts.append(adresse.toLocalFile()); }
};

namespace {

void Ecrire(const QString &nom, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(nom).absolutePath());
    QFile f(nom);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// A landmark file with real summits.
void EcrireReperes(const QString &nom, const QVector<QStringList> &lignes)
{
    QDir().mkpath(QFileInfo(nom).absolutePath());
    TableReperes t = TableReperes::Initiale();
    for (int i = 0; i < lignes.size(); ++i)
        for (int j = 0; j < lignes[i].size(); ++j)
            t.DefinirCellule(i + 1, j, lignes[i][j]);
    QCOMPARE(EnregistrerFichierReperes(nom, t), QString());
}

QStringList Textes(const QMenu *menu)
{
    QStringList textes;
    for (const QAction *a : menu->actions())
        textes.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return textes;
}

} // namespace

class TestAideCarte : public TestCarteDemarree {
    Q_OBJECT

    ModuleAide *Aide() const { return m_carte->Fonction<ModuleAide>(); }
    QString Cours(const QString &nom) const { return m_dossier->Chemin(QStringLiteral("cours/") + nom); }

private slots:
    void menuSansConfiguration()
    {
        const QMenu *aide = m_carte->Contexte().aide;
        QCOMPARE(Textes(aide), (QStringList{QStringLiteral("&Fichier d'aide"), QStringLiteral("&A propos de..."),
                                            QStringLiteral("-"), QStringLiteral("Vider la mémoire"),
                                            QStringLiteral("-")}));
        QVERIFY(!aide->actions().at(4)->isVisible());
    }

    // Automatic entries open at once and are checked; the others wait for a click.
    void entreesAutomatiques()
    {
        EcrireReperes(m_dossier->Chemin(QStringLiteral("deja.pkm")), {{"Etna", "37.748", "14.999", "E"}});
        m_carte->Fonction<ModuleAide>()->OuvrirEntree(m_dossier->Chemin(QStringLiteral("deja.pkm")));
        QCOMPARE(m_carte->Contexte().modele.reperes.Reperes.size(), 1);

        EcrireReperes(Cours("exercices/carte1.pkm"), {{"Hekla", "63.983", "-19.666", "N"}});
        // A real event: Tohoku 2011; the extension is read without regard to case.
        CatalogueSeismes japon;
        japon.Seismes = {{40613.2436, 38.297f, 142.373f, 29.0f, 9.1f}};
        QDir().mkpath(Cours("seismes"));
        QVERIFY(japon.EnregistrerSeismesBinaire(Cours("seismes/Japon.FSE")));
        Ecrire(Cours("notes.txt"), "Dorsale medio-atlantique\r\n");
        Ecrire(Cours("lecon.pkc"), "exercices\\carte1.pkm,Carte 1,OUI\r\n"
                                   "notes.txt,Notes,NON\r\n"
                                   "\r\n"
                                   "seismes\\Japon.FSE,Japon,oui\r\n");
        Bureau bureau;
        Aide()->ChargerConfiguration(Cours("lecon.pkc"));

        // The landmarks are added to those already on the map.
        const auto &reperes = m_carte->Contexte().modele.reperes.Reperes;
        QCOMPARE(reperes.size(), 2);
        QCOMPARE(reperes.last().first().Nom, QStringLiteral("Hekla"));
        QVERIFY(bureau.ouverts.isEmpty());

        const QMenu *aide = m_carte->Contexte().aide;
        QCOMPARE(Textes(aide).mid(5), (QStringList{QStringLiteral("Carte 1"), QStringLiteral("Notes"), QString(),
                                                   QStringLiteral("Japon")}));
        QVERIFY(aide->actions().at(4)->isVisible());
        const QVector<QAction *> &entrees = Aide()->EntreesAide();
        QVERIFY(entrees[0]->isChecked());
        QVERIFY(!entrees[1]->isChecked());
        QVERIFY(!entrees[2]->isChecked());
        QVERIFY(entrees[3]->isChecked());
        const CatalogueSeismes &seismes = m_carte->Contexte().modele.seismes;
        QVERIFY(seismes.SeismesCharges);
        QCOMPARE(seismes.Seismes, japon.Seismes);
        QVERIFY(Objet<QAction>(*m_carte, "Seismes1")->isChecked());
        // The empty line points at the set's folder itself.
        QCOMPARE(Aide()->ListeFichiersAide().at(2), QDir::cleanPath(m_dossier->Chemin(QStringLiteral("cours"))));

        entrees[1]->trigger();
        QCOMPARE(bureau.ouverts, QStringList{QDir::cleanPath(Cours("notes.txt"))});
        QVERIFY(entrees[1]->isChecked());
    }

    // A set as the lesson-set editor writes it, from the full names a teacher chose, opens here:
    // its relative entries lead back to the files, an automatic one is on the map at once.
    void configurationDeLEditeur()
    {
        EcrireReperes(Cours("exercices/carte1.pkm"), {{"Hekla", "63.983", "-19.666", "N"}});
        Ecrire(Cours("documents/consignes.txt"), "Relever les vitesses\r\n");
        const QString base = QDir::toNativeSeparators(Cours(QString()));
        QFile lecon(Cours("lecon.pkc"));
        QVERIFY(lecon.open(QIODevice::WriteOnly));
        QVERIFY(EcrireConfiguration(lecon, {{Cours("exercices/carte1.pkm"), QStringLiteral("Carte 1"), true},
                                            {QString(), QString(), false},
                                            {Cours("documents/consignes.txt"), QString(), false}},
                                    base));
        lecon.close();
        Bureau bureau;
        Aide()->ChargerConfiguration(Cours("lecon.pkc"));

        QCOMPARE(Textes(m_carte->Contexte().aide).mid(5), (QStringList{QStringLiteral("Carte 1"), QStringLiteral("3")}));
        QCOMPARE(m_carte->Contexte().modele.reperes.Reperes.last().first().Nom, QStringLiteral("Hekla"));
        const QVector<QAction *> &entrees = Aide()->EntreesAide();
        QVERIFY(entrees[0]->isChecked() && !entrees[1]->isChecked());
        entrees[1]->trigger();
        QCOMPARE(bureau.ouverts, QStringList{QDir::cleanPath(Cours("documents/consignes.txt"))});
    }

    // A file far longer than any lesson fills the menu up to its limit, says so, and opens
    // nothing beyond it.
    void configurationTropLongue()
    {
        QByteArray lignes;
        for (int i = 0; i < ModuleAide::EntreesMax; ++i)
            lignes += "notes.txt,Notes " + QByteArray::number(i) + ",NON\r\n";
        lignes += "au-dela.txt,Au-dela,OUI\r\n";
        Ecrire(Cours("longue.pkc"), lignes);
        Bureau bureau;
        RepondeurBoite repondeur;
        Aide()->ChargerConfiguration(Cours("longue.pkc"));
        QCOMPARE(Aide()->EntreesAide().size(), ModuleAide::EntreesMax);
        QVERIFY(repondeur.Texte().contains(QString::number(ModuleAide::EntreesMax + 1)));
        QVERIFY(bureau.ouverts.isEmpty());
    }

    // A second set replaces the menu entries, not what the first one loaded.
    void secondeConfiguration()
    {
        EcrireReperes(Cours("a.pkm"), {{"Etna", "37.748", "14.999", "E"}});
        Ecrire(Cours("premiere.pkc"), "a.pkm,Etna,OUI\r\n");
        Ecrire(Cours("seconde.pkc"), "b.txt,B,NON\r\n");
        Aide()->ChargerConfiguration(Cours("premiere.pkc"));
        Aide()->ChargerConfiguration(Cours("seconde.pkc"));
        QCOMPARE(Textes(m_carte->Contexte().aide).mid(5), QStringList{QStringLiteral("B")});
        QCOMPARE(Aide()->ListeFichiersAide().size(), 1);
        QCOMPARE(m_carte->Contexte().modele.reperes.Reperes.size(), 1);

        // A set that cannot be read changes nothing.
        Aide()->ChargerConfiguration(Cours("absente.pkc"));
        QCOMPARE(Textes(m_carte->Contexte().aide).mid(5), QStringList{QStringLiteral("B")});
    }

    // An automatic entry that fails ends the reading at its line.
    void echecAutomatique()
    {
        Ecrire(Cours("lecon.pkc"), "avant.txt,Avant,NON\r\nabsent.pkm,Absent,OUI\r\napres.txt,Apres,NON\r\n");
        {
            RepondeurBoite repondeur;
            Aide()->ChargerConfiguration(Cours("lecon.pkc"));
        }
        QCOMPARE(Textes(m_carte->Contexte().aide).mid(5), QStringList{QStringLiteral("Avant")});
    }

    // Files outside the set's folder are never opened: one message names them all, and clicking
    // one of their entries says why it does not open.
    void horsDuDossier()
    {
        Ecrire(m_dossier->Chemin(QStringLiteral("secret.txt")), "x");
        Ecrire(Cours("notes.txt"), "x");
        Ecrire(Cours("lecon.pkc"), "..\\secret.txt,Secret,OUI\r\n"
                                   "/etc/hosts,Hotes,NON\r\n"
                                   "notes.txt,Notes,OUI\r\n");
        Bureau bureau;
        RepondeurBoite repondeur;
        Aide()->ChargerConfiguration(Cours("lecon.pkc"));
        QTRY_VERIFY(!repondeur.Texte().isEmpty());
        QVERIFY(repondeur.Texte().contains(QStringLiteral("..\\secret.txt")));
        QVERIFY(repondeur.Texte().contains(QStringLiteral("/etc/hosts")));
        QCOMPARE(bureau.ouverts, QStringList{QDir::cleanPath(Cours("notes.txt"))});

        const QVector<QAction *> &entrees = Aide()->EntreesAide();
        QCOMPARE(entrees.size(), 3);
        QVERIFY(!entrees[0]->isChecked());
        QVERIFY(entrees[2]->isChecked());
        entrees[0]->trigger();
        QCOMPARE(repondeur.Texte(), QStringLiteral("..\\secret.txt est hors du dossier du cours : ce fichier "
                                                   "n'est pas ouvert."));
        QVERIFY(!entrees[0]->isChecked());
        QCOMPARE(bureau.ouverts.size(), 1);
    }

    // An entry whose file is missing: a French message that names it, for a document as for a
    // catalogue or landmark file; the catalogue's entry stays unchecked.
    void fichierAbsentNomme_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("coche");
        QTest::newRow("document") << "absent.pdf" << true;
        QTest::newRow("repères") << "exercices/absent.pkm" << false;
        QTest::newRow("séismes") << "absent.fse" << false;
        QTest::newRow("stations") << "absent.gps" << false;
    }
    void fichierAbsentNomme()
    {
        QFETCH(QString, fichier);
        QFETCH(bool, coche);
        Ecrire(Cours("lecon.pkc"), fichier.toUtf8() + ",Absent,NON\r\n");
        Aide()->ChargerConfiguration(Cours("lecon.pkc"));
        QAction *entree = Aide()->EntreesAide().at(0);
        RepondeurBoite repondeur;
        entree->trigger();
        QCOMPARE(repondeur.Texte(),
                 QStringLiteral("Fichier %1 non trouvé").arg(QDir::toNativeSeparators(Cours(fichier))));
        QCOMPARE(entree->isChecked(), coche);
    }

    void fichierDaide()
    {
        Bureau bureau;
        QAction *fichierAide = Objet<QAction>(*m_carte, "Fichierdaide1");
        fichierAide->trigger();
        QVERIFY(bureau.ouverts.isEmpty());   // no help pages in this folder: silent
        Ecrire(m_dossier->Chemin(QStringLiteral("aide/index.html")), "<html></html>");
        fichierAide->trigger();
        QCOMPARE(bureau.ouverts, QStringList{QDir(m_dossier->Chemin(QStringLiteral("aide"))).filePath("index.html")});
    }

    // Only the layers not shown lose their catalogue and picture.
    void viderLaMemoire()
    {
        ModeleCarte &modele = m_carte->Contexte().modele;
        // Real events: Tohoku 2011 and the Etna.
        modele.seismes.Seismes = {{40613.2436, 38.297f, 142.373f, 29.0f, 9.1f}};
        modele.seismes.SeismesCharges = true;
        modele.volcans.Volcans = {{QStringLiteral("Etna"), 37.748f, 14.999f, 3357.0f, 20, 0}};
        modele.volcans.VolcansCharges = true;
        auto *catalogues = m_carte->Fonction<ModuleCatalogues>();
        catalogues->AfficherSeismes();
        catalogues->AfficherVolcans();
        ImageView &vue = *m_carte->Contexte().vue;
        QAction *vider = Objet<QAction>(*m_carte, "Viderlammoire1");

        // Every layer with a catalogue shown: nothing freed.
        vider->trigger();
        QCOMPARE(modele.seismes.Seismes.size(), std::size_t(1));
        QCOMPARE(modele.volcans.Volcans.size(), std::size_t(1));
        QVERIFY(!vue.Layer(CoucheSeismes).bitmap.Vide());

        Objet<QAction>(*m_carte, "Volcans1")->trigger();   // hidden
        vider->trigger();
        QVERIFY(modele.volcans.Volcans.empty());
        QVERIFY(!modele.volcans.VolcansCharges);
        QVERIFY(vue.Layer(CoucheVolcans).bitmap.Vide());
        QCOMPARE(modele.seismes.Seismes.size(), std::size_t(1));
        QVERIFY(modele.seismes.SeismesCharges);
        QVERIFY(!vue.Layer(CoucheSeismes).bitmap.Vide());
    }
};

QTEST_MAIN(TestAideCarte)
#include "tst_aideCarte.moc"
