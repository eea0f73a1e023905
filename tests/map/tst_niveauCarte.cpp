// The sea-level simulation, the population layer and the ocean-floor age layer on the map window,
// as a user works with them, with the ocean volume window and the legend window.
#include "couchesCarte.h"
#include "echelage.h"
#include "fixtureCarte.h"
#include "FVariNiv.h"
#include "imageView.h"
#include "masqueNiveau.h"
#include "moduleNiveauMarin.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QtEndian>

using namespace plako;

namespace {

const QString AvisAbsent = QStringLiteral("Fichier ModSVfH.fmo non trouvé,|patientez pendant les calculs...");

// A population grid in the default layout: 2 million people on the cell (339, 720), whose land in
// the fixture's grid is the cell (0, 0), 7 m high (one 5' square of the nine), and 6 million on a
// cell over the sea (heights 0).
QByteArray GrillePopulation(quint32 auCentre, quint32 ailleurs)
{
    QByteArray octets(559 * 1440 * 4, '\0');
    qToLittleEndian<quint32>(auCentre, octets.data() + ((339 - 5) * 1440 + 720) * 4);
    qToLittleEndian<quint32>(ailleurs, octets.data() + ((100 - 5) * 1440 + 100) * 4);
    return octets;
}

} // namespace

class TestNiveauCarte : public TestCarteDemarree {
    Q_OBJECT

    // A control of the ocean volume window (the map has an "OK" button of its own).
    template<class T> T *DeVariNiv(const char *nom)
    {
        return m_carte->Fonction<ModuleNiveauMarin>()->VariNiv()->findChild<T *>(QLatin1String(nom));
    }
    // A text with the user's thousands separator written as a blank.
    QString Blancs(QString texte) { return texte.replace(m_carte->Contexte().separateurs.milliers, QLatin1Char(' ')); }
    QString Texte(const char *nom) { return Blancs(Objet<QLabel>(*m_carte, nom)->text()); }

    // "Niveau marin si...", answering the warning of a model to compute; the warning's text.
    QString Demarrer()
    {
        RepondeurBoite repondeur;
        Objet<QAction>(*m_carte, "Niveaumarin")->trigger();
        return repondeur.Texte();
    }

    void Simuler(int variation)
    {
        DeVariNiv<QSpinBox>("Altimer")->setValue(variation);
        QTest::mouseClick(DeVariNiv<QPushButton>("OK"), Qt::LeftButton);
    }

    TColor32 Masque(int x, int y) { return m_carte->Contexte().vue->Layer(CoucheNiveau).bitmap.Pixel(x, y); }

    void EcrirePopulation(const QByteArray &octets)
    {
        QFile f(m_dossier->Chemin(QStringLiteral("Pop9515.tdp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

private slots:
    // The box of the change says what it accepts, and says so again, with what it refused, when
    // a keystroke does not fit (a decimal point, a letter, a number beyond the model's range).
    void saisieRefuseeDite_data()
    {
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<QString>("refuse");
        QTest::addColumn<int>("valeur");
        QTest::newRow("décimale") << "12.5" << "12." << 125;
        QTest::newRow("exposant") << "1e3" << "1e" << 13;
        QTest::newRow("au-delà de 250") << "300" << "300" << 30;
        QTest::newRow("en deçà de -200") << "-250" << "-250" << -25;
    }
    void saisieRefuseeDite()
    {
        QFETCH(QString, frappe);
        QFETCH(QString, refuse);
        QFETCH(int, valeur);
        TVariNiv fenetre(m_carte->Contexte().separateurs);
        fenetre.show();
        auto *champ = fenetre.findChild<QSpinBox *>(QStringLiteral("Altimer"));
        auto *consigne = fenetre.findChild<QLabel *>(QStringLiteral("ConsigneNiveau"));
        QVERIFY(consigne && consigne->isVisible());
        QCOMPARE(consigne->text(), QStringLiteral("Un nombre entier de mètres, de -200 à 250."));
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, frappe);
        QCOMPARE(champ->value(), valeur);
        QCOMPARE(consigne->text(),
                 QStringLiteral("« %1 » refusé : Un nombre entier de mètres, de -200 à 250.").arg(refuse));
        QTest::mouseClick(fenetre.findChild<QPushButton *>(QStringLiteral("OK")), Qt::LeftButton);
        QCOMPARE(consigne->text(), QStringLiteral("Un nombre entier de mètres, de -200 à 250."));
    }

    void premierUsageCalculeLeModele()
    {
        const QString fichier = m_dossier->Chemin(QStringLiteral("ModSVfH.fmo"));
        QVERIFY(!QFile::exists(fichier));
        QCOMPARE(Demarrer(), AvisAbsent);
        QCOMPARE(QFileInfo(fichier).size(), 8184);
        auto *fenetre = m_carte->Fonction<ModuleNiveauMarin>()->VariNiv();
        QVERIFY(fenetre && fenetre->isVisible());
        auto *tableau = DeVariNiv<QTableWidget>("TableauVol");
        QCOMPARE(tableau->rowCount(), 111);
        QCOMPARE(Blancs(tableau->item(110, 0)->text()), QStringLiteral("11 000"));
        // The fixture's grid is at 0 m nearly everywhere: a rise of 1 m adds the Earth's area
        // (5.1e8 km²) times 1 m.
        const double volume = m_carte->Fonction<ModuleNiveauMarin>()->Modele()->VolumeNiveau(1);
        QVERIFY2(volume > 5.0e5 && volume < 5.2e5, qPrintable(QString::number(volume)));

        // Off and on again: the model is not read again.
        Objet<QAction>(*m_carte, "Niveaumarin")->trigger();
        QVERIFY(!fenetre->isVisible());
        QVERIFY(!m_carte->Contexte().vue->Layer(CoucheNiveau).visible);
        QCOMPARE(Demarrer(), QString());
        QVERIFY(fenetre->isVisible());
    }

    void fichierDuModele_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("avis");
        QTest::newRow("court") << QByteArray(100, '\1')
                               << "Fichier ModSVfH.fmo incomplet ou endommagé,|patientez pendant les calculs...";
        QTest::newRow("d'une autre grille") << QByteArray(8184, '\0')
                                            << "Fichier ModSVfH.fmo calculé pour une autre grille d'altitudes,|patientez pendant les calculs...";
    }
    void fichierDuModele()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, avis);
        QFile f(m_dossier->Chemin(QStringLiteral("ModSVfH.fmo")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        QCOMPARE(Demarrer(), avis);
        QCOMPARE(QFileInfo(f.fileName()).size(), 8184);
        QVERIFY(m_carte->Fonction<ModuleNiveauMarin>()->Modele()->VolumeNiveau(1) > 0);
    }

    // The model file follows the grid: kept by the next run on the same grid, made again by the
    // first run on another one (a data set built again).
    void modeleSuitLaGrille()
    {
        const QString fichier = m_dossier->Chemin(QStringLiteral("ModSVfH.fmo"));
        QCOMPARE(Demarrer(), AvisAbsent);
        const double avant = m_carte->Fonction<ModuleNiveauMarin>()->Modele()->VolumeNiveau(-1);
        const auto Relancer = [this] {
            m_carte.reset();
            m_carte = m_dossier->Demarrer();
            return m_carte != nullptr;
        };
        QVERIFY(Relancer());
        QCOMPARE(Demarrer(), QString());

        // Another grid: every cell at -2 m.
        QByteArray octets(2161 * 1081 * 2, '\0');
        for (qsizetype i = 0; i < octets.size(); i += 2)
            qToLittleEndian<qint16>(-2, octets.data() + i);
        QFile grille(m_dossier->Chemin(QStringLiteral("etopo10.bil")));
        QVERIFY(grille.open(QIODevice::WriteOnly) && grille.write(octets) == octets.size());
        grille.close();
        QVERIFY(Relancer());
        QCOMPARE(Demarrer(), QStringLiteral("Fichier ModSVfH.fmo calculé pour une autre grille d'altitudes,|patientez pendant les calculs..."));
        const ModeleNiveauMarin &apres = *m_carte->Fonction<ModuleNiveauMarin>()->Modele();
        QVERIFY(apres.VolumeNiveau(-1) != avant);
        QFile relu(fichier);
        QVERIFY(relu.open(QIODevice::ReadOnly));
        QCOMPARE(relu.readAll(), OctetsModeleNiveau(apres));
    }

    void calculetableSurfVol()
    {
        QVERIFY(!Objet<QAction>(*m_carte, "CalculetableSurfVol1")->isVisible());
        Objet<QAction>(*m_carte, "CalculetableSurfVol1")->trigger();
        QCOMPARE(QFileInfo(m_dossier->Chemin(QStringLiteral("ModSVfH.fmo"))).size(), 8184);
        QCOMPARE(Demarrer(), QString());
    }

    // The cell at (0, 0) is 7 m high, its neighbours at 0 m.
    void masqueEtTextes()
    {
        Demarrer();
        QVERIFY(m_carte->Contexte().vue->Layer(CoucheNiveau).visible);
        Simuler(6);
        QCOMPARE(Masque(180, 90), CouleurTerreNiveau);
        QCOMPARE(Masque(181, 90), CouleurEauNiveau);
        QVERIFY(Texte("Lvarisurf").startsWith(QStringLiteral("Surface recouverte : ")));
        QVERIFY(Texte("LVol").startsWith(QStringLiteral("Volume d'eau correspondant : ")));
        QCOMPARE(Texte("PopMenace"), QStringLiteral("Population menacée : non calculée"));
        QVERIFY(Objet<QLabel>(*m_carte, "Popmenac")->isHidden());
        Simuler(7);
        QCOMPARE(Masque(180, 90), CouleurEauNiveau);
        Simuler(0);
        QCOMPARE(Masque(181, 90), CouleurTerreNiveau);
        QCOMPARE(Masque(0, 0), CouleurEauNiveau);   // the cell at -5 m
        QCOMPARE(Texte("Lvarisurf"), QString());
        QCOMPARE(Texte("LVol"), QString());
    }

    void populationMenacee()
    {
        EcrirePopulation(GrillePopulation(2000000, 6000000));
        // Four more squares of the first cell's land, at 3 m: (1, 1) lies under four of them.
        m_carte->Contexte().altitudes.Definir(1, 1, 3);
        Objet<QAction>(*m_carte, "Population1")->trigger();
        QVERIFY(Objet<QAction>(*m_carte, "Population1")->isChecked());
        QVERIFY(m_carte->Contexte().vue->Layer(CouchePopulation).visible);
        QCOMPARE(m_carte->Contexte().modele.populationTotale, 8e6);
        Demarrer();
        // Four of the five land squares flooded (cells of about the same area): 1.6 million of 8.
        Simuler(6);
        QCOMPARE(Texte("Popmenac"), QStringLiteral("Population menacée : 1 600 000 personnes (20 %)"));
        QVERIFY(!Objet<QLabel>(*m_carte, "Popmenac")->isHidden());
        QCOMPARE(Texte("PopMenace"), Texte("Popmenac"));
        // The shift of the map changes nothing; the people over the sea never count.
        m_carte->Contexte().decalage->setValue(90);
        Simuler(7);
        QCOMPARE(Texte("Popmenac"), QStringLiteral("Population menacée : 2 000 000 personnes (25 %)"));
        Simuler(250);
        QCOMPARE(Texte("Popmenac"), QStringLiteral("Population menacée : 2 000 000 personnes (25 %)"));
        Simuler(6);
        QCOMPARE(Texte("PopMenace"), QStringLiteral("Population menacée : 1 600 000 personnes (20 %)"));
        // No rise, no count.
        Simuler(0);
        QCOMPARE(Texte("PopMenace"), QStringLiteral("Population menacée : non calculée"));
        // Hiding the layer hides the count.
        Simuler(6);
        Objet<QAction>(*m_carte, "Population1")->trigger();
        QVERIFY(Objet<QLabel>(*m_carte, "Popmenac")->isHidden());
        Simuler(6);
        QCOMPARE(Texte("PopMenace"), QStringLiteral("Population menacée : non calculée"));
    }

    void populationVide()
    {
        EcrirePopulation(GrillePopulation(0, 0));
        Objet<QAction>(*m_carte, "Population1")->trigger();
        Demarrer();
        Simuler(10);
        QCOMPARE(Texte("PopMenace"), QStringLiteral("Population menacée : 0 personnes"));
    }

    void populationAbsente()
    {
        RepondeurBoite repondeur;
        Objet<QAction>(*m_carte, "Population1")->trigger();
        QVERIFY(repondeur.Texte().contains(QStringLiteral("Pop9515.tdp")));
        QVERIFY(!Objet<QAction>(*m_carte, "Population1")->isChecked());
        QVERIFY(!m_carte->Contexte().vue->Layer(CouchePopulation).visible);
    }

    void volumeVersCarte()
    {
        Demarrer();
        auto *carte = DeVariNiv<QPushButton>("BCarte");
        QVERIFY(!carte->isEnabled());
        DeVariNiv<QSpinBox>("Altimer")->setValue(30);
        QTest::mouseClick(DeVariNiv<QPushButton>("Calcul2"), Qt::LeftButton);
        QCOMPARE(Texte("Remontee2"), QStringLiteral("Remontée du niveau marin (m) : 0"));
        QCOMPARE(DeVariNiv<QSpinBox>("Altimer")->value(), 0);
        QVERIFY(carte->isEnabled());
        QTest::mouseClick(carte, Qt::LeftButton);
        QVERIFY(!carte->isEnabled());
        QCOMPARE(Masque(181, 90), CouleurTerreNiveau);
        // 180 million km³: more than 200 m over the whole Earth, outside the model.
        for (const char *nom : {"ChVarVolEau", "VarVolDors", "VarvolSed"})
            DeVariNiv<QDoubleSpinBox>(nom)->setValue(60);
        QTest::mouseClick(DeVariNiv<QPushButton>("Calcul2"), Qt::LeftButton);
        QCOMPARE(Texte("Remontee2"), QStringLiteral("Les valeurs entrées sortent du cadre du modèle"));
        QVERIFY(!carte->isEnabled());
    }

    void dilatationThermique()
    {
        Demarrer();
        auto *tableau = DeVariNiv<QTableWidget>("TableauVol");
        QTest::mouseClick(DeVariNiv<QPushButton>("Calculer"), Qt::LeftButton);
        QCOMPARE(Texte("AugmVol"), QStringLiteral("Augmentation de volume (km3) : 0"));
        QCOMPARE(Texte("Remontee"), QStringLiteral("Remontée du niveau marin (m) : 0"));
        const QRect cellule = tableau->visualItemRect(tableau->item(3, 1));
        QTest::mouseClick(tableau->viewport(), Qt::LeftButton, {}, cellule.center());
        QCOMPARE(DeVariNiv<QLineEdit>("Edit1")->text(), tableau->item(3, 1)->text());
        QCOMPARE(tableau->currentRow(), 3);
    }

    void ageDesFonds()
    {
        // Missing picture: the error box, the item stays checked, no layer and no legend.
        {
            RepondeurBoite repondeur;
            Objet<QAction>(*m_carte, "agefonds")->trigger();
            QVERIFY(repondeur.Texte().contains(QStringLiteral("age_unavcob.png")));
        }
        QVERIFY(Objet<QAction>(*m_carte, "agefonds")->isChecked());
        QVERIFY(m_carte->Contexte().vue->Layer(CoucheAge).bitmap.Vide());
        QVERIFY(!Objet<TEchage>(*m_carte, "Echage")->isVisible());
        Objet<QAction>(*m_carte, "agefonds")->trigger();

        QImage age(36, 18, QImage::Format_RGB32);
        age.fill(Qt::white);
        for (int y = 7; y < 12; ++y)
            for (int x = 28; x < 33; ++x)
                age.setPixel(x, y, qRgb(255, 0, 0));
        QVERIFY(age.save(m_dossier->Chemin(QStringLiteral("age_unavcob.png"))));
        QImage echelle(40, 10, QImage::Format_RGB32);
        echelle.fill(Qt::blue);
        QVERIFY(echelle.save(m_dossier->Chemin(QStringLiteral("echelle_age.png"))));
        Objet<QAction>(*m_carte, "agefonds")->trigger();
        const Bitmap32 &couche = m_carte->Contexte().vue->Layer(CoucheAge).bitmap;
        QCOMPARE(couche.Largeur(), 360);
        QCOMPARE(couche.Hauteur(), 180);
        QCOMPARE(couche.Pixel(10, 10), BlancTransparent);
        QCOMPARE(couche.Pixel(300, 90), 0xFFFF0000u);
        QVERIFY(Objet<TEchage>(*m_carte, "Echage")->isVisible());
        Objet<QAction>(*m_carte, "agefonds")->trigger();
        QVERIFY(m_carte->Contexte().vue->Layer(CoucheAge).bitmap.Vide());
        QVERIFY(!Objet<TEchage>(*m_carte, "Echage")->isVisible());
    }
};

QTEST_MAIN(TestNiveauCarte)
#include "tst_niveauCarte.moc"
