#pragma once
// The oblique view "Projection Mercator oblique": the world unrolled about the pole of the polar
// view, each row a small circle round the pole, each column a direction from it; a zoom bar.
#include "bitmap32.h"

#include <QWidget>

class QScrollBar;

namespace plako {

class ImageView;

class TMercatorOblique : public QWidget {
    Q_OBJECT
public:
    explicit TMercatorOblique(QWidget *parent = nullptr);

    ImageView *VueMercaObl() const { return m_vue; }
    // Shows a new picture, fitted to the view's width.
    void Afficher(Bitmap32 image);

private:
    ImageView *m_vue;
    QScrollBar *m_valeurZoom;
};

// Scale at which the whole picture fits in the view, both ways, without scroll bars.
double EchelleAjustee(const ImageView &vue);
// Shows a window maximized, sized to its screen's working area first for desktops whose window
// manager does not maximize.
void MontrerAgrandie(QWidget *fenetre);

} // namespace plako
