#pragma once
// A choice of two plates of a model, "Plaque" and "par rapport à": the rotation of the first
// relative to the second, its pole and rate shown in full beside the lists, and offered as the
// pole of a projection.
#include "modelePlaques.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace plako {

class TPairesPlaques : public QWidget {
    Q_OBJECT
public:
    explicit TPairesPlaques(const ModelePlaques &modele, QWidget *parent = nullptr);

    // The two plates by their codes; false when either is not in the lists.
    bool ChoisirPaire(const QString &plaque, const QString &reference);

signals:
    // Both plates chosen: the pole of the first relative to the second (degrees).
    void poleChoisi(double latitude, double longitude);

private:
    void Choix();

    ModelePlaques m_modele;   // the plates only
    QComboBox *m_plaque;
    QComboBox *m_reference;
    QLabel *m_pole;
};

} // namespace plako
