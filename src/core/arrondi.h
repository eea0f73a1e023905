#pragma once
// Number rules shared by the whole program: "round" is to the nearest integer with halves going
// to the even neighbour, "truncate" drops the fraction toward zero.
#include <cmath>
#include <cstdint>

namespace plako {

inline std::int64_t Arrondi(double v)
{
    return static_cast<std::int64_t>(std::nearbyint(v));
}

inline int ArrondiInt(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

inline std::int64_t Tronquer(double v)
{
    return static_cast<std::int64_t>(std::trunc(v));
}

} // namespace plako
