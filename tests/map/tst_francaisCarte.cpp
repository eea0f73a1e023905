// French everywhere, with the machine's language left as the tests run it (the C locale): every
// dialog the programs open (their own, Qt's file, colour, font and print preview dialogs, the
// message boxes) shows no English button, title, label or heading, and a failed save gives its
// reason in French. The application object is the programs' own, as it loads Qt's translations.
#include "CLegEch.h"
#include "Chcoul.h"
#include "ChcoulCarte.h"
#include "ChxPole.h"
#include "Constraide.h"
#include "DNom.h"
#include "ExPos.h"
#include "FVariNiv.h"
#include "Affich_Courbes.h"
#include "RecVolc.h"
#include "SaisiText.h"
#include "Teste_vect.h"
#include "applicationProtegee.h"
#include "boitesMessages.h"
#include "couleurs.h"
#include "fixtureCarte.h"
#include "gestimpr.h"
#include "messages.h"
#include "repondeurs.h"
#include "sauvegardeImage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace plako;

namespace {

// Words and phrases of Qt's dialogs that only English uses (words French shares, "Type", "Style",
// "Portrait", "Zoom", "OK", the colour dialog's "Sat" and "Val", are left out).
const QRegularExpression Anglais(QStringLiteral(
    "\\b(Cancel|Yes|No|Save|Open|Close|Apply|Reset|Help|Abort|Retry|Ignore|Discard|Look in|File name|"
    "Files of type|Directory|Folder|Select|Color|Colors|Font|Size|Effects|Strikeout|Underline|Sample|"
    "Writing System|Print|Preview|Page setup|Page Setup|Next|Previous|First|Last|Fit|Landscape|Name|"
    "Date Modified|Back|Forward|Parent|Create|List View|Detail View|Recent|Computer|Hue|Red|"
    "Green|Blue|Alpha channel|Basic|Custom|Pick|Screen|Permission denied|No such file|Unknown)\\b"));

// The texts a user reads in a window: its title, buttons (and their hints), labels, group titles,
// list headings and entries of drop-down lists, and the actions of its tool bars.
QStringList TextesLus(QWidget *fenetre)
{
    QStringList textes{fenetre->windowTitle()};
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(fenetre))
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            textes << b->text() << b->toolTip();
        else if (auto *l = qobject_cast<QLabel *>(w))
            textes << l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            textes << g->title();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                textes << c->itemText(i);
        else if (auto *h = qobject_cast<QHeaderView *>(w); h && h->model())
            for (int i = 0; i < h->count(); ++i)
                textes << h->model()->headerData(i, h->orientation()).toString();
    }
    for (const QAction *a : fenetre->findChildren<QAction *>())
        if (a->isVisible())
            textes << a->text() << a->toolTip();
    return textes;
}

QStringList Anglaises(QWidget *fenetre)
{
    QStringList trouvees;
    for (QString t : TextesLus(fenetre)) {
        t.remove(u'&');
        if (Anglais.match(t).hasMatch())
            trouvees << t;
    }
    trouvees.removeDuplicates();
    return trouvees;
}

// Opens a modal dialog of type D with `ouvrir`, notes its English texts, then closes it with
// `fermer` (reject by default).
template<class D>
QStringList AnglaisDuDialogue(const std::function<void()> &ouvrir, std::function<void(D *)> fermer = {})
{
    QStringList trouvees;
    bool vu = false;
    Repondeur<D> repondeur([&](D *d) {
        if (vu)
            return;
        vu = true;
        trouvees = Anglaises(d);
        fermer ? fermer(d) : d->reject();
    });
    ouvrir();
    return vu ? trouvees : QStringList{QStringLiteral("(dialogue non ouvert)")};
}

QStringList AnglaisDeLaBoite(const std::function<void()> &ouvrir)
{
    return AnglaisDuDialogue<QMessageBox>(ouvrir, [](QMessageBox *b) {
        if (QAbstractButton *sortie = b->escapeButton())
            sortie->click();
        else
            b->accept();
    });
}

} // namespace

class TestFrancais : public QObject {
    Q_OBJECT
private slots:
    void dialoguesDuProgramme();
    void dialoguesDeQt();
    void boitesDeMessage();
    void fenetresDeTravail();
    void enregistrementEchoueEnFrancais();
};

// The program's own dialogs: one wording for OK and for giving up, and no English.
void TestFrancais::dialoguesDuProgramme()
{
    TDemNom nom;
    TChoixPole pole;
    TChoixCouleurs couleurs;
    TChoixCouleursCarte options;
    TSaisieTexte saisie;
    TContLegEch placement;
    Tgestimp impression;
    for (QWidget *d : std::initializer_list<QWidget *>{&nom, &pole, &couleurs, &options, &saisie, &placement,
                                                       &impression}) {
        d->show();
        QVERIFY2(Anglaises(d).isEmpty(), qPrintable(d->windowTitle() + " : " + Anglaises(d).join(u'|')));
        int abandons = 0;
        for (const QAbstractButton *b : d->findChildren<QAbstractButton *>())
            abandons += b->text().remove(u'&') == QStringLiteral("Abandon");
        QVERIFY2(abandons == 1, qPrintable(d->windowTitle()));
        d->hide();
    }
}

// Qt's own dialogs, opened as the program opens them.
void TestFrancais::dialoguesDeQt()
{
    QWidget parent;
    QStringList anglais = AnglaisDuDialogue<QColorDialog>([&] {
        TColor32 choisie;
        ChoisirCouleur(&parent, 0xFFFF0000, choisie);
    });
    QVERIFY2(anglais.isEmpty(), qPrintable(QStringLiteral("couleur : ") + anglais.join(u'|')));

    TSaisieTexte saisie;
    anglais = AnglaisDuDialogue<QFontDialog>([&] { saisie.ChoisirPolice(&parent); });
    QVERIFY2(anglais.isEmpty(), qPrintable(QStringLiteral("fonte : ") + anglais.join(u'|')));

    QTemporaryDir dossier;
    anglais = AnglaisDuDialogue<QFileDialog>([&] { NomFichierImage(&parent, dossier.path(), QStringLiteral("png")); });
    QVERIFY2(anglais.isEmpty(), qPrintable(QStringLiteral("enregistrer l'image : ") + anglais.join(u'|')));
    anglais = AnglaisDuDialogue<QFileDialog>([&] {
        NomFichierEnregistrement(&parent, dossier.path(), QStringLiteral("fichier binaire gps|gps"),
                                 QStringLiteral("gps"));
    });
    QVERIFY2(anglais.isEmpty(), qPrintable(QStringLiteral("enregistrer : ") + anglais.join(u'|')));
    anglais = AnglaisDuDialogue<QFileDialog>([&] {
        QFileDialog::getOpenFileName(&parent, QString(), dossier.path(),
                                     QStringLiteral("configuration plakostra (*.pkc)"));
    });
    QVERIFY2(anglais.isEmpty(), qPrintable(QStringLiteral("ouvrir : ") + anglais.join(u'|')));

    // The print preview, from "Aperçu..." of the print dialog.
    Tgestimp impression;
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    anglais = AnglaisDuDialogue<Tgestimp>(
        [&] { ImprimerImage(&parent, image, 0.75); },
        [&](Tgestimp *d) {
            const QStringList apercu = AnglaisDuDialogue<QPrintPreviewDialog>(
                [&] { d->findChild<QPushButton *>(QStringLiteral("Apercu"))->click(); });
            anglais = apercu;
            d->reject();
        });
    QVERIFY2(anglais.isEmpty(), qPrintable(QStringLiteral("aperçu : ") + anglais.join(u'|')));
}

// Questions, warnings and errors: French buttons, whichever the box.
void TestFrancais::boitesDeMessage()
{
    QWidget parent;
    const struct {
        const char *nom;
        std::function<void()> ouvrir;
    } boites[] = {
        {"confirmation", [&] { Confirmer(&parent, QStringLiteral("Supprimer cette coupe ?")); }},
        {"OK ou abandon", [&] {
             Question(&parent, QMessageBox::Warning, QStringLiteral("Attention"),
                      QStringLiteral("Atention, les repères seront perdus"), QMessageBox::Ok | QMessageBox::Cancel);
         }},
        {"oui, non ou abandon", [&] {
             Question(&parent, QMessageBox::Question, QStringLiteral("Confirmation"), QStringLiteral("Sauvegarder ?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
         }},
        {"erreur", [&] { MessageErreur(&parent, QStringLiteral("Fichier x.fse : No such file or directory")); }},
        {"erreur de l'application", [&] { ErreurApplication(QStringLiteral("x.png : Permission denied")); }},
    };
    for (const auto &b : boites) {
        const QStringList anglais = AnglaisDeLaBoite(b.ouvrir);
        QVERIFY2(anglais.isEmpty(), qPrintable(QString::fromUtf8(b.nom) + " : " + anglais.join(u'|')));
    }
}

// The windows teachers and pupils work in.
void TestFrancais::fenetresDeTravail()
{
    const Separateurs separateurs;
    std::vector<TStationGPS> exemples(3);
    for (std::size_t i = 0; i < exemples.size(); ++i)
        exemples[i].Code = QStringLiteral("ST%1").arg(i);
    TPosvecteur position(exemples, QImage(), separateurs);
    Tvecteur orientation(exemples, separateurs);
    TAfCourbes courbes(separateurs);
    courbes.Definir1Click();
    TVariNiv niveau(separateurs);
    TRecherche_Volc recherche;
    TForm1 editeur;
    const std::initializer_list<QWidget *> fenetres{&position, &orientation, &courbes, &niveau, &recherche, &editeur};
    for (QWidget *w : fenetres) {
        w->show();
        QVERIFY2(Anglaises(w).isEmpty(), qPrintable(w->windowTitle() + " : " + Anglaises(w).join(u'|')));
        w->hide();
    }
    // The editor's own file dialog.
    const QStringList anglais = AnglaisDuDialogue<QFileDialog>([&] { editeur.Ouvrir2Click(); });
    QVERIFY2(anglais.isEmpty(), qPrintable(QStringLiteral("plakoconf, ouvrir : ") + anglais.join(u'|')));
}

// A picture saved into a folder that is not there: the message gives the system's reason in French.
void TestFrancais::enregistrementEchoueEnFrancais()
{
    QTemporaryDir dossier;
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    RepondeurBoite repondeur;
    QVERIFY(!EnregistrerImageSignalee(nullptr, image, dossier.filePath(QStringLiteral("absent/carte.png"))));
    QVERIFY2(repondeur.Texte().contains(QStringLiteral("fichier ou dossier introuvable")),
             qPrintable(repondeur.Texte()));
    QVERIFY2(!Anglais.match(repondeur.Texte()).hasMatch(), qPrintable(repondeur.Texte()));
}

int main(int argc, char *argv[])
{
    ApplicationProtegee application(argc, argv, QStringLiteral("Plakostra"));
    TestFrancais test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_francaisCarte.moc"
