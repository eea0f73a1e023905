#include "Tab_sup.h"

#include "dossiersDonnees.h"
#include "boitesMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace plako {

namespace {

const QString FiltreReperes = QStringLiteral("fichier plakostra (*.pkm)");
constexpr int LargeurColonne = 100;

} // namespace

// Cell editor keys: Enter and Backspace act on the grid even while a cell is being typed in.
class DelegueReperes : public QStyledItemDelegate {
public:
    DelegueReperes(TTableau_reperes *fenetre) : QStyledItemDelegate(fenetre), m_fenetre(fenetre) {}

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::KeyPress) {
            auto *editeur = qobject_cast<QWidget *>(objet);
            if (editeur && m_fenetre->TableauKeyPress(static_cast<QKeyEvent *>(evenement), editeur))
                return true;
        }
        return QStyledItemDelegate::eventFilter(objet, evenement);
    }

private:
    TTableau_reperes *m_fenetre;
};

TTableau_reperes::TTableau_reperes(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Repères à ajouter sur la carte"));

    m_menu = new QMenuBar(this);
    QMenu *fichier = m_menu->addMenu(QStringLiteral("Fichier"));
    m_charger = fichier->addAction(QStringLiteral("Charger"), this, &TTableau_reperes::Charger1Click);
    m_enregistrer = fichier->addAction(QStringLiteral("Enregistrer sous"), this,
                                       &TTableau_reperes::Enregistrersous1Click);
    m_fermer = fichier->addAction(QStringLiteral("Fermer"), this, &TTableau_reperes::Fermer1Click);
    QMenu *editer = m_menu->addMenu(QStringLiteral("Editer"));
    QMenu *copier = editer->addMenu(QStringLiteral("Copier..."));
    m_tout = copier->addAction(QStringLiteral("Tout"), this, &TTableau_reperes::Tout1Click);
    m_selection = copier->addAction(QStringLiteral("la partie sélectionnée"), this,
                                    &TTableau_reperes::Lapartieslectionne1Click);
    m_coller = editer->addAction(QStringLiteral("Coller"), this, &TTableau_reperes::Coller1Click);
    m_coller->setVisible(false);
    m_valider = m_menu->addAction(QStringLiteral("Valider"), this, &TTableau_reperes::Valider1Click);

    m_tableau = new QTableWidget(this);
    m_tableau->setObjectName(QStringLiteral("Tableau"));
    m_tableau->setAccessibleName(QStringLiteral("Repères"));
    m_tableau->verticalHeader()->hide();
    m_tableau->horizontalHeader()->setDefaultSectionSize(LargeurColonne);
    m_tableau->horizontalHeader()->setStretchLastSection(false);
    m_tableau->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_tableau->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_tableau->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    m_delegue = new DelegueReperes(this);
    m_tableau->setItemDelegate(m_delegue);
    m_tableau->installEventFilter(this);
    connect(m_tableau->horizontalHeader(), &QHeaderView::sectionResized, this,
            &TTableau_reperes::AjusterTaille);

    m_panneau = new QWidget(this);
    auto *bas = new QGridLayout(m_panneau);
    bas->setContentsMargins(0, 0, 0, 0);
    m_relier = new QCheckBox(QStringLiteral("Relier les points"), m_panneau);
    m_relier->setObjectName(QStringLiteral("Relier"));
    m_gc = new QCheckBox(QStringLiteral("grands cercles"), m_panneau);
    m_gc->setObjectName(QStringLiteral("GC"));
    m_ajouter = new QCheckBox(QStringLiteral("Ajouter aux autres légendes"), m_panneau);
    m_ajouter->setObjectName(QStringLiteral("Ajouter"));
    bas->addWidget(m_relier, 0, 0);
    bas->addWidget(m_gc, 0, 1);
    bas->addWidget(m_ajouter, 1, 0, 1, 2);
    const auto aide = [&](const QString &texte, int ligne, int colonne, int largeur = 1) {
        auto *l = new QLabel(texte, m_panneau);
        l->setWordWrap(true);
        bas->addWidget(l, ligne, colonne, 1, largeur);
    };
    aide(QStringLiteral("Colonne Nom :"), 2, 0);
    aide(QStringLiteral("15 caractères maximum"), 2, 1);
    aide(QStringLiteral("Colonne disposition :"), 3, 0);
    aide(QStringLiteral(" position du nom par rapport au point"), 3, 1);
    aide(QStringLiteral("N (nord), S (sud),  E (est), O (ouest), P (pas de point)"), 4, 0, 2);

    auto *disposition = new QVBoxLayout(this);
    disposition->setMenuBar(m_menu);
    disposition->addWidget(m_tableau);
    disposition->addWidget(m_panneau);
    disposition->setSizeConstraint(QLayout::SetFixedSize);

    DefinirTable(TableReperes::Initiale());
}

TableReperes TTableau_reperes::Table() const
{
    TerminerSaisie();
    TableReperes t;
    const int colonnes = m_tableau->columnCount();
    QStringList entete;
    for (int c = 0; c < colonnes; ++c) {
        const QTableWidgetItem *item = m_tableau->horizontalHeaderItem(c);
        entete.append(item ? item->text() : QString());
    }
    t.Cellules.append(entete);
    for (int r = 0; r < m_tableau->rowCount(); ++r) {
        QStringList rangee;
        for (int c = 0; c < colonnes; ++c) {
            const QTableWidgetItem *item = m_tableau->item(r, c);
            rangee.append(item ? item->text() : QString());
        }
        t.Cellules.append(rangee);
    }
    t.Relier = m_relier->isChecked();
    t.GC = m_gc->isChecked();
    t.Ajouter = m_ajouter->isChecked();
    return t;
}

void TTableau_reperes::DefinirTable(const TableReperes &table)
{
    TerminerSaisie();
    TableReperes t = table;
    if (t.Cellules.isEmpty())
        t.Cellules.append(TableReperes::Entetes());
    const int colonnes = std::max(1, t.Colonnes());
    t.Redimensionner(std::max(2, t.Lignes()), colonnes);

    const int ligneCourante = m_tableau->currentRow();
    const int colonneCourante = m_tableau->currentColumn();
    m_tableau->setColumnCount(colonnes);
    m_tableau->setRowCount(t.Lignes() - 1);
    m_tableau->setHorizontalHeaderLabels(t.Cellules[0]);
    for (int c = 0; c < colonnes; ++c)
        m_tableau->setColumnWidth(c, LargeurColonne);
    for (int r = 1; r < t.Lignes(); ++r) {
        for (int c = 0; c < colonnes; ++c) {
            if (QTableWidgetItem *item = m_tableau->item(r - 1, c))
                item->setText(t.Cellules[r][c]);
            else
                m_tableau->setItem(r - 1, c, new QTableWidgetItem(t.Cellules[r][c]));
        }
    }
    if (ligneCourante >= 0 && ligneCourante < m_tableau->rowCount() && colonneCourante >= 0
        && colonneCourante < colonnes)
        m_tableau->setCurrentCell(ligneCourante, colonneCourante);
    else
        m_tableau->setCurrentCell(0, 0);
    m_relier->setChecked(t.Relier);
    m_gc->setChecked(t.GC);
    m_ajouter->setChecked(t.Ajouter);
    AjusterTaille();
}

ResultatValidation TTableau_reperes::Valider(const Separateurs &seps, EnsemblesReperes &ensembles)
{
    TableReperes t = Table();
    const ResultatValidation r = ValiderReperes(t, seps, ensembles);
    DefinirTable(t);
    return r;
}

void TTableau_reperes::AjouterPointTrajet(int nbPointsTrajet, double latitude, double longitude,
                                          const Separateurs &seps)
{
    TableReperes t = Table();
    plako::AjouterPointTrajet(t, nbPointsTrajet, latitude, longitude, seps);
    DefinirTable(t);
}

bool TTableau_reperes::ChargerFichier(const QString &nomFichier)
{
    TableReperes t = Table();
    const QString erreur = LireFichierReperes(nomFichier, t);
    if (!erreur.isEmpty()) {
        Erreur(erreur);
        return false;
    }
    DefinirTable(t);
    return true;
}

bool TTableau_reperes::EnregistrerFichier(const QString &nomFichier)
{
    const QString erreur = EnregistrerFichierReperes(nomFichier, Table());
    if (!erreur.isEmpty()) {
        Erreur(erreur);
        return false;
    }
    return true;
}

QString TTableau_reperes::TexteTout() const
{
    return TexteCopieTout(Table(), windowTitle());
}

QString TTableau_reperes::TexteSelection() const
{
    std::set<int> rangees;
    for (const QModelIndex &i : m_tableau->selectionModel()->selectedIndexes())
        rangees.insert(i.row() + 1);
    if (rangees.empty() && m_tableau->currentRow() >= 0)
        rangees.insert(m_tableau->currentRow() + 1);
    return TexteCopieLignes(Table(), windowTitle(), QList<int>(rangees.begin(), rangees.end()));
}

void TTableau_reperes::Charger1Click()
{
    const QString nom = QFileDialog::getOpenFileName(this, QStringLiteral("Charger"), Dossiers().dialogues,
                                                     FiltreReperes);
    if (!nom.isEmpty())
        ChargerFichier(nom);
}

void TTableau_reperes::Enregistrersous1Click()
{
    QFileDialog dialogue(this, QStringLiteral("Enregistrer sous"), Dossiers().dialogues, FiltreReperes);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(QStringLiteral("pkm"));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return;
    EnregistrerFichier(dialogue.selectedFiles().first());
}

void TTableau_reperes::Fermer1Click()
{
    close();
}

void TTableau_reperes::Tout1Click()
{
    QApplication::clipboard()->setText(TexteTout());
}

void TTableau_reperes::Lapartieslectionne1Click()
{
    QApplication::clipboard()->setText(TexteSelection());
}

void TTableau_reperes::Coller1Click() {}

void TTableau_reperes::Valider1Click()
{
    TerminerSaisie();
    emit valider();
}

void TTableau_reperes::AjusterTaille()
{
    QHeaderView *entete = m_tableau->horizontalHeader();
    const int cadre = 2 * m_tableau->frameWidth();
    int largeur = entete->length() + cadre;
    int hauteur = std::max(entete->minimumHeight(), entete->sizeHint().height())
                  + m_tableau->verticalHeader()->length() + cadre;

    // Room left for the grid above the bottom panel, on the screen the window is on.
    const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect place = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    const QMargins marges = layout()->contentsMargins();
    const int autour = m_menu->sizeHint().height() + m_panneau->sizeHint().height()
                       + 2 * layout()->spacing() + marges.top() + marges.bottom()
                       + 40;   // title bar and window frame
    const int room = std::max(4 * m_tableau->verticalHeader()->defaultSectionSize(),
                              place.height() - autour);
    // The scroll bars are decided here, not left to the view: a grid that fits shows none.
    const bool defileVertical = hauteur > room;
    if (defileVertical) {
        hauteur = room;
        largeur += m_tableau->verticalScrollBar()->sizeHint().width();
    }
    const int largeurMax = place.width() - marges.left() - marges.right();
    const bool defileHorizontal = largeur > largeurMax;
    largeur = std::min(largeur, largeurMax);
    m_tableau->setVerticalScrollBarPolicy(defileVertical ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
    m_tableau->setHorizontalScrollBarPolicy(defileHorizontal ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
    m_tableau->setFixedSize(largeur, hauteur);
    layout()->activate();
}

bool TTableau_reperes::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_tableau && evenement->type() == QEvent::KeyPress
        && TableauKeyPress(static_cast<QKeyEvent *>(evenement), nullptr))
        return true;
    return QWidget::eventFilter(objet, evenement);
}

bool TTableau_reperes::TableauKeyPress(QKeyEvent *touche, QWidget *editeur)
{
    const int ligne = m_tableau->currentRow();
    const int colonne = m_tableau->currentColumn();
    const int derniere = m_tableau->rowCount() - 1;
    const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
    // Enter ends the typing in a cell at once, so the grid holds the text when the key is done.
    if (entree && editeur) {
        emit m_delegue->commitData(editeur);
        emit m_delegue->closeEditor(editeur, QAbstractItemDelegate::NoHint);
    }
    if (ligne < 0 || ligne != derniere)
        return entree && editeur;

    if (entree && colonne == m_tableau->columnCount() - 1) {
        m_tableau->insertRow(derniere + 1);
        for (int c = 0; c < m_tableau->columnCount(); ++c)
            m_tableau->setItem(derniere + 1, c, new QTableWidgetItem());
        m_tableau->setCurrentCell(derniere + 1, 0);
        AjusterTaille();
        return true;
    }
    if (entree && editeur)
        return true;

    // The only data row stays: the grid always keeps a cell to type in.
    if (touche->key() == Qt::Key_Backspace && colonne == 0 && derniere > 0) {
        QString nom;
        if (const auto *ligneEdition = qobject_cast<QLineEdit *>(editeur))
            nom = ligneEdition->text();
        else if (editeur)
            return false;
        else if (const QTableWidgetItem *item = m_tableau->item(ligne, 0))
            nom = item->text();
        if (!nom.isEmpty())
            return false;
        if (editeur)
            emit m_delegue->closeEditor(editeur, QAbstractItemDelegate::NoHint);
        m_tableau->removeRow(derniere);
        m_tableau->setCurrentCell(derniere - 1, 0);
        AjusterTaille();
        return true;
    }
    return false;
}

void TTableau_reperes::TerminerSaisie() const
{
    // The open cell editor, if any, is the widget of the current cell.
    if (QWidget *editeur = m_tableau->indexWidget(m_tableau->currentIndex()))
        emit m_delegue->commitData(editeur);
}

void TTableau_reperes::Erreur(const QString &texte)
{
    MessageErreur(this, texte);
}

} // namespace plako
