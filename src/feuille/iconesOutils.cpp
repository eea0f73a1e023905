#include "iconesOutils.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace plako {

QIcon IconeDOutil(IconeOutil outil)
{
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (outil) {
    case IconeOutil::Crayon: {
        QPainterPath trait;
        trait.moveTo(3, 18);
        trait.cubicTo(7, 8, 11, 22, 14, 12);
        trait.cubicTo(16, 6, 19, 8, 21, 5);
        g.drawPath(trait);
        break;
    }
    case IconeOutil::Trait:
        g.drawLine(QPointF(4, 20), QPointF(20, 4));
        break;
    case IconeOutil::Forme:
        g.drawRect(QRectF(3, 3, 11, 9));
        g.drawEllipse(QPointF(15, 15), 6, 6);
        break;
    case IconeOutil::Texte: {
        QFont f = g.font();
        f.setPixelSize(18);
        f.setBold(true);
        g.setFont(f);
        g.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case IconeOutil::Pipette:
        g.drawLine(QPointF(4, 20), QPointF(14, 10));
        g.setBrush(Qt::black);
        g.drawEllipse(QPointF(17, 7), 3.5, 3.5);
        break;
    case IconeOutil::Deplacement:
        g.drawLine(QPointF(12, 3), QPointF(12, 21));
        g.drawLine(QPointF(3, 12), QPointF(21, 12));
        for (const auto &[x, y, dx, dy] : {std::array<double, 4>{12, 3, 1, 0}, {12, 21, 1, 0}, {3, 12, 0, 1}, {21, 12, 0, 1}}) {
            const double sx = x < 12 ? 1 : x > 12 ? -1 : 0, sy = y < 12 ? 1 : y > 12 ? -1 : 0;
            g.drawLine(QPointF(x, y), QPointF(x + 3 * sx + 3 * dx, y + 3 * sy + 3 * dy));
            g.drawLine(QPointF(x, y), QPointF(x + 3 * sx - 3 * dx, y + 3 * sy - 3 * dy));
        }
        break;
    case IconeOutil::Annulation: {
        QPainterPath fleche;
        fleche.moveTo(19, 18);
        fleche.cubicTo(19, 9, 12, 7, 6, 10);
        g.drawPath(fleche);
        g.drawLine(QPointF(6, 10), QPointF(10, 5));
        g.drawLine(QPointF(6, 10), QPointF(11, 13));
        break;
    }
    }
    return QIcon(p);
}

} // namespace plako
