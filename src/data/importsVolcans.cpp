#include "importsVolcans.h"

#include "champsTexte.h"
#include "codesVolcans.h"
#include "fichiersVolcans.h"
#include "ligneTexte.h"
#include "messagesDonnees.h"

#include <QBuffer>

namespace plako {

namespace {

// Lines of the list searched for its header: the title line comes first.
constexpr qsizetype LignesAvantEntete = 3;

struct ColonnesGVP {
    qsizetype nom = -1, type = -1, eruption = -1, latitude = -1, longitude = -1, altitude = -1;
    bool Complet() const
    {
        return nom >= 0 && type >= 0 && eruption >= 0 && latitude >= 0 && longitude >= 0 && altitude >= 0;
    }
};

ColonnesGVP LireEnteteGVP(QByteArrayView ligne)
{
    ColonnesGVP c;
    QList<QByteArray> champs;
    if (!DecouperChampsCSV(ligne, champs))
        return c;
    for (qsizetype i = 0; i < champs.size(); ++i) {
        const QByteArray &nom = champs[i];
        qsizetype *colonne = nom == "Volcano Name" ? &c.nom
                           : nom == "Primary Volcano Type" ? &c.type
                           : nom == "Last Known Eruption" ? &c.eruption
                           : nom == "Latitude" ? &c.latitude
                           : nom == "Longitude" ? &c.longitude
                           : nom == "Elevation (m)" ? &c.altitude : nullptr;
        if (colonne && *colonne < 0)
            *colonne = i;
    }
    return c;
}

// Index of the header line among the first lines, -1 when there is none.
qsizetype LigneEntete(const QList<QByteArrayView> &lignes, ColonnesGVP &colonnes)
{
    for (qsizetype n = 0; n < std::min(lignes.size(), LignesAvantEntete); ++n) {
        colonnes = LireEnteteGVP(lignes[n]);
        if (colonnes.Complet())
            return n;
    }
    return -1;
}

} // namespace

QByteArray MotsTypeVolcanListe(QByteArrayView type)
{
    QByteArray mots = type.toByteArray().trimmed();
    for (const char *pluriel : {"(es)", "(s)", "?"})
        mots.replace(pluriel, "");
    mots = mots.trimmed();
    // Single words of the list that stand for "... volcano" in the type vocabulary.
    for (const char *seul : {"Shield", "Submarine", "Subglacial", "Complex", "Compound"})
        if (mots.compare(seul, Qt::CaseInsensitive) == 0)
            return mots + " volcano";
    return mots;
}

std::uint8_t ActiviteDerniereEruption(QByteArrayView texte)
{
    const QByteArray t = texte.toByteArray().trimmed();
    if (t.compare("Unknown", Qt::CaseInsensitive) == 0)
        return 8;
    const qsizetype blanc = t.indexOf(' ');
    if (blanc <= 0)
        return 0;
    bool ok = false;
    const int annee = t.first(blanc).toInt(&ok);
    const QByteArray ere = t.sliced(blanc + 1).trimmed();
    if (!ok || annee < 0)
        return 0;
    if (ere == "BCE")
        return 7;
    // The list writes "0 CE" for eruptions dated at the turn of the era: the first century.
    if (ere != "CE")
        return 0;
    return annee >= 1964 ? 1 : annee >= 1900 ? 2 : annee >= 1800 ? 3 : annee >= 1700 ? 4 : annee >= 1500 ? 5 : 6;
}

QString NomVolcanListe(const QString &nom)
{
    const qsizetype virgule = nom.indexOf(QLatin1String(", "));
    if (virgule <= 0 || nom.indexOf(u',', virgule + 1) >= 0)
        return nom;
    return nom.sliced(virgule + 2).trimmed() + u' ' + nom.first(virgule).trimmed();
}

ResultatFichier ImporterVolcansGVP(QByteArrayView texte, std::vector<TVolcan> &volcans)
{
    volcans.clear();
    const QList<QByteArrayView> lignes = DecouperLignes(SansBOM(texte));
    ColonnesGVP c;
    const qsizetype entete = LigneEntete(lignes, c);
    if (entete < 0)
        return ResultatFichier::Echec(TexteFormatVolcansNonReconnu());
    const qsizetype dernier = std::max({c.nom, c.type, c.eruption, c.latitude, c.longitude, c.altitude});

    ResultatFichier r;
    qint64 lignesDonnees = 0;
    QList<QByteArray> champs;
    for (qsizetype n = entete + 1; n < lignes.size(); ++n) {
        if (LigneBlanche(lignes[n]))
            continue;
        ++lignesDonnees;
        std::optional<double> lat, lon, alt;
        const bool decoupee = DecouperChampsCSV(lignes[n], champs) && champs.size() > dernier;
        if (decoupee) {
            lat = NombrePoint(champs[c.latitude]);
            lon = NombrePoint(champs[c.longitude]);
            alt = LigneBlanche(champs[c.altitude]) ? std::optional<double>(AltitudeInconnue)
                                                   : NombrePoint(champs[c.altitude]);
        }
        if (!decoupee || !lat || !lon || !alt || !BornesLatitude.Contient(*lat)
            || !BornesLongitude.Contient(*lon) || !AltitudeVolcanLisible(*alt)) {
            if (r.lignesIgnorees++ == 0)
                r.premiereLigneIgnoree = n + 1;
            continue;
        }
        if (static_cast<qint64>(volcans.size()) >= MaxVolcans)
            return ResultatFichier::Echec(QStringLiteral("plus de %1 volcans").arg(MaxVolcans), n + 1);
        TVolcan v;
        v.Nom = NomVolcanListe(QString::fromUtf8(champs[c.nom]).trimmed()).left(24);
        v.Latitude = float(*lat);
        v.Longitude = float(*lon);
        v.Altitude = float(*alt);
        v.TypeVolcan = CodeTypeVolcan(MotsTypeVolcanListe(champs[c.type]));
        v.Activite = ActiviteDerniereEruption(champs[c.eruption]);
        volcans.push_back(v);
    }
    if (lignesDonnees > 0 && r.lignesIgnorees == lignesDonnees)
        return ResultatFichier::Echec(TexteFormatVolcansNonReconnu());
    return r;
}

ResultatFichier ImporterVolcans(QIODevice &source, const Separateurs &seps, std::vector<TVolcan> &volcans)
{
    QByteArray texte;
    if (ResultatFichier lu = LireSource(source, texte); !lu)
        return lu;
    const QByteArrayView contenu = SansBOM(texte);
    ColonnesGVP colonnes;
    if (LigneEntete(DecouperLignes(contenu.first(std::min<qsizetype>(contenu.size(), 4096))), colonnes) >= 0)
        return ImporterVolcansGVP(contenu, volcans);
    QBuffer tampon(&texte);
    tampon.open(QIODevice::ReadOnly);
    return ImporterVolcansTexte(tampon, seps, volcans);
}

} // namespace plako
