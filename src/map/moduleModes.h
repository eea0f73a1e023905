#pragma once
// Feature of the map: the mouse modes. The menu "&Mode" and the mode buttons, what a press, a drag
// and a release do in each mode (distance, zone frame and its commands, section line, great
// circles, routes with their distance panel, zoom to a zone), and the rubber bands drawn meanwhile.
#include "etatTraces.h"

#include <QObject>
#include <QRect>
#include <array>

class QAction;
class QActionGroup;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace plako {

class Bitmap32;
class ContexteCarte;
struct SourisCarte;

class ModuleModes : public QObject {
    Q_OBJECT
public:
    explicit ModuleModes(ContexteCarte &contexte);

    void ChoisirMode(int tag);

public slots:
    void ModeClick();
    void BcurseurClick();
    void conserverlestracesClick();
    void RAZDistClick();
    void OKClick();
    void BLoupeClick();

private:
    void CreerBoutons();
    void CreerMenus();
    void CreerPanelDist();
    void ActiverSelection(bool active);
    void Appui(const SourisCarte &souris);
    void Deplacement(const SourisCarte &souris);
    void Relache(const SourisCarte &souris);
    void RelacheTrajet();
    // The end of a section line: BorneLatA..BorneLongB and the press and release points hold it.
    void RelacheCoupe();
    void AfficherDistance();
    void AfficherDistanceCumulee();
    // The rubber-band layer: cleared where something was drawn since the last clear.
    void EffacerTemporaire();
    Bitmap32 &Temporaire();   // the rubber-band layer's bitmap, made picture-sized when first drawn
    void TemporaireDessine(const QRect &zone);
    void TracerArcTemporaire(const TArcGrandCercle &arc);

    ContexteCarte &m_contexte;
    EtatTraces &m_traces;
    QRect m_zoneTemporaire;   // part of the rubber-band layer drawn since it was last cleared
    std::array<QToolButton *, 6> m_boutonsMode{};
    std::array<QAction *, 6> m_actionsMode{};
    QActionGroup *m_groupeModes = nullptr;
    QAction *m_conserverlestraces = nullptr;
    // The four commands that work on the delimited zone (copies and prints of the selection).
    std::array<QAction *, 4> m_commandesSelection{};
    QWidget *m_panelDist = nullptr;
    QLabel *m_labDistCumul = nullptr;
    QLabel *m_labdistance = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace plako
