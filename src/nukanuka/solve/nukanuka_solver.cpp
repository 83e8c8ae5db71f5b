/*
 * Solves a problem from its numbers alone and checks the marks drawn on it. The full check first
 * applies the rules that marks can break without a search, then looks for up to two solutions, and
 * compares the marks with the solution only when there is exactly one. Walls and dots are removed
 * from the grid that is searched, so a wrong mark shows up as a disagreement instead of hiding the
 * solution. The input and output problem may be the same object, which sets the order of copying
 * and filling.
 */
#include "nukanuka/solve/nukanuka_solver.h"

#include <new>
#include <optional>

#include <cstddef>
#include <string>

#include "nukanuka/nukanuka_grid_problems.h"
#include "solve/grid_neighbours.h"
#include "solve/wall_grid_solver.h"

namespace zeb {
namespace {

// What a cell value stands for, so that the two codes for a blank, a wall or a dot are treated
// alike by the rules.
enum class Mark { kBlank, kNumber, kDot, kWall, kBad };

Mark MarkOf(std::uint8_t v) {
  if (v == NUK_CELL_EMPTY || v == NUK_CELL_EMPTY2) return Mark::kBlank;
  if (IsNukaNukaClue(v)) return Mark::kNumber;
  if (IsNukaNukaDot(v)) return Mark::kDot;
  if (IsNukaNukaWall(v)) return Mark::kWall;
  return Mark::kBad;
}

// The sizes are tested as positive before they are widened for the product. The grid class below
// indexes by width * height and must be built only after this holds.
bool HasGrid(const NukaNukaProblem& p) {
  return p.width > 0 && p.height > 0 &&
         p.cells.size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
}

// The rules that can be tested on a partly filled grid. Blanks are undecided cells, so a rule
// counts as broken only when no filling of them could mend it. The problem is held by reference
// and must outlive this object.
class MarkedGrid {
 public:
  explicit MarkedGrid(const NukaNukaProblem& p) : p_(p), cells_(p.width * p.height) {}

  std::string Place(int cell) const { return CellPlace(cell / p_.width + 1, cell % p_.width + 1); }
  Mark At(int cell) const { return MarkOf(p_.cells[cell]); }

  template <typename F>
  void ForNeighbours(int cell, F&& f) const {
    ForGridNeighbours(p_.width, p_.height, cell, f);
  }

  // The group of cells joined to `start` through cells that `inGroup` takes,
  // in the order found; marks them in `seen`.
  template <typename Pred>
  std::vector<int> Group(int start, std::vector<std::uint8_t>& seen, Pred&& inGroup) const {
    std::vector<int> group{start};
    seen[start] = 1;
    // The list doubles as a queue: it is read by index while it grows, since an append may move
    // its storage.
    for (std::size_t head = 0; head < group.size(); ++head)
      ForNeighbours(group[head], [&](int n) {
        if (!seen[n] && inGroup(At(n))) {
          seen[n] = 1;
          group.push_back(n);
        }
      });
    return group;
  }

  CheckResult BadCell() const {
    for (int cell = 0; cell < cells_; ++cell)
      if (At(cell) == Mark::kBad)
        return MakeCheck(CheckVerdict::kBadCell, "cell value " + std::to_string(p_.cells[cell]) +
                                                     " has no meaning at " + Place(cell));
    return {};
  }

  CheckResult WallBlock() const {
    for (int cell = 0; cell < cells_; ++cell) {
      const int x = cell % p_.width, y = cell / p_.width;
      // The last column and row start no 2x2 block. Without the column test, `cell + 1` would wrap
      // to the start of the next row.
      if (x + 1 >= p_.width || y + 1 >= p_.height) continue;
      if (At(cell) == Mark::kWall && At(cell + 1) == Mark::kWall && At(cell + p_.width) == Mark::kWall &&
          At(cell + p_.width + 1) == Mark::kWall)
        return MakeCheck(CheckVerdict::kRuleBroken, "2\xC3\x97" "2 wall at " + Place(cell));
    }
    return {};
  }

  // The settled parts of islands: numbers and dots joined side by side.
  CheckResult Islands() const {
    std::vector<std::uint8_t> seen(cells_, 0);
    const auto settled = [](Mark m) { return m == Mark::kNumber || m == Mark::kDot; };
    for (int start = 0; start < cells_; ++start) {
      if (seen[start] || !settled(At(start))) continue;
      std::vector<int> group = Group(start, seen, settled);
      int numbers = 0, number = -1, second = -1;
      // Stays true only while no cell of the group touches a blank. Two numbers or too many cells
      // are final at once, but a group beside a blank may still grow or gain a number. A 4 joined
      // to two dots is too small when closed in, and passes when a blank adjoins it.
      bool closed = true;
      for (int cell : group) {
        if (At(cell) == Mark::kNumber) {
          ++numbers;
          // Keeps the lowest two number cells in reading order, whatever order the flood found
          // them in; the message names the second.
          if (number < 0 || cell < number) {
            second = number;
            number = cell;
          } else if (second < 0 || cell < second) {
            second = cell;
          }
        }
        ForNeighbours(cell, [&](int n) { closed = closed && At(n) != Mark::kBlank; });
      }
      if (numbers >= 2)
        return MakeCheck(CheckVerdict::kRuleBroken, "two numbers in one island at " + Place(second));
      const int size = static_cast<int>(group.size());
      if (numbers == 1 && size > p_.cells[number])
        return MakeCheck(CheckVerdict::kRuleBroken, "island too big for its number at " + Place(number));
      if (closed && numbers == 0)
        return MakeCheck(CheckVerdict::kRuleBroken, "island without a number at " + Place(group.front()));
      // A closed group without a number has returned above, so `number` is a valid index whenever
      // `closed` lets the comparison run.
      if (closed && size < p_.cells[number])
        return MakeCheck(CheckVerdict::kRuleBroken, "island too small for its number at " + Place(number));
    }
    return {};
  }

  // The walls can still be joined only when they all lie in one group of
  // walls and blanks.
  CheckResult Walls() const {
    std::vector<std::uint8_t> seen(cells_, 0);
    bool grouped = false;
    for (int start = 0; start < cells_; ++start) {
      if (seen[start] || At(start) != Mark::kWall) continue;
      if (grouped) return MakeCheck(CheckVerdict::kRuleBroken, "walls not joined");
      // Blanks count as passable because they may become walls. In a single row, wall, blank, wall
      // passes, while wall, dot, wall is reported.
      Group(start, seen, [](Mark m) { return m == Mark::kWall || m == Mark::kBlank; });
      grouped = true;
    }
    return {};
  }

  // Compares walls and dots with the one solution; blanks and numbers claim nothing that could
  // disagree. `walls` needs an entry for every cell.
  CheckResult Disagreement(const std::vector<std::uint8_t>& walls) const {
    for (int cell = 0; cell < cells_; ++cell) {
      const Mark m = At(cell);
      if (m == Mark::kWall && !walls[cell])
        return MakeCheck(CheckVerdict::kMarkDisagrees, "wall at " + Place(cell) + " disagrees with the solution");
      if (m == Mark::kDot && walls[cell])
        return MakeCheck(CheckVerdict::kMarkDisagrees, "dot at " + Place(cell) + " disagrees with the solution");
    }
    return {};
  }

 private:
  const NukaNukaProblem& p_;
  const int cells_;
};

// Works on a copy of the cells and clears all but the numbers, so the marks cannot steer the
// search.
WallGrid Numbers(const NukaNukaProblem& problem) {
  WallGrid grid{problem.width, problem.height, problem.cells};
  for (std::uint8_t& v : grid.clues)
    if (MarkOf(v) != Mark::kNumber) v = 0;
  return grid;
}

void FillFrom(const std::vector<std::uint8_t>& walls, const NukaNukaProblem& problem, NukaNukaProblem& solved) {
  if (&solved != &problem) solved = problem;
  for (std::size_t cell = 0; cell < walls.size(); ++cell) {
    // Each mark is read before its own cell is written, which keeps this correct when `solved` is
    // `problem`. A wall stored as 150 stays 150 if the solution agrees; a dot stored as 250
    // becomes 200 where the solution has a wall.
    const Mark m = MarkOf(problem.cells[cell]);
    if (m == Mark::kNumber) continue;
    const Mark want = walls[cell] ? Mark::kWall : Mark::kDot;
    if (m != want) solved.cells[cell] = walls[cell] ? NUK_CELL_WALL : NUK_CELL_DOT;
  }
}

// Up to two solutions, within `bounds`; nullopt when the search needed more
// memory than there was (the encoding of a large board of large numbers
// grows fast), which is then a verdict, never the end of the program.
std::optional<WallGridSolutions> BoundedSolutions(const NukaNukaProblem& problem, const SolveBounds& bounds) {
  const SearchStop stop = bounds.Start();
  try {
    // Two solutions are enough to tell a unique problem from one with several, so the search need
    // not count further.
    return SolveWallGrid(Numbers(problem), 2, &stop);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace

SolveResult SolveNukaNuka(const NukaNukaProblem& problem, NukaNukaProblem& solved, const SolveBounds& bounds) {
  // A problem without a grid has a definite count of 0, unlike the undecided result returned for a
  // search that was cut off.
  if (!HasGrid(problem)) {
    if (&solved != &problem) solved = problem;
    return SolveResult{0};
  }
  std::optional<WallGridSolutions> found = BoundedSolutions(problem, bounds);
  if (!found || found->stopped) {
    if (&solved != &problem) solved = problem;
    return SolveResult{0, true};
  }
  const WallGridSolutions& solutions = *found;
  if (solutions.count == 0) {
    if (&solved != &problem) solved = problem;
  } else {
    // The first solution is used even when there are two, so a filled grid alone does not show
    // that the problem is unique.
    FillFrom(solutions.first, problem, solved);
  }
  return SolveResult{solutions.count};
}

CheckResult SolveAndCheckNukaNuka(const NukaNukaProblem& problem, NukaNukaProblem& solved,
                                  const SolveBounds& bounds, WallGridSolutions* searched) {
  // Copying first means that every early return below leaves `solved` as the problem.
  if (&solved != &problem) solved = problem;
  if (!HasGrid(problem)) return MakeCheck(CheckVerdict::kBadCell, "no cells");
  const MarkedGrid marked(problem);
  // The list order is the order in which faults are reported. BadCell leads, so the later rules
  // see only values that have a meaning.
  for (CheckResult (MarkedGrid::*rule)() const : {&MarkedGrid::BadCell, &MarkedGrid::WallBlock,
                                                    &MarkedGrid::Islands, &MarkedGrid::Walls})
    if (CheckResult broken = (marked.*rule)(); !broken.ok()) return broken;
  const std::optional<WallGridSolutions> found = BoundedSolutions(problem, bounds);
  if (!found) return OutOfMemoryVerdict();
  if (found->stopped) return UndecidedVerdict(bounds);
  const WallGridSolutions& solutions = *found;
  // Stored before the count is judged, because several solutions and disagreeing marks are the
  // verdicts whose cells are read from it. A search that stopped or ran out of memory leaves
  // `searched` untouched.
  if (searched) *searched = solutions;
  CheckResult verdict = CountVerdict(solutions.count);
  // Only a single solution goes on from here, since a mark can be held against a solution only
  // when there is no other.
  if (!verdict.ok()) return verdict;
  if (CheckResult disagreement = marked.Disagreement(solutions.first); !disagreement.ok()) return disagreement;
  FillFrom(solutions.first, problem, solved);
  return verdict;
}

// The part of the checks that also holds for a finished answer. JudgeNukaNukaAnswer calls it
// before it floods the grid.
CheckResult NukaNukaCellRuleBroken(const NukaNukaProblem& problem) {
  if (!HasGrid(problem)) return MakeCheck(CheckVerdict::kBadCell, "no cells");
  const MarkedGrid marked(problem);
  if (CheckResult bad = marked.BadCell(); !bad.ok()) return bad;
  return marked.WallBlock();
}

CheckResult CheckNukaNukaRules(const NukaNukaProblem& problem) {
  if (!HasGrid(problem)) return MakeCheck(CheckVerdict::kBadCell, "no cells");
  const MarkedGrid marked(problem);
  for (CheckResult (MarkedGrid::*rule)() const : {&MarkedGrid::BadCell, &MarkedGrid::WallBlock,
                                                    &MarkedGrid::Islands, &MarkedGrid::Walls})
    if (CheckResult broken = (marked.*rule)(); !broken.ok()) return broken;
  // Gives the verdict of a single solution as the ok result, although no search has counted any.
  return CountVerdict(1);
}

CheckResult CheckNukaNuka(const NukaNukaProblem& problem) {
  NukaNukaProblem solved;
  return SolveAndCheckNukaNuka(problem, solved);
}

}  // namespace zeb
