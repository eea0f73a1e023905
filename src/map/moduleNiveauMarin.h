#pragma once
// Feature of the map: the sea-level simulation. "Niveau marin si..." paints the land flooded or the
// sea floor uncovered by a chosen change of sea level, with the surface, the volume of water and
// the people at risk, from the sea-level model that it reads from "ModSVfH.fmo" or computes from
// the grid; the hidden command "CalculetableSurfVol" recomputes and rewrites the model. The ocean
// volume window goes with it.
#include "modeleNiveauMarin.h"

#include <QObject>

#include <optional>

class QAction;
class QLabel;

namespace plako {

class ContexteCarte;
class TVariNiv;

class ModuleNiveauMarin : public QObject {
    Q_OBJECT
public:
    explicit ModuleNiveauMarin(ContexteCarte &contexte);

    const std::optional<ModeleNiveauMarin> &Modele() const { return m_modele; }
    TVariNiv *VariNiv() const { return m_variNiv; }
    // The model file in the program's folder.
    QString FichierModele() const;

public slots:
    void NiveaumarinClick();
    void CalculetableSurfVol1Click();
    // Paints the mask for the chosen change and sets the four texts.
    void DessinerNiveauMarin();

private:
    void LireModeleNiveau();
    void CalculerModeleNiveau();

    ContexteCarte &m_contexte;
    QAction *m_niveaumarin = nullptr;
    QLabel *m_popmenac = nullptr;
    TVariNiv *m_variNiv = nullptr;
    std::optional<ModeleNiveauMarin> m_modele;
};

} // namespace plako
