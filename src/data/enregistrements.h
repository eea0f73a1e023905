#pragma once
// The records of the three catalogues, as plain structures. Their binary layouts are encoded and
// decoded field by field (enregistrementsBinaires.h), never copied from memory.
#include <QString>

#include <cstdint>

namespace plako {

// One GPS station.
struct TStationGPS {
    QString Code;                 // at most 5 characters in files; the text import keeps 4
    std::int16_t Numero = 0;      // position in the catalogue, -1 when a selection left it out
    std::uint8_t Affiche = 0;     // 1 when its vector is displayed (and saved)
    double Latitude = 0.0;        // degrees, north positive
    double Longitude = 0.0;       // degrees, east positive, as in the source
    double Altitude = 0.0;
    double IncLatitude = 0.0;
    double IncLongitude = 0.0;
    double IncAltitude = 0.0;
    double VitLatitude = 0.0;     // mm/an, northward
    double VitLongitude = 0.0;    // mm/an, eastward
    double VitAltitude = 0.0;     // mm/an, upward
    double IncVitLatitude = 0.0;  // 0: no usable velocity
    double IncVitLongitude = 0.0;
    double IncVitAltitude = 0.0;  // only its four low-order bytes go to ".gps" files

    bool operator==(const TStationGPS &) const = default;
};

// One earthquake.
struct TSeisme {
    double DateHeure = 0.0;   // days since 30 December 1899, time of day as the fraction
    float Latitude = 0.0f;
    float Longitude = 0.0f;
    float Profondeur = 0.0f;  // km, positive downwards
    float Magnitude = 0.0f;

    bool operator==(const TSeisme &) const = default;
};

// One volcano.
struct TVolcan {
    QString Nom;              // at most 25 characters, trailing blanks kept
    float Latitude = 0.0f;
    float Longitude = 0.0f;
    float Altitude = 0.0f;    // m; -10000 or less: unknown
    std::uint8_t TypeVolcan = 0;
    std::uint8_t Activite = 0;

    bool operator==(const TVolcan &) const = default;
};

// Limits of the catalogues. Numero is 16-bit, so a station catalogue holds at most 32767
// stations. The two others are bounded so that no file, whatever its size, can exhaust memory.
constexpr qint64 MaxStations = 32767;
constexpr qint64 MaxSeismes = 20'000'000;
constexpr qint64 MaxVolcans = 1'000'000;

// Altitudes at or below this value stand for "unknown".
constexpr double AltitudeInconnue = -10000.0;

// Bounds of the values that the text imports accept and the text exports write. A value beyond
// them (or not finite) is damage, not data: the line is counted as unreadable, the record is left
// out of an export. All of them lie well within the range of a 32-bit float.
struct BornesValeur {
    double min;
    double max;
    bool Contient(double v) const { return v >= min && v <= max; }   // false for NaN
};
inline constexpr BornesValeur BornesLatitude{-90.0, 90.0};
inline constexpr BornesValeur BornesLongitude{-180.0, 360.0};
// km: foci a few km above sea level (under mountains) down to well below the deepest known
// (about 700 km).
inline constexpr BornesValeur BornesProfondeur{-10.0, 1000.0};
// Small local magnitudes go below 0; the largest ever measured is 9.5.
inline constexpr BornesValeur BornesMagnitude{-2.0, 10.0};
// m: known summits, from far below the deepest submarine volcano to well above the highest
// (6893 m); -9999 is the lowest that whole metres write in the five columns of the text export,
// which writes the "unknown" value as -1E4.
inline constexpr BornesValeur BornesAltitudeVolcan{-9999.0, 9000.0};
// An altitude a volcano text file may give: the "unknown" value or a known one.
inline bool AltitudeVolcanLisible(double v)
{
    return v == AltitudeInconnue || BornesAltitudeVolcan.Contient(v);
}

} // namespace plako
