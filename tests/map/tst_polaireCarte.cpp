// The polar view opened from the map as a user opens it: the pole dialog, the picture whatever the
// map's shift, the readout, the reference circle, a layer, the plate pairs and the boundary layer,
// the oblique view and the copy.
#include "calculPolaire.h"
#include "ChxPole.h"
#include "dessinPlaques.h"
#include "fixtureCarte.h"
#include "imageView.h"
#include "Mercatobl.h"
#include "modeleReel.h"
#include "modulePolaire.h"
#include "pairesPlaques.h"
#include "Vue_Polaire.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

using namespace plako;

namespace {

// Answers the pole dialog when it shows: the pole typed in, or the plate pair chosen from its lists,
// then OK, or Cancel.
class RepondeurPole : public Repondeur<TChoixPole> {
public:
    RepondeurPole(double latitude, double longitude, bool accepter, const QStringList &paire = {})
        : Repondeur<TChoixPole>([=, this](TChoixPole *d) {
              m_titre = d->windowTitle();
              if (paire.isEmpty()) {
                  d->LatCentre()->setValue(latitude);
                  d->LongCentre()->setValue(longitude);
              } else {
                  m_paireChoisie = d->Paires() && d->Paires()->ChoisirPaire(paire[0], paire[1]);
              }
              accepter ? d->accept() : d->reject();
          })
    {
    }
    QString Titre() const { return m_titre; }
    bool PaireChoisie() const { return m_paireChoisie; }

private:
    QString m_titre;
    bool m_paireChoisie = false;
};

} // namespace

class TestPolaireCarte : public TestCarteDemarree {
    Q_OBJECT

private:
    TVuePolaire *Ouvrir(double latitude, double longitude)
    {
        RepondeurPole repondeur(latitude, longitude, true);
        Objet<QAction>(*m_carte, "Vue1")->trigger();
        TVuePolaire *vue = m_carte->Fonction<ModulePolaire>()->VuePolaire();
        if (repondeur.Titre() != QStringLiteral("Choix du pôle pour la projection") || !QTest::qWaitForWindowExposed(vue))
            return nullptr;
        return vue;
    }

    void Survoler(TVuePolaire *vue, QPoint pixel)
    {
        ImageView *carte = vue->CartePolaire();
        // To the view's own window: the map lies under it at the same place on the screen. The
        // point is taken again before each move, the view having settled.
        for (const QPoint decalage : {QPoint(2, 2), QPoint(0, 0)}) {
            QApplication::processEvents();
            const QPointF o = carte->Offset();
            const double s = carte->Scale();
            const QPoint p(qRound(o.x() + (pixel.x() + 0.25) * s), qRound(o.y() + (pixel.y() + 0.25) * s));
            QTest::mouseMove(vue->windowHandle(), carte->viewport()->mapTo(vue, p + decalage));
        }
    }

private slots:
    void annulerNeMontreRien()
    {
        RepondeurPole repondeur(10, 10, false);
        Objet<QAction>(*m_carte, "Vue1")->trigger();
        QVERIFY(!repondeur.Titre().isEmpty());
        TVuePolaire *vue = m_carte->Fonction<ModulePolaire>()->VuePolaire();
        QVERIFY(!vue->VueCalculee());
        QVERIFY(!vue->isVisible());
    }

    // The pole's decimals are dropped toward zero; the picture is the planisphere's file resampled,
    // the same with the map shifted or not.
    void imageIndependanteDuDecalage()
    {
        m_carte->Contexte().decalage->setValue(90);
        TVuePolaire *vue = Ouvrir(48.7, -78.2);
        QVERIFY(vue);
        QVERIFY(vue->isVisible());
        QCOMPARE(vue->Projection().LatPole(), 48);
        QCOMPARE(vue->Projection().LongPole(), -78);
        // Both discs whole in the view, without scroll bars; the bar shows the scale within its range.
        ImageView *carte = vue->CartePolaire();
        const QSize place = carte->maximumViewportSize();
        const double echelle = std::min(place.width() / 360.0, place.height() / 180.0);
        QTRY_VERIFY(qAbs(carte->Scale() - echelle) < 1e-6);
        QApplication::processEvents();
        QVERIFY(!carte->horizontalScrollBar()->isVisible());
        QVERIFY(!carte->verticalScrollBar()->isVisible());
        QVERIFY(360 * carte->Scale() <= carte->viewport()->width());
        QVERIFY(180 * carte->Scale() <= carte->viewport()->height());
        QCOMPARE(vue->ValeurZoom()->value(), std::clamp(qRound(echelle * 100), 10, 100));

        Bitmap32 fond;
        QVERIFY(fond.Charger(m_dossier->Chemin(QStringLiteral("fond.png"))));
        Bitmap32 attendue;
        CalculerVuePolaire(fond, ProjectionPolaire(180, 48, -78), attendue);
        QVERIFY(vue->CartePolaire()->Bitmap().Image() == attendue.Image());

        m_carte->Contexte().decalage->setValue(-135);
        vue->LongCentre()->setValue(-12.7);
        vue->findChild<QPushButton *>(QStringLiteral("OKPole"))->click();
        QCOMPARE(vue->Projection().LongPole(), -12);
        vue->LongCentre()->setValue(-78);
        vue->findChild<QPushButton *>(QStringLiteral("OKPole"))->click();
        QVERIFY(vue->CartePolaire()->Bitmap().Image() == attendue.Image());
    }

    void lectureAuxCentres()
    {
        TVuePolaire *vue = Ouvrir(30, 10);
        QVERIFY(vue);
        auto *lat = vue->findChild<QLabel *>(QStringLiteral("Latcurs"));
        auto *lon = vue->findChild<QLabel *>(QStringLiteral("LongCurs"));
        Survoler(vue, vue->Projection().CentreGauche());
        QTRY_COMPARE(lat->text(), QStringLiteral("30"));
        QCOMPARE(lon->text(), QStringLiteral("10"));
        Survoler(vue, vue->Projection().CentreDroit());
        QTRY_COMPARE(lat->text(), QStringLiteral("-30"));
        QCOMPARE(lon->text(), QStringLiteral("-170"));
        Survoler(vue, QPoint(2, 2));
        QTRY_COMPARE(lat->text(), QString());
        QCOMPARE(lon->text(), QString());
    }

    void cercleRepereALAntipode()
    {
        TVuePolaire *vue = Ouvrir(90, 0);
        QVERIFY(vue);
        QScrollBar *taille = vue->TailleCercle();
        QCOMPARE(taille->maximum(), 180);
        taille->setValue(taille->maximum());
        const BitmapLayer &cercle = vue->CartePolaire()->Layer(0);
        QVERIFY(cercle.visible);
        const QPoint antipode = vue->Projection().CentreDroit();
        int rouges = 0;
        for (int y = 0; y < cercle.bitmap.Hauteur(); ++y)
            for (int x = 0; x < cercle.bitmap.Largeur(); ++x)
                if (Alpha(cercle.bitmap.Pixel(x, y)) != 0) {
                    ++rouges;
                    QVERIFY(std::abs(x - antipode.x()) <= 12 && std::abs(y - antipode.y()) <= 12);
                }
        QVERIFY(rouges > 0);
    }

    // A catalogue missing from the data folder: the message, and the item left unchecked. A
    // volcano file present: its points on the layer.
    void coucheVolcans()
    {
        TVuePolaire *vue = Ouvrir(38, 15);
        QVERIFY(vue);
        QAction *volcans = vue->findChild<QAction *>(QStringLiteral("VolcansPolaires"));
        QVERIFY(volcans);
        {
            RepondeurBoite repondeur;
            volcans->trigger();
            QVERIFY(!repondeur.Texte().isEmpty());
        }
        QVERIFY(!volcans->isChecked());

        CatalogueVolcans etna;
        etna.Volcans = {{QStringLiteral("Etna"), 37.748f, 14.999f, 3357.0f, 20, 0}};
        QVERIFY(etna.EnregistrerVolcansBinaire(m_dossier->Chemin(QStringLiteral("volcans.fvo"))));
        volcans->trigger();
        QVERIFY(volcans->isChecked());
        const BitmapLayer &couche = vue->CartePolaire()->Layer(2);
        QVERIFY(couche.visible);
        const QPoint p = vue->Projection().ProjeterPolaire(37.748, 14.999);
        QCOMPARE(couche.bitmap.Pixel(p.x(), p.y()), m_carte->Contexte().reglages.couleurVolcanCone);
        // A new pole redraws the layer shown.
        vue->LatCentre()->setValue(0);
        vue->findChild<QPushButton *>(QStringLiteral("OKPole"))->click();
        const QPoint q = vue->Projection().ProjeterPolaire(37.748, 14.999);
        QVERIFY(q != p);
        QCOMPARE(couche.bitmap.Pixel(q.x(), q.y()), m_carte->Contexte().reglages.couleurVolcanCone);
    }

    // With the data set's plate model: the pole of a plate pair chosen in the dialog, the pole and
    // rate shown in full, the pair list of the view's panel, and the boundary layer.
    void plaques()
    {
        QFile fichier(m_dossier->Chemin(QStringLiteral("plaques.txt")));
        QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write(FichierPlaquesReel()) > 0);
        fichier.close();
        RepondeurPole repondeur(0, 0, true, {QStringLiteral("NA"), QStringLiteral("PA")});
        Objet<QAction>(*m_carte, "Vue1")->trigger();
        QVERIFY(repondeur.PaireChoisie());
        TVuePolaire *vue = m_carte->Fonction<ModulePolaire>()->VuePolaire();
        // North America relative to the Pacific: 48.709° N, 78.167° W, whole degrees in the fields.
        QCOMPARE(vue->Projection().LatPole(), 48);
        QCOMPARE(vue->Projection().LongPole(), -78);
        auto *pole = m_carte->Fonction<ModulePolaire>()->ChoixPole()->findChild<QLabel *>(QStringLiteral("PoleRelatif"));
        QCOMPARE(pole->text(), QStringLiteral("Pôle : %1° N, %2° O ; %3 °/Ma (PB2002)")
                                   .arg(QLocale::system().toString(48.709, 'f', 3), QLocale::system().toString(78.167, 'f', 3),
                                        QLocale::system().toString(0.7486, 'f', 4)));

        QVERIFY(vue->Paires());
        QVERIFY(vue->Paires()->ChoisirPaire(QStringLiteral("PA"), QStringLiteral("NA")));   // the antipode
        QCOMPARE(DegresEntiers(vue->LatCentre()->value()), -48);
        QCOMPARE(DegresEntiers(vue->LongCentre()->value()), 101);

        QAction *limites = vue->findChild<QAction *>(QStringLiteral("LimitesPlaquesPolaires"));
        QVERIFY(limites);
        limites->trigger();
        QVERIFY(limites->isChecked());
        const BitmapLayer &couche = vue->CartePolaire()->Layer(4);
        QVERIFY(couche.visible);
        const auto couleurPres = [&couche](QPoint p, TColor32 c) {
            for (int y = p.y() - 3; y <= p.y() + 3; ++y)
                for (int x = p.x() - 3; x <= p.x() + 3; ++x)
                    if (const TColor32 v = couche.bitmap.Pixel(x, y); Alpha(v) > 0 && (v & 0xFFFFFF) == (c & 0xFFFFFF))
                        return true;
            return false;
        };
        QVERIFY(couleurPres(vue->Projection().ProjeterPolaire(30, -42), CouleurLimite(TypeLimite::Dorsale)));
        QVERIFY(couleurPres(vue->Projection().ProjeterPolaire(36, -120.6), CouleurLimite(TypeLimite::Transformante)));
    }

    // Built at its first opening after each computation, only shown otherwise.
    void vueMercator()
    {
        TVuePolaire *vue = Ouvrir(90, 0);
        QVERIFY(vue);
        QAction *mercator = vue->findChild<QAction *>(QStringLiteral("VueMercator"));
        mercator->trigger();
        TMercatorOblique *oblique = vue->MercatorOblique();
        QVERIFY(oblique && oblique->isVisible());
        QCOMPARE(oblique->windowTitle(), QStringLiteral("Projection Mercator oblique"));
        QVERIFY(vue->ObliqueCalculee());
        const Bitmap32 &image = oblique->VueMercaObl()->Bitmap();
        QCOMPARE(image.Largeur(), 360);
        QCOMPARE(image.Hauteur(), 180);
        QCOMPARE(image.Image(), DeroulerOblique(vue->CartePolaire()->Bitmap(), 360).Image());
        const qint64 cle = image.Image().cacheKey();
        mercator->trigger();
        QCOMPARE(image.Image().cacheKey(), cle);

        vue->LatCentre()->setValue(0);
        vue->findChild<QPushButton *>(QStringLiteral("OKPole"))->click();
        QVERIFY(!vue->ObliqueCalculee());
        mercator->trigger();
        QVERIFY(vue->ObliqueCalculee());
        QCOMPARE(image.Image(), DeroulerOblique(vue->CartePolaire()->Bitmap(), 360).Image());
    }

    void copierImage()
    {
        TVuePolaire *vue = Ouvrir(90, 0);
        QVERIFY(vue);
        QApplication::clipboard()->clear();
        vue->findChild<QAction *>(QStringLiteral("CopierImage"))->trigger();
        const QImage copie = QApplication::clipboard()->image();
        QCOMPARE(copie.size(), vue->CartePolaire()->viewport()->size());
        // The view's own colours, not a blank picture: its centre shows the pole's star in black.
        const ImageView *carte = vue->CartePolaire();
        const QPointF centre = carte->Offset() + (QPointF(vue->Projection().CentreGauche()) + QPointF(0.5, 0.5)) * carte->Scale();
        QCOMPARE(copie.pixel(centre.toPoint()) & 0xFFFFFF, 0u);
    }
};

QTEST_MAIN(TestPolaireCarte)
#include "tst_polaireCarte.moc"
