#pragma once
// NukaNuka problems as the drawn layout's grids.

#include <cstdint>
#include <string>
#include <vector>

#include "collection/grid_description.h"

namespace zeb {

bool IsNukaNukaClue(std::uint8_t cell);  // 1-99
bool IsNukaNukaWall(std::uint8_t cell);  // either wall code: 150, 200
bool IsNukaNukaDot(std::uint8_t cell);   // either dot code: 100, 250

// A record without cells or wider than a row may be is left out too.
RunResult ReadNukaNukaGridProblems(File& collection, const std::string& path,
                                   std::vector<GridProblem>& problems);
bool HoldsNukaNukaSolution(const std::vector<std::uint8_t>& cells);
CellMark MarkNukaNukaCell(std::uint8_t cell, bool solution);

}  // namespace zeb
