#include "etatTraces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace plako {

int OrdonnerZone(EtatTraces &t)
{
    if (t.XRelache < t.XAppui)
        std::swap(t.BorneLongA, t.BorneLongB);
    if (t.BorneLongB < t.BorneLongA)
        t.BorneLongB += 360;
    if (t.BorneLatA > t.BorneLatB)
        std::swap(t.BorneLatA, t.BorneLatB);
    int centre = (t.BorneLongA + t.BorneLongB) / 2;
    if (centre > 180)
        centre -= 360;
    else if (centre < -180)
        centre += 360;
    return centre;
}

double EchelleZone(int spanLat, int spanLong, double rapportVue, double echelleAjustee,
                   double echelleMax)
{
    // The fitted scale shows 360 degrees across the view's width and 360 x r down its height.
    // The zone fits when its longitude span fits the width and its latitude span the height; a
    // degree more on each span keeps the zone's edges inside.
    const double parLongitude = 360.0 / (std::abs(spanLong) + 1);
    const double parLatitude = 360.0 * rapportVue / (std::abs(spanLat) + 1);
    return std::min(echelleAjustee * std::min(parLongitude, parLatitude), echelleMax);
}

std::optional<QRect> ZoneDelimitee(const EtatTraces &t)
{
    const int gauche = std::min(t.XAppui, t.XRelache);
    const int haut = std::min(t.YAppui, t.YRelache);
    const int largeur = std::abs(t.XRelache - t.XAppui);
    const int hauteur = std::abs(t.YRelache - t.YAppui);
    if (largeur < 15 || hauteur < 15)
        return std::nullopt;
    return QRect(gauche, haut, largeur, hauteur);
}

} // namespace plako
