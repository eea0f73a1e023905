#include "traces.h"

#include "arrondi.h"
#include "geodesie.h"
#include "primitives.h"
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
    if (!DansLimites(a.x(), a.y(), b.x(), b.y()))
        return;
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
    if (bitmap.Vide() || !DansLimites(a.x(), a.y(), b.x(), b.y()))
        return;
    QPainter p(&bitmap.Image());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor::fromRgba(couleur), 1.0, Qt::SolidLine, Qt::SquareCap));
    // Pixel centres, so that a horizontal or vertical line covers whole pixels.
    p.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
}

void TracerLigneLisseeEnBoucle(Bitmap32 &bitmap, int largeur, QPoint a, QPoint b, TColor32 couleur)
{
    b = PlusPres(a, b, largeur);
    for (int dx : CopiesEnLongitude(RectEntre(a, b), largeur, bitmap.Rect()))
        TracerLigneLissee(bitmap, a + QPoint(dx, 0), b + QPoint(dx, 0), couleur);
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

QPoint PlusPres(QPoint depart, QPoint arrivee, int largeur)
{
    if (arrivee.x() - depart.x() > largeur / 2)
        arrivee.rx() -= largeur;
    else if (depart.x() - arrivee.x() > largeur / 2)
        arrivee.rx() += largeur;
    return arrivee;
}

namespace {

// Draws a polyline given in the picture's unrolled frame, where x may leave 0..W - 1: the copy one
// picture width away draws what leaves through an edge. Returns the part of the bitmap drawn on.
QRect TracerEnBoucle(Bitmap32 &bitmap, int largeur, const QVector<QPoint> &chemin, TColor32 couleur,
                     bool dernierPixel)
{
    QRect etendue;
    for (const QPoint &p : chemin)
        etendue |= QRect(p, QSize(1, 1));
    QRect dessine;
    for (int dx : CopiesEnLongitude(etendue, largeur, bitmap.Rect())) {
        for (qsizetype i = 1; i < chemin.size(); ++i)
            TracerLigne(bitmap, chemin[i - 1] + QPoint(dx, 0), chemin[i] + QPoint(dx, 0), couleur, dernierPixel);
        dessine |= etendue.translated(dx, 0) & bitmap.Rect();
    }
    return dessine;
}

} // namespace

QRect TracerArc(const TArcGrandCercle &arc, TColor32 couleur, Bitmap32 &bitmap,
                const GeometrieCarte &geometrie)
{
    for (double v : {arc.Lat1, arc.Long1, arc.Lat2, arc.Long2})
        if (!std::isfinite(v) || std::fabs(v) > 720.0)
            return QRect();
    const int w = geometrie.Largeur();
    const int h = geometrie.Hauteur();
    const QPoint p1 = geometrie.GeoVersPixel(arc.Lat1, arc.Long1);
    const QPoint p2 = PlusPres(p1, geometrie.GeoVersPixel(arc.Lat2, arc.Long2), w);
    const int n = std::abs(p2.x() - p1.x());
    if (n <= 14 || (std::fabs(arc.Lat1) < 1 && std::fabs(arc.Lat2) < 1))
        return TracerEnBoucle(bitmap, w, {p1, p2}, couleur, false);
    if (std::fabs(arc.Lat2) > 89)
        return TracerEnBoucle(bitmap, w, {p1, QPoint(p1.x(), p2.y())}, couleur, false);
    if (std::fabs(arc.Lat1) > 89)
        return TracerEnBoucle(bitmap, w, {QPoint(p2.x(), p1.y()), p2}, couleur, false);
    const PlanCercle plan = PlanGrandCercle(arc.Lat1, arc.Long1, arc.Lat2, arc.Long2);
    if (plan.meridien) {
        // Ends half a turn apart in longitude: up one meridian to the nearer pole, down the other.
        const int pole = geometrie.GeoVersPixel(arc.Lat1 + arc.Lat2 >= 0 ? 90 : -90, 0).y();
        return TracerEnBoucle(bitmap, w, {p1, QPoint(p1.x(), pole)}, couleur, true)
            | TracerEnBoucle(bitmap, w, {QPoint(p2.x(), pole), p2}, couleur, false);
    }
    const int pas = p1.x() < p2.x() ? 1 : -1;
    QVector<QPoint> chemin{p1};
    chemin.reserve(n + 1);
    for (int i = 1; i < n; ++i) {
        const int c = p1.x() + pas * i;
        const double longitude = (c - w / 2.0) / w * 360.0 - geometrie.DecalageDeg();
        const double latitude = LatitudeSurCercle(plan, longitude);
        if (!std::isfinite(latitude))
            continue;
        chemin.append(QPoint(c, ArrondiInt(h / 2.0 - latitude / 180.0 * h)));
    }
    chemin.append(p2);
    return TracerEnBoucle(bitmap, w, chemin, couleur, true);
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
                    const QVector<TTraceCoupe> &tracesCoupes, const ReglagesCarte &reglages, const QFont &police)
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
                    TracerLigneLisseeEnBoucle(couche, geometrie.Largeur(), precedent, point, couleur);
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
    for (const TTraceCoupe &trace : tracesCoupes)
        DessinerTraceCoupe(trace, couche, geometrie, reglages.couleurCoupe, reglages.couleurTrait);
}

} // namespace plako
