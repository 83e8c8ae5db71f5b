#pragma once
// Wall puzzles of two or three islands that take most of the board, made for
// measuring the solver where it is weakest: few numbers, long walls. A made
// board is a random solution grid (walls joined, no 2x2 wall) grown from one
// cell per island, each step opening a wall beside exactly one island while
// the walls stay joined, until the islands hold the share of the board asked
// for; each island's size goes onto one of its cells chosen at random. The
// board then has at least that one solution, often several. The same seed
// always makes the same board.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "solve/grid_neighbours.h"
#include "solve/wall_grid_solver.h"
#include "wall_puzzle_maker.h"

namespace zeb::bench {

class LargeIslandBoards {
 public:
  // `islands` islands holding about `percent` of the board's cells.
  LargeIslandBoards(int width, int height, int islands, int percent, unsigned seed)
      : w_(width), h_(height), islands_(islands), percent_(percent), random_(seed) {}

  // The next board, and the solution it was made from (1 for wall).
  WallGrid Make(std::vector<std::uint8_t>& walls) {
    while (!Grow()) {
    }
    walls = wall_;
    return Numbers();
  }

 private:
  int N() const { return w_ * h_; }
  template <typename F>
  void ForNeighbours(int cell, F&& f) const {
    ForGridNeighbours(w_, h_, cell, f);
  }
  bool WallsJoinedWithout(int removed) const { return bench::WallsJoinedWithout(w_, h_, wall_, removed); }

  // The one island beside `cell`, or -1 when none or several are.
  int OnlyIslandBeside(int cell) const {
    int found = -1;
    bool several = false;
    ForNeighbours(cell, [&](int n) {
      if (wall_[n]) return;
      if (found >= 0 && found != island_[n]) several = true;
      found = island_[n];
    });
    return several ? -1 : found;
  }

  bool TwoByTwoWall() const {
    for (int c = 0; c < N(); ++c) {
      const int x = c % w_, y = c / w_;
      if (x + 1 < w_ && y + 1 < h_ && wall_[c] && wall_[c + 1] && wall_[c + w_] && wall_[c + w_ + 1]) return true;
    }
    return false;
  }

  // One try at a solution grid; false when it ends with a 2x2 wall.
  bool Grow() {
    wall_.assign(N(), 1);
    island_.assign(N(), -1);
    size_.assign(islands_, 1);
    std::uniform_int_distribution<int> anyCell(0, N() - 1);
    for (int k = 0; k < islands_; ++k) {
      int seed = anyCell(random_);
      while (!wall_[seed] || OnlyIslandBeside(seed) >= 0 || !WallsJoinedWithout(seed)) seed = anyCell(random_);
      wall_[seed] = 0;
      island_[seed] = k;
    }
    const int wanted = N() * percent_ / 100;
    for (int open = islands_; open < wanted;) {
      std::vector<int> candidates;
      for (int c = 0; c < N(); ++c)
        if (wall_[c] && OnlyIslandBeside(c) >= 0) candidates.push_back(c);
      std::shuffle(candidates.begin(), candidates.end(), random_);
      const int before = open;
      for (int c : candidates) {
        const int island = OnlyIslandBeside(c);
        if (island < 0 || !WallsJoinedWithout(c)) continue;
        wall_[c] = 0;
        island_[c] = island;
        ++size_[island];
        // A few cells a round, so that the islands grow in turn.
        if (++open >= wanted || open - before >= 3) break;
      }
      if (open == before) return false;
    }
    // A number is at most 99.
    return !TwoByTwoWall() && *std::max_element(size_.begin(), size_.end()) <= 99;
  }

  WallGrid Numbers() {
    WallGrid grid{w_, h_, std::vector<std::uint8_t>(N(), 0)};
    std::vector<int> chosen(islands_, -1), seen(islands_, 0);
    for (int c = 0; c < N(); ++c) {
      if (wall_[c]) continue;
      const int island = island_[c];
      // A cell of the island chosen uniformly: reservoir sampling.
      if (std::uniform_int_distribution<int>(0, seen[island]++)(random_) == 0) chosen[island] = c;
    }
    for (int island = 0; island < islands_; ++island) grid.clues[chosen[island]] = static_cast<std::uint8_t>(size_[island]);
    return grid;
  }

  int w_, h_, islands_, percent_;
  std::mt19937 random_;
  std::vector<std::uint8_t> wall_;
  std::vector<int> island_, size_;
};

}  // namespace zeb::bench
