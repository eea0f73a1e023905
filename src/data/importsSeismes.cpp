#include "importsSeismes.h"

#include "champsTexte.h"
#include "dateCatalogue.h"
#include "fichiersSeismes.h"
#include "ligneTexte.h"
#include "messagesDonnees.h"

#include <QBuffer>
#include <QDate>
#include <QIODevice>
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

// What the fields of one line of a list give: an event, one of another type, or nothing readable.
enum class Lecture { Seisme, AutreType, Illisible };

// The event of a line of a list whose columns `c` names (its type column optional): the type
// kept or left out, then time, position, depth and magnitude read and within their bounds.
template <class Champs, class Colonnes>
Lecture LireEvenement(const Champs &champs, const Colonnes &c, const OptionsSeismes &options, TSeisme &s)
{
    if (c.type >= 0 && !Retenu(QString::fromUtf8(champs[c.type]), options))
        return Lecture::AutreType;
    const auto date = LireDateISO(champs[c.temps]);
    const auto lat = NombrePoint(champs[c.latitude]), lon = NombrePoint(champs[c.longitude]);
    const auto prof = NombrePoint(champs[c.profondeur]), mag = NombrePoint(champs[c.magnitude]);
    if (!date || !lat || !lon || !prof || !mag)
        return Lecture::Illisible;
    s = {*date, float(*lat), float(*lon), float(*prof), float(*mag)};
    return DansBornes(s) ? Lecture::Seisme : Lecture::Illisible;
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

// The header of a ComCat CSV export: the index of each column read, -1 for "type" and "id" when
// absent.
struct ColonnesComCat {
    qsizetype temps = -1, latitude = -1, longitude = -1, profondeur = -1, magnitude = -1, type = -1, id = -1;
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
                           : nom == "type" ? &c.type
                           : nom == "id" ? &c.id : nullptr;
        if (colonne && *colonne < 0)
            *colonne = i;
    }
    return c;
}

QByteArrayView SansBlancs(QByteArrayView texte)
{
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && (texte[debut] == ' ' || texte[debut] == '\t'))
        ++debut;
    while (fin > debut && (texte[fin - 1] == ' ' || texte[fin - 1] == '\t'))
        --fin;
    return texte.sliced(debut, fin - debut);
}

// The "|"-separated fields of an FDSN line without their surrounding blanks; views into `ligne`.
void DecouperChampsFDSN(QByteArrayView ligne, QList<QByteArrayView> &champs)
{
    champs.clear();
    qsizetype debut = 0;
    while (true) {
        const qsizetype barre = ligne.indexOf('|', debut);
        champs.append(SansBlancs(ligne.sliced(debut, (barre < 0 ? ligne.size() : barre) - debut)));
        if (barre < 0)
            return;
        debut = barre + 1;
    }
}

// The header of an FDSN text list: the index of each column read, -1 for "EventID" and
// "EventType" when absent.
struct ColonnesFDSN {
    qsizetype id = -1, temps = -1, latitude = -1, longitude = -1, profondeur = -1, magnitude = -1, type = -1;
    bool Complet() const { return temps >= 0 && latitude >= 0 && longitude >= 0 && profondeur >= 0 && magnitude >= 0; }
    qsizetype Dernier() const { return std::max({id, temps, latitude, longitude, profondeur, magnitude, type}); }
};

ColonnesFDSN LireEnteteFDSN(QByteArrayView ligne)
{
    ColonnesFDSN c;
    ligne = SansBlancs(SansBOM(ligne));
    if (!ligne.startsWith('#'))
        return c;
    QList<QByteArrayView> champs;
    DecouperChampsFDSN(ligne.sliced(1), champs);
    for (qsizetype i = 0; i < champs.size(); ++i) {
        const auto est = [&](const char *nom) { return champs[i].compare(QByteArrayView(nom), Qt::CaseInsensitive) == 0; };
        qsizetype *colonne = est("EventID") ? &c.id
                           : est("Time") ? &c.temps
                           : est("Latitude") ? &c.latitude
                           : est("Longitude") ? &c.longitude
                           : est("Depth/km") ? &c.profondeur
                           : est("Magnitude") ? &c.magnitude
                           : est("EventType") ? &c.type : nullptr;
        if (colonne && *colonne < 0)
            *colonne = i;
    }
    return c;
}

QByteArrayView PremiereLigneNonBlanche(QByteArrayView texte)
{
    for (const QByteArrayView ligne : DecouperLignes(SansBOM(texte)))
        if (!LigneBlanche(ligne))
            return ligne;
    return {};
}

} // namespace

quint64 CleIdentifiant(QByteArrayView identifiant)
{
    identifiant = SansBlancs(identifiant);
    if (identifiant.isEmpty())
        return 0;
    quint64 h = 14695981039346656037ULL;
    for (const char c : identifiant) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h ? h : 1;
}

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
                                         std::vector<TSeisme> &seismes, std::vector<quint64> *cles)
{
    seismes.clear();
    if (cles)
        cles->clear();
    const QList<QByteArrayView> lignes = DecouperLignes(SansBOM(texte));
    if (lignes.isEmpty())
        return NonReconnu();
    const ColonnesComCat c = LireEnteteComCat(lignes.front());
    if (!c.Complet())
        return NonReconnu();
    const qsizetype dernier = std::max({c.temps, c.latitude, c.longitude, c.profondeur, c.magnitude, c.type, c.id});

    ResultatFichier r;
    qint64 lignesDonnees = 0;
    QList<QByteArray> champs;
    seismes.reserve(std::size_t(lignes.size()));
    if (cles)
        cles->reserve(std::size_t(lignes.size()));
    for (qsizetype n = 1; n < lignes.size(); ++n) {
        if (LigneBlanche(lignes[n]))
            continue;
        ++lignesDonnees;
        if (!DecouperChampsCSV(lignes[n], champs) || champs.size() <= dernier) {
            Ignorer(r, n + 1);
            continue;
        }
        TSeisme s;
        const Lecture lu = LireEvenement(champs, c, options, s);
        if (lu == Lecture::AutreType) {
            ++r.autresEvenements;
            continue;
        }
        if (lu == Lecture::Illisible) {
            Ignorer(r, n + 1);
            continue;
        }
        if (static_cast<qint64>(seismes.size()) >= MaxSeismes)
            return ResultatFichier::Echec(QStringLiteral("plus de %1 séismes").arg(MaxSeismes), n + 1);
        seismes.push_back(s);
        if (cles)
            cles->push_back(c.id >= 0 ? CleIdentifiant(champs[c.id]) : 0);
    }
    if (lignesDonnees > 0 && r.lignesIgnorees == lignesDonnees)
        return NonReconnu();
    return r;
}

ResultatFichier ImporterSeismesGeoJSON(QByteArrayView texte, const OptionsSeismes &options,
                                       std::vector<TSeisme> &seismes, std::vector<quint64> *cles)
{
    seismes.clear();
    if (cles)
        cles->clear();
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
    if (cles)
        cles->reserve(std::size_t(liste.size()));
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
        if (cles)
            cles->push_back(CleIdentifiant(feature.value(QStringLiteral("id")).toString().toUtf8()));
    }
    if (!liste.isEmpty() && r.lignesIgnorees == liste.size())
        return NonReconnu();
    return r;
}

bool EstEnteteFDSN(QByteArrayView ligne)
{
    return LireEnteteFDSN(ligne).Complet();
}

ResultatFichier ImporterSeismesFDSN(QIODevice &source, const OptionsSeismes &options,
                                    std::vector<TSeisme> &seismes, std::vector<quint64> *cles)
{
    LecteurLignes lecteur(source, LongueurLigneFDSN);
    ColonnesFDSN c;
    while (!lecteur.Fin() && !c.Complet()) {
        const QByteArrayView ligne = lecteur.LireLigneTexte();
        if (LigneBlanche(SansBOM(ligne)))
            continue;
        c = LireEnteteFDSN(ligne);
        if (!c.Complet())
            break;
    }
    if (lecteur.ErreurLecture())
        return ResultatFichier::Echec(QStringLiteral("Erreur de lecture : %1").arg(source.errorString()));
    if (!c.Complet())
        return NonReconnu();

    ResultatFichier r;
    qint64 lignesDonnees = 0;
    qint64 ligneCoupee = 0;   // a line longer than the reader's pieces: its later pieces are skipped
    QList<QByteArrayView> champs;
    while (!lecteur.Fin()) {
        const QByteArrayView ligne = lecteur.LireLigneTexte();
        const qint64 numero = lecteur.NumeroLigne();
        if (numero == ligneCoupee)
            continue;
        if (ligne.size() == LongueurLigneFDSN) {
            ligneCoupee = numero;
            ++lignesDonnees;
            Ignorer(r, numero);
            continue;
        }
        if (LigneBlanche(ligne) || SansBlancs(ligne).startsWith('#'))
            continue;
        ++lignesDonnees;
        DecouperChampsFDSN(ligne, champs);
        if (champs.size() <= c.Dernier()) {
            Ignorer(r, numero);
            continue;
        }
        TSeisme s;
        const Lecture lu = LireEvenement(champs, c, options, s);
        if (lu == Lecture::AutreType) {
            ++r.autresEvenements;
            continue;
        }
        if (lu == Lecture::Illisible) {
            Ignorer(r, numero);
            continue;
        }
        if (static_cast<qint64>(seismes.size()) >= MaxSeismes)
            return ResultatFichier::Echec(QStringLiteral("plus de %1 séismes").arg(MaxSeismes), numero);
        seismes.push_back(s);
        if (cles)
            cles->push_back(c.id >= 0 ? CleIdentifiant(champs[c.id]) : 0);
    }
    if (lecteur.ErreurLecture())
        return ResultatFichier::Echec(QStringLiteral("Erreur de lecture : %1").arg(source.errorString()),
                                      lecteur.NumeroLigne());
    if (lignesDonnees > 0 && r.lignesIgnorees == lignesDonnees)
        return NonReconnu();
    return r;
}

FormeListe FormeListeSeismes(QByteArrayView debut)
{
    debut = SansBOM(debut);
    if (CommencePar(debut, '{'))
        return FormeListe::GeoJSON;
    const QByteArrayView premiere = PremiereLigneNonBlanche(debut);
    if (EstEnteteFDSN(premiere))
        return FormeListe::FDSN;
    // The CSV header is the very first line.
    const QList<QByteArrayView> lignes = DecouperLignes(debut);
    if (!lignes.isEmpty() && LireEnteteComCat(lignes.front()).Complet())
        return FormeListe::ComCatCSV;
    return FormeListe::Aucune;
}

ResultatFichier ImporterSeismes(QIODevice &source, const Separateurs &seps, std::vector<TSeisme> &seismes,
                                const OptionsSeismes &options, std::vector<quint64> *cles)
{
    seismes.clear();
    if (cles)
        cles->clear();
    // An FDSN list is read as it comes, never held whole: its header is looked at before the
    // source is read. A source that hands out fewer bytes at a time is recognised once read.
    if (FormeListeSeismes(source.peek(4096)) == FormeListe::FDSN)
        return ImporterSeismesFDSN(source, options, seismes, cles);
    QByteArray texte;
    if (ResultatFichier lu = LireSource(source, texte); !lu)
        return lu;
    const QByteArrayView contenu = SansBOM(texte);
    QBuffer tampon(&texte);
    tampon.open(QIODevice::ReadOnly);
    switch (FormeListeSeismes(contenu.first(std::min<qsizetype>(contenu.size(), 4096)))) {
    case FormeListe::GeoJSON:
        return ImporterSeismesGeoJSON(contenu, options, seismes, cles);
    case FormeListe::FDSN:
        return ImporterSeismesFDSN(tampon, options, seismes, cles);
    case FormeListe::ComCatCSV:
        return ImporterSeismesComCatCSV(contenu, options, seismes, cles);
    case FormeListe::Aucune:
        break;
    }
    return ImporterSeismesTexte(tampon, seps, seismes);
}

} // namespace plako
