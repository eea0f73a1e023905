#pragma once
// Feature of the map: the plate boundaries of the data set's model ("Affichage › Limites des
// plaques") on their layer, their legend in the bottom panel, and under the cursor the boundary
// nearby with its two plates, its kind and the plates' relative speed.
#include <QObject>
#include <QString>

class QAction;
class QLabel;

namespace plako {

class ContexteCarte;
struct SourisCarte;

// The plate model of the data folder (plaques.txt) into the map's model, read the first time it is
// asked for; the message to show when it cannot be read, empty once it is there.
QString ChargerPlaques(ContexteCarte &contexte);

class ModulePlaques : public QObject {
    Q_OBJECT
public:
    explicit ModulePlaques(ContexteCarte &contexte);

public slots:
    void Limitesdesplaques1Click();

private:
    void Dessiner();
    void Lecture(const SourisCarte &souris);

    ContexteCarte &m_contexte;
    QAction *m_limites1 = nullptr;
    QLabel *m_limite = nullptr;    // the boundary under the cursor
    QLabel *m_legende = nullptr;
};

} // namespace plako
