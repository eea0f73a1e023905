// Copies, picture files and prints of the map window, as a user makes them: what is shown (with
// the longitude shift), the black-and-white background under the layers, the delimited zone
// without its rectangle.
#include "couchesCarte.h"
#include "fixtureCarte.h"
#include "gestimpr.h"
#include "imageView.h"
#include "pagesPDF.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace plako;

namespace {

constexpr QRgb GrisNB = 0xFF4D4D4D;   // the black-and-white background of the tests

QImage Presse()
{
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

// The test background gives column x the colour (x mod 256, x div 256, row mod 256).
int ColonneDe(QRgb c)
{
    return qRed(c) + 256 * qGreen(c);
}

// Mean difference of the channels of two pictures of the same size.
double EcartMoyen(const QImage &a, const QImage &b)
{
    double somme = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return somme / (3.0 * a.width() * a.height());
}

} // namespace

class TestSortiesCarte : public TestCarteDemarree {
    Q_OBJECT

    void Decaler(int degres) { m_carte->Contexte().decalage->setValue(degres); }
    void FondCouleur() { Objet<QAction>(*m_carte, "Copieavecfondcouleur1")->trigger(); }
    void EcrireFondNB()
    {
        QImage nb(360, 180, QImage::Format_RGB32);
        nb.fill(GrisNB);
        QVERIFY(nb.save(m_dossier->Chemin(QStringLiteral("nb.png"))));
    }
    // A zone delimited between two control points of the view.
    void Delimiter(QPoint a, QPoint b)
    {
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "Bcadre"), Qt::LeftButton);
        QTest::mouseMove(VueDe(*m_carte), a);
        QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, a);
        QTest::mouseMove(VueDe(*m_carte), b);
        QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, b);
    }

private slots:
    // The whole map as it is shown: only the map's part of the view, rolled by the shift.
    void copieCommeMontree_data()
    {
        QTest::addColumn<int>("decalage");
        QTest::newRow("sans décalage") << 0;
        QTest::newRow("90 degrés") << 90;
        QTest::newRow("-180 degrés") << -180;
    }
    void copieCommeMontree()
    {
        QFETCH(int, decalage);
        Decaler(decalage);
        FondCouleur();
        QGuiApplication::clipboard()->clear();
        Objet<QAction>(*m_carte, "Couleur1")->trigger();
        const QImage copie = Presse();
        const ImageView &vue = *m_carte->Contexte().vue;
        // The map is a little narrower and much lower than the view: no grey around it.
        QVERIFY(copie.width() < vue.viewport()->width() && copie.height() < vue.viewport()->height());
        QVERIFY(std::abs(copie.width() - 360 * vue.Scale()) < 1.01);
        QVERIFY(std::abs(copie.height() - 180 * vue.Scale()) < 1.01);
        // The first column shows the stored column that the shift brought to the western edge, the
        // last one the column before it; the rows follow the picture's.
        const int premiere = ((-decalage) % 360 + 360) % 360;
        for (int y = 0; y < copie.height(); y += 7) {
            QCOMPARE(ColonneDe(copie.pixel(0, y)), premiere);
            QCOMPARE(ColonneDe(copie.pixel(copie.width() - 1, y)), (premiere + 359) % 360);
            QVERIFY(std::abs(qBlue(copie.pixel(0, y)) - int((y + 0.5) / vue.Scale())) <= 1);
        }
    }

    // "Copie avec fond N/B": the black-and-white background under the layers for the copy only.
    void fondNoirEtBlanc_data()
    {
        QTest::addColumn<bool>("nbCoche");
        QTest::addColumn<bool>("nbAffiche");
        QTest::addColumn<bool>("copieGrise");
        QTest::newRow("fond N/B") << true << false << true;
        QTest::newRow("fond couleur") << false << false << false;
        QTest::newRow("N/B déjà montré") << true << true << false;
    }
    void fondNoirEtBlanc()
    {
        QFETCH(bool, nbCoche);
        QFETCH(bool, nbAffiche);
        QFETCH(bool, copieGrise);
        EcrireFondNB();
        if (!nbCoche)
            FondCouleur();
        // A shown black-and-white background is kept as it is (here the colour test picture).
        m_carte->Contexte().reglages.fondNBAffiche = nbAffiche;
        const QImage avant = m_carte->Contexte().vue->Bitmap().Image();
        QSignalSpy feuille(&m_carte->Contexte().modele, &ModeleCarte::imageVersFeuille);
        Objet<QAction>(*m_carte, "CopierVerslafeuillededessin1")->trigger();
        QCOMPARE(feuille.size(), 1);
        const QImage copie = feuille.at(0).at(0).value<QImage>().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!copie.isNull());
        const QRgb milieu = copie.pixel(copie.width() / 2, copie.height() / 2);
        if (copieGrise)
            QCOMPARE(milieu, GrisNB);
        else
            QVERIFY(std::abs(ColonneDe(milieu) - int((copie.width() / 2 + 0.5) / m_carte->Contexte().vue->Scale())) <= 1);
        // The background shown before is back, untouched.
        QCOMPARE(m_carte->Contexte().vue->Bitmap().Image(), avant);
    }

    void fondNoirEtBlancAbsent()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        RepondeurBoite boite;
        Objet<QAction>(*m_carte, "Couleur1")->trigger();
        QCOMPARE(boite.Texte(), QStringLiteral("Il manque l'image de la carte de fond noir et blanc"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
    }

    // The zone's picture never holds its rectangle; the rectangle is gone from the map after.
    void copieDeZone()
    {
        FondCouleur();
        Decaler(90);
        const QPoint a = ControleDe(*m_carte, 40, -30);
        const QPoint b = ControleDe(*m_carte, -20, 60);
        Delimiter(a, b);
        const Bitmap32 &temporaire = m_carte->Contexte().vue->Layer(CoucheTemporaire).bitmap;
        const QPoint coin = m_carte->Contexte().vue->ControlToPicture(a);
        QCOMPARE(Alpha(temporaire.Pixel(coin.x(), coin.y())), 255);   // the rectangle is drawn

        QGuiApplication::clipboard()->clear();
        Objet<QAction>(*m_carte, "Copierlapartiedlimiteverslepressepapier1")->trigger();
        const QImage copie = Presse();
        QCOMPARE(copie.size(), QSize(b.x() - a.x(), b.y() - a.y()));
        // The rectangle is white; the test map holds no white.
        for (int y = 0; y < copie.height(); ++y)
            for (int x = 0; x < copie.width(); ++x)
                QVERIFY(copie.pixel(x, y) != 0xFFFFFFFFu);
        // Its first column is the map under the press point, shift included.
        const QPoint image = m_carte->Contexte().vue->ControlToPicture(a);
        const int stockee = ((image.x() - m_carte->Contexte().vue->Roll()) % 360 + 360) % 360;
        QVERIFY(std::abs(ColonneDe(copie.pixel(0, 0)) - stockee) <= 1);
        QCOMPARE(Alpha(temporaire.Pixel(coin.x(), coin.y())), 0);

        // The same zone again, to the sheet.
        QSignalSpy feuille(&m_carte->Contexte().modele, &ModeleCarte::imageVersFeuille);
        Objet<QAction>(*m_carte, "Copierlapartiedlimiteverslafeuillededessin1")->trigger();
        QCOMPARE(feuille.size(), 1);
        QCOMPARE(feuille.at(0).at(0).value<QImage>().convertToFormat(QImage::Format_RGB32), copie);
    }

    // Less than 15 pixels either way: no copy, no print.
    void zoneTropPetite_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::newRow("200 x 14") << QSize(200, 14);
        QTest::newRow("14 x 200") << QSize(14, 200);
    }
    void zoneTropPetite()
    {
        QFETCH(QSize, taille);
        FondCouleur();
        const QPoint a(200, 100);
        Delimiter(a, a + QPoint(taille.width(), taille.height()));
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        Objet<QAction>(*m_carte, "Copierlapartiedlimiteverslepressepapier1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
        Repondeur<Tgestimp> impression([](Tgestimp *d) { d->reject(); });
        Objet<QAction>(*m_carte, "lasslectionencouleurs1")->trigger();
        QTest::qWait(50);
        QVERIFY(!impression.Vu());
    }

    // "Enregistrer l'image sous...": the map as shown, in the format the name asks for.
    void enregistrer_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "carte.png" << QByteArray("png");
        QTest::newRow("jpeg") << "carte.jpeg" << QByteArray("jpeg");
        QTest::newRow("JPG") << "carte.JPG" << QByteArray("jpeg");
        QTest::newRow("gif") << "carte.gif" << QByteArray("gif");
        QTest::newRow("bmp") << "carte.bmp" << QByteArray("bmp");
    }
    void enregistrer()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, format);
        Decaler(90);
        FondCouleur();
        Objet<QAction>(*m_carte, "Couleur1")->trigger();
        const QImage montree = Presse();
        const QString fichier = m_dossier->Chemin(nom);
        QString filtre;
        Repondeur<QFileDialog> dialogue([&](QFileDialog *d) {
            filtre = d->selectedNameFilter();
            ChoisirFichier(fichier)(d);
        });
        Objet<QAction>(*m_carte, "Enregistrerlimagesous1")->trigger();
        QVERIFY(dialogue.Vu());
        QCOMPARE(filtre, QStringLiteral("Fichier image JPEG (*.jpg)"));
        QImageReader lecteur(fichier);
        lecteur.setDecideFormatFromContent(true);
        QCOMPARE(lecteur.format(), format);
        const QImage relue = lecteur.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(relue.size(), montree.size());
        if (format == "png" || format == "bmp")
            QCOMPARE(relue, montree);
        else   // reduced colours, or compressed: close to what is shown on the whole
            QVERIFY(EcartMoyen(relue, montree) <= 8);
    }

    // The print commands: the whole map as shown or over the black-and-white background.
    void imprimer_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<bool>("gris");
        QTest::newRow("tout en couleurs") << "toutencouleurs1" << false;
        QTest::newRow("avec fond de carte en N/B") << "avecfonddecarteenNB1" << true;
    }
    void imprimer()
    {
        QFETCH(QString, commande);
        QFETCH(bool, gris);
        QVERIFY2(PdftoppmPresent(), PdftoppmAbsent);
        EcrireFondNB();
        Decaler(90);
        const QString pdf = m_dossier->Chemin(QStringLiteral("carte.pdf"));
        double proportion = 0;
        Repondeur<Tgestimp> impression([&](Tgestimp *d) {
            proportion = d->Mise().Proportion;
            auto *imprimante = d->findChild<QComboBox *>(QStringLiteral("imprimante"));
            imprimante->setCurrentIndex(imprimante->findText(Tgestimp::EntreePDF()));
            d->findChild<QLineEdit *>(QStringLiteral("fichierPDF"))->setText(pdf);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("OK")), Qt::LeftButton);
        });
        Objet<QAction>(*m_carte, commande.toLatin1().constData())->trigger();
        QVERIFY(impression.Vu());
        const QList<QImage> pages = PagesPDF(pdf, 127);   // 5 pixels per mm
        QCOMPARE(pages.size(), 1);
        // One copy 190 mm wide at the left margin, centred in height.
        const int hauteur = qRound(190 * proportion);
        const int haut = 10 + (277 - hauteur) / 2;
        const QRgb gauche = pages[0].pixel(5 * 10 + 3, 5 * (haut + hauteur / 2));
        if (gris)
            QVERIFY(Proches(gauche, GrisNB, 6));
        else
            // The stored column 270, (14, 1, row), is at the western edge.
            QVERIFY(std::abs(qRed(gauche) - 14) <= 6 && qGreen(gauche) <= 4);
        // The background shown is the colour one again.
        QCOMPARE(ColonneDe(m_carte->Contexte().vue->Bitmap().Pixel(5, 5)), 5);
    }
};

QTEST_MAIN(TestSortiesCarte)
#include "tst_sortiesCarte.moc"
