// Sections from the map as a user makes them: a line dragged in section mode, the dialog "Nom de la
// coupe ?", the section window that opens, "OK" rebuilding the same line, and the section window's
// commands on the section (readout, drawing in km, undo, mirroring, deletion).
#include "DNom.h"
#include "SaisiText.h"
#include "Fcoupe.h"
#include "Feuille.h"
#include "delimCarte.h"
#include "fixtureCarte.h"
#include "habillageCoupe.h"
#include "imageView.h"
#include "moduleCoupes.h"
#include "moduleFeuille.h"
#include "repondeurs.h"

#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace plako;

namespace {

// Answers the next "Nom de la coupe ?" dialog: sets the width and the name, then OK or abort.
class RepondeurNom : public Repondeur<TDemNom> {
public:
    RepondeurNom(int largeur, const QString &nom, bool ok)
        : Repondeur<TDemNom>([=, this](TDemNom *d) {
              propose = d->LargAng->value();
              nomPropose = d->Nom->text();
              d->LargAng->setValue(largeur);
              d->Nom->setText(nom);
              ok ? d->accept() : d->reject();
          })
    {
    }
    int propose = 0;
    QString nomPropose;
};

// A mouse move over a widget of the section window, sent to it (the map window lies under the
// same screen point).
void Deplacer(QWidget *widget, QPoint p, Qt::MouseButtons boutons = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, boutons, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

} // namespace

class TestCoupesCarte : public TestCarteDemarree {
    Q_OBJECT

    void Tracer(double lat1, double lon1, double lat2, double lon2)
    {
        const QPoint a = ControleDe(*m_carte, lat1, lon1);
        const QPoint b = ControleDe(*m_carte, lat2, lon2);
        QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, a);
        QTest::mouseMove(VueDe(*m_carte), (a + b) / 2);
        QTest::mouseMove(VueDe(*m_carte), b);
        QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, b);
    }

    // A section named "Essai" along 10° N from 20° W to 40° E, in a window of its own.
    TCoupe *PremiereCoupe()
    {
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BCoupe"), Qt::LeftButton);
        RepondeurNom nom(4, QStringLiteral("Essai"), true);
        Tracer(10, -20, 10, 40);
        return m_carte->Fonction<ModuleCoupes>()->FenetreCoupe();
    }

private slots:
    // "Fenêtre Coupes" does nothing before the first section, and shows the window again after.
    void fenetreCoupesMontreeApresUneCoupe()
    {
        QAction *fenetre = Objet<QAction>(*m_carte, "Fen1");
        fenetre->trigger();
        QVERIFY(!m_carte->findChild<TCoupe *>());
        TCoupe *coupe = PremiereCoupe();
        QVERIFY(coupe->isVisible());
        coupe->close();
        QVERIFY(!coupe->isVisible());
        fenetre->trigger();
        QVERIFY(coupe->isVisible());
    }

    void ligneDevientCoupe()
    {
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BCoupe"), Qt::LeftButton);
        {
            RepondeurNom nom(4, QStringLiteral("Essai"), true);
            Tracer(10, -20, 10, 40);
            QVERIFY(nom.Vu());
            QCOMPARE(nom.propose, 6);
            QCOMPARE(nom.nomPropose, QStringLiteral("Coupe 1"));
        }
        ModuleCoupes *module = m_carte->Fonction<ModuleCoupes>();
        QCOMPARE(module->DemiLargeurCoupe(), 2.0);
        TCoupe *fenetre = module->FenetreCoupe();
        QVERIFY(fenetre->isVisible());
        EtatCoupes &etat = fenetre->Etat();
        QCOMPARE(etat.DocumentsCoupe.size(), std::size_t(5));
        const TBitmapSIG &coupe = *etat.DocumentsCoupe[4];
        QCOMPARE(coupe.Titre, QStringLiteral("Essai"));
        QCOMPARE(coupe.PointsProfil.size(), std::size_t(355 + 1));   // 60° x 6 x cos 10°
        QCOMPARE(etat.Cadres[0], 4);

        // "OK" builds the same line again under the same name, without the dialog.
        QTest::mouseClick(Objet<QPushButton>(*m_carte, "OK"), Qt::LeftButton);
        QCOMPARE(etat.DocumentsCoupe.size(), std::size_t(6));
        QCOMPARE(etat.DocumentsCoupe[5]->Titre, QStringLiteral("Essai"));
        QCOMPARE(etat.DocumentsCoupe[5]->PointsProfil, coupe.PointsProfil);
        QCOMPARE(etat.NbCadres, 2);

        // Aborted: nothing built, but the width is kept for the next dialog.
        {
            RepondeurNom nom(8, QStringLiteral("Rien"), false);
            Tracer(-30, 0, 0, 10);
            QVERIFY(nom.Vu());
            QCOMPARE(nom.nomPropose, QStringLiteral("Coupe 2"));
        }
        QCOMPARE(etat.DocumentsCoupe.size(), std::size_t(6));
        QCOMPARE(module->DemiLargeurCoupe(), 4.0);
        {
            RepondeurNom nom(8, QStringLiteral("Courte"), true);
            Tracer(0, 0, 2, 3);   // shorter than 20 grid units both ways: ignored
            QTest::qWait(50);
            QVERIFY(!nom.Vu());
        }
        QCOMPARE(etat.DocumentsCoupe.size(), std::size_t(6));
    }

    // An empty name takes the default one.
    void nomVide()
    {
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BCoupe"), Qt::LeftButton);
        {
            RepondeurNom nom(4, QStringLiteral("   "), true);
            Tracer(10, -20, 10, 40);
        }
        QCOMPARE(m_carte->Fonction<ModuleCoupes>()->FenetreCoupe()->Etat().DocumentsCoupe[4]->Titre,
                 QStringLiteral("Coupe 1"));
    }

    // Released in the margin above the map, the line ends at the map's top edge: a section from
    // 60° N to the pole along its meridian, 30° x 6 grid steps, nothing beyond.
    void relacheeAuDessusDeLaCarte()
    {
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BCoupe"), Qt::LeftButton);
        const QPoint a = ControleDe(*m_carte, 60, 10);
        const QPoint b(a.x(), ControleDe(*m_carte, 90, 10).y() - 20);
        {
            RepondeurNom nom(4, QStringLiteral("Pôle"), true);
            QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, a);
            QTest::mouseMove(VueDe(*m_carte), b);
            QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, b);
            QVERIFY(nom.Vu());
        }
        const TBitmapSIG &coupe = *m_carte->Fonction<ModuleCoupes>()->FenetreCoupe()->Etat().DocumentsCoupe[4];
        QCOMPARE(coupe.PointsProfil.size(), std::size_t(180 + 1));
    }

    // A line that misses the map altogether makes no section, and says so.
    void ligneHorsDeLaCarte()
    {
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BCoupe"), Qt::LeftButton);
        const int y = ControleDe(*m_carte, 90, 0).y() - 10;
        const QPoint a(ControleDe(*m_carte, 0, -150).x(), y);
        const QPoint b(ControleDe(*m_carte, 0, 150).x(), y);
        RepondeurBoite repondeur;
        QTest::mousePress(VueDe(*m_carte), Qt::LeftButton, {}, a);
        QTest::mouseMove(VueDe(*m_carte), b);
        QTest::mouseRelease(VueDe(*m_carte), Qt::LeftButton, {}, b);
        QTRY_VERIFY(!repondeur.Texte().isEmpty());
        QVERIFY(repondeur.Texte().startsWith(QStringLiteral("La coupe doit être tracée sur la carte")));
        QVERIFY(!m_carte->findChild<TCoupe *>());
    }

    // Dragged from 175° E to 170° W on the unshifted map, the line crosses the whole map westwards:
    // the distance read while dragging is the length of the section it makes, about 345° x cos 22°
    // x 111.1 km = 35 540 km, not the 1537 km of the great circle.
    void distanceDeLaCoupe()
    {
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BCoupe"), Qt::LeftButton);
        {
            RepondeurNom nom(4, QStringLiteral("Tonga"), true);
            Tracer(-22, 175, -22, -170);
        }
        const TBitmapSIG &coupe = *m_carte->Fonction<ModuleCoupes>()->FenetreCoupe()->Etat().DocumentsCoupe[4];
        const double longueur = coupe.PointsProfil.back().Distance;
        QVERIFY2(qAbs(longueur - 35540) < 0.005 * 35540, qPrintable(QString::number(longueur)));
        QCOMPARE(Objet<QLabel>(*m_carte, "Labdistance")->text(),
                 QStringLiteral("distance : %1 km").arg(qRound(longueur)));
    }

    void traceConservee()
    {
        Objet<QAction>(*m_carte, "conserverlestraces")->setChecked(true);
        QTest::mouseClick(Objet<QToolButton>(*m_carte, "BCoupe"), Qt::LeftButton);
        {
            RepondeurNom nom(6, QStringLiteral("Une coupe au nom trop long"), true);
            Tracer(10, -20, 10, 40);
        }
        const QVector<TTraceCoupe> &traces = m_carte->Contexte().modele.traces.TracesCoupes;
        QCOMPARE(traces.size(), 1);
        QCOMPARE(traces[0].Nom, QStringLiteral("Une coupe au no"));
        QCOMPARE(traces[0].DemiLargeur, 3.0);
        QVERIFY(qAbs(traces[0].Long1 - -20) < 1 && qAbs(traces[0].Long2 - 40) < 1);
        QVERIFY(qAbs(traces[0].Lat2 - 10) < 1);
        Objet<QAction>(*m_carte, "Coupe1")->trigger();   // "Effacer le dernier tracé" > "Coupe"
        QVERIFY(traces.isEmpty());
    }

    void lectureEtTraitEnKm()
    {
        TCoupe *fenetre = PremiereCoupe();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        QWidget *vue = fenetre->Profil->viewport();
        const TBitmapSIG &coupe = *fenetre->Etat().DocumentsCoupe[4];
        const QPointF o = fenetre->Profil->Offset();
        const auto controle = [&](double km, int y) {
            return QPoint(qRound(o.x() + coupe.MargeGauche + km * coupe.Echelle), qRound(o.y() + y));
        };
        Deplacer(vue, controle(100, coupe.YProfondeurZero + 50));
        // A pixel is several km wide: the readout is within half a pixel of 100 km, with a depth
        // below it.
        const QString lecture = fenetre->PanXP->text();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Essai : X :(\\d+) km  - profondeur : \\d+ km$")).match(lecture);
        QVERIFY2(m.hasMatch() && qAbs(m.captured(1).toInt() - 100) <= 0.5 / coupe.Echelle + 1, qPrintable(lecture));

        // A line drawn with the line tool is kept in km and follows a change of exaggeration.
        QTest::mouseClick(fenetre->findChild<QToolButton *>(QStringLiteral("Bouton_trait")), Qt::LeftButton);
        QTest::mousePress(vue, Qt::LeftButton, {}, controle(100, 20));
        Deplacer(vue, controle(300, 20), Qt::LeftButton);
        QTest::mouseRelease(vue, Qt::LeftButton, {}, controle(300, 20));
        QCOMPARE(coupe.Dessins.size(), std::size_t(1));
        const double unPixel = 1 / coupe.Echelle;   // km
        QVERIFY(qAbs(coupe.Dessins[0]->X1 - 100) < unPixel && qAbs(coupe.Dessins[0]->X2 - 300) < unPixel);
        QVERIFY(fenetre->Annuler->isEnabled());
        fenetre->findChild<QAction *>(QStringLiteral("x1"))->trigger();
        QCOMPARE(coupe.Exageration, 1);
        QVERIFY(qAbs(coupe.Dessins[0]->X2 - 300) < unPixel);
        {
            RepondeurBoite oui(QMessageBox::Yes);
            QTest::mouseClick(fenetre->Annuler, Qt::LeftButton);
        }
        QVERIFY(coupe.Dessins.empty());
        QVERIFY(!fenetre->Annuler->isEnabled());
    }

    // "Fonte" is offered with the text tool alone; the font chosen there is that of the next text.
    void fonteDesTextes()
    {
        TCoupe *fenetre = PremiereCoupe();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        auto *fonte = fenetre->findChild<QToolButton *>(QStringLiteral("ChoixFonte"));
        QVERIFY(fonte && !fonte->isVisible());
        QTest::mouseClick(fenetre->findChild<QToolButton *>(QStringLiteral("Bouton_texte")), Qt::LeftButton);
        QTRY_VERIFY(fonte->isVisible());
        {
            Repondeur<QFontDialog> repondeur([](QFontDialog *d) {
                QFont f = d->currentFont();
                f.setPointSize(23);
                d->setCurrentFont(f);
                d->accept();
            });
            QTest::mouseClick(fonte, Qt::LeftButton);
            QVERIFY(repondeur.Vu());
        }
        QCOMPARE(fenetre->findChild<TSaisieTexte *>()->Police().pointSize(), 23);
        QTest::mouseClick(fenetre->findChild<QToolButton *>(QStringLiteral("Bouton_mesure")), Qt::LeftButton);
        QTRY_VERIFY(!fonte->isVisible());
    }

    void superposerPuisJuxtaposer()
    {
        TCoupe *fenetre = PremiereCoupe();
        QTest::mouseClick(Objet<QPushButton>(*m_carte, "OK"), Qt::LeftButton);
        EtatCoupes &etat = fenetre->Etat();
        fenetre->findChild<QAction *>(QStringLiteral("Superposer1"))->trigger();
        QVERIFY(etat.Superposition());
        QVERIFY(!fenetre->ScrolC2->isHidden());
        QCOMPARE(etat.DocumentsCoupe[std::size_t(etat.Cadres[0])]->Fond, etat.CouleurVoile);
        QCOMPARE(etat.DocumentsCoupe[4]->Echelle, etat.DocumentsCoupe[5]->Echelle);
        fenetre->ScrolC2->setValue(40);   // the lower section moves, the upper one stays
        QCOMPARE(fenetre->Profil->Layer(1).location.x() - fenetre->Profil->Layer(0).location.x(), -40.0);
        fenetre->findChild<QAction *>(QStringLiteral("deuxcadres1"))->trigger();
        QVERIFY(!etat.Superposition());
        QVERIFY(fenetre->ScrolC2->isHidden());
        QCOMPARE(etat.NbCadres, 2);
    }

    // "Copier vers la feuille de dessin" hands the frame's section to the sheet, which the map
    // makes and shows, at the frame's width and the height its drawing and labels take.
    void copieVersLaFeuille()
    {
        TCoupe *fenetre = PremiereCoupe();
        ModuleFeuille *feuilles = m_carte->Fonction<ModuleFeuille>();
        QVERIFY(!feuilles->FeuilleCreee());
        const Bitmap32 &cadre = fenetre->Profil->Layer(0).bitmap;
        fenetre->findChild<QAction *>(QStringLiteral("Copierverslafeuilledessin1"))->trigger();
        QVERIFY(feuilles->FeuilleCreee());
        TFeuilleDessin *feuille = feuilles->Feuille();
        QVERIFY(feuille->isVisible());
        QCOMPARE(feuille->NombreDocuments(), 1);
        QCOMPARE(feuille->Document(0).Titre, QStringLiteral("Essai"));
        QCOMPARE(feuille->Document(0).Genre, 1);
        QCOMPARE(feuille->Document(0).PointsProfil, fenetre->Etat().DocumentsCoupe[4]->PointsProfil);
        const TBitmapSIG &coupe = *fenetre->Etat().DocumentsCoupe[4];
        const QSize taille = feuille->TailleCalqueDocument(0);
        QCOMPARE(taille.width(), cadre.Largeur());
        QVERIFY(taille.height() < cadre.Hauteur());
        QVERIFY(taille.height() > coupe.YBasCadre + HauteurPiedCoupe(coupe));
    }

    void inverserDeuxFoisPuisSupprimer()
    {
        TCoupe *fenetre = PremiereCoupe();
        EtatCoupes &etat = fenetre->Etat();
        const auto profil = etat.DocumentsCoupe[4]->PointsProfil;
        QAction *inverser = fenetre->findChild<QAction *>(QStringLiteral("Inverserlorientation1"));
        inverser->trigger();
        QCOMPARE(etat.DocumentsCoupe[4]->PointsProfil.front().Valeur, profil.back().Valeur);
        inverser->trigger();
        QCOMPARE(etat.DocumentsCoupe[4]->PointsProfil, profil);

        // Deleting the only section closes the window; the next section opens it again.
        {
            RepondeurBoite oui(QMessageBox::Yes);
            fenetre->findChild<QAction *>(QStringLiteral("Supprimerlacoupe1"))->trigger();
            QCOMPARE(oui.Texte(), QStringLiteral("Supprimer cette coupe ?"));
        }
        QVERIFY(!fenetre->isVisible());
        QVERIFY(etat.SansCoupe);
        QCOMPARE(etat.DocumentsCoupe.size(), std::size_t(4));
        QTest::mouseClick(Objet<QPushButton>(*m_carte, "OK"), Qt::LeftButton);
        QVERIFY(fenetre->isVisible());
        QCOMPARE(etat.Cadres[0], 4);
    }
};

QTEST_MAIN(TestCoupesCarte)
#include "tst_coupesCarte.moc"
