#pragma once
// The pole dialog "Choix du pôle pour la projection": latitude and longitude of the pole, OK and
// Cancel. Whatever offers a pole (a field, a list of plate pairs) sets both through DefinirPole.
#include <QDialog>

class QDoubleSpinBox;
class QGroupBox;
class QVBoxLayout;

namespace plako {

struct ModelePlaques;
class TPairesPlaques;

class TChoixPole : public QDialog {
    Q_OBJECT
public:
    explicit TChoixPole(QWidget *parent = nullptr);

    void DefinirPole(double latitude, double longitude);
    // Offers the plate pairs of a model under the fields (once); choosing a pair sets the pole.
    void DefinirPlaques(const ModelePlaques &modele);
    TPairesPlaques *Paires() const { return m_paires; }
    // The fields as whole degrees, truncated toward zero.
    int LatPole() const;
    int LongPole() const;
    QDoubleSpinBox *LatCentre() const { return m_latCentre; }
    QDoubleSpinBox *LongCentre() const { return m_longCentre; }

private:
    QDoubleSpinBox *m_latCentre;
    QDoubleSpinBox *m_longCentre;
    QVBoxLayout *m_colonne;
    TPairesPlaques *m_paires = nullptr;
};

// A pair of spin fields "Latitude" (-90 to 90, 90 at first) and "Longitude" (-180 to 180, 0),
// named LatCentre and LongCentre, in a group titled "Pôle eulérien".
QGroupBox *CreerChampsPole(QWidget *parent, QDoubleSpinBox *&latitude, QDoubleSpinBox *&longitude);

} // namespace plako
