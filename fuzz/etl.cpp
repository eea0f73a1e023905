// ".etl" curve calibrations: an accepted file holds eight finite values, is written back byte for
// byte, and gives readouts and velocities over the whole picture without a fault.
#include "check.h"

#include "etalonnageCourbes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    FuzzDevice in(bytes);
    plako::Etalonnage e;
    if (!plako::LireEtalonnage(in, e))
        return 0;
    FUZZ_CHECK(size >= std::size_t(plako::TailleFichierEtalonnage));
    for (int axe = 0; axe < 4; ++axe)
        FUZZ_CHECK(std::isfinite(e.pente[axe]) && std::isfinite(e.origine[axe]));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    FUZZ_CHECK(plako::EcrireEtalonnage(out, e));
    FUZZ_CHECK(out.data() == bytes.first(plako::TailleFichierEtalonnage));

    const plako::Separateurs seps;
    for (int x : {60, 300, 560})
        for (int y : {100, 300, 500, 600}) {
            const QPoint p(x, y);
            plako::LireCourbes(e, p, seps);
            if (plako::DepartMesurePossible(e, p))
                if (const auto v = plako::MesurerVitesse(e, p, QPoint(620 - x, 700 - y)))
                    plako::TexteVitesse(*v, seps);
        }
    return 0;
}
