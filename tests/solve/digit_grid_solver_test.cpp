// The 9x9 search against a plain one: on grids with one solution, several and
// none, both must count the same (up to two) and find the same solution where
// there is one. The search's deductions (singles, the bands' row-box
// permutations, the box-line rules across digits at the top of the tree) are
// each a place where a wrong removal would lose a solution or keep a grid
// that breaks the rules; the plain search has none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "solve/digit_grid_solver.h"
#include "test_files.h"

namespace zeb {
namespace {

// Backtracking over the cell with the fewest digits left, nothing else.
struct PlainSearch {
  DigitGrid grid;
  unsigned rows[9] = {}, columns[9] = {}, boxes[9] = {};  // bit d: digit d is there
  int limit;
  int count = 0;
  DigitGrid first{};

  static int Box(int cell) { return cell / 27 * 3 + cell % 9 / 3; }
  unsigned Free(int cell) const { return ~(rows[cell / 9] | columns[cell % 9] | boxes[Box(cell)]) & 0x3FE; }
  void Set(int cell, int d, bool on) {
    const unsigned bit = 1u << d;
    grid[cell] = on ? static_cast<std::uint8_t>(d) : 0;
    for (unsigned* unit : {&rows[cell / 9], &columns[cell % 9], &boxes[Box(cell)]}) *unit = on ? *unit | bit : *unit & ~bit;
  }

  PlainSearch(const DigitGrid& givens, int limitOfCount) : grid{}, limit(limitOfCount) {
    for (int cell = 0; cell < 81; ++cell) {
      const int d = givens[cell];
      if (!d) continue;
      if (!(Free(cell) >> d & 1)) {
        limit = 0;  // givens that clash: no completion
        return;
      }
      Set(cell, d, true);
    }
    Run();
  }

  void Run() {
    int best = -1, fewest = 10;
    for (int cell = 0; cell < 81; ++cell) {
      if (grid[cell]) continue;
      const int n = std::popcount(Free(cell));
      if (n < fewest) fewest = n, best = cell;
    }
    if (best < 0) {
      if (count++ == 0) first = grid;
      return;
    }
    for (unsigned free = Free(best); free && count < limit; free &= free - 1) {
      const int d = std::countr_zero(free);
      Set(best, d, true);
      Run();
      Set(best, d, false);
    }
  }
};

// Full grids: the solutions of the first known 17-given problems.
std::vector<DigitGrid> FullGrids(int count) {
  std::istringstream known(test::ReadText(test::RealDataDir() + "/../sudoku-17-clue.txt"));
  std::vector<DigitGrid> grids;
  for (std::string line; static_cast<int>(grids.size()) < count && std::getline(known, line);) {
    if (line.size() < 81 || line[0] == '#') continue;
    DigitGrid givens{};
    for (int i = 0; i < 81; ++i) givens[i] = line[i] >= '1' && line[i] <= '9' ? line[i] - '0' : 0;
    DigitGrid solution{};
    if (CountDigitGridSolutions(givens, solution, 1) == 1) grids.push_back(solution);
  }
  return grids;
}

// Problems made from each full grid: its cells kept in a random order down to
// 22 ... 40 givens (one solution or several), and one of them with a digit
// added that the givens allow but the grid does not hold (mostly none).
std::vector<DigitGrid> Problems() {
  std::mt19937 random(24);
  std::vector<DigitGrid> problems;
  for (const DigitGrid& full : FullGrids(400)) {
    std::array<int, 81> order;
    for (int i = 0; i < 81; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), random);
    for (int kept : {22, 25, 28, 32, 40}) {
      DigitGrid p{};
      for (int k = 0; k < kept; ++k) p[order[k]] = full[order[k]];
      problems.push_back(p);
    }
    DigitGrid wrong = problems.back();
    const PlainSearch free(wrong, 0);  // only for its unit masks
    for (int k = 40; k < 81; ++k) {
      const int cell = order[k];
      const unsigned others = free.Free(cell) & ~(1u << full[cell]);
      if (others) {
        wrong[cell] = static_cast<std::uint8_t>(std::countr_zero(others));
        break;
      }
    }
    problems.push_back(wrong);
  }
  return problems;
}

TEST(DigitGridSearch, CountsAndSolvesAsAPlainSearchDoes) {
  const std::vector<DigitGrid> problems = Problems();
  ASSERT_GE(problems.size(), 2000u);
  int seen[3] = {};
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const DigitGrid& p = problems[i];
    const PlainSearch plain(p, 2);
    DigitGrid solution{};
    const int count = CountDigitGridSolutions(p, solution, 2);
    ++seen[plain.count];
    ASSERT_EQ(count, plain.count) << "problem " << i;
    if (count == 1) {
      ASSERT_EQ(solution, plain.first) << "problem " << i;
    } else if (count == 2) {
      // The solution told is one of them: it keeps the givens and the rules.
      const PlainSearch check(solution, 2);
      ASSERT_EQ(check.count, 1) << "problem " << i;
      for (int cell = 0; cell < 81; ++cell) {
        if (p[cell]) {
          ASSERT_EQ(solution[cell], p[cell]) << "problem " << i;
        }
      }
    }
  }
  // Every kind of answer is among them, many times over.
  EXPECT_GE(seen[0], 100);
  EXPECT_GE(seen[1], 100);
  EXPECT_GE(seen[2], 100);
}

}  // namespace
}  // namespace zeb
