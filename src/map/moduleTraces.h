#pragma once
// Feature of the map: the trace layer. It holds the landmark sets, the kept great circles and the
// kept section traces, redrawn whenever they change and after a change of background, the legs of a
// route as they are followed, and the commands that erase the kept traces.
#include <QObject>

namespace plako {

class ContexteCarte;
struct TArcGrandCercle;

class ModuleTraces : public QObject {
    Q_OBJECT
public:
    explicit ModuleTraces(ContexteCarte &contexte);

    // Redraws the kept traces and landmark sets on the trace layer.
    void DessinerTraces();
    // Gives the trace layer its picture if it has none yet, then redraws it.
    void PreparerCoucheTraces();

public slots:
    void Effacerlestracs1Click();
    void Grandcercle1Click();
    void Coupe1Click();

private:
    void TracerArcTraces(const TArcGrandCercle &arc);

    ContexteCarte &m_contexte;
};

} // namespace plako
