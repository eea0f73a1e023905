#pragma once
// The window "Paramètres et calculs de simulation de variation du niveau marin": the chosen change
// of sea level with its results on the map, the rise that warming the water above a chosen depth
// makes, and the rise that changes of the volume of sea water, of the ridges and of the sediments
// make, with a diagram of an ocean basin.
#include "bitmap32.h"
#include "champsFormulaire.h"
#include "modeleNiveauMarin.h"
#include "parametres.h"

#include <QDoubleSpinBox>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace plako {

// The expansion coefficient, shown with the picture ",0.#####".
class ChampDilatation : public QDoubleSpinBox {
public:
    ChampDilatation(const Separateurs &seps, QWidget *parent);
    QString textFromValue(double valeur) const override;

private:
    Separateurs m_seps;
};

class TVariNiv : public QWidget {
    Q_OBJECT
public:
    TVariNiv(const Separateurs &seps, QWidget *parent = nullptr);

    // The window's copy of the model; the depth table is filled from it the first time.
    void DefinirModele(const ModeleNiveauMarin &modele);
    int Altimer() const;
    // The results of the chosen change: surface, volume and population texts.
    void AfficherResultats(const QString &surface, const QString &volume);
    void AfficherPopulation(const QString &texte);

signals:
    // "OK" (or "Carte"): the map is painted for the chosen change.
    void OKClick();

public slots:
    void CalculerClick();
    void Calcul2Click();
    void TableauVolClick(int ligne, int colonne);
    void BCarteClick();
    void DessinerSchema();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *PanneauNiveau();
    QWidget *PanneauDilatation();
    QWidget *PanneauVolume();

    Separateurs m_seps;
    ModeleNiveauMarin m_modele;
    ChampEntier *m_altimer = nullptr;
    QLabel *m_lvarisurf = nullptr;
    QLabel *m_lVol = nullptr;
    QLabel *m_popMenace = nullptr;
    QTableWidget *m_tableauVol = nullptr;
    QLineEdit *m_edit1 = nullptr;
    QDoubleSpinBox *m_elevT = nullptr;
    ChampDilatation *m_cDilat = nullptr;
    QLabel *m_augmVol = nullptr;
    QLabel *m_remontee = nullptr;
    QDoubleSpinBox *m_chVarVolEau = nullptr;
    QDoubleSpinBox *m_varVolDors = nullptr;
    QDoubleSpinBox *m_varvolSed = nullptr;
    QLabel *m_remontee2 = nullptr;
    QPushButton *m_bCarte = nullptr;
    QLabel *m_schema = nullptr;
    Bitmap32 m_image;
};

} // namespace plako
