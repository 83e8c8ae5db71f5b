#pragma once
// Wall puzzles of any size with exactly one solution, made for measuring: a
// random solution grid (walls joined, no 2x2 wall, islands up to a size), its
// islands' sizes as numbers; then, while the solver still finds a second
// solution: the number of each island that the second solution walls a cell
// of moves onto that cell and stays there (the made grid stays a solution,
// the second one no longer is); when no island is left to move, cells where
// the two differ are turned in the made grid the way the second one has
// them, and the islands that changed get their numbers anew. A grid that has
// not settled after a number of rounds is given up for a fresh one.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "solve/grid_neighbours.h"
#include "solve/wall_grid_solver.h"

namespace zeb::bench {

// Whether the walls (1 in `wall`) but the cell `removed` are joined side by side.
inline bool WallsJoinedWithout(int width, int height, const std::vector<std::uint8_t>& wall, int removed) {
  const int cells = width * height;
  int start = -1, total = 0;
  for (int c = 0; c < cells; ++c)
    if (wall[c] && c != removed) {
      ++total;
      if (start < 0) start = c;
    }
  if (total == 0) return true;
  std::vector<std::uint8_t> seen(cells, 0);
  std::vector<int> queue{start};
  seen[start] = 1;
  for (std::size_t head = 0; head < queue.size(); ++head)
    ForGridNeighbours(width, height, queue[head], [&](int n) {
      if (wall[n] && n != removed && !seen[n]) {
        seen[n] = 1;
        queue.push_back(n);
      }
    });
  return static_cast<int>(queue.size()) == total;
}

class WallPuzzleMaker {
 public:
  WallPuzzleMaker(int width, int height, int largestIsland, unsigned seed)
      : w_(width), h_(height), largest_(largestIsland), random_(seed) {}

  // A puzzle with one solution, and that solution (1 for wall) in `walls`.
  // `rounds` says how many solver runs making it took.
  WallGrid Make(std::vector<std::uint8_t>& walls, int& rounds) {
    for (;;) {
      if (!MakeSolution()) continue;
      WallGrid grid = Numbers();
      // A walk that has not settled by then rarely does: start afresh.
      for (rounds = 1; rounds <= RoundsPerGrid(); ++rounds) {
        const WallGridSolutions found = SolveWallGrid(grid, 2);
        if (found.count == 1) {
          walls = wall_;
          return grid;
        }
        const std::vector<std::uint8_t>& other = found.first == wall_ ? found.second : found.first;
        if (found.count == 0) break;
        if (MoveNumber(grid, other)) continue;
        if (!Turn(other)) break;
        grid = Renumber(grid);
      }
    }
  }

  // A random solution grid's numbers, without the search for one solution.
  WallGrid Unmade() {
    while (!MakeSolution()) {
    }
    return Numbers();
  }

 private:
  int RoundsPerGrid() const { return 40 + N() / 10; }

  int N() const { return w_ * h_; }
  template <typename F>
  void ForNeighbours(int cell, F&& f) const {
    const int x = cell % w_, y = cell / w_;
    if (x > 0) f(cell - 1);
    if (x + 1 < w_) f(cell + 1);
    if (y > 0) f(cell - w_);
    if (y + 1 < h_) f(cell + w_);
  }

  bool WallsJoinedWithout(int removed) const { return bench::WallsJoinedWithout(w_, h_, wall_, removed); }

  // Opens `cell` when that keeps the rules: the islands it joins (which
  // become one) stay within `limit` cells together, and the walls stay joined.
  bool Open(int cell, int limit) {
    int joined[4], count = 0, size = 1;
    ForNeighbours(cell, [&](int n) {
      if (wall_[n]) return;
      for (int k = 0; k < count; ++k)
        if (joined[k] == island_[n]) return;
      joined[count++] = island_[n];
      size += size_[island_[n]];
    });
    if (size > limit || !WallsJoinedWithout(cell)) return false;
    wall_[cell] = 0;
    int island = count ? joined[0] : static_cast<int>(size_.size());
    if (!count) size_.push_back(0);
    if (count > 1)
      for (int c = 0; c < N(); ++c)
        for (int k = 1; k < count; ++k)
          if (island_[c] == joined[k]) island_[c] = island;
    island_[cell] = island;
    size_[island] = size;
    for (int k = 1; k < count; ++k) size_[joined[k]] = 0;
    return true;
  }

  bool MakeSolution() {
    wall_.assign(N(), 1);
    pinned_.clear();
    island_.assign(N(), -1);
    size_.clear();
    std::vector<int> order(N());
    for (int c = 0; c < N(); ++c) order[c] = c;
    std::shuffle(order.begin(), order.end(), random_);
    for (int pass = 0; pass < 4; ++pass) {
      bool blocked = false;
      for (int c : order) {
        const int x = c % w_, y = c / w_;
        if (x + 1 >= w_ || y + 1 >= h_) continue;
        const int block[4] = {c, c + 1, c + w_, c + w_ + 1};
        if (!(wall_[block[0]] && wall_[block[1]] && wall_[block[2]] && wall_[block[3]])) continue;
        int pick[4] = {0, 1, 2, 3};
        std::shuffle(pick, pick + 4, random_);
        bool opened = false;
        // Later passes let islands grow larger to break the blocks left.
        for (int k = 0; k < 4 && !opened; ++k) opened = Open(block[pick[k]], largest_ + 3 * pass);
        blocked = blocked || !opened;
      }
      if (!blocked) return true;
    }
    return false;
  }

  WallGrid Numbers() {
    WallGrid grid{w_, h_, std::vector<std::uint8_t>(N(), 0)};
    std::vector<int> chosen(size_.size(), -1), seen(size_.size(), 0);
    for (int c = 0; c < N(); ++c) {
      if (wall_[c]) continue;
      const int island = island_[c];
      // A cell of the island chosen uniformly: reservoir sampling.
      if (std::uniform_int_distribution<int>(0, seen[island]++)(random_) == 0) chosen[island] = c;
    }
    for (std::size_t island = 0; island < size_.size(); ++island)
      if (size_[island] > 0) grid.clues[chosen[island]] = static_cast<std::uint8_t>(size_[island]);
    return grid;
  }

  // Moves the numbers of islands onto cells of theirs that `other` walls, and
  // keeps them there; false when every such cell lies in a kept island.
  bool MoveNumber(WallGrid& grid, const std::vector<std::uint8_t>& other) {
    if (pinned_.size() != size_.size()) pinned_.assign(size_.size(), 0);
    std::vector<int> candidates;
    for (int c = 0; c < N(); ++c)
      if (!wall_[c] && other[c] && !pinned_[island_[c]]) candidates.push_back(c);
    if (candidates.empty()) return false;
    std::shuffle(candidates.begin(), candidates.end(), random_);
    // One move for every island that the second solution walls a cell of.
    for (int target : candidates) {
      const int island = island_[target];
      if (pinned_[island]) continue;
      for (int c = 0; c < N(); ++c)
        if (!wall_[c] && island_[c] == island) grid.clues[c] = 0;
      grid.clues[target] = static_cast<std::uint8_t>(size_[island]);
      pinned_[island] = 1;
    }
    return true;
  }

  // Walls `cell` when it has a wall beside it and makes no 2x2 wall.
  bool Close(int cell) {
    bool besideWall = false;
    ForNeighbours(cell, [&](int n) { besideWall = besideWall || wall_[n]; });
    if (!besideWall) return false;
    wall_[cell] = 1;
    const int x = cell % w_, y = cell / w_;
    for (int dy = -1; dy <= 0; ++dy)
      for (int dx = -1; dx <= 0; ++dx) {
        const int bx = x + dx, by = y + dy;
        if (bx < 0 || by < 0 || bx + 1 >= w_ || by + 1 >= h_) continue;
        const int c = by * w_ + bx;
        if (wall_[c] && wall_[c + 1] && wall_[c + w_] && wall_[c + w_ + 1]) {
          wall_[cell] = 0;
          return false;
        }
      }
    return true;
  }

  // Makes the open `cell` an island of its own by walling its open sides.
  bool Isolate(int cell) {
    std::vector<int> walled;
    bool done = true;
    ForNeighbours(cell, [&](int n) {
      if (!done || wall_[n]) return;
      if (Close(n)) {
        walled.push_back(n);
      } else {
        done = false;
      }
    });
    if (done) ForNeighbours(cell, [&](int n) { done = done && wall_[n]; });
    if (!done)
      for (int n : walled) wall_[n] = 0;
    return done && !walled.empty();
  }

  // Turns cells where `other` differs from the made grid its way: one for
  // every eight that differ, so that a large grid settles in few rounds.
  bool Turn(const std::vector<std::uint8_t>& other) {
    std::vector<int> differ;
    for (int c = 0; c < N(); ++c)
      if (wall_[c] != other[c]) differ.push_back(c);
    std::shuffle(differ.begin(), differ.end(), random_);
    const std::size_t wanted = std::max<std::size_t>(1, differ.size() / 8);
    std::size_t turned = 0;
    // A cell alone in its island is fixed, with its four sides; walling a
    // cell takes freedom away; opening one gives an island more.
    for (int c : differ)
      if (turned < wanted && !wall_[c] && other[c] && Isolate(c)) ++turned;
    for (int c : differ)
      if (turned < wanted && !wall_[c] && other[c] && Close(c)) ++turned;
    for (int c : differ)
      if (turned < wanted && wall_[c] && !other[c] && Open(c, largest_)) ++turned;
    return turned > 0;
  }

  // Islands found anew after a turn; an island keeps the place of its number
  // when it holds exactly one, else gets one at a random cell.
  WallGrid Renumber(const WallGrid& old) {
    WallGrid grid{w_, h_, std::vector<std::uint8_t>(N(), 0)};
    island_.assign(N(), -1);
    size_.clear();
    pinned_.clear();
    for (int start = 0; start < N(); ++start) {
      if (wall_[start] || island_[start] >= 0) continue;
      const int id = static_cast<int>(size_.size());
      std::vector<int> members{start};
      island_[start] = id;
      for (std::size_t head = 0; head < members.size(); ++head)
        ForNeighbours(members[head], [&](int n) {
          if (!wall_[n] && island_[n] < 0) {
            island_[n] = id;
            members.push_back(n);
          }
        });
      size_.push_back(static_cast<int>(members.size()));
      int numbered = -1, numbers = 0;
      for (int c : members)
        if (old.clues[c]) {
          ++numbers;
          numbered = c;
        }
      if (numbers != 1)
        numbered = members[std::uniform_int_distribution<std::size_t>(0, members.size() - 1)(random_)];
      grid.clues[numbered] = static_cast<std::uint8_t>(members.size());
    }
    return grid;
  }

  int w_, h_, largest_;
  std::mt19937 random_;
  std::vector<std::uint8_t> wall_;
  std::vector<int> island_, size_;
  std::vector<std::uint8_t> pinned_;  // islands whose number stays where it was moved
};

}  // namespace zeb::bench
