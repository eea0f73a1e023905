#include "platemotion.h"

#include "fichiersGPS.h"
#include "ligneTexte.h"
#include "messagesDonnees.h"

#include <QBuffer>
#include <QList>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace plakodata {
namespace {

constexpr double kArcSecond = std::numbers::pi / (180.0 * 3600.0);

// GRS80, the ellipsoid of the ITRF.
constexpr double kSemiMajor = 6378137.0;
constexpr double kFlattening = 1.0 / 298.257222101;

bool toDouble(const QByteArray &text, double &value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

bool parsePlatePoles(const QByteArray &text, std::map<QString, Vec3> &poles, QString &error)
{
    poles.clear();
    static const QRegularExpression entry(QStringLiteral("^<([A-Za-z0-9_]+)>\\s+(.*)$"));
    const QList<QByteArrayView> lines = plako::DecouperLignes(text);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = QString::fromLatin1(lines[n]).trimmed();
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch())
            continue;
        bool helmert = false, rotationOnly = true, rates = false, frame = false;
        Vec3 omega;
        for (const QString &word : m.captured(2).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            const qsizetype eq = word.indexOf(QLatin1Char('='));
            const QString key = word.left(eq), value = eq < 0 ? QString() : word.mid(eq + 1);
            if (key == QLatin1String("+proj"))
                helmert = value == QLatin1String("helmert");
            else if (key == QLatin1String("+convention"))
                frame = value == QLatin1String("coordinate_frame");
            else if (key == QLatin1String("+drx") || key == QLatin1String("+dry") || key == QLatin1String("+drz")) {
                double v = 0;
                if (!toDouble(value.toLatin1(), v)) {
                    error = QStringLiteral("line %1: %2 is not a number").arg(n + 1).arg(plako::CiterEntree(word));
                    return false;
                }
                (key.back() == QLatin1Char('x') ? omega.x : key.back() == QLatin1Char('y') ? omega.y : omega.z) =
                    v * kArcSecond;
                rates = true;
            } else
                rotationOnly = false;
        }
        if (!helmert || !rotationOnly || !rates)
            continue;
        if (frame)
            omega = {-omega.x, -omega.y, -omega.z};
        poles[m.captured(1)] = omega;
    }
    if (poles.empty()) {
        error = QStringLiteral("no plate rotation poles (\"<NAME> +proj=helmert +drx= +dry= +drz=\" lines)");
        return false;
    }
    return true;
}

bool parseSinexPositions(const QByteArray &text, std::map<QString, SinexSite> &sites, QString &error)
{
    sites.clear();
    std::map<QString, int> seen;   // bit 1, 2, 4: X, Y, Z found
    bool inBlock = false, blockFound = false;
    const QList<QByteArrayView> lines = plako::DecouperLignes(text);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray line = lines[n].toByteArray().trimmed();
        if (line.startsWith("+SOLUTION/ESTIMATE")) {
            inBlock = blockFound = true;
            continue;
        }
        if (line.startsWith("-SOLUTION/ESTIMATE"))
            break;
        if (!inBlock || line.startsWith('*') || line.isEmpty())
            continue;
        // INDEX TYPE CODE PT SOLN REF_EPOCH UNIT S VALUE STD_DEV
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 10 || !(f[1] == "STAX" || f[1] == "STAY" || f[1] == "STAZ"))
            continue;
        double value = 0, sigma = 0;
        if (f[6] != "m" || !toDouble(f[8], value) || !toDouble(f[9], sigma)) {
            error = QStringLiteral("line %1: unreadable station coordinate").arg(n + 1);
            return false;
        }
        if (std::fabs(value) > kMaxSinexMetres || !(sigma >= 0 && sigma <= kMaxSinexMetres)) {
            error = QStringLiteral("line %1: a station coordinate or its standard deviation beyond %2 km")
                        .arg(n + 1).arg(kMaxSinexMetres / 1000);
            return false;
        }
        const QString code = QString::fromLatin1(f[2]);
        SinexSite &site = sites[code];
        const int axis = f[1][3] - 'X';
        (axis == 0 ? site.xyz.x : axis == 1 ? site.xyz.y : site.xyz.z) = value;
        (axis == 0 ? site.sigma.x : axis == 1 ? site.sigma.y : site.sigma.z) = sigma;
        seen[code] |= 1 << axis;
    }
    if (!blockFound) {
        error = QStringLiteral("no SOLUTION/ESTIMATE block");
        return false;
    }
    for (const auto &[code, bits] : seen)
        if (bits != 7) {
            error = QStringLiteral("station %1 lacks one of STAX, STAY, STAZ").arg(plako::CiterEntree(code));
            return false;
        }
    return true;
}

Geodetic toGeodetic(const Vec3 &r)
{
    const double e2 = kFlattening * (2 - kFlattening);
    const double p = std::hypot(r.x, r.y);
    Geodetic g;
    g.longitude = std::atan2(r.y, r.x) * 180 / std::numbers::pi;
    // Fixed-point iteration on the latitude; a few steps reach far below a micrometre.
    double lat = std::atan2(r.z, p * (1 - e2)), n = kSemiMajor;
    for (int i = 0; i < 8; ++i) {
        n = kSemiMajor / std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
        lat = std::atan2(r.z + e2 * n * std::sin(lat), p);
    }
    n = kSemiMajor / std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
    g.latitude = lat * 180 / std::numbers::pi;
    // Height along the normal; near the poles through the z distance instead of p.
    g.height = std::abs(std::cos(lat)) > 0.1 ? p / std::cos(lat) - n
                                             : r.z / std::sin(lat) - n * (1 - e2);
    return g;
}

Vec3 toCartesian(const Geodetic &g)
{
    const double e2 = kFlattening * (2 - kFlattening);
    const double phi = g.latitude * std::numbers::pi / 180, lambda = g.longitude * std::numbers::pi / 180;
    const double n = kSemiMajor / std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
    return {(n + g.height) * std::cos(phi) * std::cos(lambda), (n + g.height) * std::cos(phi) * std::sin(lambda),
            (n * (1 - e2) + g.height) * std::sin(phi)};
}

namespace {

NorthEastUp toLocal(const Vec3 &v, double latitude, double longitude)
{
    const double phi = latitude * std::numbers::pi / 180, lambda = longitude * std::numbers::pi / 180;
    const double sp = std::sin(phi), cp = std::cos(phi), sl = std::sin(lambda), cl = std::cos(lambda);
    return {-sp * cl * v.x - sp * sl * v.y + cp * v.z, -sl * v.x + cl * v.y, cp * cl * v.x + cp * sl * v.y + sp * v.z};
}

} // namespace

NorthEastUp plateVelocity(const Vec3 &w, const Vec3 &r)
{
    const Vec3 v{w.y * r.z - w.z * r.y, w.z * r.x - w.x * r.z, w.x * r.y - w.y * r.x};
    const Geodetic g = toGeodetic(r);
    return toLocal(v, g.latitude, g.longitude);
}

NorthEastUp localSigma(const Vec3 &s, const Geodetic &position)
{
    // Each local component is a fixed combination of X, Y, Z: its variance sums the squares.
    const NorthEastUp x = toLocal({s.x, 0, 0}, position.latitude, position.longitude);
    const NorthEastUp y = toLocal({0, s.y, 0}, position.latitude, position.longitude);
    const NorthEastUp z = toLocal({0, 0, s.z}, position.latitude, position.longitude);
    auto norm = [](double a, double b, double c) { return std::sqrt(a * a + b * b + c * c); };
    return {norm(x.north, y.north, z.north), norm(x.east, y.east, z.east), norm(x.up, y.up, z.up)};
}

const std::vector<ModelStation> &modelStations()
{
    // Stations of the IGS combination that sit on the stable interior of one plate of the model:
    // far (several hundred km or more) from plate boundaries and their deforming belts, and away
    // from the regions of fast post-glacial rebound (Fennoscandia, Hudson Bay) and from volcano
    // flanks. Nazca is left out: its only stations (Galapagos, Easter Island) sit near its ridges.
    static const std::vector<ModelStation> table = {
        // Eurasia: stable European and Siberian platforms, north of the Alps and west of Baikal.
        {"BRUX", "EURA"},   // Brussels, western European platform
        {"WTZR", "EURA"},   // Wettzell, Bavarian forest, north of the Alpine front
        {"POTS", "EURA"},   // Potsdam, North German plain
        {"JOZ2", "EURA"},   // Jozefoslaw near Warsaw, East European craton edge
        {"MDVJ", "EURA"},   // Mendeleevo near Moscow, Russian platform
        {"ARTU", "EURA"},   // Arti, Urals, between the European and Siberian platforms
        {"NOVM", "EURA"},   // Novosibirsk, West Siberian plain
        // North America: the craton and Atlantic margin, east of the Rockies, south of Hudson Bay.
        {"NLIB", "NOAM"},   // North Liberty, Iowa, mid-continent
        {"GODE", "NOAM"},   // Greenbelt, Maryland, passive Atlantic margin
        {"NRC1", "NOAM"},   // Ottawa, Canadian shield edge
        {"STJO", "NOAM"},   // St John's, Newfoundland, passive margin
        // South America: Brazilian and Guiana shields, far east of the Andes.
        {"BRAZ", "SOAM"},   // Brasilia
        {"POVE", "SOAM"},   // Porto Velho, Amazon basin
        {"SAVO", "SOAM"},   // Salvador, passive Atlantic margin
        {"BRFT", "SOAM"},   // Fortaleza, passive Atlantic margin
        {"UFPR", "SOAM"},   // Curitiba
        {"KOUR", "SOAM"},   // Kourou, Guiana shield
        // Nubia: West and southern African cratons, far west of the East African rift.
        {"HARB", "NUBI"},   // Hartebeesthoek, Kaapvaal craton
        {"SUTH", "NUBI"},   // Sutherland, Karoo
        {"NKLG", "NUBI"},   // Libreville, Congo craton margin
        {"YKRO", "NUBI"},   // Yamoussoukro, West African craton
        // Somalia: east of the rift, on the coast and on the Seychelles microcontinent.
        {"MAL2", "SOMA"},   // Malindi, Kenyan coast
        {"SEYG", "SOMA"},   // Mahe, Seychelles
        // India: the Deccan and Dharwar cratons, far south of the Himalaya.
        {"IISC", "INDI"},   // Bangalore
        {"HYDE", "INDI"},   // Hyderabad
        // Arabia: the Arabian platform on the Gulf, south-west of the Zagros front.
        {"BHR4", "ARAB"},   // Bahrain
        // Australia: the continent away from its northern collision zone.
        {"ALIC", "AUST"},   // Alice Springs, centre of the continent
        {"YAR2", "AUST"},   // Yarragadee, Western Australia
        {"KARR", "AUST"},   // Karratha, Pilbara craton
        {"CEDU", "AUST"},   // Ceduna, South Australia
        {"TID1", "AUST"},   // Tidbinbilla, south-east
        {"HOB2", "AUST"},   // Hobart, Tasmania
        // Pacific: ocean islands thousands of km from the plate's edges, off the volcanoes' flanks.
        {"KOKV", "PCFC"},   // Kauai, Hawaii (old island, not the active volcanoes)
        {"MAJU", "PCFC"},   // Majuro, Marshall Islands
        {"KIRI", "PCFC"},   // Betio, Kiribati
        {"THTG", "PCFC"},   // Papeete, Tahiti
        // Antarctica: the East Antarctic coast and Kerguelen, far from the Scotia arc and the ridges.
        {"CAS1", "ANTA"},   // Casey
        {"DAV1", "ANTA"},   // Davis
        {"MAW1", "ANTA"},   // Mawson
        {"SYOG", "ANTA"},   // Syowa
        {"KERG", "ANTA"},   // Kerguelen
    };
    return table;
}

bool modelledStations(const std::map<QString, SinexSite> &sites, const std::map<QString, Vec3> &poles,
                      std::vector<plako::TStationGPS> &stations, QString &error)
{
    stations.clear();
    for (const ModelStation &choice : modelStations()) {
        const auto site = sites.find(QString::fromLatin1(choice.code));
        const auto pole = poles.find(QString::fromLatin1(choice.plate));
        if (site == sites.end() || pole == poles.end()) {
            error = site == sites.end() ? QStringLiteral("station %1 is not in the station positions").arg(choice.code)
                                        : QStringLiteral("plate %1 is not in the plate model").arg(choice.plate);
            return false;
        }
        const Geodetic g = toGeodetic(site->second.xyz);
        const NorthEastUp sigma = localSigma(site->second.sigma, g);
        const NorthEastUp v = plateVelocity(pole->second, site->second.xyz);
        plako::TStationGPS s;
        s.Code = QString::fromLatin1(choice.code);
        s.Numero = std::int16_t(stations.size());
        s.Affiche = 1;
        s.Latitude = g.latitude;
        s.Longitude = g.longitude;
        s.Altitude = g.height;
        s.IncLatitude = sigma.north * 1000;
        s.IncLongitude = sigma.east * 1000;
        s.IncAltitude = sigma.up * 1000;
        // Rounded to a hundredth of a mm/an, far below the model's precision, so that the table
        // reads plainly.
        s.VitLatitude = std::nearbyint(v.north * 1000 * 100) / 100;
        s.VitLongitude = std::nearbyint(v.east * 1000 * 100) / 100;
        s.VitAltitude = 0;
        s.IncVitLatitude = kModelHorizontalSigma;
        s.IncVitLongitude = kModelHorizontalSigma;
        s.IncVitAltitude = kModelVerticalSigma;
        stations.push_back(s);
    }
    return true;
}

QByteArray modelledTableText(const std::vector<plako::TStationGPS> &stations, const QString &sinexName)
{
    QByteArray text =
        "MODELLED VELOCITIES, NOT MEASURED: horizontal velocities predicted by the ITRF2014 plate motion model "
        "(Altamimi et al. 2017, rotation poles of the proj-data file ITRF2014) at IGS station positions\r\n";
    text += "Positions: " + sinexName.toLatin1()
          + " (IGS weekly combined solution, SOLUTION/ESTIMATE), converted to GRS80 geodetic coordinates, "
            "height in m, position uncertainties in mm\r\n";
    text += "Velocities in mm/an, north and east from the rotation pole of the station's plate, vertical 0; "
            "uncertainties are a stated figure of the builder: "
          + QByteArray::number(kModelHorizontalSigma, 'f', 1) + " horizontal, "
          + QByteArray::number(kModelVerticalSigma, 'f', 1) + " vertical\r\n";
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    plako::EcrireGPSTexte(buffer, stations);
    return text + buffer.data();
}

} // namespace plakodata
