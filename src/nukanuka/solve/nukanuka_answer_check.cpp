/*
 * Judges a filled-in answer by flooding its cells into groups joined side by side and comparing
 * each island with its number, with no search for a solution. JudgeNukaNukaAnswer first runs the
 * cell checks it shares with the solver, which also establish that the grid has width times height
 * cells of known value. The grid class relies on that when it indexes cells, then measures the
 * islands and floods the walls. The first broken rule ends the work, and its place becomes part of
 * the message.
 */
#include "nukanuka/solve/nukanuka_answer_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "nukanuka/nukanuka_grid_problems.h"
#include "nukanuka/solve/nukanuka_solver.h"
#include "solve/grid_neighbours.h"

namespace zeb {
namespace {

// Keeps a reference to the problem, so the problem must outlive this object. Cells are numbered in
// reading order from 0.
class AnswerGrid {
 public:
  explicit AnswerGrid(const NukaNukaProblem& p) : p_(p), cells_(p.width * p.height) {}

  // The islands: every cell that is not a wall, numbers, dots and blanks alike.
  CheckResult Islands() const {
    std::vector<std::uint8_t> seen(cells_, 0);
    std::vector<Island> islands;
    for (int start = 0; start < cells_; ++start) {
      if (seen[start] || Wall(start)) continue;
      islands.push_back(Measure(Group(start, seen, [this](int cell) { return !Wall(cell); })));
      if (islands.back().second >= 0)
        return MakeCheck(CheckVerdict::kRuleBroken, "two numbers in one island at " + Place(islands.back().second));
    }
    // The first loop only collects the islands, because a wall split anywhere is reported before
    // an island that lacks a number or has the wrong size.
    if (CheckResult walls = Walls(); !walls.ok()) return walls;
    for (const Island& island : islands)
      if (island.number < 0)
        return MakeCheck(CheckVerdict::kRuleBroken, "island without a number at " + Place(island.first));
    for (const Island& island : islands) {
      // Each island left here has exactly one number, so `number` is a valid index. With a number
      // 3, four cells are too many and two are too few.
      const int want = p_.cells[island.number];
      if (island.size > want)
        return MakeCheck(CheckVerdict::kRuleBroken, "island too big for its number at " + Place(island.number));
      if (island.size < want)
        return MakeCheck(CheckVerdict::kRuleBroken, "island too small for its number at " + Place(island.number));
    }
    return CompleteVerdict();
  }

 private:
  struct Island {
    int first = 0;     // its first cell in reading order
    int number = -1;   // its first number's cell
    int second = -1;   // a second number's cell
    int size = 0;
  };

  bool Wall(int cell) const { return IsNukaNukaWall(p_.cells[cell]); }
  std::string Place(int cell) const { return CellPlace(cell / p_.width + 1, cell % p_.width + 1); }

  template <typename InGroup>
  std::vector<int> Group(int start, std::vector<std::uint8_t>& seen, InGroup&& inGroup) const {
    std::vector<int> group{start};
    seen[start] = 1;
    // `group` is its own queue: cells appended during the loop are visited later. Marking a cell
    // in `seen` as it is appended keeps it from entering twice.
    for (std::size_t head = 0; head < group.size(); ++head)
      ForGridNeighbours(p_.width, p_.height, group[head], [&](int n) {
        if (!seen[n] && inGroup(n)) {
          seen[n] = 1;
          group.push_back(n);
        }
      });
    return group;
  }

  Island Measure(const std::vector<int>& group) const {
    Island island;
    island.first = group.front();
    island.size = static_cast<int>(group.size());
    for (int cell : group) {
      island.first = std::min(island.first, cell);
      if (!IsNukaNukaClue(p_.cells[cell])) continue;
      // The group is in flood order, so the two lowest number cells are tracked as they come.
      // Numbers at cells 7, 2 and 5 give number 7, then number 2 with second 7, then second 5.
      if (island.number < 0 || cell < island.number) {
        island.second = island.number;
        island.number = cell;
      } else if (island.second < 0 || cell < island.second) {
        island.second = cell;
      }
    }
    return island;
  }

  // All walls in one group joined side by side.
  CheckResult Walls() const {
    std::vector<std::uint8_t> seen(cells_, 0);
    bool grouped = false;
    for (int start = 0; start < cells_; ++start) {
      if (seen[start] || !Wall(start)) continue;
      // The first flood marked every wall it could reach, so another unseen wall lies apart from
      // it. A grid without walls passes.
      if (grouped) return MakeCheck(CheckVerdict::kRuleBroken, "walls not joined at " + Place(start));
      Group(start, seen, [this](int cell) { return Wall(cell); });
      grouped = true;
    }
    return {};
  }

  const NukaNukaProblem& p_;
  const int cells_;
};

}  // namespace

CheckResult JudgeNukaNukaAnswer(const NukaNukaProblem& answer) {
  if (CheckResult broken = NukaNukaCellRuleBroken(answer); !broken.ok()) return broken;
  return AnswerGrid(answer).Islands();
}

}  // namespace zeb
