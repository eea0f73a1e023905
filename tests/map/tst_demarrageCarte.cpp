// The map window as the program starts it: with documents named on the command line (a double
// click in the file manager), and in a data folder it may not write in (the installed data set).
#include "catalogues.h"
#include "dossiersDonnees.h"
#include "fixtureCarte.h"
#include "moduleAide.h"
#include "moduleNiveauMarin.h"
#include "ouvertureFichier.h"
#include "reperes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace plako;

namespace {

const TSeisme Tohoku{40613.2436, 38.297f, 142.373f, 29.0f, 9.1f};

void Ecrire(const QString &nom, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(nom).absolutePath());
    QFile f(nom);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

void EcrireReperes(const QString &nom)
{
    QDir().mkpath(QFileInfo(nom).absolutePath());
    TableReperes t = TableReperes::Initiale();
    const QStringList hekla{"Hekla", "63.983", "-19.666", "N"};
    for (int j = 0; j < hekla.size(); ++j)
        t.DefinirCellule(1, j, hekla[j]);
    QCOMPARE(EnregistrerFichierReperes(nom, t), QString());
}

TStationGPS Station()
{
    TStationGPS s;
    s.Code = QStringLiteral("ZIMM");
    s.Affiche = 1;
    s.Latitude = 46.9;
    s.Longitude = 7.5;
    s.VitLatitude = 15.0;
    s.VitLongitude = 20.0;
    return s;
}

} // namespace

class TestDemarrageCarte : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { DefinirDossiers({}); }

    // Each kind of document goes where its command would have put it.
    void documents_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("configuration") << "cours/lecon.pkc";
        QTest::newRow("repères") << "cours/islande.pkm";
        QTest::newRow("séismes") << "cours/japon.fse";
        QTest::newRow("volcans") << "cours/etna.FVO";
        QTest::newRow("stations") << "cours/suisse.gps";
    }
    void documents()
    {
        QFETCH(QString, nom);
        DossierCarte dossier;
        const auto carte = dossier.Demarrer();
        QVERIFY(carte);
        const QString fichier = dossier.Chemin(nom);
        const QString extension = QFileInfo(nom).suffix().toLower();
        if (extension == QLatin1String("pkc")) {
            EcrireReperes(dossier.Chemin("cours/islande.pkm"));
            Ecrire(fichier, "islande.pkm,Islande,OUI\r\nnotes.txt,Notes,NON\r\n");
        } else if (extension == QLatin1String("pkm")) {
            EcrireReperes(fichier);
        } else if (extension == QLatin1String("fse")) {
            CatalogueSeismes c;
            c.Seismes = {Tohoku};
            QVERIFY(QDir().mkpath(dossier.Chemin("cours")));
            QVERIFY(c.EnregistrerSeismesBinaire(fichier));
        } else if (extension == QLatin1String("fvo")) {
            CatalogueVolcans c;
            c.Volcans = {{QStringLiteral("Etna"), 37.748f, 14.999f, 3357.0f, 20, 0}};
            QVERIFY(QDir().mkpath(dossier.Chemin("cours")));
            QVERIFY(c.EnregistrerVolcansBinaire(fichier));
        } else {
            CatalogueGPS c;
            c.StationsGPS = {Station()};
            QVERIFY(QDir().mkpath(dossier.Chemin("cours")));
            QVERIFY(c.EnregistrerGPSBinaire(fichier));
        }

        QVERIFY(OuvrirFichierCarte(*carte, fichier));
        const ModeleCarte &modele = carte->Contexte().modele;
        if (extension == QLatin1String("pkc")) {
            const QVector<QAction *> &entrees = carte->Fonction<ModuleAide>()->EntreesAide();
            QCOMPARE(entrees.size(), 2);
            QCOMPARE(entrees[0]->text(), QStringLiteral("Islande"));
            QVERIFY(entrees[0]->isChecked());
        }
        const bool reperes = extension == QLatin1String("pkc") || extension == QLatin1String("pkm");
        QCOMPARE(modele.reperes.Reperes.size(), reperes ? 1 : 0);
        if (reperes)
            QCOMPARE(modele.reperes.Reperes.first().first().Nom, QStringLiteral("Hekla"));
        QCOMPARE(modele.seismes.SeismesCharges, extension == QLatin1String("fse"));
        if (modele.seismes.SeismesCharges)
            QCOMPARE(modele.seismes.Seismes, std::vector<TSeisme>{Tohoku});
        QCOMPARE(modele.volcans.VolcansCharges, extension == QLatin1String("fvo"));
        QCOMPARE(modele.stations.StationsChargees, extension == QLatin1String("gps"));
        QCOMPARE(Objet<QAction>(*carte, "Seismes1")->isChecked(), extension == QLatin1String("fse"));
        QCOMPARE(Objet<QAction>(*carte, "Volcans1")->isChecked(), extension == QLatin1String("fvo"));
        QCOMPARE(Objet<QAction>(*carte, "PointsGPS1")->isChecked(), extension == QLatin1String("gps"));
    }

    // A missing file or one of another kind: a message naming it, nothing loaded.
    void documentsRefuses_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("texte");
        QTest::newRow("absent") << "cours/absent.pkc" << false << "absent.pkc";
        QTest::newRow("autre genre") << "cours/notes.txt" << true << "Plakostra n'ouvre pas ce fichier";
        QTest::newRow("dossier") << "cours.pkc" << false << "cours.pkc";
    }
    void documentsRefuses()
    {
        QFETCH(QString, nom);
        QFETCH(bool, present);
        QFETCH(QString, texte);
        DossierCarte dossier;
        const auto carte = dossier.Demarrer();
        QVERIFY(carte);
        if (present)
            Ecrire(dossier.Chemin(nom), "Dorsale\r\n");
        if (nom == QLatin1String("cours.pkc"))
            QVERIFY(QDir().mkpath(dossier.Chemin(nom)));
        RepondeurBoite repondeur;
        QVERIFY(!OuvrirFichierCarte(*carte, dossier.Chemin(nom)));
        QVERIFY2(repondeur.Texte().contains(texte), qPrintable(repondeur.Texte()));
        QVERIFY(carte->Fonction<ModuleAide>()->EntreesAide().isEmpty());
    }

    // In a data folder it must not write in, the map writes its sea-level model to the user's
    // folder and reads it from there at the next start; its file dialogs open in the user's
    // documents. The data folder is left as it was.
    void donneesProtegees()
    {
        QTemporaryDir utilisateur;
        EmplacementsDonnees lieux;
        lieux.ecrits = utilisateur.filePath(QStringLiteral("ecrits"));
        lieux.documents = utilisateur.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(lieux.documents));
        DossierCarte dossier;
        DefinirDossiers(DossiersPour(QDir::currentPath(), false, lieux));
        const QStringList avant = QDir(dossier.Chemin(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString modele = QDir(Dossiers().ecritures).filePath(QStringLiteral("ModSVfH.fmo"));
        {
            const auto carte = dossier.Demarrer();
            QVERIFY(carte);
            QCOMPARE(carte->Contexte().repertoireDonnees, QDir::cleanPath(lieux.documents));
            RepondeurBoite repondeur;
            Objet<QAction>(*carte, "Niveaumarin")->trigger();
            QVERIFY(repondeur.Texte().contains(QStringLiteral("non trouvé")));
            QCOMPARE(QFileInfo(modele).size(), 8184);
        }
        const auto carte = dossier.Demarrer();
        QVERIFY(carte);
        RepondeurBoite repondeur;
        Objet<QAction>(*carte, "Niveaumarin")->trigger();
        QCOMPARE(repondeur.Texte(), QString());
        QVERIFY(carte->Fonction<ModuleNiveauMarin>()->Modele());
        QCOMPARE(QDir(dossier.Chemin(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
    }
};

QTEST_MAIN(TestDemarrageCarte)
#include "tst_demarrageCarte.moc"
