#include "conversions.h"

#include "catalogues.h"
#include "fichiersGPS.h"
#include "fichiersSeismes.h"
#include "fichiersVolcans.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <vector>

namespace plako {

namespace {

QLatin1StringView ExtensionBinaire(GenreCatalogue genre)
{
    switch (genre) {
    case GenreCatalogue::GPS: return QLatin1StringView(".GPS");
    case GenreCatalogue::Seismes: return QLatin1StringView(".FSE");
    case GenreCatalogue::Volcans: return QLatin1StringView(".FVO");
    }
    return {};
}

struct Donnees {
    std::vector<TStationGPS> stations;
    std::vector<TSeisme> seismes;
    std::vector<TVolcan> volcans;
};

ResultatFichier Lire(GenreCatalogue genre, const QString &nom, const Separateurs &seps, Donnees &d)
{
    const bool binaire = ExtensionEst(nom, ExtensionBinaire(genre));
    return LireFichier(nom, [&](QIODevice &f) {
        switch (genre) {
        case GenreCatalogue::GPS:
            return binaire ? LireGPSBinaire(f, d.stations) : ImporterGPSTexte(f, seps, d.stations);
        case GenreCatalogue::Seismes:
            return binaire ? LireSeismesBinaire(f, d.seismes) : ImporterSeismesTexte(f, seps, d.seismes);
        case GenreCatalogue::Volcans:
            return binaire ? LireVolcansBinaire(f, d.volcans) : ImporterVolcansTexte(f, seps, d.volcans);
        }
        return ResultatFichier::Echec(QStringLiteral("genre inconnu"));
    });
}

// Running minimum and maximum of finite values.
struct Plage {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    void Ajouter(double v)
    {
        if (std::isfinite(v)) {
            min = std::min(min, v);
            max = std::max(max, v);
        }
    }
    QString Texte(const QString &nom) const
    {
        if (min > max)
            return nom + QStringLiteral(" : -");
        return nom + QStringLiteral(" : ") + QString::number(min, 'g', 8) + QStringLiteral(" à ")
               + QString::number(max, 'g', 8);
    }
};

} // namespace

std::optional<GenreCatalogue> GenreDepuisExtension(const QString &nom)
{
    for (GenreCatalogue g : {GenreCatalogue::GPS, GenreCatalogue::Seismes, GenreCatalogue::Volcans})
        if (ExtensionEst(nom, ExtensionBinaire(g)))
            return g;
    return std::nullopt;
}

QString ConvertirCatalogue(GenreCatalogue genre, const QString &entree, const QString &sortie,
                           const Separateurs &seps)
{
    Donnees d;
    ResultatFichier r = Lire(genre, entree, seps, d);
    if (!r)
        return r.erreur;
    const bool binaire = ExtensionEst(sortie, ExtensionBinaire(genre));
    r = EcrireFichier(sortie, [&](QIODevice &f) {
        switch (genre) {
        case GenreCatalogue::GPS:
            return binaire ? EcrireGPSBinaire(f, d.stations) : EcrireGPSTexte(f, d.stations);
        case GenreCatalogue::Seismes:
            return binaire ? EcrireSeismesBinaire(f, d.seismes) : EcrireSeismesTexte(f, d.seismes);
        case GenreCatalogue::Volcans:
            return binaire ? EcrireVolcansBinaire(f, d.volcans) : EcrireVolcansTexte(f, d.volcans);
        }
        return ResultatFichier::Echec(QStringLiteral("genre inconnu"));
    });
    return r ? QString() : r.erreur;
}

QString ConvertirGPSTexteVersBinaire(const QString &table, const QString &gps, const Separateurs &seps)
{
    if (!ExtensionEst(gps, QLatin1StringView(".GPS")))
        return gps + QStringLiteral(" : l'extension doit être .gps");
    return ConvertirCatalogue(GenreCatalogue::GPS, table, gps, seps);
}

QString ConvertirSeismesTexteVersBinaire(const QString &texte, const QString &fse, const Separateurs &seps)
{
    if (!ExtensionEst(fse, QLatin1StringView(".FSE")))
        return fse + QStringLiteral(" : l'extension doit être .fse");
    return ConvertirCatalogue(GenreCatalogue::Seismes, texte, fse, seps);
}

QString ConvertirVolcansTexteVersBinaire(const QString &texte, const QString &fvo, const Separateurs &seps)
{
    if (!ExtensionEst(fvo, QLatin1StringView(".FVO")))
        return fvo + QStringLiteral(" : l'extension doit être .fvo");
    return ConvertirCatalogue(GenreCatalogue::Volcans, texte, fvo, seps);
}

QString ResumerCatalogue(GenreCatalogue genre, const QString &entree, const Separateurs &seps,
                         QString &resume)
{
    Donnees d;
    const ResultatFichier r = Lire(genre, entree, seps, d);
    if (!r)
        return r.erreur;
    QStringList lignes;
    Plage lat, lon;
    switch (genre) {
    case GenreCatalogue::GPS: {
        Plage alt, vn, ve, vu;
        for (const TStationGPS &s : d.stations) {
            lat.Ajouter(s.Latitude);
            lon.Ajouter(s.Longitude);
            alt.Ajouter(s.Altitude);
            vn.Ajouter(s.VitLatitude);
            ve.Ajouter(s.VitLongitude);
            vu.Ajouter(s.VitAltitude);
        }
        lignes << QStringLiteral("Stations : %1").arg(d.stations.size()) << lat.Texte(QStringLiteral("Latitude"))
               << lon.Texte(QStringLiteral("Longitude")) << alt.Texte(QStringLiteral("Altitude"))
               << vn.Texte(QStringLiteral("Vitesse nord (mm/an)"))
               << ve.Texte(QStringLiteral("Vitesse est (mm/an)"))
               << vu.Texte(QStringLiteral("Vitesse verticale (mm/an)"));
        break;
    }
    case GenreCatalogue::Seismes: {
        Plage prof, mag;
        for (const TSeisme &s : d.seismes) {
            lat.Ajouter(s.Latitude);
            lon.Ajouter(s.Longitude);
            prof.Ajouter(s.Profondeur);
            mag.Ajouter(s.Magnitude);
        }
        lignes << QStringLiteral("Séismes : %1").arg(d.seismes.size()) << lat.Texte(QStringLiteral("Latitude"))
               << lon.Texte(QStringLiteral("Longitude")) << prof.Texte(QStringLiteral("Profondeur (km)"))
               << mag.Texte(QStringLiteral("Magnitude"));
        break;
    }
    case GenreCatalogue::Volcans: {
        Plage alt;
        qint64 inconnues = 0;
        for (const TVolcan &v : d.volcans) {
            lat.Ajouter(v.Latitude);
            lon.Ajouter(v.Longitude);
            if (v.Altitude > AltitudeInconnue)
                alt.Ajouter(v.Altitude);
            else
                ++inconnues;
        }
        lignes << QStringLiteral("Volcans : %1").arg(d.volcans.size()) << lat.Texte(QStringLiteral("Latitude"))
               << lon.Texte(QStringLiteral("Longitude")) << alt.Texte(QStringLiteral("Altitude (m)"))
               << QStringLiteral("Altitudes inconnues : %1").arg(inconnues);
        break;
    }
    }
    if (r.lignesIgnorees > 0)
        lignes << QStringLiteral("Lignes ignorées : %1 (première : ligne %2)")
                      .arg(r.lignesIgnorees).arg(r.premiereLigneIgnoree);
    resume = lignes.join(u'\n');
    return {};
}

} // namespace plako
