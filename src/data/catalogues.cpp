#include "catalogues.h"

#include "fichiersGPS.h"
#include "fichiersSeismes.h"
#include "fichiersVolcans.h"
#include "importsGPS.h"
#include "importsSeismes.h"
#include "importsVolcans.h"

#include <QFileInfo>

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
    const bool binaire = ExtensionEst(nom, QLatin1StringView(".FSE"));
    const ResultatFichier r = LireFichier(nom, [&](QIODevice &f) {
        return binaire ? LireSeismesBinaire(f, lus) : ImporterSeismes(f, seps, lus);
    });
    if (!r)
        return r;
    Seismes.swap(lus);
    SeismesCharges = true;
    return r;
}

ResultatFichier CatalogueSeismes::EnregistrerSeismesBinaire(const QString &nom) const
{
    return EcrireFichier(nom, [this](QIODevice &f) { return EcrireSeismesBinaire(f, Seismes); });
}

void CatalogueSeismes::Vider()
{
    std::vector<TSeisme>().swap(Seismes);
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
