#include "elevationgrid.h"

#include <algorithm>
#include <cstddef>

namespace plakodata {

std::vector<float> elevationCells(const std::vector<float> &blockMeans, const std::vector<float> &smooth,
                                  const std::vector<float> &land)
{
    std::vector<float> heights(blockMeans);
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const float s = smooth[i];
        if (land[i] < 0.5f || !(s >= 0.5f))
            continue;
        const float w = std::clamp((kHighlandBase - s) / (kHighlandBase - kLowlandTop), 0.0f, 1.0f);
        heights[i] = w * s + (1 - w) * blockMeans[i];
    }
    return heights;
}

} // namespace plakodata
