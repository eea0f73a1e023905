#pragma once
// Feature of the map: "Fichier › Télécharger des séismes...". The window downloads earthquakes
// from an FDSN event service, offering the zone delimited on the map; what it receives replaces
// the earthquake catalogue shown or is added to it, and the model says the catalogue changed.
#include <QObject>

#include <memory>

namespace plako {

class ContexteCarte;
class TTelechargementSeismes;
struct SeismesTelecharges;

class ModuleTelechargement : public QObject {
    Q_OBJECT
public:
    explicit ModuleTelechargement(ContexteCarte &contexte);
    ~ModuleTelechargement() override;

    // The download window, made the first time it is needed.
    TTelechargementSeismes *Fenetre();

public slots:
    void TelechargerdesseismesClick();

private:
    qint64 Appliquer(SeismesTelecharges &&seismes, bool ajouter);

    ContexteCarte &m_contexte;
    std::unique_ptr<TTelechargementSeismes> m_fenetre;
};

} // namespace plako
