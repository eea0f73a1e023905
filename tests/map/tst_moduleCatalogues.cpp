// The earthquake and volcano feature alone, on a small context without the map window: the
// volcano readout under the cursor and the layers it draws.
#include "contexteCarte.h"
#include "couchesCarte.h"
#include "dessinSeismesVolcans.h"
#include "imageView.h"
#include "moduleCatalogues.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace plako;

class TestModuleCatalogues : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_fenetre = std::make_unique<QWidget>();
        m_contexte = new ContexteCarte(m_fenetre.get());
        auto *colonne = new QVBoxLayout(m_fenetre.get());
        colonne->addWidget(m_contexte->vue);
        colonne->addWidget(m_contexte->panneau);
        m_contexte->vue->Bitmap() = Bitmap32(360, 180, 0xFF3060A0);
        m_contexte->vue->BitmapChanged();
        m_contexte->geometrie.DefinirTaille(360, 180);
        m_contexte->CreerCouches();
        m_module = new ModuleCatalogues(*m_contexte);
        m_fenetre->show();

        CatalogueVolcans volcans;
        volcans.Volcans = {{QStringLiteral("Etna"), 37.748f, 14.999f, 3357.0f, 20, 0},
                           {QStringLiteral("Kilauea"), 19.421f, -155.287f, 1222.0f, 10, 0}};
        m_fichierVolcans = m_dossier.filePath(QStringLiteral("volcans.fvo"));
        QVERIFY(volcans.EnregistrerVolcansBinaire(m_fichierVolcans));
    }

    void cleanup() { m_fenetre.reset(); }

    void lectureDuVolcanSousLeCurseur_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("nom");   // empty: no volcano read, labels hidden
        QTest::newRow("sur l'Etna") << 37.7 << 15.0 << QStringLiteral("Etna");
        QTest::newRow("sur le Kilauea") << 19.4 << -155.3 << QStringLiteral("Kilauea");
        QTest::newRow("en pleine mer") << 0.0 << -30.0 << QString();
    }

    void lectureDuVolcanSousLeCurseur()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, nom);
        QVERIFY(m_module->ChargerVolcans(m_fichierVolcans));
        m_contexte->curseur.geo = {latitude, longitude};
        emit m_contexte->sourisDeplacee({});
        auto *label = m_fenetre->findChild<QLabel *>(QStringLiteral("NomsVolcans"));
        QCOMPARE(label->isVisible(), !nom.isEmpty());
        QCOMPARE(label->text(), nom);
        // Hidden volcanoes are not read.
        m_fenetre->findChild<QAction *>(QStringLiteral("Volcans1"))->trigger();
        emit m_contexte->sourisDeplacee({});
        QVERIFY(!label->isVisible());
    }

    // The layer keeps the picture's own pixels whatever the shift: the view rolls what it shows.
    void coucheEnPixelsDeLImage()
    {
        m_contexte->geometrie.DefinirDecalage(90);
        QVERIFY(m_module->ChargerVolcans(m_fichierVolcans));
        const BitmapLayer &couche = m_contexte->vue->Layer(CoucheVolcans);
        QVERIFY(couche.visible);
        QCOMPARE(couche.bitmap.Largeur(), 360);
        const QPoint etna = m_contexte->GeometrieCouches().GeoVersPixel(37.748, 14.999);
        QCOMPARE(etna, QPoint(195, 52));
        QCOMPARE(couche.bitmap.Pixel(etna.x(), etna.y()), m_contexte->reglages.couleurVolcanLaveVisqueuse);
        const QPoint montre = m_contexte->geometrie.GeoVersPixel(37.748, 14.999);
        QCOMPARE(couche.bitmap.Pixel(montre.x(), montre.y()), NoirTransparent);

        // A new background refits the layer and draws it again.
        m_contexte->vue->Layer(CoucheVolcans).bitmap.Effacer(NoirTransparent);
        emit m_contexte->fondChange();
        QCOMPARE(couche.bitmap.Pixel(etna.x(), etna.y()), m_contexte->reglages.couleurVolcanLaveVisqueuse);
    }

private:
    QTemporaryDir m_dossier;
    QString m_fichierVolcans;
    std::unique_ptr<QWidget> m_fenetre;
    ContexteCarte *m_contexte = nullptr;
    ModuleCatalogues *m_module = nullptr;
};

QTEST_MAIN(TestModuleCatalogues)
#include "tst_moduleCatalogues.moc"
