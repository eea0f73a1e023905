#include "etalonnageCourbes.h"

#include "format.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plako {

bool DansAxeTemps(int x)
{
    return x > TempsXMin && x < TempsXMax;
}

std::optional<int> GrapheSous(int y)
{
    for (std::size_t g = 0; g < GrapheYMin.size(); ++g)
        if (y > GrapheYMin[g] && y < GrapheYMax[g])
            return int(g) + 1;
    return std::nullopt;
}

bool LireEtalonnage(QIODevice &source, Etalonnage &etalonnage)
{
    const QByteArray octets = source.read(TailleFichierEtalonnage);
    if (octets.size() != TailleFichierEtalonnage)
        return false;
    Etalonnage lu;
    for (int i = 0; i < 8; ++i) {
        const double v = qFromLittleEndian<double>(octets.constData() + 8 * i);
        if (!std::isfinite(v))
            return false;
        (i % 2 == 0 ? lu.pente : lu.origine)[std::size_t(i / 2)] = v;
    }
    etalonnage = lu;
    return true;
}

bool EcrireEtalonnage(QIODevice &cible, const Etalonnage &etalonnage)
{
    QByteArray octets(TailleFichierEtalonnage, '\0');
    for (int i = 0; i < 8; ++i)
        qToLittleEndian<double>((i % 2 == 0 ? etalonnage.pente : etalonnage.origine)[std::size_t(i / 2)],
                                octets.data() + 8 * i);
    return cible.write(octets) == octets.size();
}

bool AppliquerReperes(const ReperesEtalonnage &reperes, Etalonnage &etalonnage)
{
    bool calcule = false;
    for (std::size_t a = 0; a < 4; ++a) {
        const int p1 = reperes.position1[a], p2 = reperes.position2[a];
        const double v1 = reperes.valeur1[a], v2 = reperes.valeur2[a];
        if (p1 == p2 || v1 == v2)
            continue;
        etalonnage.pente[a] = (v2 - v1) / (p2 - p1);
        etalonnage.origine[a] = v1 - p1 * etalonnage.pente[a];
        calcule = true;
    }
    return calcule;
}

namespace {

const char *const kVariations[] = {"Variation de latitude (mm): ", "Variation de longitude (mm): ",
                                   "Variation d'altitude (mm): "};
const char *const kVitesses[] = {"Vitesse en latitude (mm/an): ", "Vitesse en longitude (mm/an): ",
                                 "Vitesse en altitude (mm/an): "};

// Dates are read once the time axis has both a slope and an origin.
bool DatesLisibles(const Etalonnage &etalonnage)
{
    return etalonnage.pente[AxeTemps] != 0.0 && etalonnage.origine[AxeTemps] != 0.0;
}

// A value read on an axis, to the decimal of one pixel's step on it: what lies below that is not
// in the picture (a line drawn at zero reads 0, not 3.553E-14).
double ArrondiAuPixel(double valeur, double pasPixel)
{
    pasPixel = std::fabs(pasPixel);
    if (!(pasPixel > 0.0) || !std::isfinite(pasPixel))
        return valeur;
    const double decimales = std::clamp(std::ceil(-std::log10(pasPixel) - 1e-9), 0.0, 12.0);
    const double facteur = std::pow(10.0, decimales);
    const double arrondi = std::nearbyint(valeur * facteur) / facteur;
    return arrondi == 0.0 ? 0.0 : arrondi;   // no "-0"
}

} // namespace

LectureCourbes LireCourbes(const Etalonnage &etalonnage, QPoint point, const Separateurs &seps)
{
    LectureCourbes lecture;
    const std::optional<int> graphe = GrapheSous(point.y());
    if (!DansAxeTemps(point.x()) || !graphe)
        return lecture;
    if (DatesLisibles(etalonnage))
        lecture.date = QStringLiteral("Date : ")
                     + FormatGeneral(ArrondiAuPixel(etalonnage.Valeur(AxeTemps, point.x()), etalonnage.pente[AxeTemps]),
                                     5, seps);
    if (etalonnage.Defini(*graphe))
        lecture.variation = QString::fromUtf8(kVariations[*graphe - 1])
                            + FormatGeneral(ArrondiAuPixel(etalonnage.Valeur(*graphe, point.y()) * 10,
                                                           etalonnage.pente[std::size_t(*graphe)] * 10),
                                            4, seps);
    return lecture;
}

bool DepartMesurePossible(const Etalonnage &etalonnage, QPoint point)
{
    const std::optional<int> graphe = GrapheSous(point.y());
    return DatesLisibles(etalonnage) && DansAxeTemps(point.x()) && graphe && etalonnage.Defini(*graphe);
}

std::optional<VitesseMesuree> MesurerVitesse(const Etalonnage &etalonnage, QPoint debut, QPoint fin)
{
    const std::optional<int> graphe = GrapheSous(debut.y());
    if (!DansAxeTemps(fin.x()) || !GrapheSous(fin.y()) || !graphe || fin.y() == debut.y() || fin.x() == debut.x()
        || !etalonnage.Defini(*graphe) || !etalonnage.Defini(AxeTemps))
        return std::nullopt;
    const double v = (debut.y() - fin.y()) * 10.0 * etalonnage.pente[std::size_t(*graphe)]
                     / ((debut.x() - fin.x()) * etalonnage.pente[AxeTemps]);
    return VitesseMesuree{*graphe, v};
}

QString TexteVitesse(const VitesseMesuree &vitesse, const Separateurs &seps)
{
    return QString::fromUtf8(kVitesses[vitesse.axe - 1]) + FormatGeneral(vitesse.mmParAn, 4, seps);
}

} // namespace plako
