#pragma once
// Feature of the map: its options ("&Affichage" › "&Choix..."): colours, filters, thick points,
// fading, landmark font and which of the four backgrounds is shown; and the hidden check item
// "Points épais" that carries the thick points.
#include <QObject>

class QAction;
class QFont;

namespace plako {

class ContexteCarte;
class TChoixCouleursCarte;
struct OptionsCarte;

class ModuleOptions : public QObject {
    Q_OBJECT
public:
    explicit ModuleOptions(ContexteCarte &contexte);

    // The dialog, made the first time it is needed and kept for the run.
    TChoixCouleursCarte *ChoixCouleurs();
public slots:
    void Choix1Click();

private:
    // What OK in the dialog does: the settings, the landmark font, the background chosen (loaded
    // unless it is the one shown) and the redraw of the shown layers.
    void Appliquer(const OptionsCarte &options, const QFont &police);
    void PointsepaisClick(bool coche);

    ContexteCarte &m_contexte;
    QAction *m_pointsEpais;
    TChoixCouleursCarte *m_choix = nullptr;
};

} // namespace plako
