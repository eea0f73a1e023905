// The earthquake and volcano commands of the map window: default files, loading a file, the
// layers, the nearest-volcano readout and the search window.
#include "couchesCarte.h"
#include "delimCarte.h"
#include "dessinSeismesVolcans.h"
#include "fixtureCarte.h"
#include "moduleCatalogues.h"
#include "imageView.h"
#include "messagesDonnees.h"
#include "RecVolc.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace plako;

namespace {

// Real events: Tohoku 2011 (M9.1, 29 km), Bolivia 1994 (M8.2, 631 km), and a small one that the
// default magnitude threshold of 3 leaves out.
std::vector<TSeisme> Seismes()
{
    return {{40613.2436, 38.297f, 142.373f, 29.0f, 9.1f},
            {34487.0, -13.841f, -67.553f, 631.3f, 8.2f},
            {44000.5, 46.0f, 7.0f, 5.0f, 2.9f}};
}

std::vector<TVolcan> Volcans()
{
    return {{QStringLiteral("Etna"), 37.748f, 14.999f, 3357.0f, 20, 0},
            {QStringLiteral("Vesuvius"), 40.821f, 14.426f, 1281.0f, 20, 0},
            {QStringLiteral("Kick 'em Jenny"), 12.3f, -61.64f, -10000.0f, 6, 0}};
}

} // namespace

class TestCataloguesCarte : public TestCarteDemarree {
    Q_OBJECT

private slots:
    void fichierParDefautAbsent()
    {
        // The folder has no s.fse: the error box, the item stays checked, no layer.
        {
            RepondeurBoite repondeur;
            Objet<QAction>(*m_carte, "Seismes1")->trigger();
            QVERIFY(!repondeur.Texte().isEmpty());
        }
        QVERIFY(Objet<QAction>(*m_carte, "Seismes1")->isChecked());
        QVERIFY(m_carte->Contexte().vue->Layer(CoucheSeismes).bitmap.Vide());
        Objet<QAction>(*m_carte, "Seismes1")->trigger();
        QVERIFY(!Objet<QAction>(*m_carte, "Seismes1")->isChecked());
    }

    // A file in none of the formats the command reads (here the Kaggle copy of the NEIC list) is
    // refused with a message naming the formats; the earthquakes shown stay as they were.
    void fichierIlliblePourLaCommande()
    {
        CatalogueSeismes c;
        c.Seismes = Seismes();
        const QString fse = m_dossier->Chemin(QStringLiteral("japon.fse"));
        QVERIFY(c.EnregistrerSeismesBinaire(fse));
        QVERIFY(m_carte->Fonction<ModuleCatalogues>()->ChargerSeismes(fse));
        const QString csv = m_dossier->Chemin(QStringLiteral("export.txt"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Date,Time,Latitude,Longitude,Type,Depth,Depth Error,Depth Seismic Stations,Magnitude,Magnitude Type,"
                "Magnitude Error,Magnitude Seismic Stations,Azimuthal Gap,Horizontal Distance,Horizontal Error,"
                "Root Mean Square,ID,Source,Location Source,Magnitude Source,Status\n"
                "01/02/1965,13:44:18,19.246,145.616,Earthquake,131.6,,,6,MW,,,,,,,ISCGEM860706,ISCGEM,ISCGEM,ISCGEM,"
                "Automatic\n");
        f.close();
        RepondeurBoite repondeur;
        QVERIFY(!m_carte->Fonction<ModuleCatalogues>()->ChargerSeismes(csv));
        QVERIFY(repondeur.Texte().endsWith(TexteFormatSeismesNonReconnu()));
        QCOMPARE(m_carte->Contexte().modele.seismes.Seismes.size(), std::size_t(3));
    }

    // A USGS CSV export is loaded; the note of the window says what was left out, and the next
    // load that leaves nothing out clears it.
    void exportUSGSCharge()
    {
        const QString csv = m_dossier->Chemin(QStringLiteral("tohoku.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray tohoku = "2011-03-11T05:46:24.120Z,38.297,142.373,29,9.1,mww,541,9.5,,1.16,us,"
                                  "official20110311054624120_30,2022-05-10T15:38:48.463Z,"
                                  "\"2011 Great Tohoku Earthquake, Japan\",earthquake\n";
        // The event, then the same with its magnitude left empty.
        f.write("time,latitude,longitude,depth,mag,magType,nst,gap,dmin,rms,net,id,updated,place,type\n" + tohoku
                + QByteArray(tohoku).replace(",9.1,", ",,"));
        f.close();
        QVERIFY(m_carte->Fonction<ModuleCatalogues>()->ChargerSeismes(csv));
        const auto &seismes = m_carte->Contexte().modele.seismes.Seismes;
        QCOMPARE(seismes.size(), std::size_t(1));
        QCOMPARE(seismes[0].Magnitude, 9.1f);
        auto *note = Objet<QLabel>(*m_carte, "noteLectureCatalogue");
        QVERIFY(note->text().contains(QStringLiteral("1 ligne(s) illisible(s)")));

        CatalogueSeismes c;
        c.Seismes = Seismes();
        const QString fse = m_dossier->Chemin(QStringLiteral("japon.fse"));
        QVERIFY(c.EnregistrerSeismesBinaire(fse));
        QVERIFY(m_carte->Fonction<ModuleCatalogues>()->ChargerSeismes(fse));
        QVERIFY(note->text().isEmpty());
    }

    void seismesColoresParProfondeur()
    {
        CatalogueSeismes c;
        c.Seismes = Seismes();
        const QString nom = m_dossier->Chemin(QStringLiteral("s.fse"));
        QVERIFY(c.EnregistrerSeismesBinaire(nom));
        Objet<QAction>(*m_carte, "Seismes1")->trigger();
        QVERIFY(m_carte->Contexte().modele.seismes.SeismesCharges);
        QCOMPARE(m_carte->Contexte().modele.seismes.Seismes.size(), std::size_t(3));

        const Bitmap32 &couche = m_carte->Contexte().vue->Layer(CoucheSeismes).bitmap;
        const GeometrieCarte &g = m_carte->Contexte().geometrie;
        const ReglagesCarte &r = m_carte->Contexte().reglages;
        const QPoint tohoku = g.GeoVersPixel(38.297, 142.373);
        const QPoint bolivie = g.GeoVersPixel(-13.841, -67.553);
        const QPoint petit = g.GeoVersPixel(46.0, 7.0);
        QCOMPARE(couche.Pixel(tohoku.x(), tohoku.y()), CouleurProfondeur(r.couleurBaseSeismes, 29.0, 500.0));
        QCOMPARE(couche.Pixel(bolivie.x(), bolivie.y()), 0xFF000000u);   // deeper than 500 km
        QCOMPARE(couche.Pixel(petit.x(), petit.y()), NoirTransparent);
        QVERIFY(m_carte->Contexte().vue->Layer(CoucheSeismes).visible);

        // Hiding keeps the picture; after a shift the earthquakes show where the map now puts them.
        Objet<QAction>(*m_carte, "Seismes1")->trigger();
        QVERIFY(!m_carte->Contexte().vue->Layer(CoucheSeismes).visible);
        m_carte->Contexte().decalage->setValue(20);
        Objet<QAction>(*m_carte, "Seismes1")->trigger();
        const QPoint decale = m_carte->Contexte().geometrie.GeoVersPixel(38.297, 142.373);
        QVERIFY(decale != tohoku);
        QCOMPARE(PixelMontre(*m_carte, decale.x(), decale.y()) & 0xFFFFFFu,
                 CouleurProfondeur(r.couleurBaseSeismes, 29.0, 500.0) & 0xFFFFFFu);
    }

    void chargerUnFichierMetAJourLeDossier()
    {
        CatalogueSeismes c;
        c.Seismes = Seismes();
        QDir(m_dossier->Chemin(QString())).mkdir(QStringLiteral("cours"));
        const QString nom = m_dossier->Chemin(QStringLiteral("cours/japon.fse"));
        QVERIFY(c.EnregistrerSeismesBinaire(nom));
        QVERIFY(m_carte->Fonction<ModuleCatalogues>()->ChargerSeismes(nom));
        QVERIFY(Objet<QAction>(*m_carte, "Seismes1")->isChecked());
        QCOMPARE(m_carte->Contexte().repertoireDonnees, QFileInfo(nom).absolutePath());

        // A missing file changes nothing.
        RepondeurBoite repondeur;
        QVERIFY(!m_carte->Fonction<ModuleCatalogues>()->ChargerSeismes(m_dossier->Chemin(QStringLiteral("absent.fse"))));
        QCOMPARE(m_carte->Contexte().modele.seismes.Seismes.size(), std::size_t(3));
        QCOMPARE(m_carte->Contexte().repertoireDonnees, QFileInfo(nom).absolutePath());
    }

    void volcanSousLeCurseurEtRecherche()
    {
        CatalogueVolcans c;
        c.Volcans = Volcans();
        QVERIFY(c.EnregistrerVolcansBinaire(m_dossier->Chemin(QStringLiteral("volcans.fvo"))));
        QVERIFY(!Objet<QAction>(*m_carte, "Rechercherunvolcan")->isEnabled());
        Objet<QAction>(*m_carte, "Volcans1")->trigger();
        QVERIFY(Objet<QAction>(*m_carte, "Rechercherunvolcan")->isEnabled());

        // Over Etna (one picture pixel per degree: the cursor lands within 0.7 degrees).
        const int largeur = m_carte->width();
        Survoler(*m_carte, 37.748, 14.999);
        QCOMPARE(Objet<QLabel>(*m_carte, "NomsVolcans")->text(), QStringLiteral("Etna"));
        // The readout never widens the window, which would rescale the map under the mouse.
        QCOMPARE(m_carte->width(), largeur);
        QCOMPARE(Objet<QLabel>(*m_carte, "AltVolc")->text(), QStringLiteral("3357 m"));
        QVERIFY(Objet<QLabel>(*m_carte, "NomsVolcans")->isVisibleTo(m_carte.get()));
        // Over a submarine volcano of unknown altitude: the altitude is emptied.
        Survoler(*m_carte, 12.3, -61.64);
        QCOMPARE(Objet<QLabel>(*m_carte, "NomsVolcans")->text(), QStringLiteral("Kick 'em Jenny"));
        QCOMPARE(Objet<QLabel>(*m_carte, "AltVolc")->text(), QString());
        // Far from any volcano every label hides.
        Survoler(*m_carte, -40, -120);
        QVERIFY(!Objet<QLabel>(*m_carte, "NomsVolcans")->isVisibleTo(m_carte.get()));

        Objet<QAction>(*m_carte, "Rechercherunvolcan")->trigger();
        TRecherche_Volc *recherche = m_carte->Fonction<ModuleCatalogues>()->RechercheVolcan();
        QVERIFY(recherche->isVisible());
        recherche->Nom()->setText(QStringLiteral("vesu"));
        QTest::mouseClick(recherche->Rechercher(), Qt::LeftButton);
        QVERIFY(recherche->Reponse()->toPlainText().startsWith(QStringLiteral("Vesuvius\n")));
        recherche->Nom()->clear();
        QTest::mouseClick(recherche->Rechercher(), Qt::LeftButton);
        QCOMPARE(recherche->Reponse()->toPlainText(), QStringLiteral("Aucun volcan trouvé."));

        // Switching the layer off closes the search and disables its command.
        Objet<QAction>(*m_carte, "Volcans1")->trigger();
        QVERIFY(!recherche->isVisible());
        QVERIFY(!Objet<QAction>(*m_carte, "Rechercherunvolcan")->isEnabled());
    }

};

QTEST_MAIN(TestCataloguesCarte)
#include "tst_cataloguesCarte.moc"
