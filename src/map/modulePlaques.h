#pragma once
// Feature of the map: the plate boundaries of the data set's model ("Affichage › Limites des
// plaques") on their layer, their legend in the bottom panel, and under the cursor the boundary
// nearby with its two plates, its kind and the plates' relative speed.
#include "modelePlaques.h"

#include <QObject>

class QAction;
class QLabel;

namespace plako {

class ContexteCarte;
struct SourisCarte;

class ModulePlaques : public QObject {
    Q_OBJECT
public:
    explicit ModulePlaques(ContexteCarte &contexte);

    // The model, read from the data folder the first time the boundaries are shown; false after
    // a message when the file is missing or damaged.
    bool ChargerModele();
    const ModelePlaques &Modele() const { return m_modele; }

public slots:
    void Limitesdesplaques1Click();

private:
    void Dessiner();
    void Lecture(const SourisCarte &souris);

    ContexteCarte &m_contexte;
    ModelePlaques m_modele;
    bool m_charge = false;
    QAction *m_limites1 = nullptr;
    QLabel *m_limite = nullptr;    // the boundary under the cursor
    QLabel *m_legende = nullptr;
};

} // namespace plako
