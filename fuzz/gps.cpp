// ".gps" station files: every 104 bytes are one station numbered by its position; the stations
// shown are written back and read again unchanged, and the text table writes or counts each one
// and reads back what it wrote.
#include "check.h"

#include "enregistrementsBinaires.h"
#include "fichiersGPS.h"

#include <cstring>
#include <vector>

namespace {

bool sameRecord(plako::TStationGPS a, plako::TStationGPS b)
{
    a.Numero = b.Numero = 0;
    unsigned char x[plako::TailleStationGPS], y[plako::TailleStationGPS];
    plako::EncoderStation(a, x);
    plako::EncoderStation(b, y);
    return std::memcmp(x, y, sizeof x) == 0;
}

bool allFinite(const plako::TStationGPS &s)
{
    for (double v : {s.Latitude, s.Longitude, s.Altitude, s.IncLatitude, s.IncLongitude, s.IncAltitude,
                     s.VitLatitude, s.VitLongitude, s.VitAltitude, s.IncVitLatitude, s.IncVitLongitude,
                     s.IncVitAltitude})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    FuzzDevice in(bytes);
    std::vector<plako::TStationGPS> stations;
    const plako::ResultatFichier r = plako::LireGPSBinaire(in, stations);
    const std::size_t records = (size + plako::TailleStationGPS - 1) / plako::TailleStationGPS;
    if (records > std::size_t(plako::MaxStations)) {
        FUZZ_CHECK(!r.ok);
        return 0;
    }
    FUZZ_CHECK(r.ok && stations.size() == records);
    std::vector<plako::TStationGPS> shown;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        FUZZ_CHECK(stations[i].Numero == int(i));
        FUZZ_CHECK(stations[i].Code.size() <= 5);
        if (stations[i].Affiche != 0)
            shown.push_back(stations[i]);
    }

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    FUZZ_CHECK(plako::EcrireGPSBinaire(out, stations).ok);
    FuzzDevice again(out.data());
    std::vector<plako::TStationGPS> back;
    FUZZ_CHECK(plako::LireGPSBinaire(again, back).ok);
    FUZZ_CHECK(back.size() == shown.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        FUZZ_CHECK(sameRecord(back[i], shown[i]));

    QBuffer text;
    text.open(QIODevice::WriteOnly);
    const plako::ResultatFichier written = plako::EcrireGPSTexte(text, stations);
    FUZZ_CHECK(written.ok);
    FuzzDevice textIn(text.data());
    std::vector<plako::TStationGPS> fromText;
    FUZZ_CHECK(plako::ImporterGPSTexte(textIn, {}, fromText).ok);
    // Every station written with a usable velocity comes back with the same values (17
    // significant digits); one without is written, not read back.
    std::vector<const plako::TStationGPS *> expected;
    for (const plako::TStationGPS &s : stations)
        if (plako::BornesLatitude.Contient(s.Latitude) && plako::BornesLongitude.Contient(s.Longitude)
            && s.IncVitLatitude != 0.0 && allFinite(s))
            expected.push_back(&s);
    FUZZ_CHECK(fromText.size() == expected.size());
    for (std::size_t i = 0; i < fromText.size(); ++i) {
        const plako::TStationGPS &a = fromText[i], &b = *expected[i];
        FUZZ_CHECK(a.Latitude == b.Latitude && a.Longitude == b.Longitude && a.Altitude == b.Altitude);
        FUZZ_CHECK(a.VitLatitude == b.VitLatitude && a.VitLongitude == b.VitLongitude
                   && a.IncVitLatitude == b.IncVitLatitude);
    }
    return 0;
}
