#pragma once
// A plate model as the data set carries it (plaques.txt, from PB2002): the plates with their
// rotation poles relative to the Pacific plate and French names, and the boundary steps with their
// kind, the side of the overriding plate of subduction zones and the relative speed.
#include <QString>

#include <vector>

class QIODevice;

namespace plako {

enum class TypeLimite { Dorsale, Rift, Transformante, Collision, Subduction };

// "dorsale", "rift", "faille transformante", "collision", "zone de subduction".
QString NomTypeLimite(TypeLimite type);

// A rotation: pole (degrees) and rate (degrees per million years, counterclockwise seen from
// above the pole).
struct PoleEuler {
    double latitude = 90.0;
    double longitude = 0.0;
    double degresParMa = 0.0;
};

struct PlaqueModele {
    QString code;   // two letters
    QString nom;
    PoleEuler pole;   // relative to the Pacific plate
};

// One step of a boundary, from point 1 to point 2 (degrees, longitudes in -180..180; a step may
// cross the 180th meridian). The left plate lies on the left going from 1 to 2.
struct PasLimite {
    int gauche = 0;   // indices of the plates
    int droite = 0;
    TypeLimite type = TypeLimite::Dorsale;
    bool chevauchanteAGauche = false;   // subduction: the overriding plate is the left one
    double vitesse = 0.0;   // mm/an, one plate relative to the other
    double lon1 = 0.0, lat1 = 0.0, lon2 = 0.0, lat2 = 0.0;
};

struct ModelePlaques {
    std::vector<PlaqueModele> plaques;
    std::vector<PasLimite> pas;
    int Indice(const QString &code) const;   // -1 if absent
};

// Plausible values of a model: the fastest-turning plate of PB2002 (Manus) turns 51.3°/Ma, the
// fastest boundary (Tonga) closes at about 240 mm/an.
inline constexpr double VitesseRotationMax = 100.0;   // degrees per million years
inline constexpr double VitesseLimiteMax = 1000.0;    // mm/an

// Reads the file: a header "PLAQUES name plates steps" announcing how many plates and steps
// follow, then one plate or step a line (lines end with CR LF, LF or CR). False, with the reason
// in French in `erreur` (the line at fault, or how many plates and steps were read of those
// announced), for a line that cannot be read or holds values beyond the globe or the bounds
// above, and for a file that holds fewer or more plates or steps than announced; the model is
// then left as it was.
bool LirePlaques(QIODevice &source, ModelePlaques &modele, QString &erreur);

// Rotation of plate a relative to plate b: the rotation vectors (pole direction times rate)
// subtracted, w_a - w_b. Two plates turning alike give a rate of 0 and the north pole.
PoleEuler PoleRelatif(const PoleEuler &a, const PoleEuler &b);

} // namespace plako
