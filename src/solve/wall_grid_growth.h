#pragma once
// Solutions of a wall puzzle found without the SAT solver, on boards of few
// large islands: each island is grown at random from its number, a cell at a
// time, only into cells the deductions leave it and only where the walls stay
// joined, until every island has its size; a grid whose walls then hold no
// 2x2 block is a solution. Such boards often have a great many solutions,
// which the SAT solver finds slowly (it sees the joined walls only through
// its cuts or long distance chains), while growing finds one within a few
// tries. Growing never shows that there is no other solution: that is left
// to the SAT solver.

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "solve/grid_neighbours.h"
#include "solve/search_stop.h"
#include "solve/wall_grid_deductions.h"

namespace zeb {

// Whether growing is worth trying on a board with these facts: few numbers,
// of large islands, for the cells still open to doubt.
bool WorthGrowing(const WallGrid& grid, const WallGridFacts& facts);
// How many tries growing gets on the board (none on a board too large).
int GrowingTries(const WallGrid& grid, const WallGridFacts& facts);

// Grows solutions that keep every rule and the facts (which it refers to: they
// must outlive it), from a fixed seed, so that the same board always gives
// the same ones in the same order.
class WallGridGrowth {
 public:
  WallGridGrowth(const WallGrid& grid, const WallGridFacts& facts);

  // Tries for a solution not found before, taking them from `tries`, until
  // one is found (true, left in `walls`, 1 for a wall), the tries run out or
  // `stop` (when not null) is reached.
  bool Next(int& tries, std::vector<std::uint8_t>& walls, const SearchStop* stop);

 private:
  std::size_t Index(int island, int cell) const { return static_cast<std::size_t>(island) * cells_ + cell; }
  bool IsWall(int cell) const { return island_[cell] < 0; }
  template <typename F>
  void ForNeighbours(int cell, F&& f) const {
    ForGridNeighbours(grid_.width, grid_.height, cell, f);
  }
  // One try; true when it ends in a solution, left in `walls`.
  bool Try(std::vector<std::uint8_t>& walls);
  // The island beside wall `cell` that may take it, or -1.
  int Taker(int cell) const;
  int Weight(int cell, int island) const;
  // Whether a wall beside `cell` has another island than `island` beside it.
  bool NearOtherIsland(int cell, int island) const;
  // The island to grow next, with its cells to grow into in candidates_; -1
  // when every island is complete, -2 when one cannot grow any more.
  int Choose();
  void FindCutCells();
  bool Keeps() const;

  const WallGrid& grid_;
  const WallGridFacts& facts_;
  const int cells_;
  const int islands_;
  std::vector<std::uint8_t> mayTake_;  // per island and cell: in its reach
  std::mt19937 random_{24};
  std::vector<std::vector<std::uint8_t>> found_;
  std::vector<int> island_;  // per cell: its island, or -1 for a wall
  std::vector<int> size_;
  std::vector<std::vector<int>> candidates_;
  // The cut vertices' search.
  std::vector<std::uint8_t> cut_;
  std::vector<int> order_, low_, parent_;
  std::vector<std::pair<int, int>> stack_;  // cell, the next of its sides to visit
};

}  // namespace zeb
