// The map's options dialog as a user meets it: the settings it loads and gives back, the
// background pictures it swaps, and what the map shows afterwards.
#include "ChcoulCarte.h"
#include "Chcoul.h"
#include "ChxPole.h"
#include "Vue_Polaire.h"
#include "couchesCarte.h"
#include "dessinSeismesVolcans.h"
#include "fixtureCarte.h"
#include "imageView.h"
#include "moduleCatalogues.h"
#include "moduleGPS.h"
#include "modulePolaire.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFontDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <functional>

using namespace plako;

namespace {

// The four backgrounds of the folder: the colour pictures encode their column, the black-and-white
// ones are plain greys of their own.
QImage Gris(int largeur, int hauteur, int niveau)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(qRgb(niveau, niveau, niveau));
    return image;
}

std::vector<TSeisme> Seismes()
{
    // Tohoku 2011 (M9.1, 29 km) and Bolivia 1994 (M8.2, 631 km).
    return {{40613.2436, 38.297f, 142.373f, 29.0f, 9.1f}, {34487.0, -13.841f, -67.553f, 631.3f, 8.2f}};
}

} // namespace

class TestOptionsCarte : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DossierCarte> m_dossier;
    std::unique_ptr<TCarte> m_carte;

    ContexteCarte &C() { return m_carte->Contexte(); }

    // "&Affichage" › "&Choix...", the dialog set by `regler`, then OK or Abandon. A font dialog
    // opened by the settings is answered with `police`.
    void Choisir(std::function<void(TChoixCouleursCarte &)> regler, bool accepter = true, QFont police = QFont())
    {
        QString titre;
        Repondeur<TChoixCouleursCarte> options([&](TChoixCouleursCarte *d) {
            titre = d->windowTitle();
            regler(*d);
            d->findChild<QPushButton *>(accepter ? QStringLiteral("BitBtn1") : QStringLiteral("BitBtn2"))->click();
        });
        Repondeur<QFontDialog> fontes([police](QFontDialog *d) {
            d->setCurrentFont(police);
            d->accept();
        });
        Objet<QAction>(*m_carte, "Choix1")->trigger();
        QCOMPARE(titre, QStringLiteral("Choix des couleurs"));
    }
    void ChoisirFond(bool nb, bool precise)
    {
        Choisir([nb, precise](TChoixCouleursCarte &d) {
            d.FondNB()->setChecked(nb);
            d.CartePrecise()->setChecked(precise);
        });
    }

private slots:
    void init()
    {
        m_dossier = std::make_unique<DossierCarte>();
        QVERIFY(FondDeTest(720, 360).save(m_dossier->Chemin(QStringLiteral("fondp.png"))));
        QVERIFY(Gris(360, 180, 90).save(m_dossier->Chemin(QStringLiteral("nb.png"))));
        QVERIFY(Gris(720, 360, 40).save(m_dossier->Chemin(QStringLiteral("nbp.png"))));
        QFile config(m_dossier->Chemin(QStringLiteral("config.pks")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("fond.png\r\nnb.png\r\nfondp.png\r\nnbp.png\r\ntable2.txt\r\ns.fse\r\n"
                     "volcans.fvo\r\netopo10.bil\r\nPop9515.tdp\r\n");
        config.close();
        m_carte = m_dossier->Demarrer();
        QVERIFY(m_carte);
    }

    void cleanup()
    {
        m_carte.reset();
        m_dossier.reset();
    }

    // OK without touching anything reads no picture (the file is even gone) and redraws the layers.
    void okSansChangementNeChargeAucunFond()
    {
        QVERIFY(QFile::remove(m_dossier->Chemin(QStringLiteral("fond.png"))));
        const qint64 cle = C().vue->Bitmap().Image().cacheKey();
        const ReglagesCarte avant = C().reglages;
        QSignalSpy redessin(&C(), &ContexteCarte::fondChange);
        RepondeurBoite boite;
        Choisir([](TChoixCouleursCarte &) {});
        QCOMPARE(boite.Texte(), QString());
        QCOMPARE(C().vue->Bitmap().Image().cacheKey(), cle);
        QCOMPARE(redessin.count(), 1);
        QCOMPARE(C().reglages, avant);
    }

    void abandonNeChangeRien()
    {
        const ReglagesCarte avant = C().reglages;
        const QFont police = C().policeReperes;
        const qint64 cle = C().vue->Bitmap().Image().cacheKey();
        QSignalSpy redessin(&C(), &ContexteCarte::fondChange);
        QFont autre(QStringLiteral("DejaVu Serif"), 14);
        Choisir(
            [](TChoixCouleursCarte &d) {
                d.CouleurS()->DefinirCouleur(0xFF00FF00);
                d.Magnimini()->setValue(7);
                d.AttenueFond()->setValue(50);
                d.FondNB()->setChecked(true);
                d.CartePrecise()->setChecked(true);
                d.PointsEpais()->setChecked(false);
                d.findChild<QPushButton *>(QStringLiteral("SpeedButton1"))->click();
            },
            false, autre);
        QCOMPARE(C().reglages, avant);
        QCOMPARE(C().policeReperes, police);
        QCOMPARE(C().vue->Bitmap().Image().cacheKey(), cle);
        QCOMPARE(redessin.count(), 0);
        QVERIFY(Objet<QAction>(*m_carte, "Pointsepais")->isChecked());
    }

    // The dialog opens on the map's settings, and OK gives back what was changed in it.
    void okDonneLesReglages()
    {
        C().reglages.profLimite = 320;
        C().reglages.couleurAttenuation = 0x33FFFFFF;   // 20 %
        int attenuation = -1, profondeur = -1;
        bool epais = false;
        const QFont autre(QStringLiteral("DejaVu Serif"), 14);
        Choisir(
            [&](TChoixCouleursCarte &d) {
                attenuation = d.AttenueFond()->value();
                profondeur = d.ProflimiteS()->value();
                epais = d.PointsEpais()->isChecked();
                d.CouleurVolcan(1)->DefinirCouleur(0xFF0000FF);
                d.CouleurPop()->DefinirCouleur(0xFF00FF00);
                d.DensPopMax()->setValue(2000);
                d.DensPopMini()->setValue(5);
                d.PointsEpais()->setChecked(false);
                d.findChild<QPushButton *>(QStringLiteral("SpeedButton1"))->click();
            },
            true, autre);
        QCOMPARE(attenuation, 20);
        QCOMPARE(profondeur, 320);
        QVERIFY(epais);
        const ReglagesCarte &r = C().reglages;
        QCOMPARE(r.couleurVolcanSousMarin, TColor32(0xFF0000FF));
        QCOMPARE(r.couleurPopulation, TColor32(0xFF00FF00));
        QCOMPARE(r.densiteLimite, 2000);
        QCOMPARE(r.densiteMini, 5);
        QVERIFY(!r.pointsEpais);
        QVERIFY(!Objet<QAction>(*m_carte, "Pointsepais")->isChecked());
        QVERIFY(!Objet<QAction>(*m_carte, "Pointsepais")->isVisible());
        QCOMPARE(C().policeReperes.family(), autre.family());
    }

    // The earthquake layer is redrawn with the new threshold and colour.
    void seismesRedessinesAvecLesNouveauxFiltres()
    {
        CatalogueSeismes catalogue;
        catalogue.Seismes = Seismes();
        const QString fse = m_dossier->Chemin(QStringLiteral("seismes.fse"));
        QVERIFY(catalogue.EnregistrerSeismesBinaire(fse));
        QVERIFY(m_carte->Fonction<ModuleCatalogues>()->ChargerSeismes(fse));
        const Bitmap32 &couche = C().vue->Layer(CoucheSeismes).bitmap;
        const GeometrieCarte g = C().GeometrieCouches();
        const QPoint tohoku = g.GeoVersPixel(38.297, 142.373);
        const QPoint bolivie = g.GeoVersPixel(-13.841, -67.553);
        QVERIFY(Alpha(couche.Pixel(bolivie.x(), bolivie.y())) != 0);
        Choisir([](TChoixCouleursCarte &d) {
            d.Magnimini()->setValue(9);
            d.CouleurS()->DefinirCouleur(0xFF00FF00);
            d.ProflimiteS()->setValue(100);
        });
        QCOMPARE(Alpha(couche.Pixel(bolivie.x(), bolivie.y())), std::uint8_t(0));
        QCOMPARE(couche.Pixel(tohoku.x(), tohoku.y()), CouleurProfondeur(0xFF00FF00, 29.0, 100));
    }

    // Half fading is 0x80FFFFFF, and pales the map only while the GPS points are shown.
    void attenuationAvecLesPointsGPS()
    {
        CatalogueGPS catalogue;
        TStationGPS zimm;
        zimm.Code = QStringLiteral("ZIMM");
        zimm.Latitude = 46.877;
        zimm.Longitude = 7.465;
        catalogue.StationsGPS = {zimm};
        const QString nom = m_dossier->Chemin(QStringLiteral("stations.gps"));
        QVERIFY(catalogue.EnregistrerGPSBinaire(nom));
        QVERIFY(m_carte->Fonction<ModuleGPS>()->ChargerGPS(nom));
        QAction *points = Objet<QAction>(*m_carte, "PointsGPS1");
        QVERIFY(points->isChecked());
        const QRgb fond = PixelMontre(*m_carte, 20, 150);
        Choisir([](TChoixCouleursCarte &d) { d.AttenueFond()->setValue(50); });
        QCOMPARE(C().reglages.couleurAttenuation, TColor32(0x80FFFFFF));
        QCOMPARE(C().vue->Layer(CoucheGPS).bitmap.Pixel(20, 150), TColor32(0x80FFFFFF));
        const QRgb pale = PixelMontre(*m_carte, 20, 150);
        QVERIFY(qRed(pale) > qRed(fond) && qBlue(pale) > qBlue(fond));
        points->trigger();
        QCOMPARE(PixelMontre(*m_carte, 20, 150), fond);
    }

    // A picture that cannot be loaded: the message, the picture and flags kept, but the lines and
    // arcs follow "Fond N/B" all the same.
    void fondManquant_data()
    {
        QTest::addColumn<QString>("absent");
        QTest::addColumn<bool>("nb");
        QTest::addColumn<bool>("precise");
        QTest::addColumn<QString>("message");
        QTest::addColumn<uint>("trait");
        QTest::newRow("nb normale") << "nb.png" << true << false << "Il manque l'image de la carte de fond"
                                    << 0xFF000000u;
        QTest::newRow("nb precise") << "nbp.png" << true << true
                                    << "Il manque l'image de la carte de fond noir et blanc" << 0xFF000000u;
        QTest::newRow("couleur precise") << "fondp.png" << false << true
                                         << "Il manque l'image de la carte de fond " << 0xFFFFFFFFu;
    }

    void fondManquant()
    {
        QFETCH(QString, absent);
        QFETCH(bool, nb);
        QFETCH(bool, precise);
        QFETCH(QString, message);
        QFETCH(uint, trait);
        QVERIFY(QFile::remove(m_dossier->Chemin(absent)));
        const qint64 cle = C().vue->Bitmap().Image().cacheKey();
        QSignalSpy redessin(&C(), &ContexteCarte::fondChange);
        RepondeurBoite boite;
        ChoisirFond(nb, precise);
        QCOMPARE(boite.Texte(), message);
        QCOMPARE(C().vue->Bitmap().Image().cacheKey(), cle);
        QCOMPARE(C().geometrie.Largeur(), 360);
        QVERIFY(!C().reglages.fondNBAffiche);
        QVERIFY(!C().reglages.cartePreciseAffichee);
        QCOMPARE(C().reglages.couleurTrait, TColor32(trait));
        QCOMPARE(C().reglages.couleurArc, TColor32(trait));
        QCOMPARE(redessin.count(), 1);
    }

    // Choices one after the other (bit 0 black and white, bit 1 precise) under a shift of 30°: the
    // map ends on the picture of the last choice, rolled to the same shift, with a fitted zoom.
    void suiteDeFonds_data()
    {
        QTest::addColumn<QList<int>>("choix");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("precise puis normale") << QList<int>{2, 0} << "fond.png";
        QTest::newRow("couleur precise") << QList<int>{2} << "fondp.png";
        QTest::newRow("nb normale") << QList<int>{1} << "nb.png";
        QTest::newRow("nb precise") << QList<int>{3} << "nbp.png";
        // The black-and-white precise map does not stand in for the normal ones afterwards.
        QTest::newRow("couleur apres nb precise") << QList<int>{3, 0} << "fond.png";
        QTest::newRow("nb apres nb precise") << QList<int>{3, 1} << "nb.png";
    }

    void suiteDeFonds()
    {
        QFETCH(QList<int>, choix);
        QFETCH(QString, fichier);
        C().decalage->setValue(30);
        for (int c : choix)
            ChoisirFond(c & 1, c & 2);
        QImage attendue(m_dossier->Chemin(fichier));
        attendue = attendue.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(C().vue->Bitmap().Image(), attendue);
        const int w = attendue.width();
        QCOMPARE(C().geometrie.Largeur(), w);
        QCOMPARE(C().reglages.fondNBAffiche, bool(choix.last() & 1));
        QCOMPARE(C().reglages.cartePreciseAffichee, bool(choix.last() & 2));
        QCOMPARE(C().decalage->value(), 30);
        // Rolled by round(30 / 360 x W) pixels to the right.
        QCOMPARE(PixelMontre(*m_carte, w / 12, 5), attendue.pixel(0, 5));
        QCOMPARE(C().zoom->value(), C().zoom->minimum());
        QCOMPARE(C().plageZoom.echelleAjustee, C().vue->maximumViewportSize().width() / double(w) - 0.01);
        QCOMPARE(C().vue->Layer(CoucheTemporaire).location, QRectF(0, 0, w, attendue.height()));
    }

    // While the map shows its precise background, the polar view is computed from the precise
    // colour planisphere.
    void vuePolaireSurLaCartePrecise()
    {
        ChoisirFond(false, true);
        Repondeur<TChoixPole> pole([](TChoixPole *d) { d->accept(); });
        Objet<QAction>(*m_carte, "Vue1")->trigger();
        TVuePolaire *vue = m_carte->Fonction<ModulePolaire>()->VuePolaire();
        QVERIFY(vue->VueCalculee());
        QCOMPARE(vue->CartePolaire()->Bitmap().Largeur(), 2 * 360);
    }
};

QTEST_MAIN(TestOptionsCarte)
#include "tst_optionsCarte.moc"
