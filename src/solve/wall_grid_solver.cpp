// The puzzle goes to a SAT solver as clauses: a variable per cell (wall or
// not) and, for each number, one per cell that its island can reach (the
// cell belongs to that island). Each open cell belongs to exactly one island,
// open neighbours share their island, each island counts its number of
// cells, and no 2x2 block is all wall. An island is joined through its own
// cells by distances: a cell of it lies within some number of steps of its
// number, and a cell within k steps has a neighbour of the island within
// k - 1 (measured: a tenth of the solver runs on the published problems, a
// quarter of the time on 100 x 100). That all walls are joined, which would
// need distances as long as the walls, is checked on each model the solver
// finds instead: a group of walls cut off from the rest yields a clause that
// rules out every model cutting it off the same way, and the solver runs
// again. The islands are checked the same way, which their distances make a
// formality. Different solutions differ in their walls, so counting adds a
// clause that excludes the walls of each one found.

#include "solve/wall_grid_solver.h"

#include <cadical.hpp>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include "solve/grid_neighbours.h"
#include "solve/wall_grid_deductions.h"
#include "solve/wall_grid_growth.h"
#include "solve/wall_grid_swap.h"

namespace zeb {
namespace {

struct Label {
  int island;  // index into the numbers
  int var;     // true: the cell belongs to that island
  int depth;   // the fewest steps from the island's number to the cell
  int steps;   // the first of the cell's distance variables (below)
};

// Tells the SAT solver to give up once the stop is reached; it asks often,
// so the clock is read only every so many times.
class StopAsked : public CaDiCaL::Terminator {
 public:
  explicit StopAsked(const SearchStop& stop) : stop_(stop) {}
  bool terminate() override {
    if (!reached_ && ++asked_ % 64 == 0) reached_ = stop_.Reached();
    return reached_;
  }
  bool reached() {
    reached_ = reached_ || stop_.Reached();
    return reached_;
  }

 private:
  const SearchStop& stop_;
  unsigned asked_ = 0;
  bool reached_ = false;
};

class WallGridEncoding {
 public:
  WallGridEncoding(const WallGrid& grid, unsigned rules)
      : grid_(grid), rules_(rules), cells_(grid.width * grid.height), vars_(cells_), labels_(cells_) {
    sat_.set("quiet", 1);  // the library would talk on standard output
  }

  WallGridSolutions Solve(int limit, const SearchStop* stop);

 private:
  int Wall(int cell) const { return cell + 1; }
  int NewVar() { return ++vars_; }
  void Clause(std::initializer_list<int> literals) {
    for (int lit : literals) sat_.add(lit);
    sat_.add(0);
  }
  void Clause(const std::vector<int>& literals) {
    for (int lit : literals) sat_.add(lit);
    sat_.add(0);
  }
  template <typename F>
  void ForNeighbours(int cell, F&& f) const {
    ForGridNeighbours(grid_.width, grid_.height, cell, f);
  }
  int LabelVar(int cell, int island) const {
    for (const Label& label : labels_[cell])
      if (label.island == island) return label.var;
    return 0;
  }

  void Encode();
  void FindReach();
  // Counts the solution `walls` and excludes it from the search.
  void Found(const std::vector<std::uint8_t>& walls, WallGridSolutions& result);
  // Up to `limit` solutions found before the encoding, by growing and swaps.
  std::vector<std::vector<std::uint8_t>> FoundWithoutSat(int limit, const SearchStop* stop);
  // Whether a swap (wall_grid_swap.h) is to look for a second solution, with
  // `count` found so far.
  bool SwapsForASecond(int limit, int count) const {
    return count == 1 && limit >= 2 && WorthSwapping(grid_, facts_);
  }
  void EncodeCells();
  void EncodeCount(const std::vector<int>& vars, int count);
  void NumberDistances();
  void EncodeWallDistances();
  // Whether the walls' distances are worth adding now, after `satCalls` runs.
  bool WantWallDistances(int satCalls) const {
    constexpr int kCutRuns = 15;
    // About 200 bytes a variable with its clauses: at most some 30 MB. (At
    // 400,000, making 36 x 20 problems passed 100 MB.)
    constexpr long kMostVariables = 150000;
    return !wallDistances_ && satCalls >= kCutRuns && walls_ >= 2 &&
           static_cast<long>(cells_) * walls_ <= kMostVariables;
  }
  void EncodeDistances();
  // True when the cell is in the island within `steps` steps of its number,
  // through cells of the island; 0 (false) when it cannot be.
  int Within(const Label& label, int steps) const;
  const Label* LabelOf(int cell, int island) const {
    for (const Label& label : labels_[cell])
      if (label.island == island) return &label;
    return nullptr;
  }
  // Adds clauses that the current model breaks; false when it breaks none.
  bool CutModel(std::vector<std::uint8_t>& walls, WallGridSolutions& result);
  int CutIslands(const std::vector<std::uint8_t>& walls);
  int CutWalls(const std::vector<std::uint8_t>& walls);

  const WallGrid& grid_;
  const unsigned rules_;  // the deductions made before the encoding
  const int cells_;
  WallGridFacts facts_;
  int vars_;
  CaDiCaL::Solver sat_;
  std::vector<int> numberCells_;            // the cell of each number
  std::vector<std::vector<Label>> labels_;  // per cell: the islands that can reach it
  bool wallDistances_ = false;  // EncodeWallDistances has been added
  int walls_ = 0;                           // how many cells every solution walls
  // Work space of the component searches.
  std::vector<int> islandOf_;  // per open cell of the model: its island
  std::vector<int> component_;
  std::vector<int> queue_;
};

// The cells each island can reach, and what the numbers settle, from the
// deductions (see wall_grid_deductions.h).
void WallGridEncoding::FindReach() {
  numberCells_ = facts_.numberCells;
  walls_ = facts_.walls;
  for (int island = 0; island < static_cast<int>(numberCells_.size()); ++island)
    for (std::size_t k = 0; k < facts_.reach[island].size(); ++k)
      labels_[facts_.reach[island][k]].push_back(Label{island, NewVar(), facts_.depth[island][k], 0});
}

// Exactly `count` of `vars` true: a counter whose variable (i, j) says that
// at least j of the first i are true, both ways round.
void WallGridEncoding::EncodeCount(const std::vector<int>& vars, int count) {
  const int m = static_cast<int>(vars.size());
  // Fewer cells than wanted, or more already owned than the number allows
  // (deductions run with some rules left out can leave that).
  if (m < count || count < 0) {
    sat_.add(0);  // the empty clause: no solution
    return;
  }
  if (m == count) {
    for (int v : vars) Clause({v});
    return;
  }
  const int top = count + 1;
  std::vector<int> previous(top + 1, 0), current(top + 1, 0);  // 0: the constant false
  for (int i = 1; i <= m; ++i) {
    const int x = vars[i - 1];
    for (int j = 1; j <= top; ++j) {
      if (j > i) {
        current[j] = 0;
        continue;
      }
      const int s = NewVar();
      current[j] = s;
      const int before = previous[j];    // at least j among the first i - 1
      const int lower = previous[j - 1];  // at least j - 1 among them (true for j = 1)
      if (before) Clause({-before, s});
      if (j == 1) {
        Clause({-x, s});
      } else {
        Clause({-lower, -x, s});
        if (before) {
          Clause({-s, before, lower});
        } else {
          Clause({-s, lower});
        }
      }
      if (before) {
        Clause({-s, before, x});
      } else {
        Clause({-s, x});
      }
    }
    std::swap(previous, current);
  }
  Clause({previous[count]});
  if (previous[top]) Clause({-previous[top]});
}

void WallGridEncoding::EncodeCells() {
  for (int cell = 0; cell < cells_; ++cell) {
    const std::vector<Label>& labels = labels_[cell];
    if (facts_.state[cell] != WallGridFacts::kUnknown)
      Clause({facts_.state[cell] == WallGridFacts::kWall ? Wall(cell) : -Wall(cell)});
    if (facts_.island[cell] >= 0) Clause({LabelVar(cell, facts_.island[cell])});
    // Open exactly when in an island, and in one island only.
    std::vector<int> open{Wall(cell)};
    for (const Label& label : labels) {
      open.push_back(label.var);
      Clause({-label.var, -Wall(cell)});
    }
    Clause(open);
    for (std::size_t a = 0; a < labels.size(); ++a)
      for (std::size_t b = a + 1; b < labels.size(); ++b) Clause({-labels[a].var, -labels[b].var});
    // An open neighbour is in the same island.
    for (const Label& label : labels)
      ForNeighbours(cell, [&](int n) {
        const int same = LabelVar(n, label.island);
        if (same) {
          Clause({-label.var, Wall(n), same});
        } else {
          Clause({-label.var, Wall(n)});
        }
      });
    // With two walls or more, each wall has a wall beside it.
    if (walls_ >= 2) {
      std::vector<int> joined{-Wall(cell)};
      ForNeighbours(cell, [&](int n) { joined.push_back(Wall(n)); });
      Clause(joined);
    }
    const int x = cell % grid_.width, y = cell / grid_.width;
    if (x + 1 < grid_.width && y + 1 < grid_.height)
      Clause({-Wall(cell), -Wall(cell + 1), -Wall(cell + grid_.width), -Wall(cell + grid_.width + 1)});
  }
}

int WallGridEncoding::Within(const Label& label, int steps) const {
  const int size = grid_.clues[numberCells_[label.island]];
  if (steps < label.depth) return 0;
  if (steps >= size - 1) return label.var;
  return label.steps + (steps - label.depth);
}

// Each island joined through its own cells: a cell of the island lies
// within some number of steps of its number, and a cell within k steps (k of
// at least one) has a neighbour of the island within k - 1. An island of n
// cells reaches no cell more than n - 1 steps away, so that is the most.
void WallGridEncoding::NumberDistances() {
  for (int cell = 0; cell < cells_; ++cell) {
    if (grid_.clues[cell]) continue;
    for (Label& label : labels_[cell]) {
      const int size = grid_.clues[numberCells_[label.island]];
      label.steps = vars_ + 1;
      for (int k = label.depth; k < size - 1; ++k) NewVar();
    }
  }
}

void WallGridEncoding::EncodeDistances() {
  std::vector<int> clause;
  for (int cell = 0; cell < cells_; ++cell) {
    if (grid_.clues[cell]) continue;
    for (const Label& label : labels_[cell]) {
      const int size = grid_.clues[numberCells_[label.island]];
      for (int k = label.depth; k < size; ++k) {
        const int within = Within(label, k);
        if (k + 1 < size) Clause({-within, Within(label, k + 1)});
        clause.assign(1, -within);
        bool besideNumber = false;
        ForNeighbours(cell, [&](int n) {
          if (n == numberCells_[label.island]) besideNumber = true;
          const Label* next = LabelOf(n, label.island);
          if (next && n != numberCells_[label.island] && next->depth <= k - 1) clause.push_back(Within(*next, k - 1));
        });
        if (!besideNumber) Clause(clause);
      }
    }
  }
}

// The variables that EncodeCount makes for `members` cells counted to `count`.
long CounterVars(long members, long count) {
  if (members <= count || count < 0) return 0;
  long vars = 0;
  for (long i = 1; i <= members; ++i) vars += std::min(i, count + 1);
  return vars;
}

// All walls joined, by the same distances as the islands, from the first wall
// in cell order (or the first cell that no island reaches): a wall lies within W - 1 steps of it through walls (W the
// walls of every solution). That is cells x W variables, too many for a large
// board of small islands, where the cuts below are few; a board of few large
// islands is the opposite, and there the cuts alone ran to thousands of
// solver runs. So the search starts with cuts and turns to these distances
// when the cuts keep coming: after 15 runs (measured: 6 x 6 boards of two or
// three large islands 5-10 ms instead of 17-50 ms, random 10 x 10 boards of
// two islands of 73 cells counted to two mostly 0.1-2 s instead of 0.1-10 s;
// the published problems, which take at most 13 runs, and 100 x 100, which
// has too many walls, stay as they were).
void WallGridEncoding::EncodeWallDistances() {
  const int top = walls_ - 1;  // the farthest a wall can lie from the first one
  // A cell that no island reaches is a wall in every solution, and the first
  // such is then the first wall of the distances, fixed (measured: a sixth
  // faster on boards of few large islands than the first wall found by the
  // solver, which needs a variable per cell to say so).
  int root = -1;
  for (int cell = 0; cell < cells_ && root < 0; ++cell)
    if (facts_.state[cell] == WallGridFacts::kWall || (!grid_.clues[cell] && labels_[cell].empty())) root = cell;
  // before[c]: some wall lies before cell c (in cell order).
  std::vector<int> before(cells_ + 1, 0);
  if (root < 0) {
    for (int cell = 1; cell <= cells_; ++cell) before[cell] = NewVar();
    for (int cell = 0; cell < cells_; ++cell) {
      if (before[cell]) Clause({-before[cell], before[cell + 1]});
      Clause({-Wall(cell), before[cell + 1]});
    }
  }
  // within[c][k] for k < top; level top is the wall variable itself.
  std::vector<int> first(cells_);
  for (int cell = 0; cell < cells_; ++cell) {
    first[cell] = vars_ + 1;
    for (int k = 0; k < top; ++k) NewVar();
  }
  const auto within = [&](int cell, int k) { return k >= top ? Wall(cell) : first[cell] + k; };
  std::vector<int> clause;
  for (int cell = 0; cell < cells_; ++cell) {
    if (grid_.clues[cell]) {
      for (int k = 0; k < top; ++k) Clause({-within(cell, k)});
      continue;
    }
    if (root >= 0) {
      Clause({cell == root ? within(cell, 0) : -within(cell, 0)});
    } else if (before[cell]) {
      Clause({-within(cell, 0), -before[cell]});
    }
    for (int k = 0; k < top; ++k) Clause({-within(cell, k), within(cell, k + 1)});
    for (int k = 1; k <= top; ++k) {
      clause.assign({-within(cell, k), within(cell, k - 1)});
      ForNeighbours(cell, [&](int n) {
        if (!grid_.clues[n]) clause.push_back(within(n, k - 1));
      });
      Clause(clause);
    }
  }
}

void WallGridEncoding::Encode() {
  FindReach();
  NumberDistances();
  // Each island counts the cells it may still take, beyond those it has.
  std::vector<std::vector<int>> members(numberCells_.size());
  std::vector<int> counts(numberCells_.size());
  for (std::size_t island = 0; island < members.size(); ++island) counts[island] = grid_.clues[numberCells_[island]];
  for (int cell = 0; cell < cells_; ++cell)
    for (const Label& label : labels_[cell]) {
      if (facts_.island[cell] == label.island) {
        --counts[label.island];
      } else {
        members[label.island].push_back(label.var);
      }
    }
  // The walls are counted too, which the islands' counts imply but the
  // solver does not see: on boards of few large islands it finds the walls'
  // shape far sooner (measured on four made 10 x 10 boards of two or three
  // islands of 31-42 cells and one solution: 0.6-4.3 s down to 0.1-0.4 s).
  // Where many cells are left that costs more than it brings (a 6 x 6 board
  // of three large islands: 3 ms to 5 ms), and on large boards its counter
  // would be too big, so only while it stays small (at 40,000 variables,
  // making a 36 x 20 problem took 16 MB instead of 6).
  std::vector<int> unsettled;
  int wallsLeft = walls_;
  for (int cell = 0; cell < cells_; ++cell) {
    if (facts_.state[cell] == WallGridFacts::kUnknown) unsettled.push_back(Wall(cell));
    wallsLeft -= facts_.state[cell] == WallGridFacts::kWall;
  }
  constexpr long kWallCounterVars = 10000;
  const long wallCounter = CounterVars(static_cast<long>(unsettled.size()), wallsLeft);
  const bool countWalls = wallCounter <= kWallCounterVars;
  // The solver sizes its tables for every variable once, instead of doubling
  // them as variables come (measured: a tenth less memory on 100 x 100).
  long vars = vars_ + (countWalls ? wallCounter : 0);
  for (std::size_t island = 0; island < members.size(); ++island)
    vars += CounterVars(static_cast<long>(members[island].size()), counts[island]);
  if (vars < (1L << 30)) sat_.reserve(static_cast<int>(vars));
  EncodeCells();
  EncodeDistances();
  for (std::size_t island = 0; island < members.size(); ++island)
    EncodeCount(members[island], counts[island]);
  if (countWalls) EncodeCount(unsettled, wallsLeft);
}

// An island's open part that does not hold its number: all of it in the
// island means some cell around it is in the island too.
int WallGridEncoding::CutIslands(const std::vector<std::uint8_t>& walls) {
  std::vector<std::uint8_t> seen(cells_, 0);
  int cuts = 0;
  for (int start = 0; start < cells_; ++start) {
    if (walls[start] || seen[start]) continue;
    const int island = islandOf_[start];
    component_.assign(1, start);
    seen[start] = 1;
    bool holdsNumber = false;
    for (std::size_t head = 0; head < component_.size(); ++head) {
      const int cell = component_[head];
      holdsNumber = holdsNumber || cell == numberCells_[island];
      ForNeighbours(cell, [&](int n) {
        if (!walls[n] && !seen[n]) {
          seen[n] = 1;
          component_.push_back(n);
        }
      });
    }
    if (holdsNumber) continue;
    std::vector<int> clause;
    for (int cell : component_) clause.push_back(-LabelVar(cell, island));
    for (int cell : component_)
      ForNeighbours(cell, [&](int n) {
        if (walls[n]) {
          const int var = LabelVar(n, island);
          if (var) clause.push_back(var);
        }
      });
    Clause(clause);
    ++cuts;
  }
  return cuts;
}

// Walls in more than one group: a group that is all wall with no wall
// around it would hold fewer than all the walls, so some cell around it is
// a wall. Every group but the largest gets that clause.
int WallGridEncoding::CutWalls(const std::vector<std::uint8_t>& walls) {
  std::vector<int> group(cells_, -1);
  std::vector<std::vector<int>> groups;
  for (int start = 0; start < cells_; ++start) {
    if (!walls[start] || group[start] >= 0) continue;
    const int id = static_cast<int>(groups.size());
    groups.emplace_back(1, start);
    group[start] = id;
    std::vector<int>& members = groups.back();
    for (std::size_t head = 0; head < members.size(); ++head)
      ForNeighbours(members[head], [&](int n) {
        if (walls[n] && group[n] < 0) {
          group[n] = id;
          members.push_back(n);
        }
      });
  }
  if (groups.size() < 2) return 0;
  std::size_t largest = 0;
  for (std::size_t g = 1; g < groups.size(); ++g)
    if (groups[g].size() > groups[largest].size()) largest = g;
  std::vector<std::uint8_t> around(cells_, 0);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g == largest) continue;
    std::vector<int> clause;
    for (int cell : groups[g]) {
      clause.push_back(-Wall(cell));
      ForNeighbours(cell, [&](int n) {
        if (!walls[n] && !around[n]) {
          around[n] = 1;
          clause.push_back(Wall(n));
        }
      });
    }
    for (int lit : clause)
      if (lit > 0) around[lit - 1] = 0;
    Clause(clause);
  }
  return static_cast<int>(groups.size()) - 1;
}

bool WallGridEncoding::CutModel(std::vector<std::uint8_t>& walls, WallGridSolutions& result) {
  walls.assign(cells_, 0);
  // Read the whole model first: adding a clause ends it.
  islandOf_.assign(cells_, -1);
  for (int cell = 0; cell < cells_; ++cell) {
    walls[cell] = sat_.val(Wall(cell)) > 0;
    if (walls[cell]) continue;
    for (const Label& label : labels_[cell])
      if (sat_.val(label.var) > 0) islandOf_[cell] = label.island;
  }
  const int islands = CutIslands(walls);
  const int wallGroups = CutWalls(walls);
  result.islandCuts += islands;
  result.wallCuts += wallGroups;
  return islands || wallGroups;
}

// Different solutions differ in their walls: this one's are no longer allowed.
void WallGridEncoding::Found(const std::vector<std::uint8_t>& walls, WallGridSolutions& result) {
  (result.count == 0 ? result.first : result.second) = walls;
  ++result.count;
  std::vector<int> other;
  for (int cell = 0; cell < cells_; ++cell)
    if (!grid_.clues[cell]) other.push_back(walls[cell] ? -Wall(cell) : Wall(cell));
  Clause(other);
}

// On boards worth growing (wall_grid_growth.h) growing comes first: the SAT
// solver alone took 0.1-10 s and more on made boards of two to four islands
// of 18-70 cells with many solutions, which growing finds in milliseconds. On a board
// with one solution, only the SAT solver can show that there is no other.
// On boards of few large islands, a first solution grown alone is swapped
// for a second (wall_grid_swap.h).
//
// The swap is tried on the first grown solution before growing a second: the
// window shows where two solutions differ, and two grown at random differ in
// about a quarter of the board, a swap in two cells.
std::vector<std::vector<std::uint8_t>> WallGridEncoding::FoundWithoutSat(int limit, const SearchStop* stop) {
  std::vector<std::vector<std::uint8_t>> found;
  int tries = WorthGrowing(grid_, facts_) ? GrowingTries(grid_, facts_) : 0;
  if (tries == 0) return found;
  const auto add = [&found](const std::vector<std::uint8_t>& walls) {
    if (std::find(found.begin(), found.end(), walls) == found.end()) found.push_back(walls);
  };
  WallGridGrowth growth(grid_, facts_);
  std::vector<std::uint8_t> walls;
  while (static_cast<int>(found.size()) < limit && growth.Next(tries, walls, stop)) {
    add(walls);
    if (found.size() == 1 && SwapsForASecond(limit, 1) && SwapNeighbour(grid_, facts_, found[0], walls)) add(walls);
  }
  return found;
}

// The SAT solver's first solution, too, is swapped for a second before it
// looks for one.
WallGridSolutions WallGridEncoding::Solve(int limit, const SearchStop* stop) {
  WallGridSolutions result;
  if (cells_ == 0) return result;
  facts_ = DeduceWallGrid(grid_, rules_);
  if (facts_.impossible) return result;
  result.deduced = facts_.Settled();
  const std::vector<std::vector<std::uint8_t>> grown = FoundWithoutSat(limit, stop);
  // All found: the encoding is not needed.
  if (static_cast<int>(grown.size()) >= limit) {
    for (const std::vector<std::uint8_t>& found : grown) (result.count++ == 0 ? result.first : result.second) = found;
    return result;
  }
  Encode();
  for (const std::vector<std::uint8_t>& found : grown) Found(found, result);
  std::optional<StopAsked> asked;
  std::vector<std::uint8_t> walls, swapped;
  if (stop) {
    asked.emplace(*stop);
    sat_.connect_terminator(&*asked);
  }
  while (result.count < limit) {
    if (asked && asked->reached()) {
      result.stopped = true;
      break;
    }
    ++result.satCalls;
    const int answer = sat_.solve();
    if (answer == 0 && asked) result.stopped = asked->reached();
    if (answer != 10) break;
    if (CutModel(walls, result)) {
      if (WantWallDistances(result.satCalls)) {
        wallDistances_ = true;
        EncodeWallDistances();
      }
      continue;
    }
    Found(walls, result);
    if (SwapsForASecond(limit, result.count) && SwapNeighbour(grid_, facts_, walls, swapped)) Found(swapped, result);
  }
  if (asked) sat_.disconnect_terminator();
  return result;
}

}  // namespace

WallGridSolutions SolveWallGrid(const WallGrid& grid, int limit) { return SolveWallGrid(grid, limit, nullptr); }

WallGridSolutions SolveWallGrid(const WallGrid& grid, int limit, const SearchStop* stop) {
  return SolveWallGrid(grid, limit, stop, kAllWallRules);
}

WallGridSolutions SolveWallGrid(const WallGrid& grid, int limit, const SearchStop* stop, unsigned rules) {
  WallGridEncoding encoding(grid, rules);
  return encoding.Solve(limit, stop);
}

}  // namespace zeb
