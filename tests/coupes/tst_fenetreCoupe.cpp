// The section window as a teacher prints it: what its screen shows (title, scales, colour scale,
// no focus above the ground, any exaggeration), the copy of a section, a name shown as typed, an
// exaggeration that cannot fit, and the tools and frame menu reached through accessibility.
#include "Fcoupe.h"
#include "dessinCoupe.h"
#include "dessinSeismesVolcans.h"
#include "habillageCoupe.h"
#include "imageView.h"
#include "repondeurs.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace plako;

namespace {

// A subduction zone as a section shows it: an ocean floor at -5000 m with shallow foci 10 km below
// it, a trench at -8000 m at 700 km, a range at +3000 m, and a slab dipping 55° from the trench
// down to 667 km (the depth of Tonga's deepest foci), with a volcano above it.
TBitmapSIG &Subduction(TCoupe &fenetre, const QString &titre)
{
    TBitmapSIG &d = fenetre.Etat().NouvelleCoupe(titre, true);
    for (int km = 0; km <= 1500; km += 25) {
        const int altitude = km < 650 ? -5000 : km < 750 ? -8000 : km < 900 ? -8000 + (km - 750) * 70 : 3000;
        d.PointsProfil.push_back({double(km), altitude});
    }
    for (int km = 50; km < 650; km += 50)
        d.SeismesProjetes.push_back({double(km), 10000});
    const double pente = std::tan(55.0 * std::numbers::pi / 180.0);
    for (int profondeur = 20; profondeur <= 667; profondeur += 20)
        d.SeismesProjetes.push_back({725.0 + profondeur / pente, profondeur * 1000});
    d.SeismesProjetes.push_back({725.0 + 667 / pente, 667000});
    d.VolcansProjetes.push_back({1000.0, 3500});
    return d;
}

// The windows a test made, closed after it.
std::vector<std::unique_ptr<TCoupe>> Fenetres;

TCoupe *Fenetre(const QString &titre = QStringLiteral("Fosse et arc"))
{
    Fenetres.push_back(std::make_unique<TCoupe>());
    TCoupe *fenetre = Fenetres.back().get();
    TBitmapSIG &d = Subduction(*fenetre, titre);
    fenetre->AjouterCoupe(d.Titre, d.Rang);
    fenetre->resize(1000, 800);
    return fenetre;
}

bool Sombre(QRgb c)
{
    return qAlpha(c) > 0 && qGray(c) < 110;
}

// A focus's colour: the earthquake colour darkened with depth (magenta: red and blue alike, no
// green); black is left aside, the frames and labels are black too.
bool CouleurSeisme(QRgb c)
{
    return qRed(c) == qBlue(c) && qRed(c) > 0 && qGreen(c) == 0;
}

// The screen of the window's picture, pixel for pixel of the frame (the view at scale 1).
QImage Ecran(TCoupe &fenetre)
{
    fenetre.Profil->viewport()->repaint();
    const QImage vue = fenetre.Profil->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPointF o = fenetre.Profil->Offset();
    return vue.copy(int(o.x()), int(o.y()), fenetre.Profil->Bitmap().Largeur(), fenetre.Profil->Bitmap().Hauteur());
}

// Positions (along the other axis) of the marks of a scale: the runs of dark pixels found along a
// line, each counted once.
std::vector<int> Marques(const QImage &ecran, bool verticale, int fixe, int debut, int fin)
{
    std::vector<int> marques;
    bool dedans = false;
    for (int i = debut; i <= fin; ++i) {
        const bool sombre = Sombre(verticale ? ecran.pixel(fixe, i) : ecran.pixel(i, fixe));
        if (sombre && !dedans)
            marques.push_back(i);
        dedans = sombre;
    }
    return marques;
}

// The marks, converted to a quantity, start at 0 and follow each other by a 1, 2 or 5 times a
// power of ten step, within a pixel.
bool GraduationsRondes(const std::vector<double> &valeurs, double unPixel, QString &pourquoi)
{
    if (valeurs.size() < 3) {
        pourquoi = QStringLiteral("%1 graduations").arg(valeurs.size());
        return false;
    }
    const double pas = valeurs[1] - valeurs[0];
    const double puissance = std::pow(10.0, std::floor(std::log10(pas)));
    double rond = 0.0;
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (std::fabs(m * puissance - pas) <= unPixel)
            rond = m * puissance;
    if (std::fabs(valeurs[0]) > unPixel || rond == 0.0) {
        pourquoi = QStringLiteral("première %1, pas %2").arg(valeurs[0]).arg(pas);
        return false;
    }
    for (std::size_t i = 0; i < valeurs.size(); ++i)
        if (std::fabs(valeurs[i] - double(i) * rond) > unPixel) {
            pourquoi = QStringLiteral("graduation %1 à %2 pour un pas de %3").arg(i).arg(valeurs[i]).arg(rond);
            return false;
        }
    return true;
}

} // namespace

class TestFenetreCoupe : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Fenetres.clear(); }

    void imageImprimable_data();
    void imageImprimable();
    void imageNue();
    void copieSurFondBlanc();
    void exagerationSansPlace();
    void nomEnTexteSimple();
    void outilsParAccessibilite_data();
    void outilsParAccessibilite();
    void menuDuCadreAccessible();
    void suppressionEnSuperposition();
};

void TestFenetreCoupe::imageImprimable_data()
{
    QTest::addColumn<bool>("reliefAuDessus");
    QTest::addColumn<QString>("exageration");
    QTest::newRow("relief au-dessus, x 5") << true << "x5";
    QTest::newRow("relief au-dessus, x 50") << true << "x50";
    QTest::newRow("relief au-dessus, x 100") << true << "x100";
    QTest::newRow("cadre unique") << false << "x5";
}

// The screen shows the title, a distance scale and a depth scale in round steps (the depth scale
// reaching the deepest focus), the relief band's altitude scale, the colours of the foci by depth,
// and no focus above the ground.
void TestFenetreCoupe::imageImprimable()
{
    QFETCH(bool, reliefAuDessus);
    QFETCH(QString, exageration);
    TCoupe *fenetre = Fenetre();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    if (!reliefAuDessus)
        fenetre->findChild<QAction *>(QStringLiteral("Reliefaudessus1"))->trigger();
    fenetre->findChild<QAction *>(exageration)->trigger();
    const TBitmapSIG &d = *fenetre->Etat().DocumentsCoupe[4];
    QCOMPARE(QStringLiteral("x%1").arg(d.Exageration), exageration);
    QVERIFY2(d.Echelle > 0.0, "section laid out");
    const QImage ecran = Ecran(*fenetre);
    const int x0 = XCoupe(d, 0.0);
    const int x1 = XCoupe(d, d.PointsProfil.back().Distance);
    const double unKm = 1.0 / d.Echelle;
    QString pourquoi;

    // The title, in its row: as wide as its text in the title's font.
    const std::vector<int> titre = Marques(ecran, false, HauteurTitreCoupe() / 2, 0, ecran.width() - 1);
    QVERIFY(!titre.empty());
    QFont gras(QStringLiteral("Arial"));
    gras.setPixelSize(14);
    gras.setBold(true);
    const int largeurTitre = QFontMetrics(gras).horizontalAdvance(QStringLiteral("Fosse et arc"));
    int gauche = ecran.width(), droite = 0;
    for (int y = 0; y < HauteurTitreCoupe(); ++y)
        for (int x = 0; x < ecran.width(); ++x)
            if (Sombre(ecran.pixel(x, y))) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    QVERIFY2(std::abs((droite - gauche) - largeurTitre) <= 4,
             qPrintable(QStringLiteral("%1 px pour %2").arg(droite - gauche).arg(largeurTitre)));

    // Distances: marks below the drawing, from 0 km in round steps.
    std::vector<double> km;
    for (const int x : Marques(ecran, false, d.YBasCadre + 3, x0 - 1, x1 + 1))
        km.push_back((x - d.MargeGauche) * unKm);
    QVERIFY2(GraduationsRondes(km, unKm, pourquoi), qPrintable(QStringLiteral("distances : ") + pourquoi));
    QVERIFY(km.back() > 1000);

    // Depths: marks left of the drawing, from 0 km, the last at the deepest focus or below.
    std::vector<double> profondeurs;
    for (const int y : Marques(ecran, true, x0 - 3, d.YProfondeurZero, d.YBasCadre))
        profondeurs.push_back((y - d.YProfondeurZero) * unKm);
    QVERIFY2(GraduationsRondes(profondeurs, unKm, pourquoi), qPrintable(QStringLiteral("profondeurs : ") + pourquoi));
    QVERIFY2(profondeurs.back() >= 667 - unKm, qPrintable(QString::number(profondeurs.back())));

    // Altitudes of the relief band: a mark at sea level.
    if (reliefAuDessus) {
        const std::vector<int> altitudes = Marques(ecran, true, x0 - 3, HauteurTitreCoupe(), d.BasRelief - 2);
        QVERIFY(std::find(altitudes.begin(), altitudes.end(), d.YNiveauMer) != altitudes.end());
    }

    // The colours of the foci by depth, below the scales: a run from the earthquake colour to
    // black, darker and darker.
    bool echelleCouleurs = false;
    for (int y = d.YBasCadre + 5; y < ecran.height() && !echelleCouleurs; ++y) {
        int debut = -1, precedent = 256;
        for (int x = 0; x < ecran.width(); ++x) {
            const QRgb c = ecran.pixel(x, y);
            if (c == (d.CouleurSeismes | 0xFF000000u) && debut < 0) {
                debut = x;
                precedent = 255;
            } else if (debut >= 0 && (CouleurSeisme(c) || c == 0xFF000000u) && qRed(c) <= precedent) {
                precedent = qRed(c);
                if (precedent <= 8 && x - debut >= 60)
                    echelleCouleurs = true;
            } else {
                debut = -1;
            }
        }
    }
    QVERIFY(echelleCouleurs);

    // No focus above the ground: in every column of the depth frame, the foci lie below the profile
    // (a focus's 3 x 3 mark may reach one pixel above its place).
    const int hautCadre = reliefAuDessus ? d.BasRelief : YProfondeur(d, -9000);
    int colonnes = 0;
    for (int x = x0 + 1; x < x1; ++x) {
        int sol = -1;
        for (int y = hautCadre; y < d.YBasCadre && sol < 0; ++y)
            if (ecran.pixel(x, y) == (d.CouleurProfil | 0xFF000000u))
                sol = y;
        if (sol < 0)
            continue;
        ++colonnes;
        for (int y = hautCadre + 1; y < sol - 1; ++y)
            QVERIFY2(!CouleurSeisme(ecran.pixel(x, y)),
                     qPrintable(QStringLiteral("séisme en (%1, %2), sol en %3").arg(x).arg(y).arg(sol)));
    }
    QVERIFY(colonnes > (x1 - x0) / 2);
}

// "Titre, échelles et légende" unchecked: the bare picture, the section across the frame's width.
void TestFenetreCoupe::imageNue()
{
    TCoupe *fenetre = Fenetre();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    fenetre->findChild<QAction *>(QStringLiteral("Habillage1"))->trigger();
    const TBitmapSIG &d = *fenetre->Etat().DocumentsCoupe[4];
    QCOMPARE(d.Habillage, std::uint8_t(0));
    QCOMPARE(d.MargeGauche, 30);
    const QImage ecran = Ecran(*fenetre);
    QCOMPARE(XCoupe(d, d.PointsProfil.back().Distance), ecran.width() - 30);
    QVERIFY(Marques(ecran, false, HauteurTitreCoupe() / 2, d.MargeGauche, ecran.width() - 30).empty());
}

// "Copier la coupe": the frame on white, as high as the section and its labels; "Copier", the
// whole picture, stops below them too.
void TestFenetreCoupe::copieSurFondBlanc()
{
    TCoupe *fenetre = Fenetre();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    fenetre->findChild<QAction *>(QStringLiteral("Copierlacoupe1"))->trigger();
    const QImage copie = QApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    const Bitmap32 &cadre = fenetre->Profil->Layer(0).bitmap;
    const TBitmapSIG &d = *fenetre->Etat().DocumentsCoupe[4];
    QCOMPARE(copie.width(), cadre.Largeur());
    QVERIFY(copie.height() < cadre.Hauteur());
    QVERIFY(copie.height() > d.YBasCadre + HauteurPiedCoupe(d));
    for (int y = 0; y < copie.height(); ++y)
        for (int x = 0; x < copie.width(); ++x)
            QCOMPARE(qAlpha(copie.pixel(x, y)), 255);
    QCOMPARE(copie.pixel(copie.width() - 5, d.YProfondeurZero + 50), qRgb(255, 255, 255));
    // The deepest foci, black, show on the white.
    bool noir = false;
    for (int x = 0; x < copie.width() && !noir; ++x)
        noir = copie.pixel(x, YProfondeur(d, 667000)) == qRgb(0, 0, 0) && x > XCoupe(d, 1000);
    QVERIFY(noir);

    fenetre->findChild<QAction *>(QStringLiteral("Copier1"))->trigger();
    const QImage entiere = QApplication::clipboard()->image();
    QCOMPARE(entiere.width(), fenetre->Profil->Bitmap().Largeur());
    QCOMPARE(entiere.height(), copie.height());
}

// In a window too low for x 100, the exaggeration stays as it was and a message says why.
void TestFenetreCoupe::exagerationSansPlace()
{
    TCoupe *fenetre = Fenetre();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    fenetre->showNormal();
    QTRY_COMPARE(fenetre->windowState(), Qt::WindowNoState);
    fenetre->resize(900, 260);
    QTRY_VERIFY2(fenetre->Profil->Bitmap().Hauteur() < 200,
                 qPrintable(QStringLiteral("%1 %2").arg(fenetre->height()).arg(fenetre->Profil->Bitmap().Hauteur())));
    QAction *x100 = fenetre->findChild<QAction *>(QStringLiteral("x100"));
    {
        RepondeurBoite repondeur;
        x100->trigger();
        QVERIFY2(repondeur.Texte().contains(QStringLiteral("l'exagération reste de 5")),
                 qPrintable(repondeur.Texte()));
    }
    QCOMPARE(fenetre->Etat().Exageration, 5);
    QCOMPARE(fenetre->Etat().DocumentsCoupe[4]->Exageration, 5);
    QVERIFY(!x100->isChecked());
    QVERIFY(fenetre->findChild<QAction *>(QStringLiteral("x5"))->isChecked());
    QVERIFY(fenetre->Etat().DocumentsCoupe[4]->Echelle > 0.0);
}

// A name is plain text: no markup rendered, "&" kept in the menus, and a long one shortened in the
// readout so that the distance and depth stay in view.
void TestFenetreCoupe::nomEnTexteSimple()
{
    const QString nom = QStringLiteral("<b>Tonga</b> & Kermadec, une coupe au très long nom que la ligne du bas ne "
                                       "saurait montrer en entier sans cacher les valeurs qui la suivent");
    TCoupe *fenetre = Fenetre(nom);
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    QCOMPARE(fenetre->PanXP->textFormat(), Qt::PlainText);
    QMenu *afficher = fenetre->findChild<QAction *>(QStringLiteral("Afficher1"))->menu();
    emit fenetre->findChild<QMenu *>(QStringLiteral("MenuCadre"))->aboutToShow();
    QStringList textes;
    for (const QAction *a : afficher->actions())
        textes << a->text();
    QVERIFY2(textes.contains(QStringLiteral("<b>Tonga</b> && Kermadec, une coupe au très long nom que la ligne du bas "
                                            "ne saurait montrer en entier sans cacher les valeurs qui la suivent")),
             qPrintable(textes.join(u'|')));

    const TBitmapSIG &d = *fenetre->Etat().DocumentsCoupe[4];
    QWidget *vue = fenetre->Profil->viewport();
    const QPointF o = fenetre->Profil->Offset();
    const QPoint p(qRound(o.x() + XCoupe(d, 400.0)), qRound(o.y() + YProfondeur(d, 100000)));
    QMouseEvent e(QEvent::MouseMove, p, vue->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &e);
    const QString lecture = fenetre->PanXP->text();
    QVERIFY2(lecture.startsWith(QStringLiteral("<b>Tonga</b> & Kermadec")) && lecture.contains(QChar(0x2026)),
             qPrintable(lecture));
    QVERIFY2(QRegularExpression(QStringLiteral(" : X :\\d+ km  - profondeur : \\d+ km$")).match(lecture).hasMatch(),
             qPrintable(lecture));
    QVERIFY(fenetre->PanXP->fontMetrics().horizontalAdvance(lecture) <= fenetre->PanXP->contentsRect().width());
}

void TestFenetreCoupe::outilsParAccessibilite_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("basculer") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("appuyer") << QAccessibleActionInterface::pressAction();
}

// A tool button worked through a screen reader's action changes the tool, as a click does.
void TestFenetreCoupe::outilsParAccessibilite()
{
    QFETCH(QString, action);
    TCoupe *fenetre = Fenetre();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    auto *ligne = fenetre->findChild<QToolButton *>(QStringLiteral("Bouton_trait"));
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(ligne);
    QVERIFY(interface && interface->actionInterface());
    interface->actionInterface()->doAction(action);
    QTRY_COMPARE(fenetre->Outil(), int(OutilTrait));
    QVERIFY(ligne->isChecked());
}

// The frame's menu, open at the cursor, is found in the accessibility tree under the section
// window, with its commands.
void TestFenetreCoupe::menuDuCadreAccessible()
{
    TCoupe *fenetre = Fenetre();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    QWidget *vue = fenetre->Profil->viewport();
    QTest::mousePress(vue, Qt::RightButton, {}, QPoint(200, 200));
    auto *menu = fenetre->findChild<QMenu *>(QStringLiteral("MenuCadre"));
    QTRY_VERIFY(menu->isVisible());
    QAccessibleInterface *racine = QAccessible::queryAccessibleInterface(fenetre);
    // Depth first through the window's accessible children.
    std::vector<QAccessibleInterface *> pile{racine};
    QAccessibleInterface *trouve = nullptr;
    while (!pile.empty() && !trouve) {
        QAccessibleInterface *i = pile.back();
        pile.pop_back();
        if (i->object() == menu)
            trouve = i;
        for (int c = 0; c < i->childCount(); ++c)
            if (QAccessibleInterface *enfant = i->child(c))
                pile.push_back(enfant);
    }
    QVERIFY(trouve);
    QStringList commandes;
    for (int c = 0; c < trouve->childCount(); ++c)
        commandes << trouve->child(c)->text(QAccessible::Name);
    QVERIFY2(commandes.contains(QStringLiteral("Copier la coupe"))
                 && commandes.contains(QStringLiteral("Supprimer la coupe")),
             qPrintable(commandes.join(u'|')));
    menu->close();
}

// Deleting the lower of two superposed sections shows the last one below and another above; the
// readout no longer names the deleted section.
void TestFenetreCoupe::suppressionEnSuperposition()
{
    TCoupe *fenetre = Fenetre(QStringLiteral("Première"));
    for (const char *titre : {"Deuxième", "Troisième"}) {
        TBitmapSIG &d = Subduction(*fenetre, QString::fromUtf8(titre));
        fenetre->AjouterCoupe(d.Titre, d.Rang);
    }
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    fenetre->findChild<QAction *>(QStringLiteral("Superposer1"))->trigger();
    fenetre->ScrolC2->setValue(60);
    EtatCoupes &etat = fenetre->Etat();
    QCOMPARE(etat.DocumentsCoupe[std::size_t(etat.Cadres[0])]->Titre, QStringLiteral("Troisième"));
    QWidget *vue = fenetre->Profil->viewport();
    const QPoint p(300, 300);
    QMouseEvent e(QEvent::MouseMove, p, vue->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &e);
    QVERIFY(fenetre->PanXP->text().startsWith(QStringLiteral("Troisième")));
    {
        RepondeurBoite oui(QMessageBox::Yes);
        fenetre->findChild<QAction *>(QStringLiteral("Supprimerlacoupe1"))->trigger();
    }
    QVERIFY(etat.Superposition());
    QCOMPARE(etat.DocumentsCoupe[std::size_t(etat.Cadres[0])]->Titre, QStringLiteral("Deuxième"));
    QCOMPARE(etat.DocumentsCoupe[std::size_t(etat.Cadres[1])]->Titre, QStringLiteral("Première"));
    QVERIFY(fenetre->PanXP->text().isEmpty());
    QCOMPARE(fenetre->ScrolC2->value(), 0);
    // "Cadre du dessus..." checks the section shown above.
    emit fenetre->findChild<QMenu *>(QStringLiteral("MenuCadre"))->aboutToShow();
    QMenu *dessus = fenetre->findChild<QAction *>(QStringLiteral("Afficher1"))->menu();
    QCOMPARE(dessus->title(), QStringLiteral("Cadre du dessus..."));
    QStringList coches;
    for (const QAction *a : dessus->actions())
        if (a->isChecked())
            coches << a->text();
    QCOMPARE(coches, QStringList{QStringLiteral("Deuxième")});
}

QTEST_MAIN(TestFenetreCoupe)
#include "tst_fenetreCoupe.moc"
