// "exemples.txt", the stations of the GPS exercises: every example kept, also before a line that
// stops the reading, lies on the globe with a plausible velocity and scores in one of the 162
// squares; the builder's writer gives lines that read back to the same values.
#include "check.h"

#include "examples.h"
#include "exemplesGPS.h"
#include "importsGPS.h"
#include "notation.h"

namespace {

void checkExample(const plako::TStationGPS &s)
{
    FUZZ_CHECK(std::fabs(s.Latitude) <= 90.0 && std::fabs(s.Longitude) <= 180.0);
    FUZZ_CHECK(plako::BornesVitesseGPS.Contient(s.VitLatitude) && plako::BornesVitesseGPS.Contient(s.VitLongitude));
    const int square = plako::CarreDeLaPosition(s.Latitude, s.Longitude);
    FUZZ_CHECK(square >= 1 && square <= plako::CarresParLigne * plako::LignesCarres);
    const plako::Orientation o = plako::OrientationVecteur(s.VitLatitude, s.VitLongitude);
    FUZZ_CHECK(o.acceptees != 0);
    plako::TexteLatitude(s.Latitude, {});
    plako::TexteLongitude(s.Longitude, {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDevice in(fuzzBytes(data, size));
    std::vector<plako::TStationGPS> examples;
    const bool complete = plako::ChargerExemples(in, {}, examples).isEmpty();
    std::vector<plakodata::Example> written;
    for (const plako::TStationGPS &s : examples) {
        checkExample(s);
        written.push_back({s, QStringLiteral("plaque"), 0.0});
    }
    if (!complete)
        return 0;

    FuzzDevice again(plakodata::examplesText(written));
    std::vector<plako::TStationGPS> back;
    FUZZ_CHECK(plako::ChargerExemples(again, {}, back).isEmpty());
    FUZZ_CHECK(back.size() == examples.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        FUZZ_CHECK(fuzzClose(back[i].Latitude, examples[i].Latitude, 5.1e-5));
        FUZZ_CHECK(fuzzClose(back[i].Longitude, examples[i].Longitude, 5.1e-5));
        FUZZ_CHECK(fuzzClose(back[i].VitLatitude, examples[i].VitLatitude, 5.1e-3));
        FUZZ_CHECK(fuzzClose(back[i].VitLongitude, examples[i].VitLongitude, 5.1e-3));
    }
    return 0;
}
