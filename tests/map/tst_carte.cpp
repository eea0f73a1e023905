// The map window as a user meets it: start-up in a data folder, readouts under the mouse, the
// zoom and shift bars, background loading and the About panel.
#include "couchesCarte.h"
#include "fixtureCarte.h"
#include "delimCarte.h"
#include "imageView.h"

#include <QAction>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace plako;



class TestCarte : public QObject {
    Q_OBJECT

private slots:
    void init() { m_dossier = std::make_unique<DossierCarte>(); }

    void cleanup()
    {
        m_carte.reset();
        m_dossier.reset();
    }

    void demarrageLitConfigGrilleEtFond()
    {
        Demarrer();
        QCOMPARE(m_carte->Contexte().geometrie.Largeur(), 360);
        QCOMPARE(m_carte->Contexte().geometrie.Hauteur(), 180);
        QCOMPARE(m_carte->Contexte().parametres.fichierFondCouleur,
                 m_dossier->Chemin(QStringLiteral("fond.png")));
        QCOMPARE(Objet<QLabel>(*m_carte, "labalt")->text(), QStringLiteral("mini : -5 ; maxi : 7"));
        // Fitted view: the picture's width fills the view less 1 % of a pixel per picture pixel.
        const int largeurVue = m_carte->Contexte().vue->maximumViewportSize().width();
        QCOMPARE(m_carte->Contexte().plageZoom.echelleAjustee, largeurVue / 360.0 - 0.01);
        QCOMPARE(m_carte->Contexte().zoom->value(), m_carte->Contexte().zoom->minimum());
        QCOMPARE(m_carte->Contexte().zoom->maximum(), qRound(std::log(14400.0 / 360) * 100));
        const BitmapLayer &temporaire = m_carte->Contexte().vue->Layer(CoucheTemporaire);
        QCOMPARE(temporaire.location, QRectF(0, 0, 360, 180));
        QVERIFY(m_carte->Contexte().vue->Layer(CoucheSeismes).bitmap.Vide());
    }

    void fondManquantTermine()
    {
        // No config.pks: the default background name is looked for and is missing.
        QFile::remove(m_dossier->Chemin(QStringLiteral("config.pks")));
        m_carte = std::make_unique<TCarte>();
        m_carte->show();
        RepondeurBoite repondeur;
        QVERIFY(!m_carte->FormCreate());
        QCOMPARE(repondeur.Texte(), QStringLiteral("Il manque l'image de la carte de fond"));
        QVERIFY(!m_carte->isVisible());
    }

    void lectureSousLaSouris()
    {
        Demarrer();
        ImageView *vue = m_carte->Contexte().vue;
        // The control point over picture pixel (180, 90), the origin, carrying 7 m.
        const QPointF o = vue->Offset();
        const double s = vue->Scale();
        const QPoint souris(qRound(o.x() + 180 * s), qRound(o.y() + 90 * s));
        QCOMPARE(vue->ControlToPicture(souris), QPoint(180, 90));
        QTest::mouseMove(vue->viewport(), souris);
        QTRY_COMPARE(Objet<QLabel>(*m_carte, "labalt")->text(), QStringLiteral("altitude : 7"));
        QCOMPARE(Objet<QLabel>(*m_carte, "Latitude")->text(), QStringLiteral("Latitude : 0 °"));
        QCOMPARE(Objet<QLabel>(*m_carte, "Longitude")->text(), QStringLiteral("Longitude : 0 °"));
    }

    void decalageAllerRetourRestaureLImage()
    {
        Demarrer();
        const QRgb ouest = PixelMontre(*m_carte, 0, 0);
        const QRgb milieu = PixelMontre(*m_carte, 180, 0);
        m_carte->Contexte().decalage->setValue(-180);
        QCOMPARE(m_carte->Contexte().geometrie.LongOuest(), 0);
        QCOMPARE(m_carte->Contexte().geometrie.LongEst(), 360);
        // Half a turn: the column that was shown at x = 0 (180 W) is now shown in the middle.
        QCOMPARE(PixelMontre(*m_carte, 180, 0), ouest);
        QCOMPARE(PixelMontre(*m_carte, 0, 0), milieu);
        m_carte->Contexte().decalage->setValue(0);
        QCOMPARE(PixelMontre(*m_carte, 0, 0), ouest);
        QCOMPARE(PixelMontre(*m_carte, 180, 0), milieu);
        QCOMPARE(m_carte->Contexte().geometrie.LongOuest(), -180);
    }

    void nouveauFondSuitLeDecalage()
    {
        Demarrer();
        m_carte->Contexte().decalage->setValue(90);
        const QString chemin = m_dossier->Chemin(QStringLiteral("autre.png"));
        const QImage autre = FondDeTest(720, 360);
        QVERIFY(autre.save(chemin));
        QVERIFY(m_carte->ChargerFond(chemin));
        QCOMPARE(m_carte->Contexte().geometrie.Largeur(), 720);
        // Shown rolled by round(90 / 360 x 720) = 180 pixels to the right.
        QCOMPARE(PixelMontre(*m_carte, 180, 0), autre.pixel(0, 0));
        QCOMPARE(PixelMontre(*m_carte, 200, 10), autre.pixel(20, 10));
        QCOMPARE(m_carte->Contexte().vue->Layer(CoucheTemporaire).location, QRectF(0, 0, 720, 360));
        QCOMPARE(m_carte->Contexte().zoom->value(), m_carte->Contexte().zoom->minimum());
    }

    void fondIlliblelaisseLaCarte_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("metafichier") << "dessin.emf" << QByteArray("\x01\x00\x00\x00", 4);
        QTest::newRow("image tronquee") << "casse.png" << QByteArray("\x89PNG\r\n\x1a\n", 8);
    }

    void fondIlliblelaisseLaCarte()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, contenu);
        Demarrer();
        const QString chemin = m_dossier->Chemin(nom);
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        const QImage avant = m_carte->Contexte().vue->Bitmap().Image().copy();
        RepondeurBoite repondeur;
        QVERIFY(!m_carte->ChargerFond(chemin));
        QVERIFY(repondeur.Texte().contains(nom));
        QCOMPARE(m_carte->Contexte().geometrie.Largeur(), 360);
        QCOMPARE(m_carte->Contexte().vue->Bitmap().Image(), avant);
    }

    void redimensionnementRemetLeZoomAjuste()
    {
        Demarrer();
        m_carte->Contexte().zoom->setValue(m_carte->Contexte().zoom->maximum());
        QCOMPARE(m_carte->Contexte().vue->Scale(), std::exp(m_carte->Contexte().zoom->maximum() / 100.0));
        m_carte->resize(m_carte->width(), m_carte->height() - 100);
        QTRY_COMPARE(m_carte->Contexte().zoom->value(), m_carte->Contexte().zoom->minimum());
        QCOMPARE(m_carte->Contexte().vue->Scale(), std::exp(m_carte->Contexte().zoom->minimum() / 100.0));
    }

    // The picture dialog offers every kind at once, then one entry per kind, by its usual name.
    void filtresDuDialogueDesFonds()
    {
        Demarrer();
        QStringList filtres;
        Repondeur<QFileDialog> dialogue([&](QFileDialog *d) {
            filtres = d->nameFilters();
            d->reject();
        });
        Objet<QAction>(*m_carte, "Chargerunecartedefond1")->trigger();
        QCOMPARE(filtres, (QStringList{
            QStringLiteral("Tout (*.png *.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"),
            QStringLiteral("Portable Network Graphics (*.png)"), QStringLiteral("CompuServe GIF Image (*.gif)"),
            QStringLiteral("Fichier image JPEG (*.jpg)"), QStringLiteral("Fichier image JPEG (*.jpeg)"),
            QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("Icônes (*.ico)"),
            QStringLiteral("MétaFichiers améliorés (*.emf)"), QStringLiteral("MetaFichiers (*.wmf)")}));
        QCOMPARE(m_carte->Contexte().geometrie.Largeur(), 360);   // cancelled: nothing changes
    }

    // A damaged grid is said at start-up, naming the file and what was read: one shorter than it
    // should be is not read (no extremes reported), the bytes after a whole grid are ignored.
    void grilleEndommagee_data()
    {
        QTest::addColumn<qint64>("ecart");
        QTest::addColumn<QString>("etiquette");
        QTest::addColumn<QString>("message");
        const QLocale fr(QLocale::French);
        QTest::newRow("coupée de deux octets")
            << qint64(-2) << QStringLiteral("altitude")
            << QStringLiteral("est endommagé : grille d'altitudes incomplète, %1 octets lus sur %2. Il n'est pas lu : "
                              "les altitudes restent à 0 m.").arg(fr.toString(4672080), fr.toString(4672082));
        QTest::newRow("coupée de moitié")
            << qint64(-2336041) << QStringLiteral("altitude")
            << QStringLiteral("est endommagé : grille d'altitudes incomplète, %1 octets lus sur %2. Il n'est pas lu : "
                              "les altitudes restent à 0 m.").arg(fr.toString(2336041), fr.toString(4672082));
        QTest::newRow("suivie de deux octets")
            << qint64(2) << QStringLiteral("mini : -5 ; maxi : 7")
            << QStringLiteral("est endommagé : la grille d'altitudes de %1 octets est suivie d'autres octets. Les "
                              "octets qui suivent la grille sont ignorés.").arg(fr.toString(4672082));
    }
    void grilleEndommagee()
    {
        QFETCH(qint64, ecart);
        QFETCH(QString, etiquette);
        QFETCH(QString, message);
        const QString chemin = m_dossier->Chemin(QStringLiteral("etopo10.bil"));
        QFile grille(chemin);
        QVERIFY(grille.resize(2161 * 1081 * 2 + ecart));
        RepondeurBoite repondeur;
        Demarrer();
        QCOMPARE(Objet<QLabel>(*m_carte, "labalt")->text(), etiquette);
        QVERIFY2(repondeur.Texte().startsWith(QStringLiteral("Le fichier ")), qPrintable(repondeur.Texte()));
        QVERIFY2(repondeur.Texte().contains(QStringLiteral("etopo10.bil ") + message), qPrintable(repondeur.Texte()));
    }

    void panneauAPropos()
    {
        Demarrer();
        auto *action = m_carte->findChild<QAction *>(QStringLiteral("Aproposde1"));
        QVERIFY(action);
        action->trigger();
        QVERIFY(Objet<QFrame>(*m_carte, "Apropos")->isVisible());
        auto *ok = Objet<QFrame>(*m_carte, "Apropos")->findChild<QPushButton *>(QStringLiteral("Button3"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!Objet<QFrame>(*m_carte, "Apropos")->isVisible());
    }

private:
    void Demarrer()
    {
        m_carte = m_dossier->Demarrer();
        QVERIFY(m_carte);
    }

    std::unique_ptr<DossierCarte> m_dossier;
    std::unique_ptr<TCarte> m_carte;
};

QTEST_MAIN(TestCarte)
#include "tst_carte.moc"
