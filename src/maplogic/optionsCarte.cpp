#include "optionsCarte.h"

#include "arrondi.h"

#include <algorithm>
#include <array>

namespace plako {

namespace {

// The five volcano colours of the settings, in the dialog's order.
template<class Reglages> auto CouleursVolcans(Reglages &r)
{
    return std::array{&r.couleurVolcanLaveFluide, &r.couleurVolcanSousMarin, &r.couleurVolcanLaveVisqueuse,
                      &r.couleurVolcanCone, &r.couleurVolcanAutre};
}

constexpr TColor32 Opaque(TColor32 c) { return c | 0xFF000000u; }

} // namespace

int PourcentageAttenuation(TColor32 attenuation)
{
    return ArrondiInt(Alpha(attenuation) / 255.0 * 100);
}

TColor32 AttenuationDepuisPourcentage(int pourcentage)
{
    const int alpha = std::clamp(ArrondiInt(pourcentage * 255 / 100.0), 0, 255);
    return Argb(std::uint8_t(alpha), 0xFF, 0xFF, 0xFF);
}

OptionsCarte OptionsDepuis(const ReglagesCarte &r)
{
    OptionsCarte o;
    const auto volcans = CouleursVolcans(r);
    for (int i = 0; i < 5; ++i)
        o.volcans[i] = *volcans[i];
    o.stations = r.couleurStations;
    o.vecteurs = r.couleurVecteurs;
    o.baseSeismes = r.couleurBaseSeismes;
    o.population = r.couleurPopulation;
    o.pointsEpais = r.pointsEpais;
    o.fondNB = r.fondNBAffiche;
    o.cartePrecise = r.cartePreciseAffichee;
    o.attenuation = PourcentageAttenuation(r.couleurAttenuation);
    o.profLimite = ArrondiInt(r.profLimite);
    o.magnitudeMini = r.magnitudeMini;
    o.densiteMini = r.densiteMini;
    o.densiteLimite = r.densiteLimite;
    return o;
}

void AppliquerOptions(const OptionsCarte &o, ReglagesCarte &r)
{
    const auto volcans = CouleursVolcans(r);
    for (int i = 0; i < 5; ++i)
        *volcans[i] = Opaque(o.volcans[i]);
    r.couleurStations = Opaque(o.stations);
    r.couleurVecteurs = Opaque(o.vecteurs);
    r.couleurBaseSeismes = Opaque(o.baseSeismes);
    r.couleurPopulation = Opaque(o.population);
    r.densiteMini = o.densiteMini;
    r.densiteLimite = o.densiteLimite;
    r.pointsEpais = o.pointsEpais;
    r.magnitudeMini = o.magnitudeMini;
    r.profLimite = o.profLimite;
    r.couleurAttenuation = AttenuationDepuisPourcentage(o.attenuation);
    r.couleurTrait = r.couleurArc = o.fondNB ? 0xFF000000u : 0xFFFFFFFFu;
}

std::optional<ChoixFond> ChoisirFond(bool nb, bool precise, const ReglagesCarte &reglages,
                                     const ParametresDemarrage &p)
{
    if (nb == reglages.fondNBAffiche && precise == reglages.cartePreciseAffichee)
        return std::nullopt;
    // Each choice has its own picture: a black-and-white precise map chosen once does not stand in
    // for the normal pictures later.
    const QString manqueCouleur = QStringLiteral("Il manque l'image de la carte de fond ");
    if (nb && precise)
        return ChoixFond{p.fichierFondNBPrecis, QStringLiteral("Il manque l'image de la carte de fond noir et blanc"),
                         true, true};
    if (precise)
        return ChoixFond{p.fichierFondCouleurPrecis, manqueCouleur, false, true};
    if (nb)
        return ChoixFond{p.fichierFondNB, QStringLiteral("Il manque l'image de la carte de fond"), true, false};
    return ChoixFond{p.fichierFondCouleur, manqueCouleur, false, false};
}

} // namespace plako
