#include "couchesPolaires.h"

#include "arrondi.h"
#include "dessinPlaques.h"
#include "dessinSeismesVolcans.h"
#include "dessins.h"

#include <cmath>
#include <numbers>

namespace plako {

namespace {

bool PositionFinie(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude);
}

void Preparer(Bitmap32 &couche, const ProjectionPolaire &projection)
{
    if (couche.Largeur() != projection.Largeur() || couche.Hauteur() != projection.Hs())
        couche.Redimensionner(projection.Largeur(), projection.Hs(), NoirTransparent);
}

ReglagesCarte PointsEpais(ReglagesCarte reglages)
{
    reglages.pointsEpais = true;
    return reglages;
}

ProjectionPoint Projeter(const ProjectionPolaire &projection)
{
    return [&projection](double latitude, double longitude) { return projection.ProjeterPolaire(latitude, longitude); };
}

// Largest arrow component drawn: more than any picture, small enough for int maths.
constexpr double ComposanteMax = 1e6;

} // namespace

void DessinerSeismesPolaires(Bitmap32 &couche, const std::vector<TSeisme> &seismes,
                             const ProjectionPolaire &projection, const ReglagesCarte &reglages)
{
    Preparer(couche, projection);
    DessinerSeismes(couche, seismes, Projeter(projection), PointsEpais(reglages));
}

void DessinerVolcansPolaires(Bitmap32 &couche, const std::vector<TVolcan> &volcans,
                             const ProjectionPolaire &projection, const ReglagesCarte &reglages)
{
    Preparer(couche, projection);
    DessinerVolcans(couche, volcans, Projeter(projection), PointsEpais(reglages));
}

bool RepereLocalPolaire(const ProjectionPolaire &projection, double latitude, double longitude, RepereLocal &repere)
{
    if (!PositionFinie(latitude, longitude) || std::fabs(latitude) > 90.0)
        return false;
    // Steps of a ten-thousandth of a degree of arc, forward, or backward and turned round where the
    // forward one would pass the pole or leave the station's disc.
    constexpr double pas = 1e-4;
    bool droit = false;
    const QPointF p = projection.ProjeterReel(latitude, longitude, &droit);
    const auto pente = [&](double dLatitude, double dLongitude, QPointF &resultat) {
        bool voisinDroit = false;
        if (std::fabs(latitude + dLatitude) <= 90.0) {
            const QPointF q = projection.ProjeterReel(latitude + dLatitude, longitude + dLongitude, &voisinDroit);
            if (voisinDroit == droit) {
                resultat = (q - p) / pas;
                return true;
            }
        }
        const QPointF q = projection.ProjeterReel(latitude - dLatitude, longitude - dLongitude, &voisinDroit);
        resultat = (p - q) / pas;
        return voisinDroit == droit;
    };
    if (!pente(pas, 0.0, repere.nord) || !(std::hypot(repere.nord.x(), repere.nord.y()) > 0))
        return false;
    const double cosLatitude = std::cos(latitude * std::numbers::pi / 180.0);
    if (cosLatitude > 1e-6 && pente(0.0, pas / cosLatitude, repere.est))
        return true;
    // At a geographic pole east has no meaning: a quarter turn clockwise from north.
    repere.est = QPointF(-repere.nord.y(), repere.nord.x());
    return true;
}

void DessinerGPSPolaire(Bitmap32 &couche, const std::vector<TStationGPS> &stations,
                        const ProjectionPolaire &projection, const ReglagesCarte &reglages,
                        const FlechesPolaires &fleches)
{
    Preparer(couche, projection);
    couche.Effacer(NoirTransparent);
    for (const TStationGPS &s : stations) {
        if (!PositionFinie(s.Latitude, s.Longitude))
            continue;
        const QPoint p = projection.ProjeterPolaire(s.Latitude, s.Longitude);
        TracerPoint(couche, p.x(), p.y(), true, reglages.couleurStations);
        RepereLocal repere;
        if (s.Affiche != 1 || !RepereLocalPolaire(projection, s.Latitude, s.Longitude, repere))
            continue;
        // The velocity's direction as the projection shows it there, at its length times the scale.
        const QPointF direction = s.VitLongitude * repere.est + s.VitLatitude * repere.nord;
        const double norme = std::hypot(direction.x(), direction.y());
        const double longueur = fleches.echelle * std::hypot(s.VitLatitude, s.VitLongitude);
        if (!(norme > 0) || !(longueur < ComposanteMax))
            continue;
        const double dx = direction.x() / norme * longueur;
        const double dy = direction.y() / norme * longueur;
        const QPoint bout = p + QPoint(ArrondiInt(dx), ArrondiInt(dy));
        if (bout != p)
            TracerLigne(couche, p.x(), p.y(), bout.x(), bout.y(), fleches.epaisseur, reglages.couleurVecteurs, false, 1);
    }
}

void DessinerLimitesPolaires(Bitmap32 &couche, const ModelePlaques &modele, const ProjectionPolaire &projection)
{
    Preparer(couche, projection);
    couche.Effacer(NoirTransparent);
    if (couche.Vide())
        return;
    TraceurLimites traceur(couche, EpaisseurLimites(projection.Largeur()));
    for (const PasLimite &pas : modele.pas) {
        bool droit1 = false, droit2 = false;
        const QPointF debut = projection.ProjeterReel(pas.lat1, pas.lon1, &droit1);
        const QPointF fin = projection.ProjeterReel(pas.lat2, pas.lon2, &droit2);
        if (droit1 == droit2)
            traceur.Pas(pas, debut, fin);
    }
}

} // namespace plako
