// The GPS exercises opened from the map's menu "Exercices", answered as a pupil does: the squares
// of the world picture, the direction buttons, the notes, the help, one run each.
#include "ExPos.h"
#include "Teste_vect.h"
#include "delimCarte.h"
#include "fixtureCarte.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace plako;

class TestExercicesCarte : public TestCarteDemarree {
    Q_OBJECT

    void Exemples(const QByteArray &lignes)
    {
        QFile f(m_dossier->Chemin(QStringLiteral("exemples.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lignes);
    }
    template<class T> T *Dans(QWidget *fenetre, const char *nom)
    {
        return fenetre->findChild<T *>(QLatin1String(nom));
    }
    QString Repondre(QWidget *fenetre)
    {
        RepondeurBoite repondeur;
        QTest::mouseClick(Dans<QPushButton>(fenetre, "BOK"), Qt::LeftButton);
        return repondeur.Texte();
    }

private slots:
    void positionnement()
    {
        Exemples("STA1  45.5\t-73.6\t0\t1\t2\t\r\n");
        QAction *commande = Objet<QAction>(*m_carte, "Positionnementdesstations");
        commande->trigger();
        QVERIFY(commande->isChecked());
        auto *fenetre = m_carte->findChild<TPosvecteur *>();
        QVERIFY(fenetre && fenetre->isVisible());
        QCOMPARE(Dans<QLabel>(fenetre, "codestation")->text(), QStringLiteral("Station : STA1"));
        QCOMPARE(Dans<QLabel>(fenetre, "dlat")->text(), QStringLiteral("Latitude : 45.5° N"));
        QCOMPARE(Dans<QLabel>(fenetre, "dlon")->text(), QStringLiteral("Longitude : 73.6° O"));
        QLabel *planis = Dans<QLabel>(fenetre, "planis");
        // Square 42 (row 2, column 5) holds 45.5 N, 73.6 W.
        QTest::mouseClick(planis, Qt::LeftButton, {}, QPoint(5 * 30 + 15, 2 * 30 + 15));
        QVERIFY(Dans<QWidget>(fenetre, "Marque")->isVisible());
        QCOMPARE(Dans<QWidget>(fenetre, "Marque")->pos(), QPoint(150, 60));
        QCOMPARE(Repondre(fenetre), QStringLiteral("Bravo !  Note : 1/1"));
        QCOMPARE(Dans<QLabel>(fenetre, "numero")->text(), QStringLiteral("2"));
        QVERIFY(!Dans<QWidget>(fenetre, "Marque")->isVisible());
        // No square chosen: wrong.
        QCOMPARE(Repondre(fenetre), QStringLiteral("Erreur ! (voir la bonne réponse en vert). Note : -1/4"));
        // The help opened a second time costs a point.
        QTest::mouseClick(Dans<QPushButton>(fenetre, "BAide"), Qt::LeftButton);
        QVERIFY(Dans<QWidget>(fenetre, "Panaide")->isVisible());
        QTest::mouseClick(Dans<QPushButton>(fenetre, "FermerAide"), Qt::LeftButton);
        QTest::mouseClick(Dans<QPushButton>(fenetre, "BAide"), Qt::LeftButton);
        QTest::mouseClick(planis, Qt::LeftButton, {}, QPoint(5 * 30 + 1, 2 * 30 + 29));
        QCOMPARE(Repondre(fenetre), QStringLiteral("Bravo !  Note : 4/10"));
        QVERIFY(!fenetre->isVisible());
        // Done: the exercise no longer opens.
        commande->trigger();
        QVERIFY(!fenetre->isVisible());
    }

    void orientation()
    {
        Exemples("STA1  45.5\t-73.6\t0\t10\t0.9\t\r\n");
        Objet<QAction>(*m_carte, "Orientationdesvecteurs")->trigger();
        auto *fenetre = m_carte->findChild<Tvecteur *>();
        QVERIFY(fenetre && fenetre->isVisible());
        QCOMPARE(fenetre->windowTitle(), QStringLiteral("Exercice : orientation des vecteurs de déplacement"));
        QCOMPARE(Dans<QLabel>(fenetre, "dlat")->text(), QStringLiteral("Déplacement annuel en latitude : 10"));
        QCOMPARE(Dans<QLabel>(fenetre, "dlon")->text(), QStringLiteral("Déplacement annuel en longitude : 0.9"));
        QVERIFY(!Dans<QWidget>(fenetre, "PanReference")->isVisible());
        // Nord is accepted for (10, 0.9), as N-E is; Est is not.
        QTest::mouseClick(Dans<QRadioButton>(fenetre, "Direction0"), Qt::LeftButton);
        QCOMPARE(Repondre(fenetre), QStringLiteral("Bravo !  Note : 1/1"));
        QTest::mouseClick(Dans<QRadioButton>(fenetre, "Direction1"), Qt::LeftButton);
        QCOMPARE(Repondre(fenetre), QStringLiteral("Bravo !  Note : 4/4"));
        QTest::mouseClick(Dans<QRadioButton>(fenetre, "Direction2"), Qt::LeftButton);
        QCOMPARE(Repondre(fenetre), QStringLiteral("Erreur ! (la bonne réponse était  N-E (ou N)). Note : 1/10"));
        QVERIFY(!fenetre->isVisible());
    }

    void relatifAvecUneSeuleStation()
    {
        Exemples("STA1  45.5\t-73.6\t0\t10\t0.9\t\r\nSTA1  45.5\t-73.6\t0\t10\t0.9\t\r\n");
        RepondeurBoite repondeur;
        Objet<QAction>(*m_carte, "Mouvementsrelatifs")->trigger();
        QCOMPARE(repondeur.Texte(),
                 QStringLiteral("Il faut au moins deux stations différentes dans exemples.txt pour cet exercice."));
        auto *fenetre = m_carte->findChild<Tvecteur *>();
        QVERIFY(!fenetre || !fenetre->isVisible());
    }

    void relatif()
    {
        Exemples("STA1  45.5\t-73.6\t0\t10\t0.9\t\r\nSTA2  -10\t20\t0\t0\t0\t\r\n");
        Objet<QAction>(*m_carte, "Mouvementsrelatifs")->trigger();
        auto *fenetre = m_carte->findChild<Tvecteur *>();
        QVERIFY(fenetre && fenetre->isVisible());
        QCOMPARE(fenetre->windowTitle(), QStringLiteral("Exercice : orientation des vecteurs de déplacement relatif"));
        QVERIFY(Dans<QWidget>(fenetre, "PanReference")->isVisible());
        for (int question = 1; question <= 3; ++question) {
            // STA1 relative to STA2 moves north (N or N-E), STA2 relative to STA1 south.
            const bool premiere = Dans<QLabel>(fenetre, "codestation")->text() == QStringLiteral("Station 1 : STA1");
            QCOMPARE(Dans<QLabel>(fenetre, "CodestationR")->text(),
                     QStringLiteral("Station de référence supposée fixe : ") + (premiere ? "STA2" : "STA1"));
            QTest::mouseClick(Dans<QRadioButton>(fenetre, premiere ? "Direction0" : "Direction4"), Qt::LeftButton);
            QVERIFY(Repondre(fenetre).startsWith(QStringLiteral("Bravo !")));
        }
        QCOMPARE(Dans<QLabel>(fenetre, "PaNote")->text(), QStringLiteral("10/10"));
        // The absolute exercise keeps its own score and still opens.
        Objet<QAction>(*m_carte, "Orientationdesvecteurs")->trigger();
        QVERIFY(fenetre->isVisible());
        QCOMPARE(Dans<QLabel>(fenetre, "PaNote")->text(), QStringLiteral("0/0"));
        QCOMPARE(fenetre->Etat(GenreOrientation::Absolu).question, 1);
    }

    void fichierCorrigeRelu()
    {
        // A faulty file, mended while the program runs: only the mended lines count.
        Exemples("STA1  45.5\t-73.6\t0\t10\t0.9\t\r\nSTA2  -10\tnord\t0\t0\t0\t\r\n");
        {
            RepondeurBoite repondeur;
            Objet<QAction>(*m_carte, "Mouvementsrelatifs")->trigger();
            QVERIFY2(repondeur.Texte().contains(QStringLiteral("'nord'")), qPrintable(repondeur.Texte()));
        }
        Exemples("STA2  -10\t20\t0\t0\t0\t\r\n");
        RepondeurBoite repondeur;
        Objet<QAction>(*m_carte, "Mouvementsrelatifs")->trigger();
        QCOMPARE(repondeur.Texte(),
                 QStringLiteral("Il faut au moins deux stations différentes dans exemples.txt pour cet exercice."));
    }

    void sansFichier()
    {
        RepondeurBoite repondeur;
        Objet<QAction>(*m_carte, "Orientationdesvecteurs")->trigger();
        QVERIFY(repondeur.Texte().endsWith(QStringLiteral("exemples.txt non trouvé")));
        QVERIFY(!m_carte->findChild<Tvecteur *>());
    }
};

QTEST_MAIN(TestExercicesCarte)
#include "tst_exercicesCarte.moc"
