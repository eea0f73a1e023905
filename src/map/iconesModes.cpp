#include "iconesModes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace plako {

namespace {

constexpr int Taille = 18;

void Fleche(QPainter &p)
{
    // A mouse pointer.
    QPainterPath f;
    f.moveTo(4, 2);
    f.lineTo(4, 15);
    f.lineTo(7.5, 11.5);
    f.lineTo(10, 16.5);
    f.lineTo(12, 15.5);
    f.lineTo(9.5, 10.5);
    f.lineTo(14, 10.5);
    f.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawPath(f);
}

void Cadre(QPainter &p)
{
    // A dashed frame around a zone.
    p.setBrush(QColor(120, 170, 230, 90));
    p.setPen(QPen(Qt::black, 1.4, Qt::DashLine));
    p.drawRect(QRectF(2.5, 3.5, 13, 11));
}

void Coupe(QPainter &p)
{
    // A section: a relief profile cut by a line from A to B.
    QPainterPath relief;
    relief.moveTo(1, 16);
    relief.lineTo(1, 11);
    relief.lineTo(5, 8);
    relief.lineTo(8, 10);
    relief.lineTo(12, 5);
    relief.lineTo(17, 9);
    relief.lineTo(17, 16);
    relief.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 110, 60));
    p.drawPath(relief);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(1.5, 4), QPointF(16.5, 4));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(2, 4), 1.5, 1.5);
    p.drawEllipse(QPointF(16, 4), 1.5, 1.5);
}

void Arc(QPainter &p)
{
    // A great-circle arc bending poleward between two points.
    QPainterPath arc;
    arc.moveTo(2, 14);
    arc.quadTo(9, 0, 16, 14);
    p.setPen(QPen(QColor(0, 90, 200), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    p.drawLine(QPointF(2, 14), QPointF(16, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(2, 14), 1.8, 1.8);
    p.drawEllipse(QPointF(16, 14), 1.8, 1.8);
}

void Trajet(QPainter &p)
{
    // A route of legs joining clicked points.
    const QPointF points[] = {{2, 15}, {7, 6}, {11, 12}, {16, 3}};
    p.setPen(QPen(QColor(200, 40, 40), 1.6));
    p.drawPolyline(points, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPointF &pt : points)
        p.drawEllipse(pt, 1.6, 1.6);
}

void Loupe(QPainter &p)
{
    // A magnifying glass.
    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(7.5, 7.5), 5, 5);
    p.setPen(QPen(Qt::black, 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.5, 11.5), QPointF(16, 16));
}

} // namespace

QIcon IconeMode(ModeSouris mode)
{
    QPixmap image(Taille, Taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (mode) {
    case ModeConsultation: Fleche(p); break;
    case ModeZone: Cadre(p); break;
    case ModeCoupe: Coupe(p); break;
    case ModeGrandCercle: Arc(p); break;
    case ModeTrajet: Trajet(p); break;
    case ModeZoom: Loupe(p); break;
    }
    p.end();
    return QIcon(image);
}

} // namespace plako
