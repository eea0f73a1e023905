// Plate rotations of a proj "ITRF2014"-like file: accepted rates are finite and give finite
// velocities anywhere on the globe.
#include "check.h"

#include "platemotion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::map<QString, plakodata::Vec3> poles;
    QString error;
    if (!plakodata::parsePlatePoles(fuzzBytes(data, size), poles, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const plakodata::Vec3 point = plakodata::toCartesian({45.0, 7.0, 300.0});
    for (const auto &[name, omega] : poles) {
        FUZZ_CHECK(!name.isEmpty());
        FUZZ_CHECK(std::isfinite(omega.x) && std::isfinite(omega.y) && std::isfinite(omega.z));
        const plakodata::NorthEastUp v = plakodata::plateVelocity(omega, point);
        FUZZ_CHECK(std::isfinite(v.north) && std::isfinite(v.east) && std::isfinite(v.up));
    }
    return 0;
}
