#pragma once
// How the NukaNuka formats map a text grid onto the collection's cells: a clue
// 1-99 is that value, a blank or undecided cell 0, a wall mark 200, an island
// mark (dot) 100. Clues of 0, above 99 or unknown cannot be stored.

#include <cstdint>
#include <string>
#include <vector>

#include "nukanuka/nukanuka_grid_problems.h"
#include "nukanuka/nukanuka_problem.h"

namespace zeb {

inline constexpr int kNukaNukaMaxHeight = 255;

// The cause when a grid of `width` x `height` cannot be stored, else "".
std::string NukaNukaSizeProblem(long width, long height);
// The cause when `clue` cannot be stored, else "".
std::string NukaNukaClueProblem(long clue);

NukaNukaProblem NukaNukaProblemOf(int width, int height, std::vector<std::uint8_t> cells);

// Every cell a clue, a wall or a dot: the problem carries a whole solution.
bool HasNukaNukaSolution(const NukaNukaProblem& problem);
bool HasNukaNukaWall(const NukaNukaProblem& problem);

}  // namespace zeb
