#pragma once
// Feature of the map: "Population", the population density drawn from the population grid as one
// colour whose opacity grows with the density; its drawing also sums the population of the world.
#include <QObject>

class QAction;

namespace plako {

class ContexteCarte;

class ModulePopulation : public QObject {
    Q_OBJECT
public:
    explicit ModulePopulation(ContexteCarte &contexte);

public slots:
    void Population1Click();
    // Draws the layer from the grid file and sums its counts; false after an error box, the
    // layer then cleared.
    bool DessinerPopulation();

private:
    ContexteCarte &m_contexte;
    QAction *m_population1 = nullptr;
};

} // namespace plako
