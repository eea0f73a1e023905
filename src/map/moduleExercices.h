#pragma once
// Feature of the map: the GPS exercises of the menu "Exercices" (shown with the GPS points).
// The examples are read from "exemples.txt" of the data folder when the first exercise window is
// made, and kept for the run.
#include "enregistrements.h"

#include <QObject>

#include <vector>

class QAction;

namespace plako {

class ContexteCarte;
class TPosvecteur;
class Tvecteur;

class ModuleExercices : public QObject {
    Q_OBJECT
public:
    explicit ModuleExercices(ContexteCarte &contexte);

public slots:
    void PositionnementdesstationsClick();
    void OrientationdesvecteursClick();
    void MouvementsrelatifsClick();

private:
    // Reads the examples the first time; false after the error box when there are none to draw.
    bool ExemplesPrets();
    Tvecteur *Vecteur();

    ContexteCarte &m_contexte;
    std::vector<TStationGPS> m_exemples;
    bool m_exemplesLus = false;
    TPosvecteur *m_position = nullptr;
    Tvecteur *m_vecteur = nullptr;
};

} // namespace plako
