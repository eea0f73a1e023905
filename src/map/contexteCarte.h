#pragma once
// What the map window hands to each of its features: the view with its layers, the geometry and
// conversions, the settings, separators and grid, the shared model, the data folder, the panels
// where a feature places its labels and buttons, and the menus where it adds its commands. A
// feature subscribes to the mouse on the map (in picture pixels of the picture shown), to the
// refit of the picture, to the change of shift and to the change of background.
//
// The window builds one and wires its own events to it; a test builds one alone, shows its widgets
// in a plain window and plugs a single feature into it.
#include "altitudes.h"
#include "geometrieCarte.h"
#include "lecturePosition.h"
#include "modeleCarte.h"
#include "parametres.h"
#include "reglagesCarte.h"

#include <QEvent>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QAction;
class QLayout;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class QWidget;

namespace plako {

class Bitmap32;
class TBitmapSIG;
class ImageView;

// A mouse event on the map.
struct SourisCarte {
    QPoint image;               // pixel of the picture shown (round((X - OX) / scale), ...)
    QPoint controle;            // position in the view's control pixels
    QPoint ecran;               // screen position, for popup menus
    Qt::MouseButtons boutons;   // buttons held (at a release: those still held)
    Qt::MouseButton bouton;     // the button that changed
};

// The columns of the bottom panel, left to right.
enum class ZonePanneau {
    Bouton,         // the "OK" button of a zone or section
    Instructions,   // the route's distance panel, the legend's instructions
    Lectures,       // distance, latitude, longitude, altitude
    Station,        // the station under the cursor and its velocity, the fixed station
    Vue,            // zoom and shift bars
    Volcan,         // the volcano under the cursor: its width changes only what lies right of it
    Notes,          // notes about the data shown
    Nombre
};

class ContexteCarte : public QObject {
    Q_OBJECT
public:
    // Builds the view, the panels, the readout labels, the zoom and shift bars and the menu bar
    // with its skeleton menus, all children of `fenetre`.
    explicit ContexteCarte(QWidget *fenetre);

    QWidget *fenetre;
    ImageView *vue;
    QWidget *barreModes;    // above the map: the mode buttons
    QFrame *panneau;        // under the map: readouts and the features' labels
    QMenuBar *barreMenus;
    QMenu *fichier;
    QMenu *edition;
    QMenu *affichage;
    QMenu *mode;
    QMenu *imprimer;
    QMenu *aide;
    QScrollBar *zoom;
    QScrollBar *decalage;
    QLabel *latitude;
    QLabel *longitude;
    QLabel *altitude;

    ParametresDemarrage parametres;
    Separateurs separateurs;
    GrilleAltitudes altitudes;
    GeometrieCarte geometrie;   // of the picture shown, with the shift
    ReglagesCarte reglages;
    LecturePosition curseur;    // what the last mouse move read
    PlageZoom plageZoom;
    QString repertoireDonnees;  // folder the open and save dialogs start in
    QFont policeReperes;        // landmark names on the map
    ModeleCarte modele;

    // A check item of "&Affichage" that shows or hides a layer of a feature.
    QAction *CaseAffichage(const QString &texte, const QString &nom);
    // A top-level menu of a feature, placed before "&Mode".
    QMenu *AjouterMenu(const QString &titre, const QString &nom);
    // Puts a feature's widget in a column of the bottom panel, at `position` from the top (at the
    // bottom of what is there with -1). The widgets of the instructions column share one place
    // and keep it when hidden, so that showing one never moves the map.
    void Placer(ZonePanneau zone, QWidget *widget, int position = -1);
    // A label named `nom` showing `texte`, placed in a column of the bottom panel.
    QLabel *Etiquette(ZonePanneau zone, const QString &nom, const QString &texte = QString(), int position = -1);

    // The layers over the picture (made once); the rubber-band layer covers the picture.
    void CreerCouches();
    // A data layer gets a picture-sized bitmap when its width differs from the picture's.
    void PreparerCouche(int couche);
    // Geometry of the layers' own pixels: the picture without the shift, which the view applies
    // when it shows them (rubber bands and the legend being placed are drawn as shown instead).
    GeometrieCarte GeometrieCouches() const { return geometrie.SansDecalage(); }
    // Zoom to a scale: the view and the zoom bar, without running the bar's handler again.
    void DefinirEchelle(double echelle);
    // The zoom bar's handler: the view's scale from the bar's position.
    void ZoomChange(int position);
    // Refits the view to the picture: fitted scale (when `appliquer`), zoom bar range, zoom at its
    // minimum.
    void AjusterEchelle(bool appliquer);
    // A new background picture: the geometry takes its size, the view shows it rolled to the
    // current shift and refitted. The layers are left to RedessinerCouches.
    void MontrerFond(Bitmap32 &&fond);
    // Refits the layers to the picture and has every feature redraw the layers it shows
    // (fondChange), after a change of background or of the map's settings.
    void RedessinerCouches();

    // While set, the mouse on the map goes to this function alone (no readout); it returns
    // whether it took the event. A feature sets it for a placement and clears it after.
    std::function<bool(const SourisCarte &, QEvent::Type)> captureSouris;

signals:
    void sourisAppuyee(const SourisCarte &souris);
    void sourisDeplacee(const SourisCarte &souris);   // after the position readout
    void sourisRelachee(const SourisCarte &souris);
    void doubleClic(const SourisCarte &souris);
    void decalageChange();   // the shift changed: what the view shows has rolled
    void fondChange();       // a new background or new settings: the layers are refitted, each feature redraws
    void echelleChange();    // the view was refitted or zoomed
    // A section window hands one of its documents to the drawing sheet, to be shown at
    // largeur x hauteur.
    void documentVersFeuille(const plako::TBitmapSIG &document, int largeur, int hauteur);

private:
    QLayout *m_zones[int(ZonePanneau::Nombre)] = {};
};

} // namespace plako
