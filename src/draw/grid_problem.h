#pragma once
// One problem of either kind as the drawn layout sees it: its slot, its grid
// and, where known, its solution. What a kind's cells mean is the kind's own
// (its description's `grid`).

#include <cstdint>
#include <vector>

#include "collection/grid_description.h"
#include "collection/kind_description.h"

namespace zeb::draw {

using zeb::GridProblem;

// The grid side of the description of the problem's kind.
const GridDescription& GridDescriptionOf(const GridProblem& problem);

// Whether `cells` are a whole solved grid of the problem.
bool HoldsSolution(const GridProblem& problem, const std::vector<std::uint8_t>& cells);

}  // namespace zeb::draw
