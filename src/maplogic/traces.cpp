#include "traces.h"

#include "arrondi.h"
#include "geodesie.h"
#include "reglagesCarte.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <algorithm>
#include <cstdlib>

namespace plako {

QRect RectEntre(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

void TracerLigne(Bitmap32 &bitmap, QPoint a, QPoint b, TColor32 couleur, bool dernierPixel)
{
    // Bresenham: every step moves one pixel along the major axis.
    int x = a.x();
    int y = a.y();
    const int dx = std::abs(b.x() - x);
    const int dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1;
    const int sy = y < b.y() ? 1 : -1;
    int erreur = dx + dy;
    while (x != b.x() || y != b.y()) {
        bitmap.EcrirePixel(x, y, couleur);
        const int e2 = 2 * erreur;
        if (e2 >= dy) {
            erreur += dy;
            x += sx;
        }
        if (e2 <= dx) {
            erreur += dx;
            y += sy;
        }
    }
    if (dernierPixel)
        bitmap.EcrirePixel(x, y, couleur);
}

void TracerLigneLissee(Bitmap32 &bitmap, QPoint a, QPoint b, TColor32 couleur)
{
    if (bitmap.Vide())
        return;
    QPainter p(&bitmap.Image());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor::fromRgba(couleur), 1.0, Qt::SolidLine, Qt::SquareCap));
    // Pixel centres, so that a horizontal or vertical line covers whole pixels.
    p.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
}

void TracerCadreEpais(Bitmap32 &bitmap, QPoint a, QPoint b, TColor32 couleur)
{
    const QRect cadre = RectEntre(a, b);
    for (int d = -1; d <= 1; ++d) {
        const QRect r = cadre.adjusted(-d, -d, d, d);
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        TracerLigne(bitmap, r.topLeft(), r.topRight(), couleur, true);
        TracerLigne(bitmap, r.bottomLeft(), r.bottomRight(), couleur, true);
        TracerLigne(bitmap, r.topLeft(), r.bottomLeft(), couleur, true);
        TracerLigne(bitmap, r.topRight(), r.bottomRight(), couleur, true);
    }
}

QRect TracerArc(const TArcGrandCercle &arc, TColor32 couleur, Bitmap32 &bitmap,
                const GeometrieCarte &geometrie)
{
    const QPoint p1 = geometrie.GeoVersPixel(arc.Lat1, arc.Long1);
    const QPoint p2 = geometrie.GeoVersPixel(arc.Lat2, arc.Long2);
    const int n = std::abs(p2.x() - p1.x());
    if (n <= 14 || (std::fabs(arc.Lat1) < 1 && std::fabs(arc.Lat2) < 1)) {
        TracerLigne(bitmap, p1, p2, couleur, false);
        return RectEntre(p1, p2);
    }
    if (std::fabs(arc.Lat2) > 89) {
        TracerLigne(bitmap, p1, QPoint(p1.x(), p2.y()), couleur, false);
        return RectEntre(p1, QPoint(p1.x(), p2.y()));
    }
    if (std::fabs(arc.Lat1) > 89) {
        TracerLigne(bitmap, QPoint(p2.x(), p1.y()), p2, couleur, false);
        return RectEntre(QPoint(p2.x(), p1.y()), p2);
    }
    const PlanCercle plan = PlanGrandCercle(arc.Lat1, arc.Long1, arc.Lat2, arc.Long2);
    const double w = geometrie.Largeur();
    const double h = geometrie.Hauteur();
    const int pas = p1.x() < p2.x() ? 1 : -1;
    QPoint precedent = p1;
    QRect etendue = RectEntre(p1, p2);
    for (int i = 1; i < n; ++i) {
        const int c = p1.x() + pas * i;
        const double longitude = (c - w / 2) / w * 360.0 - geometrie.DecalageDeg();
        const double latitude = LatitudeSurCercle(plan, longitude);
        const QPoint point(c, ArrondiInt(h / 2 - latitude / 180.0 * h));
        TracerLigne(bitmap, precedent, point, couleur, true);
        etendue |= QRect(point, QSize(1, 1));
        precedent = point;
    }
    TracerLigne(bitmap, precedent, p2, couleur, true);
    return etendue;
}

QPoint PositionEtiquette(const QString &code, QPoint point, int tw, int th)
{
    const int x = point.x();
    const int y = point.y();
    if (code == QLatin1String("S"))
        return {x - tw / 2, y + 4};
    if (code == QLatin1String("O"))
        return {x - tw - 4, y - th / 2};
    if (code == QLatin1String("N"))
        return {x - tw / 2, y - th - 4};
    if (code == QLatin1String("E"))
        return {x + 4, y - th / 2};
    return point;
}

void DessinerTraces(Bitmap32 &couche, const GeometrieCarte &geometrie,
                    const EnsemblesReperes &reperes, const QVector<TArcGrandCercle> &grandsCercles,
                    const ReglagesCarte &reglages, const QFont &police)
{
    couche.Effacer(NoirTransparent);
    if (couche.Vide())
        return;
    QFont taille10 = police;
    taille10.setPointSize(10);
    const QFontMetrics mesure(taille10);
    const TColor32 couleur = reglages.couleurReperes;
    for (qsizetype i = 0; i < reperes.Reperes.size(); ++i) {
        const QVector<TRepere> &ensemble = reperes.Reperes[i];
        const bool relies = reperes.ReperesRelies.value(i);
        const bool grandCercle = reperes.ReperesGrandCercle.value(i);
        QPoint precedent;
        for (qsizetype j = 0; j < ensemble.size(); ++j) {
            const TRepere &r = ensemble[j];
            const QPoint point = geometrie.GeoVersPixel(r.Latitude, r.Longitude);
            if (r.Code != QLatin1String("P"))
                TracerPoint(couche, point.x(), point.y(), reglages.pointsEpais, couleur);
            if (relies && j > 0) {
                const TRepere &avant = ensemble[j - 1];
                if (grandCercle)
                    TracerArc({avant.Latitude, avant.Longitude, r.Latitude, r.Longitude}, couleur,
                              couche, geometrie);
                else
                    TracerLigneLissee(couche, precedent, point, couleur);
            }
            if (!r.Nom.isEmpty()) {
                const int tw = mesure.horizontalAdvance(r.Nom);
                const int th = mesure.height();
                const QPoint coin = PositionEtiquette(r.Code, point, tw, th);
                QPainter p(&couche.Image());
                p.setRenderHint(QPainter::TextAntialiasing, true);
                p.setFont(taille10);
                p.setPen(QColor::fromRgba(couleur));
                p.drawText(QRect(coin, QSize(tw, th)), Qt::AlignLeft | Qt::AlignTop, r.Nom);
            }
            precedent = point;
        }
    }
    for (const TArcGrandCercle &arc : grandsCercles)
        TracerArc(arc, reglages.couleurArc, couche, geometrie);
}

} // namespace plako
