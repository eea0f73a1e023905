#pragma once
// The station table window "Tri des données GPS concernant les plaques lithosphériques": the
// GPS stations of a latitude/longitude box in a grid, sorted by code, latitude or longitude,
// ticked one by one or all at once for the map's vectors, copied to the clipboard as text.
//
// It works in place on the map's catalogue and on the map's list of the table (`stationsTableau`):
// "Trier" selects the catalogue stations of the box (Numero and Affiche written back), rebuilds
// the list from them and sorts it; ticks write Affiche into the list and into the catalogue.
// After every change of Affiche or Numero it emits DessinerGPSDemande() so that the map redraws
// its GPS layer; "Carte" emits CarteDemandee() (the map clears its temporary layer, redraws the
// GPS layer and comes to the front). A double click on a station row, outside the tick column,
// emits StationDoubleCliquee(k), k being the station's entry in the list.
#include "catalogues.h"
#include "grilleStations.h"
#include "parametres.h"
#include "triStations.h"

#include <QWidget>

#include <vector>

class QAction;
class QActionGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QTableView;

namespace plako {

class TTri : public QWidget {
    Q_OBJECT
public:
    TTri(CatalogueGPS &catalogue, std::vector<TStationGPS> &stationsTableau,
         const Separateurs &seps, QWidget *parent = nullptr);

    // The four bound fields (degrees). Setting a value marks the bounds as changed (red, and the
    // notice asking for "Trier") until the next "Trier".
    QDoubleSpinBox *Latmin() const { return m_latmin; }
    QDoubleSpinBox *Latmax() const { return m_latmax; }
    QDoubleSpinBox *Longmin() const { return m_longmin; }
    QDoubleSpinBox *Longmax() const { return m_longmax; }
    BornesStations Bornes() const;
    void DefinirBornes(const BornesStations &bornes);

    int ModeTri() const { return m_modeTri; }
    const Precisions &PrecisionsGrille() const { return m_precisions; }

    // The steps of "Trier", usable one by one.
    void SelectionnerStations();
    void TrierStations();
    // Rewrites the grid from the list as it is.
    void RemplirTableau();
    // Clipboard text of all rows, or of the selected rows.
    QString CopierTableau(bool selection) const;
    // Opens a file with the desktop's program for it; "Fichier non trouvé" when it cannot.
    bool OuvrirTableur(const QString &nomFichier);

    // Widgets, for the map window and the tests.
    QTableView *TableauGPS() const { return m_tableauGPS; }
    const GrilleStations *Grille() const { return m_grille; }
    QPushButton *BoutonTrier() const { return m_trier; }
    QPushButton *BoutonCarte() const { return m_boutonCarte; }
    QCheckBox *AfficInc() const { return m_afficInc; }
    QLabel *Avertis() const { return m_avertis; }
    QLabel *Panclic() const { return m_panclic; }
    QWidget *PanChoix() const { return m_panChoix; }
    QSpinBox *NbcLL() const { return m_nbcLL; }
    QSpinBox *NbcAlt() const { return m_nbcAlt; }
    QSpinBox *Nbcvit() const { return m_nbcvit; }
    QSpinBox *Nbcerr() const { return m_nbcerr; }
    QPushButton *BoutonOK() const { return m_ok; }
    QAction *ActionFermer() const { return m_fermer; }
    QAction *ActionTout() const { return m_tout; }
    QAction *ActionSelection() const { return m_selection; }
    QAction *ActionTri(int mode) const;
    QAction *ActionPrecision() const { return m_precision; }
    QAction *ActionCocherTout() const { return m_cocherTout; }
    QAction *ActionDecocherTout() const { return m_decocherTout; }
    QAction *ActionTableur() const { return m_tableur; }

signals:
    void DessinerGPSDemande();
    void CarteDemandee();
    void StationDoubleCliquee(int indice);

public slots:
    // "Trier": selection of the box, sort, grid.
    void TrierClick();
    // A bound changed: red bounds and the notice.
    void ValChange();
    // "Carte".
    void Button2Click();
    void Fermer1Click();
    void Tout1Click();
    void Lapartieslectionne1Click();
    // The three sort items, by their tag (0 code, 1 latitude, 2 longitude).
    void parlongitude1Click(QAction *item);
    void ChoisirModeTri(int mode);
    // "Precision...": the panel of the four precisions; its "OK".
    void ChoixGPSClick();
    void OKClick();
    void cochertout1Click();
    void dcochertout1Click();
    void Chargerdesdonnesdansuntableur1Click();
    // Double clicks on a data cell and on the header rows.
    void TableauGPSDblClick(const QModelIndex &cellule);
    void EnteteDblClick(int colonne);

private:
    void CouleurBornes(const QColor &couleur);
    void Cocher(std::uint8_t affiche);

    CatalogueGPS &m_catalogue;
    std::vector<TStationGPS> &m_stationsTableau;
    Separateurs m_seps;
    int m_modeTri = TriCode;
    Precisions m_precisions;

    QMenuBar *m_menu = nullptr;
    QDoubleSpinBox *m_latmin = nullptr;
    QDoubleSpinBox *m_latmax = nullptr;
    QDoubleSpinBox *m_longmin = nullptr;
    QDoubleSpinBox *m_longmax = nullptr;
    QPushButton *m_trier = nullptr;
    QPushButton *m_boutonCarte = nullptr;
    QCheckBox *m_afficInc = nullptr;
    QLabel *m_panclic = nullptr;
    QLabel *m_avertis = nullptr;
    QWidget *m_panChoix = nullptr;
    QSpinBox *m_nbcLL = nullptr;
    QSpinBox *m_nbcAlt = nullptr;
    QSpinBox *m_nbcvit = nullptr;
    QSpinBox *m_nbcerr = nullptr;
    QPushButton *m_ok = nullptr;
    QTableView *m_tableauGPS = nullptr;
    GrilleStations *m_grille = nullptr;

    QAction *m_fermer = nullptr;
    QAction *m_tout = nullptr;
    QAction *m_selection = nullptr;
    QActionGroup *m_groupeTri = nullptr;
    QAction *m_tri[3] = {};
    QAction *m_precision = nullptr;
    QAction *m_cocherTout = nullptr;
    QAction *m_decocherTout = nullptr;
    QAction *m_tableur = nullptr;
};

} // namespace plako
