// "ModSVfH.fmo", the sea-level model: an accepted file is exactly 8184 bytes of finite values, is
// written back byte for byte, and turns any volume into a change of level within the model or
// the mark of one outside it.
#include "check.h"

#include "modeleNiveauMarin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    FuzzDevice in(bytes);
    const std::optional<plako::ModeleNiveauMarin> m = plako::LireModeleNiveau(in);
    if (!m)
        return 0;
    FUZZ_CHECK(size == std::size_t(plako::ModeleNiveauMarin::TailleFichier));
    FUZZ_CHECK(plako::OctetsModeleNiveau(*m) == bytes);
    for (int k = 0; k < plako::ModeleNiveauMarin::NombreVariations; k += 7) {
        const double level = plako::NiveauPourVolume(*m, m->volumeNiveau[std::size_t(k)] * 0.75);
        FUZZ_CHECK(level == plako::HorsModele
                   || (level >= plako::ModeleNiveauMarin::VariationMin && level <= plako::ModeleNiveauMarin::VariationMax));
    }
    return 0;
}
