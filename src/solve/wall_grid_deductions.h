#pragma once
// What a wall puzzle's numbers settle without any search: cells that must be
// walls, cells that must be open and the island they belong to, and for each
// island the cells it may still take. The SAT encoding starts from these
// facts, so the solver never sees the variables and clauses of settled cells.
// Every rule only concludes what holds in every solution; when the rules
// find that no solution can exist they say so, and the facts are then not
// complete.

#include <cstdint>
#include <vector>

#include "solve/wall_grid_solver.h"

namespace zeb {

// The rules, as bits. All of them are used unless told otherwise; leaving
// some out is for measuring what each buys.
enum WallGridRule : unsigned {
  // A cell that no island can reach (too far for the cells its number has
  // left, or beside cells of two islands) is a wall; an open cell that only
  // one island can reach is in it.
  kWallRuleReach = 1u << 0,
  // The cells around an island that has all its cells are walls.
  kWallRuleCompleteIsland = 1u << 1,
  // The fourth cell of a 2x2 block with three walls is open.
  kWallRuleTwoByTwo = 1u << 2,
  // Once every wall (or every island cell) is known, the other cells are
  // island cells (or walls).
  kWallRuleCount = 1u << 3,
  // A group of walls that is not all the walls, an island that lacks cells,
  // or open cells without a number, with one way out, take it.
  kWallRuleOneWayOut = 1u << 4,
  // A cell without which the walls fall apart, or too few cells are left
  // to hold them all, is a wall; a cell without which an island falls apart
  // or lacks room is in that island.
  kWallRuleBottleneck = 1u << 5,
  // A cell that, tried one way, leaves the other rules no solution is the
  // other way (on boards small enough for the trials to be cheap).
  kWallRuleTrial = 1u << 6,
  kAllWallRules = (1u << 7) - 1,
};

struct WallGridFacts {
  static constexpr std::int8_t kUnknown = -1, kOpen = 0, kWall = 1;

  bool impossible = false;         // no solution: the rest is then unfinished
  int walls = 0;                   // the walls of every solution
  std::vector<int> numberCells;    // the cell of each number, in cell order
  std::vector<std::int8_t> state;  // per cell: kUnknown, kOpen or kWall
  std::vector<int> island;         // per cell: the number whose island holds it, or -1
  // Per island: the cells it may hold (its own among them), in the order of
  // their distance from the number, and that distance through cells the
  // island may hold.
  std::vector<std::vector<int>> reach;
  std::vector<std::vector<int>> depth;

  // The cells without a number that the rules settled.
  int Settled() const;
};

WallGridFacts DeduceWallGrid(const WallGrid& grid, unsigned rules = kAllWallRules);

}  // namespace zeb
