#pragma once
// Feature of the map: "age des fonds océaniques", the picture of the age of the ocean floor laid
// over the map (its white parts transparent), with its colour scale in the legend window.
#include <QObject>

class QAction;

namespace plako {

class ContexteCarte;
class TEchage;

class ModuleAgeFonds : public QObject {
    Q_OBJECT
public:
    explicit ModuleAgeFonds(ContexteCarte &contexte);

    TEchage *Echage() const { return m_echage; }

public slots:
    void agefondsClick();
    // Builds the layer from the age picture when it has none, then shows it and the legend; false
    // after an error box when the picture cannot be read.
    bool DessinerAgeFonds();

private:
    ContexteCarte &m_contexte;
    QAction *m_agefonds = nullptr;
    TEchage *m_echage = nullptr;
};

} // namespace plako
