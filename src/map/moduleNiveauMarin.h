#pragma once
// Feature of the map: the sea-level simulation. "Niveau marin si..." paints the land flooded or the
// sea floor uncovered by a chosen change of sea level, with the surface, the volume of water and
// the people at risk, from the sea-level model of the grid, kept in "ModSVfH.fmo"; the hidden
// command "CalculetableSurfVol" recomputes and rewrites the model. The ocean volume window goes
// with it.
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
    // The model of the grid, from the model file while that file holds it; otherwise computed,
    // with a warning, and written.
    void LireModeleNiveau();
    void CalculerModeleNiveau();
    void EcrireModeleNiveau();

    ContexteCarte &m_contexte;
    QAction *m_niveaumarin = nullptr;
    QLabel *m_popmenac = nullptr;
    TVariNiv *m_variNiv = nullptr;
    std::optional<ModeleNiveauMarin> m_modele;
};

} // namespace plako
