#pragma once
// The search beneath the NukaNuka solver: a grid of clue numbers whose other
// cells become walls or island cells so that every island (cells joined side
// by side that are not walls) holds exactly one number, equal to its cell
// count; all walls are joined side by side; and no 2x2 block is all wall.

#include <cstdint>
#include <vector>

#include "solve/search_stop.h"

namespace zeb {

struct WallGrid {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> clues;  // width * height, row after row: 0 or a number 1-99
};

struct WallGridSolutions {
  int count = 0;                      // solutions found, up to the limit asked for
  std::vector<std::uint8_t> first;    // 1 for a wall, 0 for an island cell; when count >= 1
  std::vector<std::uint8_t> second;   // when count >= 2
  // What finding them took: the SAT solver's runs, and the clauses added
  // after a model whose islands or walls were not joined.
  int deduced = 0;  // cells without a number that the deductions settled before the SAT solver
  int satCalls = 0;
  int islandCuts = 0;
  int wallCuts = 0;
  bool stopped = false;  // the stop asked for ended the search: count is only a lower bound
};

// Finds up to `limit` solutions of `grid`.
WallGridSolutions SolveWallGrid(const WallGrid& grid, int limit);
// The same, ending early when `stop` (when not null) is reached.
WallGridSolutions SolveWallGrid(const WallGrid& grid, int limit, const SearchStop* stop);
// The same with only some of the deductions made before the SAT solver
// (WallGridRule bits of wall_grid_deductions.h), for measuring what each buys.
WallGridSolutions SolveWallGrid(const WallGrid& grid, int limit, const SearchStop* stop, unsigned rules);

}  // namespace zeb
