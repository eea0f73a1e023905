#pragma once
// The polar view "Vue Polaire": the planisphere in azimuthal equidistant projection about a pole,
// the hemisphere round the pole on the left and the one round its antipode on the right, with a
// red reference circle round the pole, layers of data chosen in "Affichage", the zoom, the
// cursor's latitude and longitude, a copy of what is shown, and the oblique view unrolled from it.
//
// The layers are a list: whoever owns the data adds one with AjouterCouche, which gives it its
// checkable item in "Affichage" (before "Vue Mercator") and its picture over the view.
#include "bitmap32.h"
#include "calculPolaire.h"
#include "projectionPolaire.h"

#include <QMainWindow>

#include <functional>
#include <vector>

class QAction;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QMenu;
class QMouseEvent;
class QScrollBar;

namespace plako {

class ImageView;
class TMercatorOblique;
class TPairesPlaques;
struct ModelePlaques;

struct CouchePolaire {
    QString texte;   // its item in "Affichage"
    QString nom;     // the item's object name
    // Makes ready what the layer shows (loads a catalogue); false when it cannot, the user told.
    std::function<bool()> preparer;
    // Draws the layer into its picture, sized and cleared by the function.
    std::function<void(Bitmap32 &couche, const ProjectionPolaire &projection)> dessiner;
};

class TVuePolaire : public QMainWindow {
    Q_OBJECT
public:
    // charger: loads the planisphere of a computation; false when it cannot, the user told.
    TVuePolaire(std::function<bool(Bitmap32 &)> charger, const Separateurs &separateurs,
                QWidget *parent = nullptr);

    void AjouterCouche(CouchePolaire couche);
    // Offers the plate pairs of a model in the "Pôle eulérien" panel (once); choosing a pair
    // sets the fields.
    void DefinirPlaques(const ModelePlaques &modele);
    TPairesPlaques *Paires() const { return m_paires; }

    // The pole of the next computation (the fields), and the one of the picture.
    void DefinirPole(int latitude, int longitude);
    const ProjectionPolaire &Projection() const { return m_projection; }
    // Builds the picture for the pole of the fields and redraws the layers shown; false when
    // the planisphere could not be loaded (the picture stays as it was).
    bool CalculerVuePolaire();
    bool VueCalculee() const { return m_vueCalculee; }
    bool ObliqueCalculee() const { return m_obliqueCalculee; }
    // The view's scale fitted to its width, and the zoom bar at that scale; kept fitted while the
    // window settles to its size, until the user zooms.
    void AjusterALaVue();
    void DessinerCercleRepere();

    ImageView *CartePolaire() const { return m_carte; }
    TMercatorOblique *MercatorOblique() const { return m_mercator; }
    QScrollBar *TailleCercle() const { return m_tailleCercle; }
    QScrollBar *ValeurZoom() const { return m_valeurZoom; }
    QDoubleSpinBox *LatCentre() const { return m_latCentre; }
    QDoubleSpinBox *LongCentre() const { return m_longCentre; }

public slots:
    void OKClick();
    void VueMercatorClick();
    void CopierImageClick();

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    struct Couche {
        CouchePolaire definition;
        QAction *action = nullptr;
        int indice = 0;   // in the view's layers
    };
    void CreerPanneau();
    void CoucheClick(std::size_t i);
    void DessinerCouche(const Couche &couche);
    void Lecture(QMouseEvent *event);

    std::function<bool(Bitmap32 &)> m_charger;
    Separateurs m_separateurs;
    ProjectionPolaire m_projection;
    int m_largeurSource = 0;
    bool m_vueCalculee = false;
    bool m_obliqueCalculee = false;
    bool m_ajustee = false;
    std::vector<Couche> m_couches;
    int m_coucheCercle = 0;

    ImageView *m_carte;
    QMenu *m_affichage = nullptr;
    QAction *m_separateur = nullptr;
    QScrollBar *m_tailleCercle = nullptr;
    QScrollBar *m_valeurZoom = nullptr;
    QDoubleSpinBox *m_latCentre = nullptr;
    QDoubleSpinBox *m_longCentre = nullptr;
    QFormLayout *m_champsPole = nullptr;
    TPairesPlaques *m_paires = nullptr;
    QLabel *m_latCurs = nullptr;
    QLabel *m_longCurs = nullptr;
    TMercatorOblique *m_mercator = nullptr;
};

} // namespace plako
