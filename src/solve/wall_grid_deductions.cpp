// The rules are run again and again until none settles another cell; the
// costly one (bottlenecks, found as cut vertices of a depth-first search)
// only when the cheap ones have nothing left to say.

#include "solve/wall_grid_deductions.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "solve/grid_neighbours.h"

namespace zeb {

int WallGridFacts::Settled() const {
  int settled = 0;
  for (std::size_t cell = 0; cell < state.size(); ++cell) settled += state[cell] != kUnknown;
  return settled - static_cast<int>(numberCells.size());
}

namespace {

constexpr std::int8_t kUnknown = WallGridFacts::kUnknown;
constexpr std::int8_t kOpen = WallGridFacts::kOpen;
constexpr std::int8_t kWall = WallGridFacts::kWall;

class Deduction {
 public:
  Deduction(const WallGrid& grid, unsigned rules)
      : grid_(&grid), rules_(rules), cells_(grid.width * grid.height) {}

  WallGridFacts Run();

 private:
  // The rules other than trials, until none settles another cell.
  void Settle();
  void Trials();
  template <typename F>
  void ForNeighbours(int cell, F&& f) const {
    ForGridNeighbours(grid_->width, grid_->height, cell, f);
  }
  int Size(int island) const { return grid_->clues[f_.numberCells[island]]; }
  bool Impossible() {
    f_.impossible = true;
    return false;
  }
  void SetWall(int cell);
  void SetOpen(int cell);
  void SetIsland(int cell, int island);

  bool Start();
  void Spread();
  // The cells island `island` may hold into reach_/depth_ (by distance from
  // its number) and distance_ (from its nearest cell already known).
  void FindReach(int island);
  bool MayHold(int cell, int island) const;
  void Reach();
  void CompleteIslands();
  void TwoByTwo();
  void Count();
  void OneWayOut();
  void WallGroupsOut();
  void IslandsOut();
  void Bottlenecks();
  void WallBottlenecks();
  void IslandBottlenecks(int island);
  // The cells of the region marked in `in` (the current stamp) that every
  // connected part of it holding `root`, the cells marked in `must` and at
  // least `needed` cells has to hold; false when no such part exists.
  bool Necessary(const std::vector<int>& region, int root, int needed, std::vector<int>& necessary);

  const WallGrid* grid_;  // a pointer, so that a trial's copy can be assigned
  unsigned rules_;
  int cells_;
  WallGridFacts f_;
  bool changed_ = false;
  std::vector<std::vector<int>> owned_;  // per island: its known cells
  std::vector<std::pair<int, int>> exits_;  // the one way out of a group: cell, island
  // Work space.
  std::vector<int> queue_, reachCells_, reachDepth_, distance_, seenStamp_;
  int stamp_ = 0;
  std::vector<int> regionStamp_;  // a cell is in the region when equal to region_
  int region_ = 0;
  std::vector<std::uint8_t> must_;
  std::vector<int> order_, low_, size_, mustBelow_, parent_, nextSide_, cutSize_, cutMust_, stack_;
};

void Deduction::SetWall(int cell) {
  if (f_.state[cell] == kWall) return;
  if (f_.state[cell] == kOpen) {
    Impossible();
    return;
  }
  f_.state[cell] = kWall;
  changed_ = true;
}

void Deduction::SetOpen(int cell) {
  if (f_.state[cell] == kOpen) return;
  if (f_.state[cell] == kWall) {
    Impossible();
    return;
  }
  f_.state[cell] = kOpen;
  changed_ = true;
}

void Deduction::SetIsland(int cell, int island) {
  SetOpen(cell);
  if (f_.island[cell] == island) return;
  if (f_.island[cell] >= 0) {
    Impossible();
    return;
  }
  f_.island[cell] = island;
  owned_[island].push_back(cell);
  changed_ = true;
}

// The numbers are open cells of their own islands; two side by side, or
// more island cells than the grid has, leave no solution.
bool Deduction::Start() {
  f_.state.assign(cells_, kUnknown);
  f_.island.assign(cells_, -1);
  long total = 0;
  for (int cell = 0; cell < cells_; ++cell) {
    if (!grid_->clues[cell]) continue;
    f_.numberCells.push_back(cell);
    total += grid_->clues[cell];
    bool touches = false;
    ForNeighbours(cell, [&](int n) { touches = touches || grid_->clues[n]; });
    if (touches) return Impossible();
  }
  if (total > cells_) return Impossible();
  f_.walls = static_cast<int>(cells_ - total);
  owned_.assign(f_.numberCells.size(), {});
  for (int island = 0; island < static_cast<int>(f_.numberCells.size()); ++island)
    SetIsland(f_.numberCells[island], island);
  seenStamp_.assign(cells_, 0);
  regionStamp_.assign(cells_, 0);
  distance_.assign(cells_, 0);
  return !f_.impossible;
}

// An open cell beside a cell of an island is in that island: the one rule
// that is not optional, since every other reads the islands it finds.
void Deduction::Spread() {
  queue_.clear();
  for (int cell = 0; cell < cells_; ++cell)
    if (f_.island[cell] >= 0) queue_.push_back(cell);
  for (std::size_t head = 0; head < queue_.size() && !f_.impossible; ++head) {
    const int cell = queue_[head];
    ForNeighbours(cell, [&](int n) {
      if (f_.state[n] != kOpen || f_.island[n] == f_.island[cell]) return;
      if (f_.island[n] >= 0) {
        Impossible();
        return;
      }
      SetIsland(n, f_.island[cell]);
      queue_.push_back(n);
    });
  }
}

// Not a wall, not another island's, and not beside another island's cell.
bool Deduction::MayHold(int cell, int island) const {
  if (f_.state[cell] == kWall) return false;
  if (f_.island[cell] >= 0) return f_.island[cell] == island;
  bool besideOther = false;
  ForNeighbours(cell, [&](int n) { besideOther = besideOther || (f_.island[n] >= 0 && f_.island[n] != island); });
  return !besideOther;
}

// A cell d steps from the nearest known cell of an island needs d more
// cells in it (itself and the d - 1 between, none of them known, or the way
// would be shorter), and one d steps from the number lies in an island of
// more than d cells. reachCells_ gets the cells that pass both, by their
// distance from the number (reachDepth_).
void Deduction::FindReach(int island) {
  const int size = Size(island);
  const int spare = size - static_cast<int>(owned_[island].size());
  // From the known cells, all at once.
  ++stamp_;
  queue_.clear();
  for (int cell : owned_[island]) {
    seenStamp_[cell] = stamp_;
    distance_[cell] = 0;
    queue_.push_back(cell);
  }
  for (std::size_t head = 0; head < queue_.size(); ++head) {
    const int cell = queue_[head];
    if (distance_[cell] >= spare) continue;
    ForNeighbours(cell, [&](int n) {
      if (seenStamp_[n] == stamp_ || !MayHold(n, island)) return;
      seenStamp_[n] = stamp_;
      distance_[n] = distance_[cell] + 1;
      queue_.push_back(n);
    });
  }
  const int near = stamp_;
  // From the number, through the cells found.
  ++stamp_;
  const int start = f_.numberCells[island];
  reachCells_.assign(1, start);
  reachDepth_.assign(1, 0);
  seenStamp_[start] = stamp_;
  for (std::size_t head = 0; head < reachCells_.size(); ++head) {
    const int cell = reachCells_[head];
    const int depth = reachDepth_[head];
    if (depth + 1 >= size) continue;
    ForNeighbours(cell, [&](int n) {
      if (seenStamp_[n] != near) return;
      seenStamp_[n] = stamp_;
      reachCells_.push_back(n);
      reachDepth_.push_back(depth + 1);
    });
  }
}

// Cells no island may hold are walls; open ones that one island alone may
// hold are in it. An island that cannot reach a cell it already has, or
// holds more cells than its number, leaves no solution.
void Deduction::Reach() {
  std::vector<int> reachers(cells_, 0), reacher(cells_, -1);
  for (int island = 0; island < static_cast<int>(f_.numberCells.size()) && !f_.impossible; ++island) {
    if (static_cast<int>(owned_[island].size()) > Size(island)) {
      Impossible();
      return;
    }
    FindReach(island);
    int ownReached = 0;
    for (int cell : reachCells_) {
      ++reachers[cell];
      reacher[cell] = island;
      ownReached += f_.island[cell] == island;
    }
    if (ownReached < static_cast<int>(owned_[island].size())) Impossible();
  }
  for (int cell = 0; cell < cells_ && !f_.impossible; ++cell) {
    if (reachers[cell] == 0) {
      SetWall(cell);
    } else if (reachers[cell] == 1 && f_.state[cell] == kOpen) {
      SetIsland(cell, reacher[cell]);
    }
  }
}

void Deduction::CompleteIslands() {
  for (int island = 0; island < static_cast<int>(f_.numberCells.size()) && !f_.impossible; ++island) {
    // After Spread, an island's known cells joined to its number are its open cells there.
    ++stamp_;
    queue_.assign(1, f_.numberCells[island]);
    seenStamp_[queue_[0]] = stamp_;
    for (std::size_t head = 0; head < queue_.size(); ++head)
      ForNeighbours(queue_[head], [&](int n) {
        if (seenStamp_[n] != stamp_ && f_.island[n] == island) {
          seenStamp_[n] = stamp_;
          queue_.push_back(n);
        }
      });
    const int size = Size(island);
    if (static_cast<int>(queue_.size()) > size) Impossible();
    if (static_cast<int>(queue_.size()) != size) continue;
    for (std::size_t k = 0; k < queue_.size(); ++k)
      ForNeighbours(queue_[k], [&](int n) {
        if (f_.state[n] == kUnknown) SetWall(n);
      });
  }
}

void Deduction::TwoByTwo() {
  const int w = grid_->width;
  for (int y = 0; y + 1 < grid_->height && !f_.impossible; ++y)
    for (int x = 0; x + 1 < w; ++x) {
      const int block[4] = {y * w + x, y * w + x + 1, (y + 1) * w + x, (y + 1) * w + x + 1};
      int walls = 0, unknown = -1;
      for (int cell : block) {
        if (f_.state[cell] == kWall) ++walls;
        if (f_.state[cell] == kUnknown) unknown = cell;
      }
      if (walls == 4) Impossible();
      if (walls == 3 && unknown >= 0) SetOpen(unknown);
    }
}

void Deduction::Count() {
  int walls = 0, open = 0;
  for (int cell = 0; cell < cells_; ++cell) {
    walls += f_.state[cell] == kWall;
    open += f_.state[cell] == kOpen;
  }
  if (walls > f_.walls || open > cells_ - f_.walls) {
    Impossible();
    return;
  }
  if (walls == f_.walls) {
    for (int cell = 0; cell < cells_; ++cell)
      if (f_.state[cell] == kUnknown) SetOpen(cell);
  } else if (open == cells_ - f_.walls) {
    for (int cell = 0; cell < cells_; ++cell)
      if (f_.state[cell] == kUnknown) SetWall(cell);
  }
}

void Deduction::OneWayOut() {
  WallGroupsOut();
  if (!f_.impossible) IslandsOut();
}

// A group of walls joined side by side that holds fewer than all the walls
// reaches the others through one of the unknown cells around it.
void Deduction::WallGroupsOut() {
  ++stamp_;
  const int groups = stamp_;
  for (int start = 0; start < cells_ && !f_.impossible; ++start) {
    if (f_.state[start] != kWall || seenStamp_[start] == groups) continue;
    queue_.assign(1, start);
    seenStamp_[start] = groups;
    int exit = -1, exits = 0;
    ++region_;
    for (std::size_t head = 0; head < queue_.size(); ++head)
      ForNeighbours(queue_[head], [&](int n) {
        if (f_.state[n] == kWall && seenStamp_[n] != groups) {
          seenStamp_[n] = groups;
          queue_.push_back(n);
        } else if (f_.state[n] == kUnknown && regionStamp_[n] != region_) {
          regionStamp_[n] = region_;
          exit = n;
          ++exits;
        }
      });
    if (static_cast<int>(queue_.size()) >= f_.walls) continue;
    if (exits == 0) Impossible();
    if (exits == 1) exits_.push_back({exit, -1});
  }
  // Only now: a wall set during the search would make the groups it joins
  // look like others.
  for (const auto& [cell, unused] : exits_) SetWall(cell);
  exits_.clear();
}

// An island with fewer cells than its number, and open cells joined to no
// number, grow through one of the unknown cells around them (for an island,
// one beside no other island's cell).
void Deduction::IslandsOut() {
  ++stamp_;
  const int parts = stamp_;
  for (int start = 0; start < cells_ && !f_.impossible; ++start) {
    if (f_.state[start] != kOpen || seenStamp_[start] == parts) continue;
    queue_.assign(1, start);
    seenStamp_[start] = parts;
    for (std::size_t head = 0; head < queue_.size(); ++head)
      ForNeighbours(queue_[head], [&](int n) {
        if (f_.state[n] == kOpen && seenStamp_[n] != parts) {
          seenStamp_[n] = parts;
          queue_.push_back(n);
        }
      });
    int island = -1;
    for (int cell : queue_) island = std::max(island, f_.island[cell]);
    const bool holdsNumber = island >= 0;
    int exit = -1, exits = 0;
    ++region_;
    for (int cell : queue_)
      ForNeighbours(cell, [&](int n) {
        if (f_.state[n] == kUnknown && regionStamp_[n] != region_ && (island < 0 || MayHold(n, island))) {
          regionStamp_[n] = region_;
          exit = n;
          ++exits;
        }
      });
    if (holdsNumber && static_cast<int>(queue_.size()) >= Size(island)) continue;
    if (exits == 0) Impossible();
    if (exits == 1) exits_.push_back({exit, island});
  }
  for (const auto& [cell, island] : exits_) {
    if (island >= 0) {
      SetIsland(cell, island);
    } else {
      SetOpen(cell);
    }
  }
  exits_.clear();
}

// Cut vertices by an iterative depth-first search from the root, with the
// size and the marked cells of each subtree: removing a cell parts from the
// root each child subtree whose cells reach no higher than the cell.
bool Deduction::Necessary(const std::vector<int>& region, int root, int needed, std::vector<int>& necessary) {
  necessary.clear();
  for (int cell : region) {
    order_[cell] = -1;  // not seen yet
    cutSize_[cell] = cutMust_[cell] = 0;
  }
  int counter = 0;
  stack_.assign(1, root);
  order_[root] = low_[root] = counter++;
  size_[root] = 1;
  mustBelow_[root] = must_[root];
  parent_[root] = -1;
  nextSide_[root] = 0;
  const int w = grid_->width, h = grid_->height;
  const auto side = [&](int cell, int k) {
    const int x = cell % w, y = cell / w;
    switch (k) {
      case 0: return x > 0 ? cell - 1 : -1;
      case 1: return x + 1 < w ? cell + 1 : -1;
      case 2: return y > 0 ? cell - w : -1;
      default: return y + 1 < h ? cell + w : -1;
    }
  };
  while (!stack_.empty()) {
    const int cell = stack_.back();
    if (nextSide_[cell] < 4) {
      const int n = side(cell, nextSide_[cell]++);
      if (n < 0 || regionStamp_[n] != region_) continue;
      if (order_[n] < 0) {
        order_[n] = low_[n] = counter++;
        size_[n] = 1;
        mustBelow_[n] = must_[n];
        parent_[n] = cell;
        nextSide_[n] = 0;
        stack_.push_back(n);
      } else if (n != parent_[cell]) {
        low_[cell] = std::min(low_[cell], order_[n]);
      }
      continue;
    }
    stack_.pop_back();
    const int up = parent_[cell];
    if (up < 0) continue;
    low_[up] = std::min(low_[up], low_[cell]);
    size_[up] += size_[cell];
    mustBelow_[up] += mustBelow_[cell];
    // Without `up`, this subtree is parted from the root.
    if (up != root && low_[cell] >= order_[up]) {
      cutSize_[up] += size_[cell];
      cutMust_[up] += mustBelow_[cell];
    }
  }
  for (int cell : region)
    if (must_[cell] && order_[cell] < 0) return false;  // not joined to the root at all
  if (size_[root] < needed) return false;
  for (int cell : region) {
    if (order_[cell] < 0 || cell == root || must_[cell]) continue;
    if (cutMust_[cell] > 0 || size_[root] - 1 - cutSize_[cell] < needed) necessary.push_back(cell);
  }
  return true;
}

void Deduction::Bottlenecks() {
  order_.resize(cells_);
  low_.resize(cells_);
  size_.resize(cells_);
  mustBelow_.resize(cells_);
  parent_.resize(cells_);
  nextSide_.resize(cells_);
  cutSize_.resize(cells_);
  cutMust_.resize(cells_);
  must_.assign(cells_, 0);
  Spread();
  WallBottlenecks();
  for (int island = 0; island < static_cast<int>(f_.numberCells.size()) && !f_.impossible; ++island)
    if (static_cast<int>(owned_[island].size()) < Size(island)) IslandBottlenecks(island);
}

// All walls are joined through cells that are not open: the cells that the
// first known wall cannot reach that way are open, and the cells without
// which the known walls fall apart, or fewer cells than the walls are left
// with the first one, are walls.
void Deduction::WallBottlenecks() {
  int root = -1;
  for (int cell = 0; cell < cells_ && root < 0; ++cell)
    if (f_.state[cell] == kWall) root = cell;
  if (root < 0) return;
  ++region_;
  std::vector<int> region;
  for (int cell = 0; cell < cells_; ++cell) {
    if (f_.state[cell] == kOpen) continue;
    region.push_back(cell);
    regionStamp_[cell] = region_;
    must_[cell] = f_.state[cell] == kWall;
  }
  std::vector<int> necessary;
  const bool possible = Necessary(region, root, f_.walls, necessary);
  for (int cell : region) must_[cell] = 0;
  if (!possible) {
    Impossible();
    return;
  }
  for (int cell : region)
    if (order_[cell] < 0) SetOpen(cell);
  for (int cell : necessary) SetWall(cell);
}

// An island is joined through cells it may hold: the cells without which
// its known cells fall apart, or fewer cells than its number are left with
// the number, are in it.
void Deduction::IslandBottlenecks(int island) {
  FindReach(island);
  ++region_;
  for (int cell : reachCells_) {
    regionStamp_[cell] = region_;
    must_[cell] = f_.island[cell] == island;
  }
  std::vector<int> necessary;
  const bool possible = Necessary(reachCells_, f_.numberCells[island], Size(island), necessary);
  for (int cell : reachCells_) must_[cell] = 0;
  if (!possible) {
    Impossible();
    return;
  }
  for (int cell : necessary) SetIsland(cell, island);
}

void Deduction::Settle() {
  do {
    changed_ = false;
    Spread();
    if ((rules_ & kWallRuleReach) && !f_.impossible) Reach();
    if ((rules_ & kWallRuleCompleteIsland) && !f_.impossible) CompleteIslands();
    if ((rules_ & kWallRuleTwoByTwo) && !f_.impossible) TwoByTwo();
    if ((rules_ & kWallRuleCount) && !f_.impossible) Count();
    if ((rules_ & kWallRuleOneWayOut) && !f_.impossible) OneWayOut();
    if ((rules_ & kWallRuleBottleneck) && !changed_ && !f_.impossible) Bottlenecks();
  } while (changed_ && !f_.impossible);
}

// Each cell not settled beside a settled one is tried as a wall and as an
// island cell, on a copy of the facts; the way that leaves no solution is
// ruled out. A trial settles the whole board again, which costs about its
// cells times a few passes over them, so a board gets trials for some
// 20,000,000 cells squared (36 x 20: 38), and none when that is fewer than
// 16 (measured: every published problem settled completely in 0.04-1.2 ms,
// the made 36 x 20 ones nearly so; ten times as many made the maker's runs,
// mostly on boards of several solutions where trials settle little, 3 times
// slower on 36 x 20; 100 x 100 spent 3 ms a trial and settled 0.1 % more).
void Deduction::Trials() {
  constexpr long kTrialWork = 20000000;
  constexpr long kFewestTrials = 16;
  long left = kTrialWork / (static_cast<long>(cells_) * cells_);
  if (left < kFewestTrials) return;
  Deduction trial = *this;
  for (bool progress = true; progress && left > 0 && !f_.impossible;) {
    progress = false;
    for (int cell = 0; cell < cells_ && left > 0 && !f_.impossible; ++cell) {
      // Beside a settled cell a trial is likelier to fail; and it is only
      // from there that the rules reach far.
      bool beside = false;
      ForNeighbours(cell, [&](int n) { beside = beside || f_.state[n] != kUnknown; });
      if (!beside) continue;
      for (const std::int8_t tried : {kWall, kOpen}) {
        if (f_.state[cell] != kUnknown || left-- <= 0) break;
        trial = *this;  // into the same tables each time
        trial.changed_ = false;
        tried == kWall ? trial.SetWall(cell) : trial.SetOpen(cell);
        if (!trial.f_.impossible) trial.Settle();
        if (!trial.f_.impossible) continue;
        tried == kWall ? SetOpen(cell) : SetWall(cell);
        Settle();
        progress = true;
      }
    }
  }
}

WallGridFacts Deduction::Run() {
  if (!Start()) return f_;
  Settle();
  if ((rules_ & kWallRuleTrial) && !f_.impossible) Trials();
  if (f_.impossible) return f_;
  f_.reach.resize(f_.numberCells.size());
  f_.depth.resize(f_.numberCells.size());
  for (int island = 0; island < static_cast<int>(f_.numberCells.size()); ++island) {
    FindReach(island);
    f_.reach[island] = reachCells_;
    f_.depth[island] = reachDepth_;
  }
  return f_;
}

}  // namespace

WallGridFacts DeduceWallGrid(const WallGrid& grid, unsigned rules) {
  Deduction deduction(grid, rules);
  return deduction.Run();
}

}  // namespace zeb
