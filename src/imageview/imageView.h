#pragma once
// A scrollable, zoomable view of a 32-bit picture with a stack of bitmap layers drawn over it in
// "over" mode. Used by the map, the section window, the drawing sheet and the projection views.
//
// The view owns its background bitmap and its layers. Whoever draws into one of them tells the
// view which part changed; the view keeps premultiplied display copies and repaints only what
// is visible.
#include "bitmap32.h"

#include <QAbstractScrollArea>
#include <QRectF>
#include <memory>
#include <vector>

class QPainter;

namespace plako {

struct BitmapLayer {
    Bitmap32 bitmap;
    QRectF location;       // in picture pixels; the layer's bitmap is stretched onto it
    bool visible = true;
    bool volatil = false;  // changes at every mouse move (rubber bands): never baked into caches
};

class ImageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ImageView(QWidget *parent = nullptr);
    ~ImageView() override;

    Bitmap32 &Bitmap() { return m_fond; }
    const Bitmap32 &Bitmap() const { return m_fond; }
    // The background changed (size or content): caches are rebuilt, scroll range refitted.
    void BitmapChanged(const QRect &zone = QRect());

    int AddLayer();   // returns the index; layers are drawn in index order, bottom first
    int LayerCount() const;
    BitmapLayer &Layer(int index);
    const BitmapLayer &Layer(int index) const;
    // A layer's bitmap, location, visibility or volatile flag changed; zone in the layer's bitmap
    // pixels, an empty zone meaning all of it. For a volatile layer pass the union of what was
    // erased and what was drawn, so that only that part is looked at again.
    void LayerChanged(int index, const QRect &zone = QRect());
    // Removes a layer; the layers above it move down by one index.
    void RemoveLayer(int index);

    double Scale() const { return m_echelle; }
    void SetScale(double echelle);
    // Screen position of the picture's top-left corner in control pixels (negative when
    // scrolled; positive when the scaled picture is smaller than the view and centred).
    QPointF Offset() const;
    QPoint ControlToPicture(QPointF control) const;   // round((X - OX) / scale)

    // Paints the part `zone` (control pixels) of what the view shows: the picture with its layers
    // at the current scale and offsets, grey around the picture. The view's own repaint uses it;
    // so can copies of the displayed image.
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
    void SuivreCouche(int index, const QRect &zone, bool touteLaCouche);

    Bitmap32 m_fond;
    std::vector<std::unique_ptr<BitmapLayer>> m_couches;
    double m_echelle = 1.0;
    std::unique_ptr<Caches> m_caches;
};

} // namespace plako
