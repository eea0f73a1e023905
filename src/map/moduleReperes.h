#pragma once
// Feature of the map: the landmarks. The table "Repères à ajouter sur la carte", its ".pkm"
// files, and its validation into the map's landmark sets; the points of a kept route appear in
// the table as they are added.
#include <QObject>

namespace plako {

class ContexteCarte;
class TTableau_reperes;

class ModuleReperes : public QObject {
    Q_OBJECT
public:
    explicit ModuleReperes(ContexteCarte &contexte);

    // The landmark table, made the first time it is needed.
    TTableau_reperes *Tableau();
    // Turns the landmark table into a set of the map and redraws the traces.
    void ValiderReperes();
    // Loads a ".pkm" file into the landmark table and lays it on the map.
    bool ChargerReperes(const QString &fichier);

public slots:
    void Chargerdesreperes1Click();
    void Fentrerepres1Click();

private:
    ContexteCarte &m_contexte;
    TTableau_reperes *m_tableau = nullptr;
};

} // namespace plako
