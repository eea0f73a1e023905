#include "rechercheVolcan.h"

#include "codesVolcans.h"
#include "format.h"
#include "geodesie.h"
#include "messagesDonnees.h"

#include <cmath>

namespace plako {

int VolcanLePlusProche(const std::vector<TVolcan> &volcans, double latitude, double longitude,
                       double rayon)
{
    int meilleur = -1;
    std::int64_t distanceMin = 40000;
    for (std::size_t i = 0; i < volcans.size(); ++i) {
        const TVolcan &v = volcans[i];
        // NaN positions fail these comparisons and are never candidates.
        if (!(v.Latitude - rayon < latitude && latitude < v.Latitude + rayon
              && v.Longitude - rayon < longitude && longitude < v.Longitude + rayon))
            continue;
        const std::int64_t d = DistanceKm(latitude, longitude, v.Latitude, v.Longitude);
        if (d < distanceMin) {
            distanceMin = d;
            meilleur = static_cast<int>(i);
        }
    }
    return meilleur;
}

QString TexteAltitudeVolcan(double altitude)
{
    if (!(altitude > AltitudeInconnue))
        return {};
    const double arrondi = std::nearbyint(altitude);
    const QString nombre = std::fabs(arrondi) < 1e15
                               ? QString::number(static_cast<qint64>(arrondi))
                               : QString::number(arrondi, 'f', 0);
    return nombre + QStringLiteral(" m");
}

LectureVolcan LireVolcanSousCurseur(const std::vector<TVolcan> &volcans, double latitude,
                                    double longitude, double rayon)
{
    LectureVolcan l;
    const int i = VolcanLePlusProche(volcans, latitude, longitude, rayon);
    if (i < 0)
        return l;
    const TVolcan &v = volcans[static_cast<std::size_t>(i)];
    l.trouve = true;
    l.nom = v.Nom;
    l.altitude = TexteAltitudeVolcan(v.Altitude);
    l.type = TexteTypeVolcan(v.TypeVolcan);
    l.activite = TexteActiviteVolcan(v.Activite);
    return l;
}

ReponseRecherche RechercherVolcan(const std::vector<TVolcan> &volcans, const QString &texte,
                                  const Separateurs &seps)
{
    ReponseRecherche r;
    const QString cherche = texte.toUpper();
    if (!cherche.isEmpty()) {
        for (const TVolcan &v : volcans) {
            if (!v.Nom.toUpper().contains(cherche))
                continue;
            r.lignes << v.Nom
                     << QStringLiteral("Latitude : ") + FormatGeneral(v.Latitude, 3, seps)
                     << QStringLiteral("Longitude : ") + FormatGeneral(v.Longitude, 3, seps);
            if (v.Altitude > AltitudeInconnue)
                r.lignes << QStringLiteral("Altitude : ") + TexteAltitudeVolcan(v.Altitude);
            r.lignes << TexteTypeVolcan(v.TypeVolcan) << TexteActiviteVolcan(v.Activite)
                     << QStringLiteral(" ");
            ++r.nombre;
        }
    }
    if (r.nombre == 0)
        r.lignes << TexteAucunVolcan();
    return r;
}

} // namespace plako
