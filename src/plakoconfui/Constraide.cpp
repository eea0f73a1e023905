#include "Constraide.h"

#include "applicationProtegee.h"
#include "dossiersDonnees.h"
#include "boitesMessages.h"
#include "messagesDonnees.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace plako {

namespace {

const QString FiltreFichiers =
    QStringLiteral("tous|*.*|légendes de Plakostra|*.pkm|fichiers de séismes|*.fse|fichiers GPS|*.gps");
const QString FiltreConfiguration = QStringLiteral("fichier de configuration de Plakostra|*.pkc");

// A caption is edited without commas: the main program would split the line at one. Every key
// typed reaches the list at once, so the work counts as changed as soon as it is typed.
class DelegueNom : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *saisie = new QLineEdit(parent);
        saisie->setFrame(false);
        saisie->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,]*")), saisie));
        auto *delegue = const_cast<DelegueNom *>(this);
        connect(saisie, &QLineEdit::textEdited, delegue, [delegue, saisie] { emit delegue->commitData(saisie); });
        return saisie;
    }
};

void PreparerGrille(QTableView *grille, ListeAide *liste)
{
    grille->setModel(liste);
    grille->verticalHeader()->hide();
    grille->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grille->verticalHeader()->setDefaultSectionSize(grille->fontMetrics().height() + 8);
    grille->horizontalHeader()->setSectionsClickable(false);
    grille->horizontalHeader()->setHighlightSections(false);
    grille->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    grille->setSelectionMode(QAbstractItemView::SingleSelection);
    grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->setCornerButtonEnabled(false);
}

int HauteurGrille(const QTableView *grille, int lignes)
{
    return grille->horizontalHeader()->sizeHint().height() + lignes * grille->verticalHeader()->defaultSectionSize()
           + 2 * grille->frameWidth();
}

QLabel *Texte(const QStringList &lignes)
{
    auto *texte = new QLabel(lignes.join(QLatin1Char('\n')));
    texte->setAlignment(Qt::AlignCenter);
    return texte;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent), m_liste(new ListeAide(this)), m_grille(new QTableView), m_noms(new QTableView)
{
    setWindowTitle(QStringLiteral("Edition d'un fichier d'aide pour Plakostra"));
    // Until a folder is known the dialogs open in the working folder, or in the user's documents
    // when it cannot be written (not in the last folder that some program's file dialog visited).
    m_dossierDialogues = Dossiers().dialogues;

    m_grille->setObjectName(QStringLiteral("Grille"));
    PreparerGrille(m_grille, m_liste);
    m_grille->setColumnHidden(ListeAide::ColNom, true);
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grille->setTextElideMode(Qt::ElideMiddle);
    m_grille->setColumnWidth(ListeAide::ColFichier, 447);
    m_grille->horizontalHeader()->setSectionResizeMode(ListeAide::ColFichier, QHeaderView::Stretch);
    m_grille->horizontalHeader()->setSectionResizeMode(ListeAide::ColAuto, QHeaderView::Fixed);
    m_grille->setColumnWidth(ListeAide::ColAuto, 69);
    m_grille->setMinimumWidth(447 + 69 + 2 * m_grille->frameWidth());
    m_grille->viewport()->installEventFilter(this);

    m_noms->setObjectName(QStringLiteral("Noms"));
    PreparerGrille(m_noms, m_liste);
    m_noms->setColumnHidden(ListeAide::ColFichier, true);
    m_noms->setColumnHidden(ListeAide::ColAuto, true);
    m_noms->horizontalHeader()->setStretchLastSection(true);
    m_noms->setItemDelegateForColumn(ListeAide::ColNom, new DelegueNom(m_noms));
    m_noms->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                            | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // The caption grid carries the one scroll bar, for lists longer than the window.
    m_noms->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_noms->setFixedWidth(106 + 2 * m_noms->frameWidth() + m_noms->verticalScrollBar()->sizeHint().width());

    // One current row, one top row for both grids.
    QItemSelectionModel *ancienne = m_noms->selectionModel();
    m_noms->setSelectionModel(m_grille->selectionModel());
    delete ancienne;
    m_grille->setCurrentIndex(m_liste->index(0, ListeAide::ColFichier));
    connect(m_grille->verticalScrollBar(), &QScrollBar::valueChanged, m_noms->verticalScrollBar(), &QScrollBar::setValue);
    connect(m_noms->verticalScrollBar(), &QScrollBar::valueChanged, m_grille->verticalScrollBar(), &QScrollBar::setValue);

    const int hauteur = HauteurGrille(m_grille, ListeAide::LignesMinimum);
    m_grille->setMinimumHeight(hauteur);
    m_noms->setMinimumHeight(hauteur);

    auto *grilles = new QHBoxLayout;
    grilles->setSpacing(0);
    grilles->addWidget(m_grille, 1);
    grilles->addWidget(m_noms);

    auto *panneau = new QFrame;
    panneau->setFrameShape(QFrame::StyledPanel);
    auto *textes = new QVBoxLayout(panneau);
    textes->addWidget(Texte({QStringLiteral("Cliquer sur une case de la colonne Fichier (clic droit pour effacer)"),
                             QStringLiteral("Puis indiquer le nom dans la colonne correspondante."),
                             QStringLiteral("Ce nom se trouvera dans le menu Aide de Plakostra et permettra "
                                            "d'appeler le fichier."),
                             QStringLiteral("Cliquer sur la colonne auto pour choisir ou non un appel automatique "
                                            "au départ.")}));
    textes->addWidget(Texte({QStringLiteral("ATTENTION : tous les fichiers doivent se trouver dans des "
                                            "sous-répertoires de celui"),
                             QStringLiteral("d'origine (sinon problème pour l'accès réseau ou le transfert d'une "
                                            "machine à l'autre).")}));

    auto *centre = new QWidget;
    auto *disposition = new QVBoxLayout(centre);
    disposition->addLayout(grilles, 1);
    disposition->addWidget(panneau);
    setCentralWidget(centre);

    auto action = [this](QMenu *menu, const char *nom, const QString &texte, auto gestionnaire) {
        QAction *a = menu->addAction(texte);
        a->setObjectName(QLatin1String(nom));
        connect(a, &QAction::triggered, this, gestionnaire);
    };
    QMenu *fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    action(fichier, "enregistrer", QStringLiteral("&Enregistrer"), [this] { enregistrerClick(); });
    action(fichier, "Ouvrir2", QStringLiteral("&Ouvrir"), &TForm1::Ouvrir2Click);
    action(fichier, "Quitter1", QStringLiteral("&Quitter"), &TForm1::Quitter1Click);
    QMenu *edition = menuBar()->addMenu(QStringLiteral("&Edition"));
    action(edition, "Insreruneligne1", QStringLiteral("&Insérer une ligne"), &TForm1::Insreruneligne1Click);
    action(edition, "Ajouterligne", QStringLiteral("&Ajouter une ligne"), &TForm1::AjouterligneClick);
    action(edition, "Supprimerlaligne1", QStringLiteral("Supprimer la ligne"), &TForm1::Supprimerlaligne1Click);
    action(edition, "ToutEffacer1", QStringLiteral("&Tout Effacer"), [this] { ToutEffacer1Click(); });
}

bool TForm1::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_grille->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto *souris = static_cast<QMouseEvent *>(event);
        const QModelIndex index = m_grille->indexAt(souris->position().toPoint());
        if (index.isValid()) {
            m_grille->setFocus();
            m_grille->setCurrentIndex(index);
            GrilleMouseDown(index.row(), index.column(), souris->button());
        }
        return true;
    }
    return QMainWindow::eventFilter(objet, event);
}

void TForm1::GrilleMouseDown(int r, int colonne, Qt::MouseButton bouton)
{
    if (colonne == ListeAide::ColAuto) {
        m_liste->BasculerAuto(r);
        return;
    }
    if (bouton != Qt::LeftButton) {
        if (Confirmer(this, QStringLiteral("Effacer la ligne en cours ?")))
            m_liste->EffacerLigne(r);
        return;
    }
    QFileDialog dialogue(this, QStringLiteral("Ouvrir"), m_dossierDialogues, FiltreQt(FiltreFichiers));
    dialogue.setFileMode(QFileDialog::ExistingFile);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return;
    const QString choisi = dialogue.selectedFiles().constFirst();
    m_liste->DefinirFichier(r, QDir::toNativeSeparators(choisi));
    if (m_dossierBase.isEmpty())
        DefinirDossierBase(QFileInfo(choisi).absolutePath());
}

void TForm1::DefinirDossierBase(const QString &dossier)
{
    m_dossierBase = dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/');
    m_dossierDialogues = dossier;
}

int TForm1::LigneCourante() const
{
    const int r = m_grille->currentIndex().row();
    return r < 0 ? 0 : r;
}

bool TForm1::enregistrerClick()
{
    QFileDialog dialogue(this, QStringLiteral("Enregistrer sous"), m_dossierDialogues, FiltreQt(FiltreConfiguration));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(QStringLiteral("pkc"));
    if (!m_nomPropose.isEmpty())
        dialogue.selectFile(m_nomPropose);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return false;
    const QString fichier = dialogue.selectedFiles().constFirst();
    DefinirDossierBase(QFileInfo(fichier).absolutePath());
    m_nomPropose = fichier;
    return Ecrire(fichier);
}

bool TForm1::Ecrire(const QString &fichier)
{
    // Through a temporary file: a failed write leaves the set that was there.
    QSaveFile sortie(fichier);
    QString erreur;
    if (sortie.open(QIODevice::WriteOnly) && EcrireConfiguration(sortie, m_liste->Entrees(), m_dossierBase, &erreur)
        && sortie.commit()) {
        m_liste->MarquerEnregistre();
        return true;
    }
    if (erreur.isEmpty())
        erreur = sortie.errorString();
    MessageErreur(this, QStringLiteral("Le fichier %1 n'a pas pu être enregistré.\n%2")
                            .arg(QDir::toNativeSeparators(fichier), erreur));
    return false;
}

void TForm1::Ouvrir2Click()
{
    if (!m_dossierBase.isEmpty() && !ToutEffacer1Click())
        return;
    QFileDialog dialogue(this, QStringLiteral("Ouvrir"), m_dossierDialogues, FiltreQt(FiltreConfiguration));
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setDefaultSuffix(QStringLiteral("pkc"));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return;
    const QString fichier = dialogue.selectedFiles().constFirst();
    QFile entree(fichier);
    if (!entree.open(QIODevice::ReadOnly))
        return;
    m_liste->Charger(LireEntreesAide(entree));
    m_nomPropose = fichier;
    DefinirDossierBase(QFileInfo(fichier).absolutePath());
}

void TForm1::Quitter1Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_liste->Enregistre()) {
        const auto reponse = Question(this, QMessageBox::Question, QStringLiteral("Confirmation"),
                                      QStringLiteral("Sauvegarder ?"),
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // A save that was cancelled or failed keeps the window and the work.
        if (reponse == QMessageBox::Cancel || (reponse == QMessageBox::Yes && !enregistrerClick())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void TForm1::Insreruneligne1Click()
{
    m_liste->InsererLigne(LigneCourante());
}

void TForm1::AjouterligneClick()
{
    m_liste->AjouterLigne();
}

void TForm1::Supprimerlaligne1Click()
{
    if (Confirmer(this, QStringLiteral("Effacer la ligne ?")))
        m_liste->SupprimerLigne(LigneCourante());
}

bool TForm1::ToutEffacer1Click()
{
    if (!Confirmer(this, QStringLiteral("Tout Effacer ?")))
        return false;
    m_dossierBase.clear();
    m_liste->ToutEffacer();
    return true;
}

} // namespace plako
