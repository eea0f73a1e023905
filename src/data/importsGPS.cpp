#include "importsGPS.h"

#include "champsTexte.h"
#include "cp1252.h"
#include "fichiersGPS.h"
#include "ligneTexte.h"
#include "messagesDonnees.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cmath>
#include <limits>

namespace plako {

namespace {

// Fields of a MIDAS line (from 0) and their count.
constexpr qsizetype ChampsMidas = 24;
enum : qsizetype { MidasVersion = 1, MidasDebut = 2, MidasFin = 3, MidasDuree = 4, MidasVE = 8, MidasSE = 11 };
// Numbers of a ".vel" row after the code and the name, and the ones read (from the first number).
constexpr qsizetype NombresVel = 28;
enum : qsizetype { VelLatitude = 5, VelLongitude = 6, VelHauteur = 7, VelVN = 17, VelSN = 20 };

struct Position {
    double latitude, longitude, hauteur;
};

// m/yr of the files to mm/an, kept to the micrometre a year that the files write at most (the
// product alone would carry binary noise: 0.063509 m/yr would give 63.508999999999993).
double MillimetresParAn(double metresParAn)
{
    return std::nearbyint(metresParAn * 1e6) / 1e3;
}

// Longitudes of the sources run 0-360° east. One beyond the longitude bounds is no position: it
// becomes NaN, which the bounds refuse (centred, 707° would pass them as 347°).
double LongitudeCentree(double longitude)
{
    if (!BornesLongitude.Contient(longitude))
        return std::numeric_limits<double>::quiet_NaN();
    return longitude > 180.0 ? longitude - 360.0 : longitude;
}

void Ignorer(ResultatFichier &r, qint64 ligne)
{
    if (r.lignesIgnorees++ == 0)
        r.premiereLigneIgnoree = ligne;
}

bool VitessesDansBornes(const TStationGPS &s)
{
    for (double v : {s.VitLatitude, s.VitLongitude, s.VitAltitude, s.IncVitLatitude, s.IncVitLongitude, s.IncVitAltitude})
        if (!BornesVitesseGPS.Contient(v))
            return false;
    return s.IncVitLatitude > 0.0;
}

bool PositionDansBornes(const Position &p)
{
    return BornesLatitude.Contient(p.latitude) && BornesLongitude.Contient(p.longitude) && std::isfinite(p.hauteur);
}

// NGL's station list: "Sta Lat(deg) Long(deg) Hgt(m) ..." then one station a line.
bool LireCoordonnees(QByteArrayView texte, QHash<QByteArray, Position> &positions)
{
    const QList<QByteArrayView> lignes = DecouperLignes(SansBOM(texte));
    if (lignes.isEmpty())
        return false;
    const QList<QByteArrayView> entete = DecouperBlancs(lignes.front());
    if (entete.size() < 4 || entete[0] != "Sta" || !entete[1].startsWith("Lat") || !entete[2].startsWith("Long"))
        return false;
    for (qsizetype n = 1; n < lignes.size(); ++n) {
        const QList<QByteArrayView> champs = DecouperBlancs(lignes[n]);
        if (champs.size() < 4)
            continue;
        const auto lat = NombrePoint(champs[1]), lon = NombrePoint(champs[2]), h = NombrePoint(champs[3]);
        if (lat && lon && h)
            positions.insert(champs[0].toByteArray(), {*lat, LongitudeCentree(*lon), *h});
    }
    return true;
}

void Numeroter(std::vector<TStationGPS> &stations)
{
    for (std::size_t i = 0; i < stations.size(); ++i)
        stations[i].Numero = static_cast<std::int16_t>(i);
}

// A station read from a velocity file: its code (at most 4 characters), its position, and its
// velocities and their uncertainties north, east and up, in metres a year in the file.
struct NordEstHaut {
    double nord, est, haut;
};
TStationGPS StationLue(QByteArrayView code, const Position &position, NordEstHaut vitesse, NordEstHaut incertitude)
{
    TStationGPS s;
    s.Code = Cp1252VersTexte(code.first(std::min<qsizetype>(code.size(), 4)));
    s.Affiche = 1;
    s.Latitude = position.latitude;
    s.Longitude = position.longitude;
    s.Altitude = position.hauteur;
    s.VitLatitude = MillimetresParAn(vitesse.nord);
    s.VitLongitude = MillimetresParAn(vitesse.est);
    s.VitAltitude = MillimetresParAn(vitesse.haut);
    s.IncVitLatitude = MillimetresParAn(incertitude.nord);
    s.IncVitLongitude = MillimetresParAn(incertitude.est);
    s.IncVitAltitude = MillimetresParAn(incertitude.haut);
    return s;
}

} // namespace

bool EstFichierMidas(QByteArrayView debut)
{
    const QList<QByteArrayView> lignes = DecouperLignes(SansBOM(debut.first(std::min<qsizetype>(debut.size(), 1024))));
    for (const QByteArrayView ligne : lignes) {
        if (LigneBlanche(ligne))
            continue;
        const QList<QByteArrayView> champs = DecouperBlancs(ligne);
        return champs.size() > MidasVersion && champs[MidasVersion].startsWith("MIDAS");
    }
    return false;
}

QString FichierCoordonneesMidas(const QString &nomVitesses)
{
    const QFileInfo info(nomVitesses);
    const QStringList noms = info.dir().entryList({QStringLiteral("*DataHoldings*")}, QDir::Files | QDir::Readable,
                                                  QDir::Name | QDir::IgnoreCase);
    return noms.isEmpty() ? QString() : info.dir().filePath(noms.front());
}

ResultatFichier LireMidas(QByteArrayView vitesses, QByteArrayView coordonnees, std::vector<StationMidas> &stations)
{
    stations.clear();
    QHash<QByteArray, Position> positions;
    if (!EstFichierMidas(vitesses))
        return ResultatFichier::Echec(TexteFormatGPSNonReconnu());
    if (!LireCoordonnees(coordonnees, positions))
        return ResultatFichier::Echec(TexteCoordonneesMidasAbsentes());
    const QList<QByteArrayView> lignes = DecouperLignes(SansBOM(vitesses));
    ResultatFichier r;
    qint64 lignesDonnees = 0;
    for (qsizetype n = 0; n < lignes.size(); ++n) {
        if (LigneBlanche(lignes[n]))
            continue;
        ++lignesDonnees;
        const QList<QByteArrayView> champs = DecouperBlancs(lignes[n]);
        double v[ChampsMidas] = {};
        bool lu = champs.size() == ChampsMidas && champs[MidasVersion].startsWith("MIDAS");
        for (qsizetype i = MidasDebut; lu && i < ChampsMidas; ++i) {
            const auto x = NombrePoint(champs[i]);
            lu = x.has_value();
            v[i] = x.value_or(0.0);
        }
        const auto position = lu ? positions.constFind(champs[0].toByteArray()) : positions.cend();
        StationMidas m;
        if (position != positions.cend()) {
            // East, north, up in the file.
            m.station = StationLue(champs[0], *position, {v[MidasVE + 1], v[MidasVE], v[MidasVE + 2]},
                                   {v[MidasSE + 1], v[MidasSE], v[MidasSE + 2]});
            m.debut = v[MidasDebut];
            m.fin = v[MidasFin];
            m.duree = v[MidasDuree];
        }
        if (position == positions.cend() || !PositionDansBornes(*position) || !VitessesDansBornes(m.station)) {
            Ignorer(r, n + 1);
            continue;
        }
        if (static_cast<qint64>(stations.size()) >= MaxStations)
            return ResultatFichier::Echec(QStringLiteral("plus de %1 stations").arg(MaxStations), n + 1);
        stations.push_back(m);
    }
    if (lignesDonnees > 0 && r.lignesIgnorees == lignesDonnees)
        return ResultatFichier::Echec(TexteFormatGPSNonReconnu());
    return r;
}

ResultatFichier ImporterGPSMidas(QByteArrayView vitesses, QByteArrayView coordonnees,
                                 std::vector<TStationGPS> &stations)
{
    std::vector<StationMidas> lues;
    const ResultatFichier r = LireMidas(vitesses, coordonnees, lues);
    stations.clear();
    for (const StationMidas &m : lues)
        stations.push_back(m.station);
    Numeroter(stations);
    return r;
}

ResultatFichier ImporterGPSVel(QByteArrayView texte, std::vector<TStationGPS> &stations)
{
    stations.clear();
    const QList<QByteArrayView> lignes = DecouperLignes(SansBOM(texte));
    qsizetype n = 0;
    while (n < lignes.size() && !lignes[n].startsWith("*Dot#"))
        ++n;
    if (n == lignes.size())
        return ResultatFichier::Echec(TexteFormatGPSNonReconnu());

    ResultatFichier r;
    qint64 lignesDonnees = 0;
    QSet<QByteArray> codes;
    for (++n; n < lignes.size(); ++n) {
        if (LigneBlanche(lignes[n]) || lignes[n].startsWith('*'))
            continue;
        ++lignesDonnees;
        const QList<QByteArrayView> champs = DecouperBlancs(lignes[n]);
        // The code, a name of one or more words, then the numbers.
        double v[NombresVel] = {};
        bool lu = champs.size() >= NombresVel + 2;
        const qsizetype premier = champs.size() - NombresVel;
        for (qsizetype i = 0; lu && i < NombresVel; ++i) {
            const auto x = NombrePoint(champs[premier + i]);
            lu = x.has_value();
            v[i] = x.value_or(0.0);
        }
        const Position position{v[VelLatitude], LongitudeCentree(v[VelLongitude]), v[VelHauteur]};
        TStationGPS s;
        if (lu)
            s = StationLue(champs[0], position, {v[VelVN], v[VelVN + 1], v[VelVN + 2]},
                           {v[VelSN], v[VelSN + 1], v[VelSN + 2]});
        if (!lu || !PositionDansBornes(position) || !VitessesDansBornes(s)) {
            Ignorer(r, n + 1);
            continue;
        }
        if (codes.contains(champs[0].toByteArray()))
            continue;   // another row of a station already read
        codes.insert(champs[0].toByteArray());
        if (static_cast<qint64>(stations.size()) >= MaxStations)
            return ResultatFichier::Echec(QStringLiteral("plus de %1 stations").arg(MaxStations), n + 1);
        stations.push_back(s);
    }
    if (lignesDonnees > 0 && r.lignesIgnorees == lignesDonnees)
        return ResultatFichier::Echec(TexteFormatGPSNonReconnu());
    Numeroter(stations);
    return r;
}

ResultatFichier ImporterGPS(QIODevice &source, const Separateurs &seps, std::vector<TStationGPS> &stations,
                            const std::function<std::optional<QByteArray>()> &coordonnees)
{
    QByteArray texte;
    if (ResultatFichier lu = LireSource(source, texte); !lu)
        return lu;
    if (EstFichierMidas(texte)) {
        const std::optional<QByteArray> liste = coordonnees ? coordonnees() : std::nullopt;
        if (!liste)
            return ResultatFichier::Echec(TexteCoordonneesMidasAbsentes());
        return ImporterGPSMidas(texte, *liste, stations);
    }
    const QList<QByteArrayView> debut = DecouperLignes(QByteArrayView(texte).first(std::min<qsizetype>(texte.size(), 16384)));
    if (std::any_of(debut.begin(), debut.end(), [](QByteArrayView l) { return l.startsWith("*Dot#"); }))
        return ImporterGPSVel(texte, stations);
    QBuffer tampon(&texte);
    tampon.open(QIODevice::ReadOnly);
    return ImporterGPSTexte(tampon, seps, stations);
}

} // namespace plako
