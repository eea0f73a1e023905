#pragma once
// The lesson-set editor's window: the grid of files with their automatic flag, the grid of
// captions beside it (one row of each is one entry), the menus "&Fichier" and "&Edition".
#include "listeAide.h"

#include <QMainWindow>

class QTableView;

namespace plako {

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    const ListeAide &Liste() const { return *m_liste; }
    // The set's folder with a trailing "/", empty until a file is chosen or a set read or written.
    const QString &DossierBase() const { return m_dossierBase; }

    // Asks for a file name and writes the set; true when it is written.
    bool enregistrerClick();
    void Ouvrir2Click();
    void Quitter1Click();
    void Insreruneligne1Click();
    void AjouterligneClick();
    void Supprimerlaligne1Click();
    // True when the user agreed and the list was emptied.
    bool ToutEffacer1Click();

protected:
    // Unsaved work is offered to be saved, by "&Quitter" and by the title bar alike.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void GrilleMouseDown(int r, int colonne, Qt::MouseButton bouton);
    void DefinirDossierBase(const QString &dossier);
    int LigneCourante() const;
    bool Ecrire(const QString &fichier);

    ListeAide *m_liste;
    QTableView *m_grille;
    QTableView *m_noms;
    QString m_dossierBase;
    QString m_dossierDialogues;   // initial folder of the three dialogs
    QString m_nomPropose;         // the name the save dialog proposes
};

} // namespace plako
