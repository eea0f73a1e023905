// The GPS commands of the map window used with the mouse: stations and vectors, the readout,
// the fixed station, the station menu, the zone handed to the station table, the scale legend.
#include "couchesCarte.h"
#include "delimCarte.h"
#include "fixtureCarte.h"
#include "moduleGPS.h"
#include "imageView.h"
#include "Tri.h"
#include "Affich_Courbes.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QTableView>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

using namespace plako;

namespace {

TStationGPS Station(const char *code, double lat, double lon, double vN, double vE)
{
    TStationGPS s;
    s.Code = QLatin1String(code);
    s.Affiche = 1;
    s.Latitude = lat;
    s.Longitude = lon;
    s.VitLatitude = vN;
    s.VitLongitude = vE;
    s.IncVitLatitude = s.IncVitLongitude = 0.3;
    return s;
}

} // namespace

class TestGPSCarte : public TestCarteDemarree {
    Q_OBJECT

private slots:
    void fichierParDefautAbsent()
    {
        RepondeurBoite repondeur;
        Objet<QAction>(*m_carte, "PointsGPS1")->trigger();
        QVERIFY(repondeur.Texte().startsWith(QStringLiteral("Fichier ")));
        QVERIFY(repondeur.Texte().endsWith(QStringLiteral(" non trouvé")));
        QVERIFY(Objet<QMenu>(*m_carte, "Vecteurs")->menuAction()->isVisible());
        QVERIFY(m_carte->Contexte().vue->Layer(CoucheGPS).bitmap.Vide());
    }

    void menuDeStation()
    {
        Charger();
        Survoler(*m_carte, 46.9, 7.5);
        QTest::mousePress(VueDe(*m_carte), Qt::RightButton, {}, ControleDe(*m_carte, 46.9, 7.5));
        auto *menu = m_carte->findChild<QMenu *>(QStringLiteral("MenuVect"));
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseRelease(VueDe(*m_carte), Qt::RightButton, {}, ControleDe(*m_carte, 46.9, 7.5));
        QVERIFY(menu->actions().at(0)->isChecked());   // its vector is shown
        menu->actions().at(1)->trigger();
        menu->hide();
        QCOMPARE(m_carte->Contexte().modele.stations.StationsGPS[0].Affiche, std::uint8_t(0));
    }

    void vitessesModeliseesSignalees()
    {
        // The first lines of the default table, as the data builder writes them.
        QFile f(m_dossier->Chemin(QStringLiteral("table2.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("MODELLED VELOCITIES, NOT MEASURED: horizontal velocities predicted by the ITRF2014 "
                "plate motion model\r\n"
                "Name Comp   Lat Long Height Sig_N Sig_E Sig_U\r\n"
                "BRUX POS  50.798064813190223 4.3585668994159708 158.14078898914158 0.35 0.15 0.36\r\n"
                "BRUX VEL  16.14 18.06 0 0.5 0.5 1\r\n");
        f.close();
        QVERIFY(m_carte->Fonction<ModuleGPS>()->ChargerGPS(f.fileName()));
        QCOMPARE(Objet<QLabel>(*m_carte, "noteModele")->text(), QStringLiteral("Vitesses modélisées (ITRF2014), non mesurées"));
        Charger();   // measured stations: the note goes
        QCOMPARE(Objet<QLabel>(*m_carte, "noteModele")->text(), QString());
    }

    // An EarthScope ".vel" file is read by its content; the note says the line left out, and no
    // modelled velocities are announced.
    void fichierVelEtLigneIgnoree()
    {
        QFile f(m_dossier->Chemin(QStringLiteral("pbo.final_igs14.vel")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The header line of the real file and two of its rows; the second is cut short.
        f.write("*Dot#     Name           Ref_epoch      Ref_jday      Ref_X          Ref_Y           Ref_Z\n"
                " 1LSU Louisiana_St     20180912120000 58373.5000   -113403.00189 -5504361.31548  3209404.17941"
                "   30.4074245958  268.8197369420   -6.57937   -0.01263  0.00287 -0.00231 0.00045 0.00052 0.00036"
                "  0.029 -0.030 -0.741   -0.00068 -0.01269 -0.00342 0.00021 0.00045 0.00060  0.010  0.054 -0.021"
                " 20030426000000 20080615000000\n"
                " 1NSU Northwestern     20180912120000 58373.5000   -293349.65018 -5420742.32363  3336980.82312"
                "   31.7508005198  266.9023950571   28.04232\n");
        f.close();
        QVERIFY(m_carte->Fonction<ModuleGPS>()->ChargerGPS(f.fileName()));
        const auto &stations = m_carte->Contexte().modele.stations.StationsGPS;
        QCOMPARE(stations.size(), std::size_t(1));
        QCOMPARE(stations[0].Code, QStringLiteral("1LSU"));
        QCOMPARE(Objet<QLabel>(*m_carte, "noteModele")->text(), QString());
        QVERIFY(Objet<QLabel>(*m_carte, "noteLectureGPS")->text().contains(QStringLiteral("1 ligne(s) illisible(s)")));
        Charger();
        QCOMPARE(Objet<QLabel>(*m_carte, "noteLectureGPS")->text(), QString());
    }

    void zoneVersTableau()
    {
        Charger();
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "Bcadre"), Qt::LeftButton);
        Survoler(*m_carte, 60, 0);
        QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, 60, 0));
        QTest::mouseMove(VueDe(*m_carte), ControleDe(*m_carte, 30, 20));
        QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, 30, 20));
        QVERIFY(Objet<QPushButton>(*m_carte, "OK")->isVisibleTo(m_carte.get()));
        QTest::mouseClick(Objet<QPushButton>(*m_carte, "OK"), Qt::LeftButton);
        // Only the Swiss station lies in 30..60 N, 0..20 E.
        const std::vector<TStationGPS> &choix = m_carte->Fonction<ModuleGPS>()->Etat().StationsTableau;
        QCOMPARE(choix.size(), std::size_t(1));
        QCOMPARE(choix[0].Code, QStringLiteral("ZIMM"));
        QCOMPARE(m_carte->Contexte().modele.stations.StationsGPS[1].Affiche, std::uint8_t(0));
        QCOMPARE(m_carte->Fonction<ModuleGPS>()->TableauGPS()->Latmin()->value(), 30.0);

        // The table's "Carte" brings the map back without the zone's frame.
        const Bitmap32 &temporaire = m_carte->Contexte().vue->Layer(CoucheTemporaire).bitmap;
        const QPoint bord = m_carte->Contexte().geometrie.GeoVersPixel(60, 10);
        QVERIFY(Alpha(temporaire.Pixel(bord.x(), bord.y())) > 0);
        QTest::mouseClick(m_carte->Fonction<ModuleGPS>()->TableauGPS()->BoutonCarte(), Qt::LeftButton);
        for (int y = 0; y < temporaire.Hauteur(); ++y)
            for (int x = 0; x < temporaire.Largeur(); ++x)
                QCOMPARE(temporaire.Pixel(x, y), BlancTransparent);
    }

    void legendePlaceeResteEnPlace()
    {
        Charger();
        m_carte->findChild<QAction *>(QStringLiteral("Afficherlalgende1"))->trigger();
        QVERIFY(Objet<QWidget>(*m_carte, "Paninstr")->isVisibleTo(m_carte.get()));
        QVERIFY(m_carte->Contexte().vue->Layer(CoucheLegende).visible);
        QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, -20, -100));
        QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, -20, -100));
        const QPoint coin = m_carte->Contexte().geometrie.GeoVersPixel(-20, -100);
        QCOMPARE(m_carte->Contexte().vue->Layer(CoucheLegende).location.topLeft().toPoint(), coin);
        QTest::mouseClick(Objet<QWidget>(*m_carte, "Paninstr")->findChild<QPushButton *>(QStringLiteral("BOK")), Qt::LeftButton);
        QVERIFY(m_carte->Fonction<ModuleGPS>()->Etat().LegendePlacee);
        const BitmapLayer &legende = m_carte->Contexte().vue->Layer(CoucheLegende);
        QVERIFY(legende.visible);
        QCOMPARE(legende.location.topLeft().toPoint(), coin);
        // The mouse is the map's again, and a shift leaves the legend where it was placed.
        Survoler(*m_carte, 10, 10);
        QCOMPARE(Objet<QLabel>(*m_carte, "Latitude")->text(), QStringLiteral("Latitude : 10 ° N"));
        m_carte->Contexte().decalage->setValue(45);
        QCOMPARE(legende.location.topLeft().toPoint(), coin);
        QVERIFY(legende.visible);
        // Hiding the points hides it, showing them brings it back.
        Objet<QAction>(*m_carte, "PointsGPS1")->trigger();
        QVERIFY(!legende.visible);
        Objet<QAction>(*m_carte, "PointsGPS1")->trigger();
        QVERIFY(legende.visible);
    }

    // Last: right after a double click, the next press at the same place reads as another one.
    void stationsLectureEtStationFixe()
    {
        Charger();
        QVERIFY(Objet<QAction>(*m_carte, "PointsGPS1")->isChecked());
        QVERIFY(Objet<QMenu>(*m_carte, "Vecteurs")->menuAction()->isVisible());

        // Over the first station: its code and speed, 3 significant digits.
        Survoler(*m_carte, 46.9, 7.5);
        QCOMPARE(Objet<QLabel>(*m_carte, "station")->text(), QStringLiteral("Station : ZIMM"));
        QCOMPARE(Objet<QLabel>(*m_carte, "Vitesse")->text(), QStringLiteral("Vitesse : 25 mm/an"));

        // A double click in consultation fixes it: the red square marks it.
        QTest::mouseDClick(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, 46.9, 7.5));
        QCOMPARE(Objet<QLabel>(*m_carte, "statRef")->text(),
                 QStringLiteral("Station considérée comme fixe : ZIMM"));
        QCOMPARE(m_carte->Fonction<ModuleGPS>()->Etat().StationFixe, 0);
        const QPoint p = m_carte->Contexte().geometrie.GeoVersPixel(46.9, 7.5);
        QCOMPARE(m_carte->Contexte().vue->Layer(CoucheGPS).bitmap.Pixel(p.x() - 2, p.y() - 2), 0xFFFF0000u);
        Survoler(*m_carte, -30.0, 150.0);
        QCOMPARE(Objet<QLabel>(*m_carte, "Vitesse")->text(), QString());
    }

    // A double click on a station of the table opens its curves from "point/" in the data folder;
    // without a picture the error box says where to put one and no window opens.
    void courbesDeStation()
    {
        Charger();
        Objet<QAction>(*m_carte, "FentreTableau1")->trigger();
        TTri *tableau = m_carte->Fonction<ModuleGPS>()->TableauGPS();
        const QModelIndex cellule = tableau->TableauGPS()->model()->index(0, 0);
        const QString code = cellule.data().toString();
        const QString image = QDir(m_dossier->Chemin(QStringLiteral("point"))).filePath(code + QStringLiteral(".jpg"));
        {
            RepondeurBoite repondeur;
            tableau->TableauGPSDblClick(cellule);
            QVERIFY(repondeur.Texte().contains(QDir::toNativeSeparators(image)));
        }
        auto *courbes = tableau->findChild<TAfCourbes *>();
        QVERIFY(courbes);
        QVERIFY(!courbes->isVisible());
        QVERIFY(QDir().mkpath(m_dossier->Chemin(QStringLiteral("point"))));
        QImage photo(CoupeX + LargeurCourbes, CoupeY + HauteurCourbes, QImage::Format_RGB32);
        photo.fill(Qt::white);
        QVERIFY(photo.save(image));
        tableau->TableauGPSDblClick(cellule);
        QVERIFY(courbes->isVisible());
        QCOMPARE(courbes->NomBaseStation(), image.chopped(4));
    }

private:
    void Charger()
    {
        CatalogueGPS c;
        c.StationsGPS = {Station("ZIMM", 46.9, 7.5, 15.0, 20.0), Station("KOKB", 22.1, -159.7, 34.0, -63.0)};
        const QString nom = m_dossier->Chemin(QStringLiteral("stations.gps"));
        QVERIFY(c.EnregistrerGPSBinaire(nom));
        QVERIFY(m_carte->Fonction<ModuleGPS>()->ChargerGPS(nom));
    }
};

QTEST_MAIN(TestGPSCarte)
#include "tst_gpsCarte.moc"
