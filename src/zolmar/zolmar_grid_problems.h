#pragma once
// ZOLMAR problems as the drawn layout's grids.

#include <cstdint>
#include <string>
#include <vector>

#include "collection/grid_description.h"

namespace zeb {

// The digit that a cell shows: 1-9 given, 11-19 and 21-29 not given; 0 for
// anything else.
int ZolmarDigit(std::uint8_t cell);
bool IsGivenZolmarDigit(std::uint8_t cell);

RunResult ReadZolmarGridProblems(File& collection, const std::string& path,
                                 std::vector<GridProblem>& problems);
bool HoldsZolmarSolution(const std::vector<std::uint8_t>& cells);
CellMark MarkZolmarCell(std::uint8_t cell, bool solution);

}  // namespace zeb
