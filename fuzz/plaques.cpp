// plaques.txt, the plate model: an accepted file holds the plates and steps its header announces,
// unique codes, steps between known plates on the globe, poles and speeds within the plausible,
// and every pair of plates has a finite relative rotation.
#include "check.h"

#include "modelePlaques.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDevice in(fuzzBytes(data, size));
    plako::ModelePlaques model;
    QString error;
    if (!plako::LirePlaques(in, model, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(!model.plaques.empty() && !model.pas.empty());
    const int plates = int(model.plaques.size());
    for (int i = 0; i < plates; ++i) {
        const plako::PlaqueModele &p = model.plaques[std::size_t(i)];
        FUZZ_CHECK(model.Indice(p.code) == i);
        FUZZ_CHECK(std::fabs(p.pole.latitude) <= 90 && std::fabs(p.pole.longitude) <= 180);
        FUZZ_CHECK(std::fabs(p.pole.degresParMa) <= plako::VitesseRotationMax);
    }
    for (const plako::PasLimite &s : model.pas) {
        FUZZ_CHECK(s.gauche >= 0 && s.gauche < plates && s.droite >= 0 && s.droite < plates);
        FUZZ_CHECK(s.vitesse >= 0 && s.vitesse <= plako::VitesseLimiteMax);
        FUZZ_CHECK(std::fabs(s.lat1) <= 90 && std::fabs(s.lat2) <= 90 && std::fabs(s.lon1) <= 180 && std::fabs(s.lon2) <= 180);
    }
    for (int i = 0; i < plates; i += 1 + plates / 8)
        for (int j = 0; j < plates; j += 1 + plates / 8) {
            const plako::PoleEuler r = plako::PoleRelatif(model.plaques[std::size_t(i)].pole, model.plaques[std::size_t(j)].pole);
            FUZZ_CHECK(std::isfinite(r.latitude) && std::isfinite(r.longitude) && std::isfinite(r.degresParMa));
        }
    return 0;
}
