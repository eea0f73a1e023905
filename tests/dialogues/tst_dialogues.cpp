// The text entry, text placement and section colour dialogs, worked with the mouse and keyboard.
#include "CLegEch.h"
#include "Chcoul.h"
#include "SaisiText.h"
#include "balisesSaisie.h"
#include "couleurs.h"
#include "panneauStylo.h"
#include "repondeurs.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

using namespace plako;

namespace {

// Answers the colour dialog: chooses `couleur` and OK, or cancels when it is invalid; keeps the
// colour the dialog showed when it opened.
class RepondeurCouleur : public Repondeur<QColorDialog> {
public:
    explicit RepondeurCouleur(QColor couleur)
        : Repondeur<QColorDialog>([this, couleur](QColorDialog *d) {
              m_montree = d->currentColor();
              if (couleur.isValid()) {
                  d->setCurrentColor(couleur);
                  d->accept();
              } else {
                  d->reject();
              }
          })
    {
    }
    QColor Montree() const { return m_montree; }

private:
    QColor m_montree;
};

// Selects [debut, debut + longueur) of the input area with the keyboard.
void Selectionner(QTextEdit *texte, int debut, int longueur)
{
    QTest::keyClick(texte, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < debut; ++i)
        QTest::keyClick(texte, Qt::Key_Right);
    for (int i = 0; i < longueur; ++i)
        QTest::keyClick(texte, Qt::Key_Right, Qt::ShiftModifier);
}

} // namespace

class TestDialogues : public QObject {
    Q_OBJECT
private slots:
    void indiceAutourDeLaSelection();
    void gras_sansSelection();
    void lignesEtCouleurs();
    void placement_fermeture_data();
    void placement_fermeture();
    void placement_instructions();
    void placement_transparence();
    void couleurs_panneau();
    void stylo();
};

void TestDialogues::indiceAutourDeLaSelection()
{
    TSaisieTexte d;
    d.show();
    QTextEdit *texte = d.TexteSaisi();
    QTest::keyClicks(texte, QStringLiteral("H2O"));
    Selectionner(texte, 1, 1);
    QToolButton *indice = d.findChild<QToolButton *>(QStringLiteral("indice"));
    QTest::mouseClick(indice, Qt::LeftButton);
    QVERIFY(indice->isChecked());
    QCOMPARE(d.Lignes(), QStringList{QStringLiteral("H<sub>2</sub>O")});
    QCOMPARE(texte->textCursor().selectedText(), QStringLiteral("2"));

    QTest::mouseClick(indice, Qt::LeftButton);
    QVERIFY(!indice->isChecked());
    QCOMPARE(d.Lignes(), QStringList{QStringLiteral("H2O")});
    QCOMPARE(texte->textCursor().selectedText(), QStringLiteral("2"));

    // Released with a selection its tags do not wrap: nothing changes.
    QTest::mouseClick(indice, Qt::LeftButton);
    QTest::keyClick(texte, Qt::Key_End);
    QTest::keyClick(texte, Qt::Key_Left, Qt::ShiftModifier);
    QTest::mouseClick(indice, Qt::LeftButton);
    QCOMPARE(d.Lignes(), QStringList{QStringLiteral("H<sub>2</sub>O")});
    QCOMPARE(texte->textCursor().selectedText(), QStringLiteral("O"));
}

void TestDialogues::gras_sansSelection()
{
    TSaisieTexte d;
    d.show();
    QTextEdit *texte = d.TexteSaisi();
    QToolButton *gras = d.BoutonStyle(BaliseGras);
    QTest::keyClicks(texte, QStringLiteral("un "));
    QTest::mouseClick(gras, Qt::LeftButton);
    QTest::keyClicks(texte, QStringLiteral("mot"));
    QTest::mouseClick(gras, Qt::LeftButton);
    QTest::keyClicks(texte, QStringLiteral(" fin"));
    QCOMPARE(d.Lignes(), QStringList{QStringLiteral("un <b>mot</b> fin")});
}

// Lines as typed (a final line break adds none), the alignment, and the colours of the input area.
void TestDialogues::lignesEtCouleurs()
{
    TSaisieTexte d;
    d.show();
    QCOMPARE(d.Lignes(), QStringList());
    for (const char *ligne : {"un", "", "trois"}) {
        QTest::keyClicks(d.TexteSaisi(), QString::fromLatin1(ligne));
        QTest::keyClick(d.TexteSaisi(), Qt::Key_Return);
    }
    QCOMPARE(d.Lignes(), (QStringList{QStringLiteral("un"), QString(), QStringLiteral("trois")}));

    QCOMPARE(d.Alignement(), 0);
    auto radios = d.findChildren<QRadioButton *>();
    QRadioButton *droite = *std::find_if(radios.begin(), radios.end(),
                                         [](QRadioButton *r) { return r->text() == QStringLiteral("à droite"); });
    QTest::mouseClick(droite, Qt::LeftButton);
    QCOMPARE(d.Alignement(), 2);
    QCOMPARE(d.TexteSaisi()->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);

    d.DefinirPolice(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    d.Preparer(0xFF102030, 0xFFFFFF00);
    QCOMPARE(d.TexteSaisi()->palette().color(QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(d.TexteSaisi()->palette().color(QPalette::Text), QColor(0x10, 0x20, 0x30));
    const TFonte f = d.FonteChoisie();
    QCOMPARE(f.Taille, 18.0);
    QCOMPARE(f.Style, std::uint8_t(FonteGras));
    QCOMPARE(f.Couleur, TColor32(0xFF102030));
    QCOMPARE(d.FonteSaisie().Taille, 18.0);
}

void TestDialogues::placement_fermeture_data()
{
    QTest::addColumn<QString>("geste");
    QTest::addColumn<int>("attendu");
    QTest::newRow("OK") << "OK" << int(TContLegEch::FermeOK);
    QTest::newRow("Abandon") << "Abandon" << int(TContLegEch::FermeAnnuler);
    QTest::newRow("barre de titre") << "fermer" << int(TContLegEch::FermeSansBouton);
    QTest::newRow("Echap") << "echap" << int(TContLegEch::FermeSansBouton);
}

void TestDialogues::placement_fermeture()
{
    QFETCH(QString, geste);
    QFETCH(int, attendu);
    TContLegEch d;
    QSignalSpy ferme(&d, &TContLegEch::Ferme);
    // Shown twice: how the first use ended does not carry over.
    for (int fois = 0; fois < 2; ++fois) {
        d.show();
        QVERIFY(!d.isModal());
        if (geste == QStringLiteral("fermer"))
            d.close();
        else if (geste == QStringLiteral("echap"))
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.findChild<QPushButton *>(geste), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(ferme.size(), fois + 1);
        QCOMPARE(ferme.last().at(0).value<TContLegEch::Fermeture>(), TContLegEch::Fermeture(attendu));
    }
}

void TestDialogues::placement_instructions()
{
    TContLegEch d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const int hauteur = d.height();
    QCOMPARE(d.Voir()->text(), QStringLiteral("voir instructions"));
    QVERIFY(!d.InstructionsVisibles());

    QTest::mouseClick(d.Voir(), Qt::LeftButton);
    QCOMPARE(d.Voir()->text(), QStringLiteral("masquer instructions"));
    QVERIFY(d.InstructionsVisibles());
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Instructions"))->text().count(QLatin1Char('\n')), 3);
    QTRY_VERIFY(d.height() > hauteur);

    QTest::mouseClick(d.Voir(), Qt::LeftButton);
    QCOMPARE(d.Voir()->text(), QStringLiteral("voir instructions"));
    QVERIFY(!d.InstructionsVisibles());
    QTRY_COMPARE(d.height(), hauteur);
}

void TestDialogues::placement_transparence()
{
    TContLegEch d;
    d.show();
    QVERIFY(d.Transparent());
    QSignalSpy clic(&d, &TContLegEch::TransparenceClick);
    auto radios = d.findChildren<QRadioButton *>();
    QRadioButton *non = *std::find_if(radios.begin(), radios.end(),
                                      [](QRadioButton *r) { return r->text() == QStringLiteral("Non"); });
    QTest::mouseClick(non, Qt::LeftButton);
    QVERIFY(!d.Transparent());
    QCOMPARE(clic.size(), 1);
    QCOMPARE(clic.at(0).at(0).toBool(), false);
}

// A panel opens the colour dialog preset to its colour and takes the chosen one, opaque; a
// cancelled colour dialog leaves it.
void TestDialogues::couleurs_panneau()
{
    TChoixCouleurs d;
    QCOMPARE(d.Transpar()->value(), 255);
    QCOMPARE(d.Transpar()->minimum(), 0);
    QCOMPARE(d.Transpar()->maximum(), 255);
    d.CouleurV()->DefinirCouleur(0x80FF0000);
    QCOMPARE(d.CouleurV()->Couleur(), TColor32(0xFFFF0000));
    d.show();
    {
        RepondeurCouleur repondeur(QColor(10, 200, 30));
        QTest::mouseClick(d.CouleurV(), Qt::LeftButton);
        QCOMPARE(repondeur.Montree(), QColor(255, 0, 0));
    }
    QCOMPARE(d.CouleurV()->Couleur(), TColor32(0xFF0AC81E));
    {
        RepondeurCouleur repondeur{QColor()};
        QTest::mouseClick(d.CouleurV(), Qt::LeftButton);
    }
    QCOMPARE(d.CouleurV()->Couleur(), TColor32(0xFF0AC81E));
    QCOMPARE(d.CouleurS()->Couleur(), TColor32(0xFF000000));
}

// The pen panel both drawing windows show: its disc follows the width, a double click on the colour
// changes the shared pen colour, and a panel shows the colour the other window chose once its own
// window is active again.
void TestDialogues::stylo()
{
    CouleurCourante = 0xFF000000;
    PanneauStylo feuille, coupe;
    feuille.show();
    coupe.show();
    auto *epais = feuille.findChild<QLabel *>(QStringLiteral("epais"));
    auto *largeur = feuille.findChild<QSpinBox *>(QStringLiteral("SpinButton1"));
    auto *couleur = feuille.findChild<QLabel *>(QStringLiteral("PanCouleur"));
    QVERIFY(epais && largeur && couleur);
    const QImage fin = epais->pixmap().toImage();
    QSignalSpy largeurs(&feuille, &PanneauStylo::epaisseurChangee);
    largeur->setValue(8);
    QCOMPARE(largeurs.size(), 1);
    QCOMPARE(feuille.Epaisseur(), 8);
    QVERIFY(epais->pixmap().toImage() != fin);

    {
        RepondeurCouleur repondeur{QColor()};
        QTest::mouseDClick(couleur, Qt::LeftButton);
    }
    QCOMPARE(CouleurCourante, TColor32(0xFF000000));
    {
        RepondeurCouleur repondeur(QColor(10, 200, 30));
        QTest::mouseDClick(couleur, Qt::LeftButton);
        QCOMPARE(repondeur.Montree(), QColor(0, 0, 0));
    }
    QCOMPARE(CouleurCourante, TColor32(0xFF0AC81E));
    QCOMPARE(couleur->accessibleDescription(), QStringLiteral("#0ac81e"));

    auto *autre = coupe.findChild<QLabel *>(QStringLiteral("PanCouleur"));
    QCOMPARE(autre->accessibleDescription(), QStringLiteral("#000000"));
    coupe.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&coupe));
    QCOMPARE(autre->accessibleDescription(), QStringLiteral("#0ac81e"));
    CouleurCourante = 0xFF000000;
}

QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
