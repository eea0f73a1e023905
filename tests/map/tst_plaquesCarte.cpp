// The plate boundaries on the map: the command without the model's file, the layer and its
// legend, the boundary read under the cursor with and without a shift, the layer hidden again.
#include "couchesCarte.h"
#include "delimCarte.h"
#include "fixtureCarte.h"
#include "imageView.h"
#include "modeleReel.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTest>

using namespace plako;

class TestPlaquesCarte : public TestCarteDemarree {
    Q_OBJECT

private slots:
    void fichierAbsent()
    {
        RepondeurBoite repondeur;
        auto *limites = Objet<QAction>(*m_carte, "Limitesdesplaques1");
        limites->trigger();
        QVERIFY(repondeur.Texte().startsWith(QStringLiteral("Fichier ")));
        QVERIFY(repondeur.Texte().endsWith(QStringLiteral("plaques.txt non trouvé")));
        QVERIFY(!limites->isChecked());
        QVERIFY(!Objet<QLabel>(*m_carte, "legendePlaques")->isVisible());
    }

    // A file cut down to its header loaded no plate, silently: it is said, with what was read.
    void fichierEndommage()
    {
        QByteArray entete = FichierPlaquesReel();
        entete.truncate(entete.indexOf("\r\n") + 2);
        QFile fichier(m_dossier->Chemin(QStringLiteral("plaques.txt")));
        QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write(entete) > 0);
        fichier.close();
        RepondeurBoite repondeur;
        auto *limites = Objet<QAction>(*m_carte, "Limitesdesplaques1");
        limites->trigger();
        QVERIFY(repondeur.Texte().startsWith(QStringLiteral("Le fichier ")));
        QVERIFY2(repondeur.Texte().endsWith(
                     QStringLiteral("plaques.txt n'est pas lisible : fichier incomplet, 0 plaques lues sur 52 et 0 pas de "
                                    "limites sur %1").arg(QLocale(QLocale::French).toString(5819))),
                 qPrintable(repondeur.Texte()));
        QVERIFY(!limites->isChecked());
        QVERIFY(!Objet<QLabel>(*m_carte, "legendePlaques")->isVisible());
    }

    void limitesSousLeCurseur()
    {
        QFile fichier(m_dossier->Chemin(QStringLiteral("plaques.txt")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        QVERIFY(fichier.write(FichierPlaquesReel()) > 0);
        fichier.close();

        auto *limites = Objet<QAction>(*m_carte, "Limitesdesplaques1");
        limites->trigger();
        QVERIFY(limites->isChecked());
        const BitmapLayer &couche = m_carte->Contexte().vue->Layer(CouchePlaques);
        QVERIFY(couche.visible);
        QCOMPARE(couche.bitmap.Largeur(), m_carte->Contexte().geometrie.Largeur());
        QVERIFY(Objet<QLabel>(*m_carte, "legendePlaques")->isVisible());

        auto *lecture = Objet<QLabel>(*m_carte, "limitePlaques");
        for (int decalage : {0, 90, -150}) {
            m_carte->Contexte().decalage->setValue(decalage);
            Survoler(*m_carte, 30, -42);
            QCOMPARE(lecture->text().left(lecture->text().indexOf(QLatin1Char(','))),
                     QStringLiteral("Amérique du Nord / Afrique (Nubie) : dorsale"));
            QVERIFY(lecture->text().endsWith(QStringLiteral(" mm/an (PB2002)")));
            Survoler(*m_carte, 10, -30);   // the open Atlantic floor
            QVERIFY(lecture->text().isEmpty());
        }

        limites->trigger();
        QVERIFY(!couche.visible);
        QVERIFY(!Objet<QLabel>(*m_carte, "legendePlaques")->isVisible());
        Survoler(*m_carte, 30, -42);
        QVERIFY(lecture->text().isEmpty());
    }
};

QTEST_MAIN(TestPlaquesCarte)
#include "tst_plaquesCarte.moc"
