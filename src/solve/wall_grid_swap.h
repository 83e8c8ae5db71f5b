#pragma once
// A second solution next to a known one, without the SAT solver: a wall
// beside an island and an island's cell change places, and the result keeps
// every rule. On boards of few large islands with several solutions,
// the SAT solver's second solution often cost more than its first (measured
// on made 9x9 and 10x10 boards of three to five islands of 14-19 cells on
// average: 4.8 and 21 s over ten boards each, 3.0 and 14.8 s with the swap
// tried first).

#include <cstdint>
#include <vector>

#include "solve/wall_grid_deductions.h"

namespace zeb {

// Whether the swaps are worth trying: few numbers of large islands, on a
// board small enough that trying every swap costs little.
bool WorthSwapping(const WallGrid& grid, const WallGridFacts& facts);

// Every solution keeps the rules: walls joined, no 2x2 of walls, each group
// of open cells one number's island of that many cells (1 for a wall).
bool KeepsWallGridRules(const WallGrid& grid, const std::vector<std::uint8_t>& walls);

// The first swap of the solution `walls` that keeps every rule and the facts,
// in cell order, into `other`; false when there is none.
bool SwapNeighbour(const WallGrid& grid, const WallGridFacts& facts, const std::vector<std::uint8_t>& walls,
                   std::vector<std::uint8_t>& other);

}  // namespace zeb
