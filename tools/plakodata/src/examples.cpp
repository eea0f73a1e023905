#include "examples.h"

#include "geodesie.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plakodata {

std::map<QString, std::vector<Position>> interiorStations(const std::vector<plako::TStationGPS> &stations)
{
    std::map<QString, std::vector<Position>> interiors;
    for (const ModelStation &m : modelStations())
        for (const plako::TStationGPS &s : stations)
            if (s.Code == QLatin1String(m.code))
                interiors[QLatin1String(m.plate)].push_back({s.Latitude, s.Longitude});
    return interiors;
}

std::vector<Example> chooseExamples(const std::vector<plako::TStationGPS> &stations,
                                    const std::map<QString, Vec3> &poles,
                                    const std::map<QString, std::vector<Position>> &interiors,
                                    const ExampleRules &rules)
{
    auto nearInterior = [&](const Example &e) {
        const auto found = interiors.find(e.plate);
        return found != interiors.end()
            && std::any_of(found->second.begin(), found->second.end(), [&](const Position &p) {
                   return plako::DistanceKm(e.station.Latitude, e.station.Longitude, p.latitude, p.longitude)
                       <= rules.maximumDistance;
               });
    };
    std::vector<Example> candidates;
    for (const plako::TStationGPS &s : stations) {
        const Vec3 xyz = toCartesian({s.Latitude, s.Longitude, s.Altitude});
        Example best{s, {}, std::numeric_limits<double>::infinity()};
        double secondBest = std::numeric_limits<double>::infinity();
        for (const auto &[plate, omega] : poles) {
            const NorthEastUp v = plateVelocity(omega, xyz);
            const double misfit = std::hypot(v.north * 1000 - s.VitLatitude, v.east * 1000 - s.VitLongitude);
            if (misfit < best.misfit) {
                secondBest = best.misfit;
                best.plate = plate;
                best.misfit = misfit;
            } else {
                secondBest = std::min(secondBest, misfit);
            }
        }
        if (best.misfit <= rules.maximumMisfit && secondBest >= rules.minimumOtherMisfit && nearInterior(best))
            candidates.push_back(best);
    }
    std::sort(candidates.begin(), candidates.end(), [](const Example &a, const Example &b) {
        return a.misfit != b.misfit ? a.misfit < b.misfit : a.station.Code < b.station.Code;
    });
    std::vector<Example> kept;
    for (const Example &c : candidates) {
        const bool clear = std::all_of(kept.begin(), kept.end(), [&](const Example &k) {
            return k.plate != c.plate
                && std::hypot(k.station.VitLatitude - c.station.VitLatitude,
                              k.station.VitLongitude - c.station.VitLongitude) >= rules.minimumDifference;
        });
        if (clear)
            kept.push_back(c);
    }
    return kept;
}

QByteArray examplesText(const std::vector<Example> &examples)
{
    QByteArray text;
    for (const Example &e : examples) {
        const plako::TStationGPS &s = e.station;
        // One substitution of all the fields: chained arg() calls would read a "%1" inside a code
        // as a place for the next value.
        text += QStringLiteral("%1  %2\t%3\t%4\t%5\t%6\t%7\r\n")
                    .arg(s.Code.leftJustified(4, QLatin1Char(' '), true), QString::number(s.Latitude, 'f', 4),
                         QString::number(s.Longitude, 'f', 4), QString::number(s.Altitude, 'f', 1),
                         QString::number(s.VitLatitude, 'f', 2), QString::number(s.VitLongitude, 'f', 2), e.plate)
                    .toLatin1();
    }
    return text;
}

} // namespace plakodata
