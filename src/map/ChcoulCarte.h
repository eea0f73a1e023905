#pragma once
// "Choix des couleurs" of the map: the colours of the volcanoes, GPS stations and vectors,
// earthquakes and population, the earthquake and population thresholds, the thick points, the
// fading of the background, the black-and-white and precise backgrounds, and the font of the
// landmark names. Shown modally; the map reads the options back after OK only.
#include "optionsCarte.h"

#include <QDialog>
#include <QFont>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace plako {

class TPanneauCouleur;

class TChoixCouleursCarte : public QDialog {
    Q_OBJECT
public:
    explicit TChoixCouleursCarte(QWidget *parent = nullptr);

    // Sets every control from the options and the landmark font.
    void Charger(const OptionsCarte &options, const QFont &police);
    // The options as the controls show them.
    OptionsCarte Options() const;
    // The landmark font as the font dialog left it.
    QFont Police() const { return m_police; }

    QCheckBox *PointsEpais() const { return m_pointsEpais; }
    QCheckBox *FondNB() const { return m_fondNB; }
    QCheckBox *CartePrecise() const { return m_cartePrecise; }
    QSpinBox *AttenueFond() const { return m_attenueFond; }
    QSpinBox *ProflimiteS() const { return m_profLimite; }
    QSpinBox *Magnimini() const { return m_magnitude; }
    QSpinBox *DensPopMax() const { return m_densiteMax; }
    QSpinBox *DensPopMini() const { return m_densiteMini; }
    // The five volcano colours in the order of OptionsCarte::volcans.
    TPanneauCouleur *CouleurVolcan(int i) const { return m_volcans[i]; }
    TPanneauCouleur *CouleurGPS() const { return m_stations; }
    TPanneauCouleur *CouleurVect() const { return m_vecteurs; }
    TPanneauCouleur *CouleurS() const { return m_seismes; }
    TPanneauCouleur *CouleurPop() const { return m_population; }

private:
    void SpeedButton1Click();

    QCheckBox *m_pointsEpais;
    QCheckBox *m_fondNB;
    QCheckBox *m_cartePrecise;
    QSpinBox *m_attenueFond;
    QSpinBox *m_profLimite;
    QSpinBox *m_magnitude;
    QSpinBox *m_densiteMax;
    QSpinBox *m_densiteMini;
    TPanneauCouleur *m_volcans[5] = {};
    TPanneauCouleur *m_stations;
    TPanneauCouleur *m_vecteurs;
    TPanneauCouleur *m_seismes;
    TPanneauCouleur *m_population;
    QFont m_police;
};

} // namespace plako
