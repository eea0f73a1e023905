#include "importsSeismes.h"

#include "champsTexte.h"
#include "dateCatalogue.h"
#include "fichiersSeismes.h"
#include "ligneTexte.h"
#include "messagesDonnees.h"

#include <QBuffer>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace plako {

namespace {

// Days from 30 December 1899 to 1 January 1970.
constexpr qint64 JourEpoqueUnix = 25569;

std::optional<int> Entier(QByteArrayView texte, qsizetype debut, qsizetype longueur)
{
    if (texte.size() < debut + longueur)
        return std::nullopt;
    int v = 0;
    for (qsizetype i = debut; i < debut + longueur; ++i) {
        const char c = texte[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

bool Retenu(const QString &type, const OptionsSeismes &options)
{
    return options.tousLesTypes || type.isEmpty() || type.compare(QLatin1String("earthquake"), Qt::CaseInsensitive) == 0;
}

bool DansBornes(const TSeisme &s)
{
    return BornesLatitude.Contient(s.Latitude) && BornesLongitude.Contient(s.Longitude)
        && BornesProfondeur.Contient(s.Profondeur) && BornesMagnitude.Contient(s.Magnitude);
}

void Ignorer(ResultatFichier &r, qint64 ligne)
{
    if (r.lignesIgnorees++ == 0)
        r.premiereLigneIgnoree = ligne;
}

ResultatFichier NonReconnu()
{
    return ResultatFichier::Echec(TexteFormatSeismesNonReconnu());
}

// The header of a ComCat CSV export: the index of each column read, -1 for "type" when absent.
struct ColonnesComCat {
    qsizetype temps = -1, latitude = -1, longitude = -1, profondeur = -1, magnitude = -1, type = -1;
    bool Complet() const { return temps >= 0 && latitude >= 0 && longitude >= 0 && profondeur >= 0 && magnitude >= 0; }
};

ColonnesComCat LireEnteteComCat(QByteArrayView ligne)
{
    ColonnesComCat c;
    QList<QByteArray> champs;
    if (!DecouperChampsCSV(ligne, champs))
        return c;
    for (qsizetype i = 0; i < champs.size(); ++i) {
        const QByteArray &nom = champs[i];
        qsizetype *colonne = nom == "time" ? &c.temps
                           : nom == "latitude" ? &c.latitude
                           : nom == "longitude" ? &c.longitude
                           : nom == "depth" ? &c.profondeur
                           : nom == "mag" ? &c.magnitude
                           : nom == "type" ? &c.type : nullptr;
        if (colonne && *colonne < 0)
            *colonne = i;
    }
    return c;
}

} // namespace

std::optional<double> DateDepuisMillisecondesUnix(double millisecondes)
{
    // 0001-01-01T00:00:00Z and 10000-01-01T00:00:00Z.
    constexpr double Premiere = -62135596800000.0, Apres = 253402300800000.0;
    if (!(millisecondes >= Premiere && millisecondes < Apres))
        return std::nullopt;
    const auto secondes = qint64(std::floor(millisecondes / 1000));
    const qint64 jour = secondes >= 0 ? secondes / 86400 : -((-secondes + 86399) / 86400);
    return ComposerDateHeure(JourEpoqueUnix + jour, int(secondes - jour * 86400));
}

std::optional<double> LireDateISO(QByteArrayView texte)
{
    // yyyy-mm-ddThh:mm:ss, then an optional fraction and an optional Z.
    if (texte.size() < 19 || texte[4] != '-' || texte[7] != '-' || (texte[10] != 'T' && texte[10] != ' ')
        || texte[13] != ':' || texte[16] != ':')
        return std::nullopt;
    qsizetype fin = 19;
    if (fin < texte.size() && texte[fin] == '.') {
        ++fin;
        const qsizetype chiffres = fin;
        while (fin < texte.size() && texte[fin] >= '0' && texte[fin] <= '9')
            ++fin;
        if (fin == chiffres)
            return std::nullopt;
    }
    if (fin < texte.size() && texte[fin] == 'Z')
        ++fin;
    if (fin != texte.size())
        return std::nullopt;
    const auto annee = Entier(texte, 0, 4), mois = Entier(texte, 5, 2), jour = Entier(texte, 8, 2);
    const auto heure = Entier(texte, 11, 2), minute = Entier(texte, 14, 2), seconde = Entier(texte, 17, 2);
    if (!annee || !mois || !jour || !heure || !minute || !seconde || *annee < 1
        || !QDate::isValid(*annee, *mois, *jour) || *heure > 23 || *minute > 59 || *seconde > 59)
        return std::nullopt;
    return EncoderDateHeure(*annee, *mois, *jour, *heure, *minute, *seconde);
}

ResultatFichier ImporterSeismesComCatCSV(QByteArrayView texte, const OptionsSeismes &options,
                                         std::vector<TSeisme> &seismes)
{
    seismes.clear();
    const QList<QByteArrayView> lignes = DecouperLignes(SansBOM(texte));
    if (lignes.isEmpty())
        return NonReconnu();
    const ColonnesComCat c = LireEnteteComCat(lignes.front());
    if (!c.Complet())
        return NonReconnu();
    const qsizetype dernier = std::max({c.temps, c.latitude, c.longitude, c.profondeur, c.magnitude, c.type});

    ResultatFichier r;
    qint64 lignesDonnees = 0;
    QList<QByteArray> champs;
    seismes.reserve(std::size_t(lignes.size()));
    for (qsizetype n = 1; n < lignes.size(); ++n) {
        if (LigneBlanche(lignes[n]))
            continue;
        ++lignesDonnees;
        if (!DecouperChampsCSV(lignes[n], champs) || champs.size() <= dernier) {
            Ignorer(r, n + 1);
            continue;
        }
        if (c.type >= 0 && !Retenu(QString::fromUtf8(champs[c.type]), options)) {
            ++r.autresEvenements;
            continue;
        }
        const auto date = LireDateISO(champs[c.temps]);
        const auto lat = NombrePoint(champs[c.latitude]), lon = NombrePoint(champs[c.longitude]);
        const auto prof = NombrePoint(champs[c.profondeur]), mag = NombrePoint(champs[c.magnitude]);
        TSeisme s;
        if (date && lat && lon && prof && mag)
            s = {*date, float(*lat), float(*lon), float(*prof), float(*mag)};
        if (!date || !lat || !lon || !prof || !mag || !DansBornes(s)) {
            Ignorer(r, n + 1);
            continue;
        }
        if (static_cast<qint64>(seismes.size()) >= MaxSeismes)
            return ResultatFichier::Echec(QStringLiteral("plus de %1 séismes").arg(MaxSeismes), n + 1);
        seismes.push_back(s);
    }
    if (lignesDonnees > 0 && r.lignesIgnorees == lignesDonnees)
        return NonReconnu();
    return r;
}

ResultatFichier ImporterSeismesGeoJSON(QByteArrayView texte, const OptionsSeismes &options,
                                       std::vector<TSeisme> &seismes)
{
    seismes.clear();
    QJsonParseError erreur;
    const QJsonDocument doc = QJsonDocument::fromJson(SansBOM(texte).toByteArray(), &erreur);
    const QJsonObject racine = doc.object();
    const QJsonValue features = racine.value(QStringLiteral("features"));
    if (erreur.error != QJsonParseError::NoError
        || racine.value(QStringLiteral("type")).toString() != QLatin1String("FeatureCollection") || !features.isArray())
        return NonReconnu();

    auto nombre = [](const QJsonValue &v) -> std::optional<double> {
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            return std::nullopt;
        return v.toDouble();
    };
    ResultatFichier r;
    const QJsonArray liste = features.toArray();
    seismes.reserve(std::size_t(liste.size()));
    for (const QJsonValue &element : liste) {
        const QJsonObject feature = element.toObject();
        const QJsonObject proprietes = feature.value(QStringLiteral("properties")).toObject();
        const QJsonObject geometrie = feature.value(QStringLiteral("geometry")).toObject();
        if (!Retenu(proprietes.value(QStringLiteral("type")).toString(), options)) {
            ++r.autresEvenements;
            continue;
        }
        const QJsonArray point = geometrie.value(QStringLiteral("coordinates")).toArray();
        const auto temps = nombre(proprietes.value(QStringLiteral("time")));
        const auto date = temps ? DateDepuisMillisecondesUnix(*temps) : std::nullopt;
        const auto mag = nombre(proprietes.value(QStringLiteral("mag")));
        const auto lon = nombre(point.at(0)), lat = nombre(point.at(1)), prof = nombre(point.at(2));
        TSeisme s;
        const bool complet = geometrie.value(QStringLiteral("type")).toString() == QLatin1String("Point")
                          && date && mag && lon && lat && prof;
        if (complet)
            s = {*date, float(*lat), float(*lon), float(*prof), float(*mag)};
        if (!complet || !DansBornes(s)) {
            Ignorer(r, 0);
            continue;
        }
        if (static_cast<qint64>(seismes.size()) >= MaxSeismes)
            return ResultatFichier::Echec(QStringLiteral("plus de %1 séismes").arg(MaxSeismes));
        seismes.push_back(s);
    }
    if (!liste.isEmpty() && r.lignesIgnorees == liste.size())
        return NonReconnu();
    return r;
}

ResultatFichier ImporterSeismes(QIODevice &source, const Separateurs &seps, std::vector<TSeisme> &seismes,
                                const OptionsSeismes &options)
{
    QByteArray texte;
    if (ResultatFichier lu = LireSource(source, texte); !lu)
        return lu;
    const QByteArrayView contenu = SansBOM(texte);
    if (CommencePar(contenu, '{'))
        return ImporterSeismesGeoJSON(contenu, options, seismes);
    const QList<QByteArrayView> debut = DecouperLignes(contenu.first(std::min<qsizetype>(contenu.size(), 4096)));
    if (!debut.isEmpty() && LireEnteteComCat(debut.front()).Complet())
        return ImporterSeismesComCatCSV(contenu, options, seismes);
    QBuffer tampon(&texte);
    tampon.open(QIODevice::ReadOnly);
    return ImporterSeismesTexte(tampon, seps, seismes);
}

} // namespace plako
