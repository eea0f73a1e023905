// Mouse work on the real map window: distances while dragging, zones, routes, kept arcs and the
// erase commands, driven with mouse events as a user does.
#include "couchesCarte.h"
#include "delimCarte.h"
#include "fixtureCarte.h"
#include "moduleReperes.h"
#include "geodesie.h"
#include "imageView.h"
#include "Tab_sup.h"

#include <QAction>
#include <QCheckBox>
#include <QTableWidget>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTest>

using namespace plako;

// Each slot drives the map window held in m_carte with mouse events on VueDe, at points that
// ControleDe gives for a latitude and longitude, then reads its labels, layers and model through
// Contexte(); files the slots need are written under m_dossier.
class TestModesCarte : public TestCarteDemarree {
    Q_OBJECT

private slots:
    // In the mode the window starts in, a left drag shows a distance. The label is read once
    // during the move and again after the release, so the release must leave the last reading in
    // place.
    void consultationMesureUneDistance()
    {
        const QPoint a = ControleDe(*m_carte, 48.9, 2.3);
        const QPoint b = ControleDe(*m_carte, 40.7, -74.0);
        QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, a);
        QTest::mouseMove(VueDe(*m_carte), b);
        // The expected text is built from DistanceEntre on the same two view points, so it goes
        // through the same pixel rounding as the window and is a whole number of kilometres.
        const QString attendu = QStringLiteral("distance : %1 km").arg(DistanceEntre(a, b));
        QCOMPARE(Objet<QLabel>(*m_carte, "Labdistance")->text(), attendu);
        QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, b);
        QCOMPARE(Objet<QLabel>(*m_carte, "Labdistance")->text(), attendu);
        // Nothing is kept.
        QCOMPARE(m_carte->Contexte().vue->Layer(CoucheTraces).bitmap.Largeur(), 0);
        QVERIFY(m_carte->Contexte().modele.traces.GrandsCercles.isEmpty());
    }

    // Both rows start the zone at 10 N, 20 E and end it at 80 E. Only the end latitude changes, 60
    // N or 50 N, and only the taller zone expects the magnifier button to show.
    void zoneTroisPixelsEtCommandes_data()
    {
        QTest::addColumn<double>("latFin");
        QTest::addColumn<bool>("loupe");
        QTest::newRow("50 x 60 degres") << 60.0 << true;
        QTest::newRow("40 x 60 degres") << 50.0 << false;
    }

    void zoneTroisPixelsEtCommandes()
    {
        QFETCH(double, latFin);
        QFETCH(bool, loupe);
        // Bcadre switches to zone mode: the title changes, and every selection command stays
        // disabled until a zone exists.
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "Bcadre"), Qt::LeftButton);
        QCOMPARE(m_carte->windowTitle(), QStringLiteral("Délimiter une zone sur la carte"));
        for (QAction *a : CommandesSelection(*m_carte))
            QVERIFY(!a->isEnabled());

        const QPoint a = ControleDe(*m_carte, 10, 20);
        const QPoint b = ControleDe(*m_carte, latFin, 80);
        // The pointer is hovered over the start corner before the press, as a user's pointer would
        // be.
        Survoler(*m_carte, 10, 20);
        QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, a);
        QTest::mouseMove(VueDe(*m_carte), b);
        QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, b);

        // The frame is drawn in picture pixels on the temporary layer, so both corners are turned
        // from view points into picture points before its pixels are checked.
        const QPoint debut = m_carte->Contexte().vue->ControlToPicture(a);
        const QPoint fin = m_carte->Contexte().vue->ControlToPicture(b);
        const Bitmap32 &temporaire = m_carte->Contexte().vue->Layer(CoucheTemporaire).bitmap;
        const QRect cadre = RectEntre(debut, fin);
        // The corner, the pixel just outside it diagonally and the pixel just inside are all
        // opaque white, so the frame is three pixels thick. The transparent centre shows that it
        // is not filled.
        for (const QPoint &coin : {cadre.topLeft(), cadre.topLeft() + QPoint(-1, -1),
                                   cadre.topLeft() + QPoint(1, 1), cadre.bottomRight()})
            QCOMPARE(temporaire.Pixel(coin.x(), coin.y()), 0xFFFFFFFFu);
        QCOMPARE(temporaire.Pixel(cadre.center().x(), cadre.center().y()), BlancTransparent);
        for (QAction *c : CommandesSelection(*m_carte))
            QVERIFY(c->isEnabled());
        QCOMPARE(Objet<QToolButton>(*m_carte, "BLoupe")->isVisibleTo(m_carte.get()), loupe);
        // In both rows the model keeps the press corner, 10 N and 20 E, as BorneLatB and
        // BorneLongA.
        QCOMPARE(m_carte->Contexte().modele.traces.BorneLatB, 10);
        QCOMPARE(m_carte->Contexte().modele.traces.BorneLongA, 20);
    }

    // The zone runs from 10 to 60 N and from 20 to 80 E. Its middle longitude is (20 + 80) / 2 =
    // 50, which is why the shift is expected to be -50.
    void loupeMontreLaZone()
    {
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "Bcadre"), Qt::LeftButton);
        const QPoint a = ControleDe(*m_carte, 10, 20);
        const QPoint b = ControleDe(*m_carte, 60, 80);
        Survoler(*m_carte, 10, 20);
        QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, a);
        QTest::mouseMove(VueDe(*m_carte), b);
        QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, b);
        // This is the scale after the zone is drawn, before the magnifier is used; the zoom must
        // more than double it.
        const double ajustee = m_carte->Contexte().vue->Scale();
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BLoupe"), Qt::LeftButton);
        QVERIFY(!Objet<QToolButton>(*m_carte, "BLoupe")->isVisibleTo(m_carte.get()));
        // The zone's centre (50 E) moves to the middle of the picture.
        QCOMPARE(m_carte->Contexte().decalage->value(), -50);
        QVERIFY(m_carte->Contexte().vue->Scale() > 2 * ajustee);
        // Both corners of the zone are inside the view.
        const QRect vue = m_carte->Contexte().vue->viewport()->rect();
        QVERIFY(vue.contains(ControleDe(*m_carte, 10, 20)));
        QVERIFY(vue.contains(ControleDe(*m_carte, 60, 80)));
    }

    // Kept traces and route mode are both turned on. The three clicks, Paris, Madrid and Rome by
    // their coordinates, become a landmark set as well as a route.
    void trajetDeTroisClicsConserve()
    {
        Objet<QAction>(*m_carte, "conserverlestraces")->trigger();
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BTrajet"), Qt::LeftButton);
        QVERIFY(Objet<QWidget>(*m_carte, "PanelDist")->isVisible());
        const QPoint a = ControleDe(*m_carte, 48.9, 2.3);
        const QPoint b = ControleDe(*m_carte, 40.4, -3.7);
        const QPoint c = ControleDe(*m_carte, 41.9, 12.5);
        // Each point is hovered before it is clicked, so the window has a mouse position there
        // before the click.
        for (const QPoint &p : {a, b}) {
            QTest::mouseMove(VueDe(*m_carte), p);
            QTest::mouseClick(VueDe(*m_carte), Qt::LeftButton, {}, p);
        }
        // Between two clicks the distance runs from the last point to the mouse.
        QTest::mouseMove(VueDe(*m_carte), c);
        QCOMPARE(Objet<QLabel>(*m_carte, "Labdistance")->text(), QStringLiteral("distance : %1 km").arg(DistanceEntre(b, c)));
        QTest::mouseClick(VueDe(*m_carte), Qt::LeftButton, {}, c);
        // The cumulative label is the sum of the two legs, each already rounded to whole
        // kilometres by DistanceEntre.
        const qint64 total = DistanceEntre(a, b) + DistanceEntre(b, c);
        QCOMPARE(Objet<QLabel>(*m_carte, "LabDistCumul")->text(), QStringLiteral("%1 km").arg(total));
        QVERIFY(m_carte->Contexte().modele.traces.TrajetEnCours);

        // The kept route becomes landmark set 0, with three points whose code is "O". Both its
        // flags are set: joined, and joined by great circles.
        const EnsemblesReperes &reperes = m_carte->Contexte().modele.reperes;
        QCOMPARE(reperes.Reperes.size(), 1);
        QCOMPARE(reperes.Reperes[0].size(), 3);
        for (const TRepere &r : reperes.Reperes[0])
            QCOMPARE(r.Code, QStringLiteral("O"));
        QVERIFY(reperes.ReperesRelies[0] && reperes.ReperesGrandCercle[0]);
        // The landmark table shows the three points under its header, joined by great circles.
        auto *tableau = m_carte->findChild<TTableau_reperes *>();
        const TableReperes table = tableau->Table();
        QCOMPARE(table.Lignes(), 4);
        for (int ligne = 1; ligne <= 3; ++ligne)
            QCOMPARE(table.Cellule(ligne, ColonneDisposition), QStringLiteral("O"));
        QVERIFY(tableau->Relier()->isChecked() && tableau->GC()->isChecked());

        // A right press ends the route; the next left click starts another from itself.
        QTest::mouseClick(VueDe(*m_carte), Qt::RightButton, {}, c);
        QVERIFY(!m_carte->Contexte().modele.traces.TrajetEnCours);
        QTest::mouseClick(VueDe(*m_carte), Qt::LeftButton, {}, a);
        QVERIFY(m_carte->Contexte().modele.traces.TrajetEnCours);
        // The click after the right press opened a second set, so there are now two.
        QCOMPARE(m_carte->Contexte().modele.reperes.Reperes.size(), 2);

        // Erasing asks first: Cancel keeps everything, OK removes the sets.
        {
            // The responder answers the message box with the given button and records its text. It
            // lives only for this block, so the next check runs without it.
            RepondeurBoite non(QMessageBox::Cancel);
            m_carte->findChild<QAction *>(QStringLiteral("Effacerlestracs1"))->trigger();
            QCOMPARE(non.Texte(), QStringLiteral("Atention, les repères seront perdus"));
        }
        QCOMPARE(m_carte->Contexte().modele.reperes.Reperes.size(), 2);
        {
            RepondeurBoite oui(QMessageBox::Ok);
            m_carte->findChild<QAction *>(QStringLiteral("Effacerlestracs1"))->trigger();
        }
        // After OK, no landmark set is left and the cumulative distance reads 0 km.
        QVERIFY(m_carte->Contexte().modele.reperes.Vide());
        QCOMPARE(Objet<QLabel>(*m_carte, "LabDistCumul")->text(), QStringLiteral("0 km"));
    }

    // Two kept arcs are dragged from 45 N 10 W, one to 45 N 170 W and one to 45 N 150 W. The trace
    // layer has one column per degree of longitude, counted from 180 W.
    void arcConserveEtDernierEfface()
    {
        Objet<QAction>(*m_carte, "Tracdarcdegrandcercle")->trigger();
        Objet<QAction>(*m_carte, "conserverlestraces")->trigger();
        for (int i = 0; i < 2; ++i) {
            QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, 45, -10));
            QTest::mouseMove(VueDe(*m_carte), ControleDe(*m_carte, 45, -170 + 20 * i));
            QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, 45, -170 + 20 * i));
        }
        QCOMPARE(m_carte->Contexte().modele.traces.GrandsCercles.size(), 2);
        const Bitmap32 &traces = m_carte->Contexte().vue->Layer(CoucheTraces).bitmap;
        QCOMPARE(traces.Largeur(), 360);
        // The first arc reaches 80 N at 90 W; the second does not.
        QCOMPARE(traces.Pixel(90, 10), 0xFFFFFFFFu);
        // This command removes only the last arc stored, so the first arc, the one ending at 170
        // W, is the one left.
        m_carte->findChild<QAction *>(QStringLiteral("Grandcercle1"))->trigger();
        QCOMPARE(m_carte->Contexte().modele.traces.GrandsCercles.size(), 1);
        // After a shift the kept arc shows at its new place: its end at 170 W, picture column 10,
        // is shown 10 columns further east.
        QCOMPARE(PixelMontre(*m_carte, 10, 45), 0xFFFFFFFFu);
        // A shift of 10 moves what is shown by 10 columns. The arc's end shows at column 20, and
        // column 10 no longer shows it.
        m_carte->Contexte().decalage->setValue(10);
        QCOMPARE(PixelMontre(*m_carte, 20, 45), 0xFFFFFFFFu);
        QVERIFY(PixelMontre(*m_carte, 10, 45) != 0xFFFFFFFFu);
    }

    void reperesChargesSurLaCarte()
    {
        // Three named landmarks, joined by straight lines, read from a file as the map's
        // "Charger des reperes" does, then drawn on the trace layer.
        QFile f(m_dossier->Chemin(QStringLiteral("villes.pkm")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The second count is the header plus the data rows: 4 here for three towns. The last two
        // lines, "R" and "N", make the set joined by straight lines, as the test's comment says.
        f.write("4\r\n4\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\n"
                "Paris\r\n48.9\r\n2.3\r\nN\r\n"
                "Dakar\r\n14.7\r\n-17.4\r\nO\r\n"
                "Le Cap\r\n-33,9\r\n18.4\r\nP\r\nR\r\nN\r\n");
        f.close();
        // Route mode is chosen before loading, so the loaded set's legs are totalled in the
        // cumulative label.
        Objet<QAction>(*m_carte, "Suivreuntrajet")->trigger();
        QVERIFY(m_carte->Fonction<ModuleReperes>()->ChargerReperes(f.fileName()));
        const EnsemblesReperes &reperes = m_carte->Contexte().modele.reperes;
        QCOMPARE(reperes.Reperes.size(), 1);
        QCOMPARE(reperes.Reperes[0].size(), 3);
        // Le Cap's latitude is written with a decimal comma, "-33,9", and must still be read as
        // -33.9.
        QCOMPARE(reperes.Reperes[0][2].Latitude, -33.9);
        const Bitmap32 &traces = m_carte->Contexte().vue->Layer(CoucheTraces).bitmap;
        const QPoint dakar = m_carte->Contexte().geometrie.GeoVersPixel(14.7, -17.4);
        // The Dakar pixel on the trace layer takes the landmark colour from the settings.
        QCOMPARE(traces.Pixel(dakar.x(), dakar.y()), m_carte->Contexte().reglages.couleurReperes);
        // In route mode the set's legs are totalled.
        const qint64 total = DistanceKm(48.9, 2.3, 14.7, -17.4) + DistanceKm(14.7, -17.4, -33.9, 18.4);
        QCOMPARE(Objet<QLabel>(*m_carte, "LabDistCumul")->text(), QStringLiteral("%1 km").arg(total));
    }

    // Erasing the traces in the middle of a kept route ends it: the next click starts another.
    void effacerPendantUnTrajetConserve()
    {
        // Two clicks open a kept route with two points. Erasing with OK then removes every set and
        // must also end the route.
        Objet<QAction>(*m_carte, "conserverlestraces")->trigger();
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BTrajet"), Qt::LeftButton);
        QTest::mouseClick(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, 48.9, 2.3));
        QTest::mouseClick(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, 40.4, -3.7));
        {
            RepondeurBoite oui(QMessageBox::Ok);
            Objet<QAction>(*m_carte, "Effacerlestracs1")->trigger();
        }
        QVERIFY(!m_carte->Contexte().modele.traces.TrajetEnCours);
        QTest::mouseClick(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, 41.9, 12.5));
        const EnsemblesReperes &reperes = m_carte->Contexte().modele.reperes;
        // A single set with a single point shows that the click after erasing began a new route
        // instead of adding to the erased one.
        QCOMPARE(reperes.Reperes.size(), 1);
        QCOMPARE(reperes.Reperes[0].size(), 1);
    }

    // Validating the landmark table during a kept route ends the route: its next clicks never
    // write into the user's sets, even when the table replaced them or had no readable row.
    void validerPendantUnTrajetConserve_data()
    {
        // Each row gives the table file and the number of sets expected once it is loaded. In the
        // second row the only data row has "nord" as latitude and an empty longitude.
        QTest::addColumn<QByteArray>("lignes");
        QTest::addColumn<int>("ensemblesApres");
        QTest::newRow("sans Ajouter") << QByteArray("4\r\n3\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\n"
                                                   "Rome\r\n41.9\r\n12.5\r\nN\r\nOslo\r\n59.9\r\n10.7\r\nN\r\nR\r\nN\r\n")
                                      << 1;
        QTest::newRow("aucune ligne lisible") << QByteArray("4\r\n2\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\n"
                                                           "Rome\r\nnord\r\n\r\nN\r\nR\r\nN\r\n")
                                              << 1;
    }

    void validerPendantUnTrajetConserve()
    {
        QFETCH(QByteArray, lignes);
        QFETCH(int, ensemblesApres);
        QFile f(m_dossier->Chemin(QStringLiteral("table.pkm")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lignes);
        f.close();
        auto *tableau = m_carte->Fonction<ModuleReperes>()->Tableau();
        // With Ajouter unchecked, the loaded table is not added to the route's sets.
        tableau->Ajouter()->setChecked(false);
        Objet<QAction>(*m_carte, "conserverlestraces")->trigger();
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BTrajet"), Qt::LeftButton);
        QTest::mouseClick(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, 48.9, 2.3));
        QTest::mouseClick(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, 40.4, -3.7));
        QVERIFY(m_carte->Fonction<ModuleReperes>()->ChargerReperes(f.fileName()));
        tableau->Ajouter()->setChecked(false);
        const EnsemblesReperes &reperes = m_carte->Contexte().modele.reperes;
        QCOMPARE(reperes.Reperes.size(), ensemblesApres);
        // The sets are copied before the click. The click must add one new set holding a single
        // point and leave the size of every older set unchanged.
        const QVector<QVector<TRepere>> avant = reperes.Reperes;
        QTest::mouseClick(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, 41.9, 12.5));
        QCOMPARE(reperes.Reperes.size(), ensemblesApres + 1);
        for (int i = 0; i < ensemblesApres; ++i)
            QCOMPARE(reperes.Reperes[i].size(), avant[i].size());
        QCOMPARE(reperes.Reperes.last().size(), 1);
    }

    // Great circles that once froze the map: between the 0 and 180 meridians, between antipodes
    // on the 90 meridians, laid from the landmark table or dragged in great-circle mode.
    void grandsCerclesAuxMeridiens_data()
    {
        // Each row lists the latitude and longitude of A, then those of B.
        QTest::addColumn<QList<double>>("points");
        QTest::newRow("A 45 0, B -30 180") << QList<double>{45, 0, -30, 180};
        QTest::newRow("C 20 90, D -20 -90") << QList<double>{20, 90, -20, -90};
        QTest::newRow("0 et -180") << QList<double>{10, 0, 10, -180};
    }

    void grandsCerclesAuxMeridiens()
    {
        QFETCH(QList<double>, points);
        QFile f(m_dossier->Chemin(QStringLiteral("cercle.pkm")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("4\r\n3\r\nNom\r\nLatitude\r\nLongitude\r\ndisposition\r\n"
                               "A\r\n%1\r\n%2\r\nN\r\nB\r\n%3\r\n%4\r\nN\r\nR\r\nGC\r\n")
                    .arg(points[0]).arg(points[1]).arg(points[2]).arg(points[3]).toLatin1());
        f.close();
        QVERIFY(m_carte->Fonction<ModuleReperes>()->ChargerReperes(f.fileName()));
        // value(0) returns false if no set was loaded, so the check fails instead of reading past
        // the end.
        QVERIFY(m_carte->Contexte().modele.reperes.ReperesGrandCercle.value(0));
        const Bitmap32 &traces = m_carte->Contexte().vue->Layer(CoucheTraces).bitmap;
        const GeometrieCarte g = m_carte->Contexte().GeometrieCouches();
        const QPoint a = g.GeoVersPixel(points[0], points[1]);
        // The modulo keeps the column of point A inside the width of the trace layer before the
        // pixel is read.
        QVERIFY(Alpha(traces.Pixel(a.x() % traces.Largeur(), a.y())) > 0);

        // The same ends dragged in great-circle mode, the rubber band then the kept arc.
        Objet<QAction>(*m_carte, "Tracdarcdegrandcercle")->trigger();
        Objet<QAction>(*m_carte, "conserverlestraces")->trigger();
        // A longitude of 180 or -180 is dragged as 179.9 or -179.9; any other longitude is used as
        // it is.
        const double longB = points[3] == 180 ? 179.9 : points[3] == -180 ? -179.9 : points[3];
        Survoler(*m_carte, points[0], points[1]);
        QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, points[0], points[1]));
        QTest::mouseMove(VueDe(*m_carte), ControleDe(*m_carte, points[2], longB));
        QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, ControleDe(*m_carte, points[2], longB));
        // Kept-traces mode stores the dragged arc, giving exactly one great circle in the model.
        QCOMPARE(m_carte->Contexte().modele.traces.GrandsCercles.size(), 1);
    }

private:
    // View points are turned into picture pixels and then into latitude and longitude before
    // DistanceKm runs. This rounds them the same way the window does, so the labels can be
    // compared as exact text.
    qint64 DistanceEntre(QPoint a, QPoint b) const
    {
        const GeometrieCarte &g = m_carte->Contexte().geometrie;
        const QPoint pa = m_carte->Contexte().vue->ControlToPicture(a);
        const QPoint pb = m_carte->Contexte().vue->ControlToPicture(b);
        const PointGeo ga = g.PixelVersGeo(pa.x(), pa.y());
        const PointGeo gb = g.PixelVersGeo(pb.x(), pb.y());
        return DistanceKm(ga.latitude, ga.longitude, gb.latitude, gb.longitude);
    }

};

QTEST_MAIN(TestModesCarte)
#include "tst_modesCarte.moc"
