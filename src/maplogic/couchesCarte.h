#pragma once
// The layers of the map, bottom to top, as indices of the map view's layer list.
#include <array>

namespace plako {

enum CoucheCarte : int {
    CoucheAge,
    CouchePopulation,
    CoucheNiveau,
    CouchePlaques,
    CoucheGPS,
    CoucheSeismes,
    CoucheVolcans,
    CoucheTraces,
    CoucheLegende,
    CoucheTemporaire,
    NombreCouches
};

// Layers holding many points or whole pictures: a longitude shift rolls them instead of
// redrawing them.
constexpr std::array<CoucheCarte, 5> CouchesRoulees = {CoucheSeismes, CoucheVolcans, CoucheAge,
                                                       CoucheNiveau, CouchePopulation};

// Layers refitted to the picture after a change of background, in this order (the age layer is
// rebuilt by its own overlay instead).
constexpr std::array<CoucheCarte, 7> CouchesRedimensionnees = {
    CoucheGPS, CoucheSeismes, CoucheNiveau, CoucheVolcans, CoucheTraces, CouchePopulation, CouchePlaques};

} // namespace plako
