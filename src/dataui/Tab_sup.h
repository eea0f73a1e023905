#pragma once
// The landmark table window "Repères à ajouter sur la carte": a grid of names, latitudes,
// longitudes and label positions with three check boxes, saved to and loaded from ".pkm" files,
// copied to the clipboard as text, and turned into a set of the map by "Valider" (the map
// window listens to `valider()` and calls ValiderReperes, or `Valider` here, then redraws).
#include "reperes.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QKeyEvent;
class QMenuBar;
class QTableWidget;
class QWidget;

namespace plako {

class DelegueReperes;

class TTableau_reperes : public QWidget {
    Q_OBJECT
public:
    explicit TTableau_reperes(QWidget *parent = nullptr);

    // The grid (header row as row 0, the text being typed included) and the three boxes.
    TableReperes Table() const;
    // Shows a table; a table without a data row gets one empty row so there is a cell to type in.
    void DefinirTable(const TableReperes &table);

    QCheckBox *Relier() const { return m_relier; }
    QCheckBox *GC() const { return m_gc; }
    QCheckBox *Ajouter() const { return m_ajouter; }
    QTableWidget *Tableau() const { return m_tableau; }

    // ValiderReperes on the grid, with the rewritten cells shown again.
    ResultatValidation Valider(const Separateurs &seps, EnsemblesReperes &ensembles);
    // A kept route point (see AjouterPointTrajet of reperes.h), shown at once.
    void AjouterPointTrajet(int nbPointsTrajet, double latitude, double longitude,
                            const Separateurs &seps);

    // Load and save with the error box; true on success. The grid is unchanged after a failed load.
    bool ChargerFichier(const QString &nomFichier);
    bool EnregistrerFichier(const QString &nomFichier);

    // Clipboard texts of "Tout" and "la partie sélectionnée".
    QString TexteTout() const;
    QString TexteSelection() const;

    QAction *ActionCharger() const { return m_charger; }
    QAction *ActionEnregistrer() const { return m_enregistrer; }
    QAction *ActionFermer() const { return m_fermer; }
    QAction *ActionTout() const { return m_tout; }
    QAction *ActionSelection() const { return m_selection; }
    QAction *ActionColler() const { return m_coller; }
    QAction *ActionValider() const { return m_valider; }

signals:
    void valider();

public slots:
    void Charger1Click();
    void Enregistrersous1Click();
    void Fermer1Click();
    void Tout1Click();
    void Lapartieslectionne1Click();
    void Coller1Click();
    void Valider1Click();
    // Sizes the grid to its rows and columns and the window to the grid.
    void AjusterTaille();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    friend class DelegueReperes;
    // Enter and Backspace of the grid; true when the key was used. `editeur` is the open
    // cell editor, if any.
    bool TableauKeyPress(QKeyEvent *touche, QWidget *editeur);
    void TerminerSaisie() const;
    void Erreur(const QString &texte);

    QMenuBar *m_menu = nullptr;
    QTableWidget *m_tableau = nullptr;
    DelegueReperes *m_delegue = nullptr;
    QWidget *m_panneau = nullptr;
    QCheckBox *m_relier = nullptr;
    QCheckBox *m_gc = nullptr;
    QCheckBox *m_ajouter = nullptr;
    QAction *m_charger = nullptr;
    QAction *m_enregistrer = nullptr;
    QAction *m_fermer = nullptr;
    QAction *m_tout = nullptr;
    QAction *m_selection = nullptr;
    QAction *m_coller = nullptr;
    QAction *m_valider = nullptr;
};

} // namespace plako
