#include "coucheGPS.h"

#include "arrondi.h"
#include "dessins.h"
#include "format.h"
#include "geodesie.h"
#include "primitives.h"
#include "traces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plako {

namespace {

// Positions far outside the map are clipped anyway; this bound keeps the pixel conversion within
// the range of an int (and is false for NaN).
bool PositionDessinable(double latitude, double longitude)
{
    return std::fabs(latitude) < 1e6 && std::fabs(longitude) < 1e6;
}

// Longest arrow component drawn, in pixels: more than any picture, small enough for int maths.
constexpr double ComposanteMax = 1e6;

bool VersComposante(double v, int &resultat)
{
    if (!(std::fabs(v) < ComposanteMax))   // also false for NaN
        return false;
    resultat = ArrondiInt(v);
    return true;
}

} // namespace

const TStationGPS *StationFixeDans(const EtatGPS &etat, const std::vector<TStationGPS> &stations)
{
    if (etat.StationFixe < 0 || static_cast<std::size_t>(etat.StationFixe) >= stations.size())
        return nullptr;
    return &stations[static_cast<std::size_t>(etat.StationFixe)];
}

bool CalculerComposantes(double longitude, double vNord, double vEst, const EtatGPS &etat,
                         const TStationGPS *fixe, ComposantesVecteur &resultat)
{
    const double k = etat.EchelleVecteurs;
    double nordRef = etat.VNordRef;
    if (etat.CorrectionVLat && fixe)
        nordRef = std::cos((fixe->Longitude - longitude) * std::numbers::pi / 180.0) * etat.VNordRef;
    ComposantesVecteur c;
    if (!VersComposante((vNord - nordRef) * k, c.u) || !VersComposante((vEst - etat.VEstRef) * k, c.t))
        return false;
    resultat = c;
    return true;
}

void DessinerVecteur(Bitmap32 &couche, double latitude, double longitude, double vNord, double vEst,
                     const EtatGPS &etat, const TStationGPS *fixe, const GeometrieCarte &geometrie,
                     const ReglagesCarte &reglages)
{
    if (!PositionDessinable(latitude, longitude))
        return;
    ComposantesVecteur c;
    if (!CalculerComposantes(longitude, vNord, vEst, etat, fixe, c) || (c.t == 0 && c.u == 0))
        return;
    const QPoint p = geometrie.GeoVersPixel(latitude, longitude);
    const int largeur = reglages.pointsEpais ? 1 : 0;
    const QRect fleche = RectEntre(p, p + QPoint(c.t, -c.u)).adjusted(-largeur, -largeur, largeur, largeur);
    for (int dx : CopiesEnLongitude(fleche, geometrie.Largeur(), couche.Rect()))
        TracerLigne(couche, p.x() + dx, p.y(), p.x() + dx + c.t, p.y() - c.u, largeur, reglages.couleurVecteurs,
                    false, 1);
}

void DessinerGPS(Bitmap32 &couche, const std::vector<TStationGPS> &stations, const EtatGPS &etat,
                 bool pointsAffiches, const GeometrieCarte &geometrie, const ReglagesCarte &reglages)
{
    couche.Effacer(reglages.couleurAttenuation);
    if (!pointsAffiches)
        return;
    for (const TStationGPS &s : stations) {
        if (!PositionDessinable(s.Latitude, s.Longitude))
            continue;
        const QPoint p = geometrie.GeoVersPixel(s.Latitude, s.Longitude);
        TracerPoint(couche, p.x(), p.y(), reglages.pointsEpais, reglages.couleurStations);
    }
    const TStationGPS *fixe = StationFixeDans(etat, stations);
    for (const TStationGPS &s : stations) {
        if (s.Affiche == 1)
            DessinerVecteur(couche, s.Latitude, s.Longitude, s.VitLatitude, s.VitLongitude, etat, fixe, geometrie,
                            reglages);
    }
    if (fixe && PositionDessinable(fixe->Latitude, fixe->Longitude)) {
        const QPoint p = geometrie.GeoVersPixel(fixe->Latitude, fixe->Longitude);
        couche.RemplirRect(QRect(p.x() - 2, p.y() - 2, 4, 4), CouleurStationFixe);
    }
}

int StationProche(const std::vector<TStationGPS> &stations, double latitude, double longitude, double rayon)
{
    int trouvee = -1;
    std::int64_t meilleure = 40000;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const TStationGPS &s = stations[i];
        if (!(s.Latitude - rayon < latitude && latitude < s.Latitude + rayon && s.Longitude - rayon < longitude
              && longitude < s.Longitude + rayon))
            continue;
        const std::int64_t d = DistanceKm(latitude, longitude, s.Latitude, s.Longitude);
        if (d < meilleure) {
            meilleure = d;
            trouvee = static_cast<int>(i);
        }
    }
    return trouvee;
}

LectureStation LireStation(double latCurseur, double longCurseur, bool pointsAffiches,
                           const std::vector<TStationGPS> &stations, const EtatGPS &etat,
                           const Separateurs &seps)
{
    LectureStation lecture;
    if (!pointsAffiches)
        return lecture;
    const std::vector<TStationGPS> &liste = etat.StationsTableau.empty() ? stations : etat.StationsTableau;
    const int i = StationProche(liste, etat, latCurseur, longCurseur);
    if (i < 0)
        return lecture;
    const TStationGPS &s = liste[static_cast<std::size_t>(i)];
    lecture.station = QStringLiteral("Station : ") + s.Code;
    if (etat.StationFixe == -1) {
        const double v = std::hypot(s.VitLatitude, s.VitLongitude);
        lecture.vitesse = QStringLiteral("Vitesse : ") + FormatGeneral(v, 3, seps) + QStringLiteral(" mm/an");
    } else {
        const double v = std::hypot(s.VitLatitude - etat.VNordRef, s.VitLongitude - etat.VEstRef);
        lecture.vitesse =
            QStringLiteral("Vitesse relative : ") + FormatGeneral(v, 3, seps) + QStringLiteral(" mm/an");
    }
    return lecture;
}

QString FixerStation(EtatGPS &etat, const std::vector<TStationGPS> &stations, double latCurseur,
                     double longCurseur)
{
    const int i = StationProche(stations, etat, latCurseur, longCurseur);
    if (i < 0)
        return {};
    const TStationGPS &s = stations[static_cast<std::size_t>(i)];
    etat.VEstRef = s.VitLongitude;
    etat.VNordRef = s.VitLatitude;
    etat.StationFixe = i;
    return QStringLiteral("Station considérée comme fixe : ") + s.Code;
}

void RemettreAZero(EtatGPS &etat)
{
    etat.VNordRef = 0.0;
    etat.VEstRef = 0.0;
    etat.StationFixe = -1;
}

// The steps are quarters, exact in binary: 1.5 comes back to 0.5 and 5 exactly.
bool AgrandirVecteurs(EtatGPS &etat)
{
    if (!(etat.EchelleVecteurs < EchelleVecteursMax))
        return false;
    etat.EchelleVecteurs += PasEchelleVecteurs;
    return true;
}

bool RetrecirVecteurs(EtatGPS &etat)
{
    if (!(etat.EchelleVecteurs > EchelleVecteursMin))
        return false;
    etat.EchelleVecteurs -= PasEchelleVecteurs;
    return true;
}

void AfficherTousVecteurs(std::vector<TStationGPS> &stations, bool affiche)
{
    for (TStationGPS &s : stations)
        s.Affiche = affiche ? 1 : 0;
}

bool ChoisirStationMenu(EtatGPS &etat, const std::vector<TStationGPS> &stations, double latCurseur,
                        double longCurseur)
{
    etat.StationMenu = StationProche(stations, etat, latCurseur, longCurseur);
    return etat.StationMenu >= 0;
}

bool AfficherVecteurStation(const EtatGPS &etat, std::vector<TStationGPS> &stations, int tag)
{
    if (etat.StationMenu < 0 || static_cast<std::size_t>(etat.StationMenu) >= stations.size())
        return false;
    stations[static_cast<std::size_t>(etat.StationMenu)].Affiche = tag == 0 ? 1 : 0;
    return true;
}

BornesStations BornesZoneVersTableau(int borneLatA, int borneLatB, int borneLongA, int borneLongB, int longOuest,
                                 int longEst)
{
    BornesStations z;
    z.Latmin = std::min(borneLatA, borneLatB);
    z.Latmax = std::max(borneLatA, borneLatB);
    const auto ramener = [&](int l) {
        if (l > longEst)
            l -= 360;
        if (l < longOuest)
            l += 360;
        return l;
    };
    if (!(ramener(borneLongA) < ramener(borneLongB))) {
        z.Longmin = borneLongB;
        z.Longmax = borneLongA;
    } else {
        z.Longmin = borneLongA;
        z.Longmax = borneLongB;
    }
    return z;
}

void FiltrerStationsZone(std::vector<TStationGPS> &stations, EtatGPS &etat, const BornesStations &zone)
{
    etat.StationsTableau.clear();
    // The zone's bounds are whole degrees.
    const BornesStations arrondie{std::nearbyint(zone.Latmin), std::nearbyint(zone.Latmax),
                                  std::nearbyint(zone.Longmin), std::nearbyint(zone.Longmax)};
    for (std::size_t j = 0; j < stations.size(); ++j) {
        TStationGPS &s = stations[j];
        const bool dedans = DansBornes(s, arrondie);
        s.Affiche = dedans ? 1 : 0;
        s.Numero = dedans ? static_cast<std::int16_t>(j) : std::int16_t(-1);
        if (dedans)
            etat.StationsTableau.push_back(s);
    }
}

void CopierStationsTableau(const std::vector<TStationGPS> &stations, EtatGPS &etat)
{
    if (!etat.StationsTableau.empty())
        return;
    for (const TStationGPS &s : stations) {
        if (s.Numero == -1)
            continue;
        etat.StationsTableau.push_back(s);
        etat.StationsTableau.back().Affiche = 1;
    }
}

} // namespace plako
