#include "nukanuka/make/nukanuka_maker.h"

#include <algorithm>
#include <array>
#include <string>

#include "solve/grid_neighbours.h"

namespace zeb {
namespace {

constexpr int kLargestNumber = 99;  // what a cell can hold
// Later passes of the first grid let islands grow by this much to break the
// 2x2 walls left, three times over.
constexpr int kGrowthPerPass = 3;
constexpr int kPasses = 4;

}  // namespace

std::string NukaNukaMakeRefusal(const NukaNukaMakeOptions& options) {
  const auto within = [](int side) { return side >= kNukaNukaMakeSmallest && side <= kNukaNukaMakeLargest; };
  if (!within(options.width) || !within(options.height))
    return "the width and the height are " + std::to_string(kNukaNukaMakeSmallest) + " to " +
           std::to_string(kNukaNukaMakeLargest);
  if (!SymmetryFits(options.symmetry, options.width, options.height))
    return "diagonal symmetry needs as many rows as columns";
  // With an even width the two middle columns are each other's image: an
  // open pair side by side would be one island holding two numbers, so every
  // pair is wall, and those walls make 2x2 blocks.
  if (options.symmetry == Symmetry::kMirror && options.width % 2 == 0)
    return "mirror symmetry needs an odd width";
  return "";
}

NukaNukaMaker::NukaNukaMaker(const NukaNukaMakeOptions& options, std::uint64_t seed)
    : options_(options), w_(options.width), h_(options.height), random_(seed) {}

template <typename F>
void NukaNukaMaker::ForNeighbours(int cell, F&& f) const {
  ForGridNeighbours(w_, h_, cell, f);
}

// Every wall reaches every other through walls (no walls at all counts as joined).
bool NukaNukaMaker::WallsJoined() {
  int walls = 0, start = -1;
  for (int cell = 0; cell < N(); ++cell)
    if (wall_[cell]) {
      ++walls;
      start = cell;
    }
  if (walls == 0) return true;
  std::vector<std::uint8_t> seen(N(), 0);
  queue_.assign(1, start);
  seen[start] = 1;
  for (std::size_t head = 0; head < queue_.size(); ++head)
    ForNeighbours(queue_[head], [&](int n) {
      if (wall_[n] && !seen[n]) {
        seen[n] = 1;
        queue_.push_back(n);
      }
    });
  return static_cast<int>(queue_.size()) == walls;
}

bool NukaNukaMaker::Settle(int limit) {
  // Walls apart, or a 2x2 of them.
  for (int cell = 0; cell < N(); ++cell) {
    if (!wall_[cell]) continue;
    const int x = cell % w_, y = cell / w_;
    if (x + 1 < w_ && y + 1 < h_ && wall_[cell + 1] && wall_[cell + w_] && wall_[cell + w_ + 1]) return false;
  }
  if (!WallsJoined()) return false;
  // The islands.
  island_.assign(N(), -1);
  members_.clear();
  for (int first = 0; first < N(); ++first) {
    if (wall_[first] || island_[first] >= 0) continue;
    const int id = static_cast<int>(members_.size());
    std::vector<int>& cells = members_.emplace_back(1, first);
    island_[first] = id;
    for (std::size_t head = 0; head < cells.size(); ++head)
      ForNeighbours(cells[head], [&](int n) {
        if (!wall_[n] && island_[n] < 0) {
          island_[n] = id;
          cells.push_back(n);
        }
      });
    if (static_cast<int>(cells.size()) > limit) return false;
  }
  if (members_.empty()) return false;
  // An island that is its own image needs a cell that is, for its number.
  for (std::size_t id = 0; id < members_.size(); ++id) {
    const std::vector<int>& cells = members_[id];
    if (island_[Image(cells.front())] != static_cast<int>(id)) continue;
    if (std::none_of(cells.begin(), cells.end(), [&](int c) { return Image(c) == c; })) return false;
  }
  return true;
}

bool NukaNukaMaker::Change(const std::vector<int>& cells, bool wall, int limit) {
  const std::vector<std::uint8_t> before = wall_;
  for (int cell : cells) wall_[cell] = wall_[Image(cell)] = wall;
  if (Settle(limit)) return true;
  wall_ = before;
  Settle(kLargestNumber);  // the islands as they were
  return false;
}

bool NukaNukaMaker::Change(int cell, bool wall, int limit) { return Change(std::vector<int>{cell}, wall, limit); }

// Settle refuses a grid with a 2x2 wall, which the first grid is all made of,
// until the last pass: there the blocks are opened one by one, so the rules
// are checked by hand on the way.
bool NukaNukaMaker::MakeSolution() {
  wall_.assign(N(), 1);
  std::vector<int> order(N());
  for (int c = 0; c < N(); ++c) order[c] = c;
  random_.Shuffle(order.begin(), order.end());
  for (int pass = 0; pass < kPasses; ++pass) {
    const int limit = std::min(kLargestNumber, options_.largestIsland + kGrowthPerPass * pass);
    for (int c : order) {
      const int x = c % w_, y = c / w_;
      if (x + 1 >= w_ || y + 1 >= h_) continue;
      std::array<int, 4> block = {c, c + 1, c + w_, c + w_ + 1};
      if (!std::all_of(block.begin(), block.end(), [&](int b) { return wall_[b]; })) continue;
      random_.Shuffle(block.begin(), block.end());
      for (int b : block)
        if (OpenWithBlocksLeft(b, limit)) break;
    }
    if (Settle(kLargestNumber)) return true;
  }
  return false;
}

// Opens `cell` and its image when the walls stay joined, the islands stay
// within `limit` and an island that is its own image has a cell that is.
bool NukaNukaMaker::OpenWithBlocksLeft(int cell, int limit) {
  const int image = Image(cell);
  wall_[cell] = wall_[image] = 0;
  bool ok = true;
  // Walls joined.
  ok = WallsJoined();
  // The island of the cell.
  if (ok) {
    std::vector<std::uint8_t> seen(N(), 0);
    queue_.assign(1, cell);
    seen[cell] = 1;
    bool fixed = false;
    for (std::size_t head = 0; head < queue_.size(); ++head) {
      fixed = fixed || Image(queue_[head]) == queue_[head];
      ForNeighbours(queue_[head], [&](int n) {
        if (!wall_[n] && !seen[n]) {
          seen[n] = 1;
          queue_.push_back(n);
        }
      });
    }
    ok = static_cast<int>(queue_.size()) <= limit && (!seen[image] || fixed);
  }
  if (!ok) wall_[cell] = wall_[image] = 1;
  return ok;
}

int NukaNukaMaker::CellOf(int island) {
  const std::vector<int>& cells = members_[island];
  if (island_[Image(cells.front())] != island) return cells[random_.Below(static_cast<int>(cells.size()))];
  std::vector<int> fixed;
  for (int c : cells)
    if (Image(c) == c) fixed.push_back(c);
  return fixed[random_.Below(static_cast<int>(fixed.size()))];
}

WallGrid NukaNukaMaker::Number(const WallGrid* old) {
  WallGrid grid{w_, h_, std::vector<std::uint8_t>(N(), 0)};
  pinned_.assign(members_.size(), 0);
  for (std::size_t id = 0; id < members_.size(); ++id) {
    const std::vector<int>& cells = members_[id];
    const int image = island_[Image(cells.front())];
    if (image < static_cast<int>(id)) continue;  // numbered with its image
    int numbered = -1, numbers = 0;
    if (old)
      for (int c : cells)
        if (old->clues[c]) {
          ++numbers;
          numbered = c;
        }
    if (numbers != 1) numbered = CellOf(static_cast<int>(id));
    grid.clues[numbered] = grid.clues[Image(numbered)] = static_cast<std::uint8_t>(cells.size());
  }
  return grid;
}

bool NukaNukaMaker::MoveNumbers(WallGrid& grid, const std::vector<std::uint8_t>& other) {
  std::vector<int> candidates;
  for (int c = 0; c < N(); ++c)
    if (!wall_[c] && other[c] && !pinned_[island_[c]]) candidates.push_back(c);
  random_.Shuffle(candidates.begin(), candidates.end());
  bool moved = false;
  for (int target : candidates) {
    const int id = island_[target], image = island_[Image(target)];
    if (pinned_[id] || (image == id && Image(target) != target)) continue;
    for (int island : {id, image}) {
      for (int c : members_[island]) grid.clues[c] = 0;
      pinned_[island] = 1;
    }
    grid.clues[target] = grid.clues[Image(target)] = static_cast<std::uint8_t>(members_[id].size());
    moved = true;
  }
  return moved;
}

// Makes the open `cell` an island of its own by walling its open sides.
bool NukaNukaMaker::Isolate(int cell) {
  std::vector<int> sides;
  ForNeighbours(cell, [&](int n) {
    if (!wall_[n]) sides.push_back(n);
  });
  return !sides.empty() && Change(sides, true, kLargestNumber);
}

// Turns cells where `other` differs from the made grid its way: one for
// every eight that differ, so that a large grid settles in few rounds. A
// cell alone in its island is fixed, with its four sides; walling a cell
// takes freedom away; opening one gives an island more.
bool NukaNukaMaker::Turn(const std::vector<std::uint8_t>& other) {
  std::vector<int> differ;
  for (int c = 0; c < N(); ++c)
    if (wall_[c] != other[c]) differ.push_back(c);
  random_.Shuffle(differ.begin(), differ.end());
  const std::size_t wanted = std::max<std::size_t>(1, differ.size() / 8);
  std::size_t turned = 0;
  for (int c : differ)
    if (turned < wanted && !wall_[c] && other[c] && Isolate(c)) ++turned;
  for (int c : differ)
    if (turned < wanted && !wall_[c] && other[c] && Change(c, true, kLargestNumber)) ++turned;
  for (int c : differ)
    if (turned < wanted && wall_[c] && !other[c] && Change(c, false, options_.largestIsland + kGrowthPerPass * (kPasses - 1)))
      ++turned;
  return turned > 0;
}

MakeOutcome NukaNukaMaker::Make(MadeNukaNuka& made, const std::atomic<bool>* cancel) {
  const int rounds = 40 + N() / 10;  // a grid that has not settled by then rarely does
  // A long search on a large grid ends as soon as the flag is raised.
  const SearchStop stop{SearchStop::Clock::time_point::max(), cancel};
  for (long tried = 0; tried < options_.tries; ++tried) {
    if (cancel && cancel->load()) return MakeOutcome::kCancelled;
    if (!MakeSolution()) continue;
    WallGrid grid = Number(nullptr);
    for (int round = 0; round < rounds; ++round) {
      if (cancel && cancel->load()) return MakeOutcome::kCancelled;
      const WallGridSolutions found = SolveWallGrid(grid, 2, &stop);
      if (found.stopped) return MakeOutcome::kCancelled;
      // The made grid is a solution: a count of one that is not it would be
      // the solver's fault, and is never handed on.
      if (found.count == 0 || (found.count == 1 && found.first != wall_)) break;
      if (found.count == 1) {
        made.problem = std::move(grid);
        made.walls = wall_;
        return MakeOutcome::kMade;
      }
      // Both may differ from the made grid; either serves.
      const std::vector<std::uint8_t>& other = found.first == wall_ ? found.second : found.first;
      if (MoveNumbers(grid, other)) continue;
      if (!Turn(other)) break;
      grid = Number(&grid);
    }
  }
  return MakeOutcome::kGaveUp;
}

}  // namespace zeb
