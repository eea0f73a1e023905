/*
 * Locates, resizes and draws the handle frame around a document. PointsPoignees lays out nine
 * handle points on a rectangle: four corners, four side midpoints and the centre. Toucher (hit
 * test) and DessinerPoignee (drawing) both walk these points and skip the side handles when cotes
 * is false. While a handle is dragged, Proposer moves only the edges that handle owns, within mini
 * and maxi; GarderProportions can then bend a corner drag to a fixed height-to-width ratio.
 */
#include "poignees.h"

#include "primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace plako {

namespace {

struct PointPoignee {
    PrisePoignee prise;
    QPointF point;
};

// Corners come first, then sides, then the centre. Toucher keeps the earlier handle on an equal
// distance, so a corner wins a tie.
std::array<PointPoignee, 9> PointsPoignees(const QRectF &r)
{
    const double cx = (r.left() + r.right()) / 2, cy = (r.top() + r.bottom()) / 2;
    return {{{PrisePoignee::HautGauche, r.topLeft()},
             {PrisePoignee::HautDroite, QPointF(r.right(), r.top())},
             {PrisePoignee::BasDroite, QPointF(r.right(), r.bottom())},
             {PrisePoignee::BasGauche, QPointF(r.left(), r.bottom())},
             {PrisePoignee::Haut, QPointF(cx, r.top())},
             {PrisePoignee::Droite, QPointF(r.right(), cy)},
             {PrisePoignee::Bas, QPointF(cx, r.bottom())},
             {PrisePoignee::Gauche, QPointF(r.left(), cy)},
             {PrisePoignee::Deplacer, QPointF(cx, cy)}}};
}

bool EstCote(PrisePoignee p)
{
    return p == PrisePoignee::Haut || p == PrisePoignee::Droite || p == PrisePoignee::Bas
        || p == PrisePoignee::Gauche;
}

bool BougeGauche(PrisePoignee p)
{
    return p == PrisePoignee::HautGauche || p == PrisePoignee::Gauche || p == PrisePoignee::BasGauche;
}
bool BougeDroite(PrisePoignee p)
{
    return p == PrisePoignee::HautDroite || p == PrisePoignee::Droite || p == PrisePoignee::BasDroite;
}
bool BougeHaut(PrisePoignee p)
{
    return p == PrisePoignee::HautGauche || p == PrisePoignee::Haut || p == PrisePoignee::HautDroite;
}
bool BougeBas(PrisePoignee p)
{
    return p == PrisePoignee::BasGauche || p == PrisePoignee::Bas || p == PrisePoignee::BasDroite;
}

} // namespace

bool EstCoin(PrisePoignee p)
{
    return p == PrisePoignee::HautGauche || p == PrisePoignee::HautDroite || p == PrisePoignee::BasDroite
        || p == PrisePoignee::BasGauche;
}

PrisePoignee TPoigneeDocument::Toucher(QPointF p) const
{
    // With taille 3, a press counts for a handle when it is at most 4 pixels from that handle's
    // point on both axes.
    const double portee = taille + 1.0;
    PrisePoignee meilleure = PrisePoignee::Aucune;
    double plusPres = 0;
    for (const PointPoignee &h : PointsPoignees(rect)) {
        if (EstCote(h.prise) && !cotes)
            continue;
        const double dx = std::fabs(p.x() - h.point.x()), dy = std::fabs(p.y() - h.point.y());
        if (dx > portee || dy > portee)
            continue;
        // Chebyshev distance matches the square shape of the handles.
        const double d = std::max(dx, dy);
        if (meilleure == PrisePoignee::Aucune || d < plusPres) {
            meilleure = h.prise;
            plusPres = d;
        }
    }
    if (meilleure != PrisePoignee::Aucune)
        return meilleure;
    // Checked only after no handle matched, so a handle near the edge takes priority over moving
    // the whole frame.
    return rect.contains(p) ? PrisePoignee::Deplacer : PrisePoignee::Aucune;
}

QRectF TPoigneeDocument::Proposer(PrisePoignee prise, const QRectF &depart, QPointF delta) const
{
    if (prise == PrisePoignee::Deplacer)
        return depart.translated(delta);
    double l = depart.left(), t = depart.top(), r = depart.right(), b = depart.bottom();
    const double wMin = mini.width(), hMin = mini.height();
    // Raising the maximum to at least the minimum keeps std::clamp's lower bound no greater than
    // its upper bound.
    const double wMax = std::max(wMin, maxi.width()), hMax = std::max(hMin, maxi.height());
    if (BougeGauche(prise))
        l = std::clamp(l + delta.x(), r - wMax, r - wMin);
    if (BougeDroite(prise))
        r = std::clamp(r + delta.x(), l + wMin, l + wMax);
    if (BougeHaut(prise))
        t = std::clamp(t + delta.y(), b - hMax, b - hMin);
    if (BougeBas(prise))
        b = std::clamp(b + delta.y(), t + hMin, t + hMax);
    return QRectF(QPointF(l, t), QPointF(r, b));
}

QRectF GarderProportions(const QRectF &ancien, const QRectF &propose, double c, PrisePoignee coin)
{
    // A zero, negative, NaN or infinite ratio leaves the proposal as it is.
    if (!EstCoin(coin) || !(c > 0) || !std::isfinite(c))
        return propose;
    const bool gauche = BougeGauche(coin), haut = BougeHaut(coin);
    double l = propose.left(), t = propose.top(), r = propose.right(), b = propose.bottom();
    const double dx = gauche ? std::fabs(l - ancien.left()) : std::fabs(r - ancien.right());
    const double dy = haut ? std::fabs(t - ancien.top()) : std::fabs(b - ancien.bottom());
    // Example with c = 0.5, a proposal of 200 x 120 and dx 20 > dy 10: the width is kept and the
    // height becomes 100.
    if (dy > dx) {
        const double largeur = (b - t) / c;
        if (gauche)
            l = r - largeur;
        else
            r = l + largeur;
    } else {
        const double hauteur = c * (r - l);
        if (haut)
            t = b - hauteur;
        else
            b = t + hauteur;
    }
    return QRectF(QPointF(l, t), QPointF(r, b));
}

void DessinerPoignee(Bitmap32 &bitmap, const TPoigneeDocument &poignee)
{
    const int m = poignee.Marge();
    // Rounded and at least 1, so even an empty rectangle gets a frame.
    const int w = std::max(1, int(std::lround(poignee.rect.width())));
    const int h = std::max(1, int(std::lround(poignee.rect.height())));
    bitmap.Redimensionner(w + 2 * m, h + 2 * m);
    constexpr TColor32 Noir = 0xFF000000, Blanc = 0xFFFFFFFF;
    // Frame: black and white dashes of four pixels, visible on any picture.
    TPixels px(bitmap);
    // Pixels 0 to 3 are black, 4 to 7 white, and so on.
    auto tiret = [](int t) { return (t / 4) % 2 == 0 ? Noir : Blanc; };
    for (int x = m; x <= m + w - 1; ++x) {
        px.Ecrire(x, m, tiret(x));
        px.Ecrire(x, m + h - 1, tiret(x));
    }
    for (int y = m; y <= m + h - 1; ++y) {
        px.Ecrire(m, y, tiret(y));
        px.Ecrire(m + w - 1, y, tiret(y));
    }
    TPoigneeDocument local = poignee;
    // Spans w - 1 by h - 1, so the right and bottom handles centre on the last frame pixel.
    local.rect = QRectF(m, m, w - 1, h - 1);
    const int s = poignee.taille;
    for (const PointPoignee &p : PointsPoignees(local.rect)) {
        if (EstCote(p.prise) && !poignee.cotes)
            continue;
        const int cx = int(std::lround(p.point.x())), cy = int(std::lround(p.point.y()));
        // With s = 3, a 7 x 7 black square gets a 5 x 5 white inside, leaving a one-pixel black
        // border.
        bitmap.RemplirRect(QRect(cx - s, cy - s, 2 * s + 1, 2 * s + 1), Noir);
        bitmap.RemplirRect(QRect(cx - s + 1, cy - s + 1, 2 * s - 1, 2 * s - 1), Blanc);
    }
}

} // namespace plako
