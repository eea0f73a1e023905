// The heights of the data set's 10' elevation grid, from two relief models and the land outline.
#pragma once

#include <vector>

namespace plakodata {

// Where the finer model takes over from the block means on land, metres.
constexpr float kLowlandTop = 300;    // the smooth model alone up to here
constexpr float kHighlandBase = 600;  // the block means alone from here

// The heights of the cells, given for each (same order, same length) the area mean of ETOPO5
// (`blockMeans`: stepped on some low plains, where the 5' nodes come in steps of about 30 m), the
// value of ETOPO1 at 10' (`smooth`: a spherical-harmonic model, smooth but with coasts blurred over
// tens of kilometres) and the fraction of the cell that the land outline covers (`land`).
// A cell at least half covered by land, where the smooth model is above sea level (1 m or more
// once rounded), takes the smooth height up to kLowlandTop, a mix going linearly to the block
// mean at kHighlandBase, and the block mean above (its summits are not flattened). Every other
// cell keeps its block mean: the sea floor, the coastal cells mostly of sea, land below sea level
// in both models, and the land next to steep coasts that the smoothing pulls under sea level.
std::vector<float> elevationCells(const std::vector<float> &blockMeans, const std::vector<float> &smooth,
                                  const std::vector<float> &land);

} // namespace plakodata
