#include "catalogues.h"

#include "fichiersGPS.h"
#include "fichiersSeismes.h"
#include "fichiersVolcans.h"
#include "importsGPS.h"
#include "importsSeismes.h"
#include "importsVolcans.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace plako {

std::optional<QByteArray> CoordonneesMidas(const QString &nomVitesses)
{
    QFile liste(FichierCoordonneesMidas(nomVitesses));
    if (liste.fileName().isEmpty() || !liste.open(QIODevice::ReadOnly))
        return std::nullopt;
    return liste.readAll();
}

bool ExtensionEst(const QString &nom, QLatin1StringView extension)
{
    const QString fichier = QFileInfo(nom).fileName();
    const qsizetype point = fichier.lastIndexOf(u'.');
    return point >= 0 && fichier.sliced(point).toUpper() == extension;
}

ResultatFichier CatalogueGPS::ChargerFichierGPS(const QString &nom, const Separateurs &seps)
{
    std::vector<TStationGPS> lues;
    const bool binaire = ExtensionEst(nom, QLatin1StringView(".GPS"));
    const ResultatFichier r = LireFichier(nom, [&](QIODevice &f) {
        return binaire ? LireGPSBinaire(f, lues) : ImporterGPS(f, seps, lues, [&nom] { return CoordonneesMidas(nom); });
    });
    if (!r)
        return r;
    if (binaire || !lues.empty())
        StationsGPS.swap(lues);
    StationsChargees = true;
    return r;
}

ResultatFichier CatalogueGPS::EnregistrerGPSBinaire(const QString &nom) const
{
    return EcrireFichier(nom, [this](QIODevice &f) { return EcrireGPSBinaire(f, StationsGPS); });
}

void CatalogueGPS::Vider()
{
    std::vector<TStationGPS>().swap(StationsGPS);
    StationsChargees = false;
}

ResultatFichier CatalogueSeismes::ChargerFichierSeismes(const QString &nom, const Separateurs &seps)
{
    std::vector<TSeisme> lus;
    std::vector<quint64> cles;
    const bool binaire = ExtensionEst(nom, QLatin1StringView(".FSE"));
    const ResultatFichier r = LireFichier(nom, [&](QIODevice &f) {
        return binaire ? LireSeismesBinaire(f, lus) : ImporterSeismes(f, seps, lus, {}, &cles);
    });
    if (!r)
        return r;
    if (std::all_of(cles.begin(), cles.end(), [](quint64 c) { return c == 0; }))
        cles.clear();
    Remplacer(std::move(lus), std::move(cles));
    return r;
}

void CatalogueSeismes::Remplacer(std::vector<TSeisme> &&seismes, std::vector<quint64> &&cles)
{
    Seismes = std::move(seismes);
    Cles = std::move(cles);
    if (Cles.size() != Seismes.size())
        std::vector<quint64>().swap(Cles);
    SeismesCharges = true;
}

qint64 CatalogueSeismes::Ajouter(const std::vector<TSeisme> &seismes, const std::vector<quint64> &cles)
{
    const bool avecCles = cles.size() == seismes.size() && !cles.empty();
    // The keys the catalogue holds, sorted, to look each new event up.
    std::vector<quint64> connues;
    if (avecCles) {
        connues.reserve(Cles.size());
        std::copy_if(Cles.begin(), Cles.end(), std::back_inserter(connues), [](quint64 c) { return c != 0; });
        std::sort(connues.begin(), connues.end());
        if (Cles.empty())
            Cles.assign(Seismes.size(), 0);
    }
    qint64 omis = 0;
    Seismes.reserve(Seismes.size() + seismes.size());
    if (!Cles.empty())
        Cles.reserve(Cles.size() + seismes.size());
    for (std::size_t i = 0; i < seismes.size(); ++i) {
        const quint64 cle = avecCles ? cles[i] : 0;
        if (cle != 0 && std::binary_search(connues.begin(), connues.end(), cle)) {
            ++omis;
            continue;
        }
        Seismes.push_back(seismes[i]);
        if (!Cles.empty())
            Cles.push_back(cle);
    }
    SeismesCharges = true;
    return omis;
}

qint64 RetirerDoublons(std::vector<TSeisme> &seismes, std::vector<quint64> &cles)
{
    const std::size_t n = seismes.size();
    if (cles.size() != n || n == 0)
        return 0;
    std::vector<bool> doublon(n, false);
    // Positions sorted by key, the first occurrence of a key before the others.
    auto marquer = [&](std::vector<std::uint32_t> &positions) {
        std::sort(positions.begin(), positions.end(), [&](std::uint32_t a, std::uint32_t b) {
            return cles[a] != cles[b] ? cles[a] < cles[b] : a < b;
        });
        for (std::size_t k = 1; k < positions.size(); ++k)
            if (cles[positions[k]] != 0 && cles[positions[k]] == cles[positions[k - 1]])
                doublon[positions[k]] = true;
    };
    const bool ordonnes = std::is_sorted(seismes.begin(), seismes.end(),
                                         [](const TSeisme &a, const TSeisme &b) { return a.DateHeure < b.DateHeure; });
    std::vector<std::uint32_t> positions;
    if (ordonnes) {
        // One event listed twice has the same time both times: only events of the same second
        // are compared.
        for (std::size_t debut = 0; debut < n;) {
            std::size_t fin = debut + 1;
            while (fin < n && seismes[fin].DateHeure == seismes[debut].DateHeure)
                ++fin;
            if (fin - debut > 1) {
                positions.resize(fin - debut);
                std::iota(positions.begin(), positions.end(), std::uint32_t(debut));
                marquer(positions);
            }
            debut = fin;
        }
    } else {
        positions.resize(n);
        std::iota(positions.begin(), positions.end(), std::uint32_t(0));
        marquer(positions);
    }
    std::vector<std::uint32_t>().swap(positions);
    std::size_t garde = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (doublon[i])
            continue;
        seismes[garde] = seismes[i];
        cles[garde] = cles[i];
        ++garde;
    }
    seismes.resize(garde);
    cles.resize(garde);
    return qint64(n - garde);
}

ResultatFichier CatalogueSeismes::EnregistrerSeismesBinaire(const QString &nom) const
{
    return EcrireFichier(nom, [this](QIODevice &f) { return EcrireSeismesBinaire(f, Seismes); });
}

void CatalogueSeismes::Vider()
{
    std::vector<TSeisme>().swap(Seismes);
    std::vector<quint64>().swap(Cles);
    SeismesCharges = false;
}

ResultatFichier CatalogueVolcans::ChargerFichierVolcans(const QString &nom, const Separateurs &seps)
{
    std::vector<TVolcan> lus;
    const bool binaire = ExtensionEst(nom, QLatin1StringView(".FVO"));
    const ResultatFichier r = LireFichier(nom, [&](QIODevice &f) {
        return binaire ? LireVolcansBinaire(f, lus) : ImporterVolcans(f, seps, lus);
    });
    if (!r)
        return r;
    Volcans.swap(lus);
    VolcansCharges = true;
    return r;
}

ResultatFichier CatalogueVolcans::EnregistrerVolcansBinaire(const QString &nom) const
{
    return EcrireFichier(nom, [this](QIODevice &f) { return EcrireVolcansBinaire(f, Volcans); });
}

void CatalogueVolcans::Vider()
{
    std::vector<TVolcan>().swap(Volcans);
    VolcansCharges = false;
}

} // namespace plako
