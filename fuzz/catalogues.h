// What every reader of a catalogue promises for the records it accepts: values within the
// bounds of the records, and a text export that writes each of them (none left out) and reads
// them back within the precision of its columns.
#pragma once

#include "check.h"

#include "codesVolcans.h"
#include "dateCatalogue.h"
#include "enregistrements.h"
#include "fichiersGPS.h"
#include "fichiersSeismes.h"
#include "fichiersVolcans.h"
#include "importsGPS.h"

#include <vector>

inline void checkEarthquakes(const std::vector<plako::TSeisme> &seismes)
{
    FUZZ_CHECK(qint64(seismes.size()) <= plako::MaxSeismes);
    for (const plako::TSeisme &s : seismes) {
        FUZZ_CHECK(plako::BornesLatitude.Contient(s.Latitude) && plako::BornesLongitude.Contient(s.Longitude));
        FUZZ_CHECK(plako::BornesProfondeur.Contient(s.Profondeur) && plako::BornesMagnitude.Contient(s.Magnitude));
        FUZZ_CHECK(plako::DecoderDateHeure(s.DateHeure).isValid());
    }
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    const plako::ResultatFichier written = plako::EcrireSeismesTexte(text, seismes);
    FUZZ_CHECK(written.ok && written.omis == 0);
    FuzzDevice in(text.data());
    std::vector<plako::TSeisme> back;
    const plako::ResultatFichier reread = plako::ImporterSeismesTexte(in, {}, back);
    FUZZ_CHECK(reread.ok && reread.lignesIgnorees == 0 && back.size() == seismes.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        const plako::TSeisme &a = back[i], &b = seismes[i];
        // Whole seconds: the date comes back to the second.
        FUZZ_CHECK(std::fabs(plako::DecoderDateHeure(a.DateHeure).secsTo(plako::DecoderDateHeure(b.DateHeure))) <= 1);
        FUZZ_CHECK(fuzzClose(a.Latitude, b.Latitude, 1e-4) && fuzzClose(a.Longitude, b.Longitude, 1e-4));
        FUZZ_CHECK(fuzzClose(a.Profondeur, b.Profondeur, 0.06) && fuzzClose(a.Magnitude, b.Magnitude, 0.006));
    }
}

inline void checkVolcanoes(const std::vector<plako::TVolcan> &volcans)
{
    FUZZ_CHECK(qint64(volcans.size()) <= plako::MaxVolcans);
    for (const plako::TVolcan &v : volcans) {
        FUZZ_CHECK(v.Nom.size() <= 25);
        FUZZ_CHECK(plako::BornesLatitude.Contient(v.Latitude) && plako::BornesLongitude.Contient(v.Longitude));
        FUZZ_CHECK(plako::AltitudeVolcanLisible(v.Altitude));
    }
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    const plako::ResultatFichier written = plako::EcrireVolcansTexte(text, volcans);
    FUZZ_CHECK(written.ok && written.omis == 0);
    FuzzDevice in(text.data());
    std::vector<plako::TVolcan> back;
    const plako::ResultatFichier reread = plako::ImporterVolcansTexte(in, {}, back);
    FUZZ_CHECK(reread.ok && reread.lignesIgnorees == 0 && back.size() == volcans.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        const plako::TVolcan &a = back[i], &b = volcans[i];
        FUZZ_CHECK(fuzzClose(a.Latitude, b.Latitude, 1e-3) && fuzzClose(a.Longitude, b.Longitude, 1e-3));
        FUZZ_CHECK((a.Altitude <= plako::AltitudeInconnue) == (b.Altitude <= plako::AltitudeInconnue));
        FUZZ_CHECK(b.Altitude <= plako::AltitudeInconnue || fuzzClose(a.Altitude, b.Altitude, 0.5));
        FUZZ_CHECK(a.TypeVolcan == plako::CodeTypeVolcan(plako::MotsTypeVolcan(b.TypeVolcan)));
        FUZZ_CHECK(a.Activite == (b.Activite <= 9 ? b.Activite : 0));
    }
}

// `longitudes180`: the reader brings longitudes into -180..180.
inline void checkStations(const std::vector<plako::TStationGPS> &stations, bool longitudes180)
{
    FUZZ_CHECK(qint64(stations.size()) <= plako::MaxStations);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const plako::TStationGPS &s = stations[i];
        FUZZ_CHECK(s.Numero == int(i) && s.Affiche == 1 && s.IncVitLatitude != 0.0);
        FUZZ_CHECK(plako::BornesLatitude.Contient(s.Latitude) && plako::BornesLongitude.Contient(s.Longitude));
        FUZZ_CHECK(!longitudes180 || (s.Longitude >= -180.0 && s.Longitude <= 180.0));
        for (double v : {s.Altitude, s.IncLatitude, s.IncLongitude, s.IncAltitude})
            FUZZ_CHECK(std::isfinite(v));
    }
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    const plako::ResultatFichier written = plako::EcrireGPSTexte(text, stations);
    FUZZ_CHECK(written.ok && written.omis == 0);
    FuzzDevice in(text.data());
    std::vector<plako::TStationGPS> back;
    FUZZ_CHECK(plako::ImporterGPSTexte(in, {}, back).ok && back.size() == stations.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        const plako::TStationGPS &a = back[i], &b = stations[i];
        FUZZ_CHECK(a.Latitude == b.Latitude && a.Longitude == b.Longitude && a.Altitude == b.Altitude);
        FUZZ_CHECK(a.VitLatitude == b.VitLatitude && a.VitLongitude == b.VitLongitude
                   && a.VitAltitude == b.VitAltitude && a.IncVitLatitude == b.IncVitLatitude);
    }
}
