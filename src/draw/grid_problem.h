#pragma once
// One problem of either kind as the drawn layout sees it: its slot, its grid
// and, where known, its solution. What a kind's cells mean is the kind's own
// (its description's `grid`).

#include <cstdint>
#include <vector>

#include "collection/grid_format.h"
#include "collection/kind_format.h"

namespace zeb::draw {

using zeb::GridProblem;

// The grid side of the description of the problem's kind.
const GridFormat& GridFormatOf(const GridProblem& problem);

// Whether `cells` are a whole solved grid of the problem.
bool HoldsSolution(const GridProblem& problem, const std::vector<std::uint8_t>& cells);

}  // namespace zeb::draw
