#include "conversions.h"

#include "catalogues.h"
#include "fichiersGPS.h"
#include "fichiersSeismes.h"
#include "fichiersVolcans.h"
#include "importsGPS.h"
#include "importsVolcans.h"

#include <QStringList>

#include <charconv>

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

ResultatFichier Lire(GenreCatalogue genre, const QString &nom, const Separateurs &seps,
                     const OptionsSeismes &options, Donnees &d)
{
    const bool binaire = ExtensionEst(nom, ExtensionBinaire(genre));
    return LireFichier(nom, [&](QIODevice &f) {
        switch (genre) {
        case GenreCatalogue::GPS:
            return binaire ? LireGPSBinaire(f, d.stations) : ImporterGPS(f, seps, d.stations, [&nom] { return CoordonneesMidas(nom); });
        case GenreCatalogue::Seismes:
            return binaire ? LireSeismesBinaire(f, d.seismes) : ImporterSeismes(f, seps, d.seismes, options);
        case GenreCatalogue::Volcans:
            return binaire ? LireVolcansBinaire(f, d.volcans) : ImporterVolcans(f, seps, d.volcans);
        }
        return ResultatFichier::Echec(QStringLiteral("genre inconnu"));
    });
}

// Shortest text that reads back to the same value: of the float when the field is single
// precision (8.3f gives "8.3", not the "8.3000002" of its double), of the double otherwise.
QString TexteCourt(double v, bool simple)
{
    char tampon[32];
    const auto fin = simple ? std::to_chars(tampon, tampon + sizeof tampon, static_cast<float>(v)).ptr
                            : std::to_chars(tampon, tampon + sizeof tampon, v).ptr;
    return QString::fromLatin1(tampon, fin - tampon);
}

// Running minimum and maximum of finite values.
struct Plage {
    bool simple = false;   // values of single-precision fields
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
        return nom + QStringLiteral(" : ") + TexteCourt(min, simple) + QStringLiteral(" à ") + TexteCourt(max, simple);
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

ResultatFichier ConvertirCatalogue(GenreCatalogue genre, const QString &entree, const QString &sortie,
                                   const Separateurs &seps, const OptionsSeismes &options)
{
    Donnees d;
    const ResultatFichier lu = Lire(genre, entree, seps, options, d);
    if (!lu)
        return lu;
    const bool binaire = ExtensionEst(sortie, ExtensionBinaire(genre));
    ResultatFichier ecrit = EcrireFichier(sortie, [&](QIODevice &f) {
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
    ecrit.lignesIgnorees = lu.lignesIgnorees;
    ecrit.premiereLigneIgnoree = lu.premiereLigneIgnoree;
    ecrit.autresEvenements = lu.autresEvenements;
    return ecrit;
}

QString ConvertirGPSTexteVersBinaire(const QString &table, const QString &gps, const Separateurs &seps)
{
    if (!ExtensionEst(gps, QLatin1StringView(".GPS")))
        return gps + QStringLiteral(" : l'extension doit être .gps");
    return ConvertirCatalogue(GenreCatalogue::GPS, table, gps, seps).erreur;
}

QString ConvertirSeismesTexteVersBinaire(const QString &texte, const QString &fse, const Separateurs &seps)
{
    if (!ExtensionEst(fse, QLatin1StringView(".FSE")))
        return fse + QStringLiteral(" : l'extension doit être .fse");
    return ConvertirCatalogue(GenreCatalogue::Seismes, texte, fse, seps).erreur;
}

QString ConvertirVolcansTexteVersBinaire(const QString &texte, const QString &fvo, const Separateurs &seps)
{
    if (!ExtensionEst(fvo, QLatin1StringView(".FVO")))
        return fvo + QStringLiteral(" : l'extension doit être .fvo");
    return ConvertirCatalogue(GenreCatalogue::Volcans, texte, fvo, seps).erreur;
}

QString ResumerCatalogue(GenreCatalogue genre, const QString &entree, const Separateurs &seps,
                         QString &resume, const OptionsSeismes &options)
{
    Donnees d;
    const ResultatFichier r = Lire(genre, entree, seps, options, d);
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
        lat.simple = lon.simple = true;
        Plage prof{true}, mag{true};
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
        lat.simple = lon.simple = true;
        Plage alt{true};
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
        lignes << (r.premiereLigneIgnoree > 0 ? QStringLiteral("Lignes ignorées : %1 (première : ligne %2)")
                                                    .arg(r.lignesIgnorees).arg(r.premiereLigneIgnoree)
                                              : QStringLiteral("Entrées ignorées : %1").arg(r.lignesIgnorees));
    if (r.autresEvenements > 0)
        lignes << QStringLiteral("Événements d'un autre type : %1").arg(r.autresEvenements);
    resume = lignes.join(u'\n');
    return {};
}

} // namespace plako
