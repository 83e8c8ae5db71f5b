// One try grows every island from its number: the island with the fewest
// cells to grow into, for the cells it still lacks, takes one of them at
// random. A cell it may take is a wall now, lies in the island's reach, has
// no other island beside it (the two would become one) and is no cut vertex
// of the walls (they would fall apart; the cut vertices are found anew after
// each step, by one depth-first search). Cells with more walls beside them
// are favoured: the islands then fill the wide parts of the walls, where a
// 2x2 block of walls would be left to spoil the try (measured on made 10 x 10
// boards of three islands: the slowest took 0.07 s to two solutions, against
// 0.24 s with cells taken uniformly; favouring the cells of 2x2 blocks of
// walls instead found two within 200 tries on 9 of 20 boards, against 18
// uniformly). Cells two steps from another island are shunned: taking one
// leaves the cell between beside both islands, closed to both, and nearly
// every try that failed had an island shut in before it was full (measured
// on made 10 x 10 boards of three and four islands: a sixth to a tenth of
// the tries, and all ten four-island boards grown, against six). Cells the
// deductions know to be open come first of all.

#include "solve/wall_grid_growth.h"

#include <algorithm>
#include <random>
#include <utility>

#include "solve/grid_neighbours.h"

namespace zeb {

WallGridGrowth::WallGridGrowth(const WallGrid& grid, const WallGridFacts& facts)
    : grid_(grid), facts_(facts), cells_(grid.width * grid.height),
      islands_(static_cast<int>(facts.numberCells.size())), mayTake_(static_cast<std::size_t>(islands_) * cells_, 0) {
  for (int island = 0; island < islands_; ++island)
    for (int cell : facts.reach[island]) mayTake_[Index(island, cell)] = 1;
}

int WallGridGrowth::Taker(int cell) const {
  int taker = -1;
  bool several = false;
  ForNeighbours(cell, [&](int n) {
    if (IsWall(n)) return;
    several = several || (taker >= 0 && taker != island_[n]);
    taker = island_[n];
  });
  if (several || taker < 0 || !mayTake_[Index(taker, cell)]) return -1;
  return taker;
}

int WallGridGrowth::Weight(int cell, int island) const {
  if (facts_.island[cell] == island) return 64;
  if (facts_.state[cell] == WallGridFacts::kOpen) return 32;
  if (NearOtherIsland(cell, island)) return 1;
  int walls = 0;
  ForNeighbours(cell, [&](int n) { walls += IsWall(n); });
  return 4 * (1 + walls * walls);
}

bool WallGridGrowth::NearOtherIsland(int cell, int island) const {
  bool near = false;
  ForNeighbours(cell, [&](int n) {
    if (IsWall(n))
      ForNeighbours(n, [&](int m) { near = near || (!IsWall(m) && island_[m] != island); });
  });
  return near;
}

int WallGridGrowth::Choose() {
  FindCutCells();
  for (std::vector<int>& c : candidates_) c.clear();
  for (int cell = 0; cell < cells_; ++cell) {
    if (!IsWall(cell) || cut_[cell] || facts_.state[cell] == WallGridFacts::kWall) continue;
    const int taker = Taker(cell);
    if (taker >= 0) candidates_[taker].push_back(cell);
  }
  int chosen = -1;
  for (int island = 0; island < islands_; ++island) {
    const long lacks = grid_.clues[facts_.numberCells[island]] - size_[island];
    if (lacks == 0) continue;
    if (candidates_[island].empty()) return -2;
    const long room = static_cast<long>(candidates_[island].size());
    // The least room for what it lacks: room / lacks smallest.
    if (chosen < 0 || room * (grid_.clues[facts_.numberCells[chosen]] - size_[chosen]) <
                          static_cast<long>(candidates_[chosen].size()) * lacks)
      chosen = island;
  }
  return chosen;
}

// Tarjan's cut vertices of the walls, side by side, by an iterative search.
void WallGridGrowth::FindCutCells() {
  cut_.assign(cells_, 0);
  order_.assign(cells_, -1);
  low_.assign(cells_, 0);
  parent_.assign(cells_, -1);
  int time = 0;
  for (int root = 0; root < cells_; ++root) {
    if (!IsWall(root) || order_[root] >= 0) continue;
    int children = 0;
    order_[root] = low_[root] = time++;
    stack_.assign(1, {root, 0});
    while (!stack_.empty()) {
      const int cell = stack_.back().first;
      if (stack_.back().second < 4) {
        const int side = stack_.back().second++;
        const int x = cell % grid_.width, y = cell / grid_.width;
        const int n = side == 0 ? (x > 0 ? cell - 1 : -1)
                      : side == 1 ? (x + 1 < grid_.width ? cell + 1 : -1)
                      : side == 2 ? (y > 0 ? cell - grid_.width : -1)
                                  : (y + 1 < grid_.height ? cell + grid_.width : -1);
        if (n < 0 || !IsWall(n)) continue;
        if (order_[n] < 0) {
          parent_[n] = cell;
          order_[n] = low_[n] = time++;
          children += cell == root;
          stack_.emplace_back(n, 0);
        } else if (n != parent_[cell]) {
          low_[cell] = std::min(low_[cell], order_[n]);
        }
        continue;
      }
      stack_.pop_back();
      if (stack_.empty()) break;
      const int up = stack_.back().first;
      low_[up] = std::min(low_[up], low_[cell]);
      if (up != root && low_[cell] >= order_[up]) cut_[up] = 1;
    }
    cut_[root] = children > 1;
  }
}

// What growing does not see to by itself: walls that were apart from the
// start, 2x2 blocks of walls, and open cells the deductions know.
bool WallGridGrowth::Keeps() const {
  const int w = grid_.width;
  int walls = 0, first = -1;
  for (int cell = 0; cell < cells_; ++cell) {
    if (facts_.state[cell] == WallGridFacts::kOpen && IsWall(cell)) return false;
    if (facts_.island[cell] >= 0 && facts_.island[cell] != island_[cell]) return false;
    if (!IsWall(cell)) continue;
    ++walls;
    if (first < 0) first = cell;
    const int x = cell % w, y = cell / w;
    if (x + 1 < w && y + 1 < grid_.height && IsWall(cell + 1) && IsWall(cell + w) && IsWall(cell + w + 1)) return false;
  }
  if (walls == 0) return true;
  std::vector<std::uint8_t> seen(cells_, 0);
  std::vector<int> queue{first};
  seen[first] = 1;
  for (std::size_t head = 0; head < queue.size(); ++head)
    ForNeighbours(queue[head], [&](int n) {
      if (IsWall(n) && !seen[n]) {
        seen[n] = 1;
        queue.push_back(n);
      }
    });
  return static_cast<int>(queue.size()) == walls;
}

bool WallGridGrowth::Try(std::vector<std::uint8_t>& walls) {
  island_.assign(cells_, -1);
  size_.assign(islands_, 1);
  candidates_.resize(islands_);
  for (int island = 0; island < islands_; ++island) island_[facts_.numberCells[island]] = island;
  std::vector<int> weights;
  int island;
  while ((island = Choose()) >= 0) {
    const std::vector<int>& cells = candidates_[island];
    weights.clear();
    int total = 0;
    for (int cell : cells) weights.push_back(total += Weight(cell, island));
    const int pick = static_cast<int>(random_() % static_cast<unsigned>(total));
    const int cell = cells[std::upper_bound(weights.begin(), weights.end(), pick) - weights.begin()];
    island_[cell] = island;
    ++size_[island];
  }
  if (island == -2 || !Keeps()) return false;
  walls.assign(cells_, 0);
  for (int cell = 0; cell < cells_; ++cell) walls[cell] = IsWall(cell);
  return true;
}

bool WorthGrowing(const WallGrid& grid, const WallGridFacts& facts) {
  const long numbers = static_cast<long>(facts.numberCells.size());
  if (facts.impossible || numbers == 0) return false;
  long openToDoubt = 0, islandCells = 0;
  for (std::int8_t state : facts.state) openToDoubt += state == WallGridFacts::kUnknown;
  for (int cell : facts.numberCells) islandCells += grid.clues[cell];
  // Islands of more than 16 cells on average, with cells left to settle:
  // boards of many small islands (every published and made one we have)
  // are left to the SAT solver, and so are the kept 10 x 10 boards of one
  // solution, with islands of 15-16 cells on average, where growing would
  // cost up to its whole budget for nothing (at 16, one of them took 161 ms
  // instead of 96).
  return islandCells > 16 * numbers && openToDoubt >= 8 * numbers;
}

int GrowingTries(const WallGrid& grid, const WallGridFacts& facts) {
  long islandCells = 0;
  for (int cell : facts.numberCells) islandCells += grid.clues[cell];
  // A try looks at every cell for each cell it grows: about 0.1 ms on 10 x 10
  // (measured); the budget is about 0.12 s on any board, and a board where
  // even one try would cost more gets none (100 x 100 of 99s). On made boards
  // of two to four islands with several solutions, two solutions took at
  // most 80 ms on 9 x 9 to 15 x 15.
  constexpr long kWork = 10'000'000;
  const long perTry = std::max(1L, islandCells * grid.width * grid.height);
  return static_cast<int>(std::min(kWork / perTry, 4096L));
}

bool WallGridGrowth::Next(int& tries, std::vector<std::uint8_t>& walls, const SearchStop* stop) {
  for (; tries > 0; --tries) {
    if (stop && stop->Reached()) return false;
    if (!Try(walls) || std::find(found_.begin(), found_.end(), walls) != found_.end()) continue;
    found_.push_back(walls);
    --tries;
    return true;
  }
  return false;
}

}  // namespace zeb
