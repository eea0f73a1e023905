#include "triStations.h"

#include "cp1252.h"
#include "format.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace plako {

int SelectionnerStations(std::vector<TStationGPS> &catalogue, const BornesStations &bornes)
{
    int gardees = 0;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        TStationGPS &s = catalogue[i];
        const bool gardee = DansBornes(s, bornes);
        s.Numero = gardee ? static_cast<std::int16_t>(i) : std::int16_t(-1);
        s.Affiche = gardee ? 1 : 0;
        gardees += gardee ? 1 : 0;
    }
    return gardees;
}

void TrierStations(const std::vector<TStationGPS> &catalogue, std::vector<TStationGPS> &tableau,
                   int modeTri)
{
    tableau.clear();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (catalogue[i].Numero == -1)
            continue;
        tableau.push_back(catalogue[i]);
        tableau.back().Numero = static_cast<std::int16_t>(i);
    }
    TrierTableau(tableau, modeTri);
}

bool CodeAvant(const QString &a, const QString &b)
{
    // Unsigned byte comparison: a code that is a prefix of the other comes first.
    return TexteVersCp1252(a) < TexteVersCp1252(b);
}

namespace {

// Order of reals for the sort: numbers ascending, then the values that are not numbers.
bool ReelAvant(double a, double b)
{
    const bool na = std::isnan(a);
    const bool nb = std::isnan(b);
    if (na || nb)
        return !na && nb;
    return a < b;
}

template <typename Cle, typename Avant>
void TrierParCle(std::vector<TStationGPS> &tableau, Cle cle, Avant avant)
{
    using TypeCle = decltype(cle(tableau.front()));
    std::vector<TypeCle> cles;
    cles.reserve(tableau.size());
    for (const TStationGPS &s : tableau)
        cles.push_back(cle(s));
    std::vector<std::size_t> ordre(tableau.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t(0));
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](std::size_t i, std::size_t j) { return avant(cles[i], cles[j]); });
    std::vector<TStationGPS> trie;
    trie.reserve(tableau.size());
    for (std::size_t i : ordre)
        trie.push_back(std::move(tableau[i]));
    tableau = std::move(trie);
}

} // namespace

void TrierTableau(std::vector<TStationGPS> &tableau, int modeTri)
{
    if (tableau.size() < 2)
        return;
    switch (modeTri) {
    case TriCode:
        // The cp1252 bytes are compared as unsigned bytes (QByteArray's operator<).
        TrierParCle(tableau, [](const TStationGPS &s) { return TexteVersCp1252(s.Code); },
                    [](const QByteArray &a, const QByteArray &b) { return a < b; });
        break;
    case TriLatitude:
        TrierParCle(tableau, [](const TStationGPS &s) { return s.Latitude; }, ReelAvant);
        break;
    case TriLongitude:
        TrierParCle(tableau, [](const TStationGPS &s) { return s.Longitude; }, ReelAvant);
        break;
    default:
        break;
    }
}

TStationGPS *StationDuCatalogue(std::vector<TStationGPS> &catalogue, const TStationGPS &entree)
{
    if (entree.Numero < 0 || static_cast<std::size_t>(entree.Numero) >= catalogue.size())
        return nullptr;
    return &catalogue[static_cast<std::size_t>(entree.Numero)];
}

bool AfficherStation(std::vector<TStationGPS> &tableau, std::vector<TStationGPS> &catalogue,
                     int k, std::uint8_t affiche)
{
    if (k < 0 || static_cast<std::size_t>(k) >= tableau.size())
        return false;
    TStationGPS &entree = tableau[static_cast<std::size_t>(k)];
    entree.Affiche = affiche;
    if (TStationGPS *s = StationDuCatalogue(catalogue, entree))
        s->Affiche = affiche;
    return true;
}

void AfficherTout(std::vector<TStationGPS> &tableau, std::vector<TStationGPS> &catalogue,
                  std::uint8_t affiche)
{
    for (std::size_t k = 0; k < tableau.size(); ++k)
        AfficherStation(tableau, catalogue, static_cast<int>(k), affiche);
}

QString TexteNombre(double valeur, int chiffres, const Separateurs &seps)
{
    return FormatGeneral(valeur, chiffres, seps, 4);
}

int LargeurColonneGrille(int colonne)
{
    switch (colonne) {
    case ColonneStation:
        return 60;
    case ColonneCoche:
        return 16;
    case ColonneIndice:
        return 0;
    default:
        return 100;
    }
}

QStringList RangeeEntete(int rangee)
{
    if (rangee == 0)
        return {QStringLiteral("Station"), QStringLiteral("V"), QStringLiteral("Latitude"),
                QStringLiteral("Longitude"), QStringLiteral("Altitude"), QStringLiteral("Vit. Lat."),
                QStringLiteral("Vit. Long"), QStringLiteral("Vit. Alt."), QString()};
    const QString degres = QStringLiteral("(degrés)");
    const QString vitesse = QStringLiteral("(mm/an)");
    return {QString(), QString(), degres, degres, QStringLiteral("(mm)"),
            vitesse, vitesse, vitesse, QString()};
}

QList<QStringList> RangeesStation(const TStationGPS &s, int k, const Precisions &p,
                                  bool incertitudes, const Separateurs &seps)
{
    const auto n = [&](double v, int chiffres) { return TexteNombre(v, chiffres, seps); };
    QList<QStringList> rangees;
    rangees.append({s.Code, s.Affiche == 1 ? QStringLiteral("X") : QString(),
                    n(s.Latitude, p.LatLong), n(s.Longitude, p.LatLong),
                    n(s.Altitude, p.Altitude), n(s.VitLatitude, p.Vitesses),
                    n(s.VitLongitude, p.Vitesses), n(s.VitAltitude, p.Vitesses),
                    QString::number(k)});
    if (incertitudes) {
        const QString pm = QStringLiteral("+/- ");
        const QString mm = QStringLiteral(" mm");
        const int c = p.Incertitudes;
        rangees.append({QString(), QString(), pm + n(s.IncLatitude, c) + mm,
                        pm + n(s.IncLongitude, c) + mm, pm + n(s.IncAltitude, c),
                        pm + n(s.IncVitLatitude, c), pm + n(s.IncVitLongitude, c),
                        pm + n(s.IncVitAltitude, c), QString()});
    }
    return rangees;
}

QString TexteCopie(const QString &titre, const QList<QStringList> &rangees)
{
    QString texte = titre + QLatin1Char('\n');
    for (const QStringList &rangee : rangees)
        texte += rangee.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return texte;
}

} // namespace plako
