#pragma once
// Feature of the map: the menu "&Imprimer". The whole map or the delimited zone, over the
// black-and-white background or as shown, goes to the print dialog.
#include <QObject>

namespace plako {

class ContexteCarte;

class ModuleImpression : public QObject {
    Q_OBJECT
public:
    explicit ModuleImpression(ContexteCarte &contexte);

    // Tag 0: the whole map over the black-and-white background; 1: the zone over it; 2: the whole
    // map as shown; 3: the zone as shown.
    void Imprimer(int tag);

public slots:
    void ImprimerExecute();

private:
    ContexteCarte &m_contexte;
};

} // namespace plako
