// SINEX solutions (station positions of SOLUTION/ESTIMATE): accepted positions are finite and
// turn into geodetic positions on the globe.
#include "check.h"

#include "platemotion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::map<QString, plakodata::SinexSite> sites;
    QString error;
    if (!plakodata::parseSinexPositions(fuzzBytes(data, size), sites, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    for (const auto &[code, site] : sites) {
        FUZZ_CHECK(code.size() == 4);
        for (double v : {site.xyz.x, site.xyz.y, site.xyz.z, site.sigma.x, site.sigma.y, site.sigma.z})
            FUZZ_CHECK(std::isfinite(v));
        const plakodata::Geodetic g = plakodata::toGeodetic(site.xyz);
        FUZZ_CHECK(std::fabs(g.latitude) <= 90 && std::fabs(g.longitude) <= 180 && std::isfinite(g.height));
        const plakodata::NorthEastUp s = plakodata::localSigma(site.sigma, g);
        FUZZ_CHECK(std::isfinite(s.north) && std::isfinite(s.east) && std::isfinite(s.up));
    }
    return 0;
}
