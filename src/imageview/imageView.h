#pragma once
// A scrollable, zoomable view of a 32-bit picture with a stack of bitmap layers drawn over it in
// "over" mode. Used by the map, the section window, the drawing sheet and the projection views.
//
// The view owns its background bitmap and its layers. Whoever draws into one of them tells the
// view which part changed; the view keeps premultiplied display copies and repaints only what
// is visible.
//
// The picture may be shown rolled horizontally with wrap-around (the map's longitude shift, see
// SetRoll). The background and the ordinary layers stay in their stored pixels; "displayed
// picture" coordinates are those of what is shown, roll included.
#include "bitmap32.h"

#include <QAbstractScrollArea>
#include <QRectF>
#include <memory>
#include <vector>

class QPainter;
class QRegion;

namespace plako {

struct BitmapLayer {
    Bitmap32 bitmap;
    // In picture pixels, stored ones for an ordinary layer and displayed ones for a volatile one;
    // the layer's bitmap is stretched onto it.
    QRectF location;
    bool visible = true;
    // Changes at every mouse move (rubber bands, a legend being placed): never baked into caches.
    // A volatile layer is placed in displayed picture coordinates and is not rolled with the
    // picture. Under a shown ordinary layer it is composed with the ordinary layers all the same,
    // and is then rolled with them.
    bool volatil = false;
};

class ImageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ImageView(QWidget *parent = nullptr);
    ~ImageView() override;

    Bitmap32 &Bitmap() { return m_fond; }
    const Bitmap32 &Bitmap() const { return m_fond; }
    // The background changed (size or content); zone in its stored pixels, empty for all of it.
    // Caches are rebuilt, the scroll range refitted and the roll brought back into [0, width).
    void BitmapChanged(const QRect &zone = QRect());

    int AddLayer();   // returns the index; layers are drawn in index order, bottom first
    int LayerCount() const;
    BitmapLayer &Layer(int index);
    const BitmapLayer &Layer(int index) const;
    // A layer's bitmap, location, visibility or volatile flag changed; zone in the layer's bitmap
    // pixels, an empty zone meaning all of it. An ordinary layer's location is in stored picture
    // pixels: the screen is updated where that zone is shown now, on both sides of the wrap if the
    // roll splits it. For a volatile layer pass the union of what was erased and what was drawn,
    // so that only that part is looked at again.
    void LayerChanged(int index, const QRect &zone = QRect());
    // Removes a layer; the layers above it move down by one index.
    void RemoveLayer(int index);

    double Scale() const { return m_echelle; }
    void SetScale(double echelle);
    // Screen position of the picture's top-left corner in control pixels (negative when
    // scrolled; positive when the scaled picture is smaller than the view and centred).
    QPointF Offset() const;
    // Displayed picture pixel under a control point: round((X - OX) / scale) on each axis. With a
    // roll R, displayed column c shows stored column (c - R) mod width.
    QPoint ControlToPicture(QPointF control) const;

    // Horizontal roll of the shown picture with wrap-around: displayed column X shows stored column
    // (X - pixels) mod W, W the background's width (positive values move the content east). Kept
    // in [0, W), 0 without a background. Nothing stored or cached moves: a new roll costs one
    // repaint of the viewport. Offset, scroll bars and scale do not change.
    void SetRoll(int pixels);
    int Roll() const { return m_roulement; }

    // Paints the part `zone` (control pixels) of what the view shows: the picture with its layers
    // at the current scale, offsets and roll, grey around the picture. The view's own repaint uses
    // it; so can copies of the displayed image. At full scale and when enlarged the two sides of
    // the roll's seam meet exactly; on a reduced level whose width the reduction does not divide,
    // the seam may be faintly visible.
    void RenderTo(QPainter &painter, const QRect &zone);

signals:
    void MousePressed(QMouseEvent *event);
    void MouseMoved(QMouseEvent *event);
    void MouseReleased(QMouseEvent *event);
    void MouseDoubleClicked(QMouseEvent *event);
    void ScaleChanged(double echelle);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    struct Caches;
    void MettreAJourDefilement();
    QRect ImageVersControle(const QRectF &image) const;
    QRegion StockeeVersControle(const QRect &stockee) const;
    void SuivreCouche(int index, const QRect &zone, bool touteLaCouche);

    Bitmap32 m_fond;
    std::vector<std::unique_ptr<BitmapLayer>> m_couches;
    double m_echelle = 1.0;
    int m_roulement = 0;
    std::unique_ptr<Caches> m_caches;
};

} // namespace plako
