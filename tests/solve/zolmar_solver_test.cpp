// The ZOLMAR solver on the published 50 problems, on problems with none,
// one and several solutions, and the check of the marks already there.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "solve/digit_grid_solver.h"
#include "zolmar/solve/zolmar_solver.h"
#include "test_files.h"

namespace zeb {
namespace {

// The 50 problems, one line of 81 digits each (0 blank).
std::vector<ZolmarProblem> EulerProblems() {
  std::istringstream text(test::ReadText(test::RealDataDir() + "/euler-096-sudoku-one-line-per-grid-crlf.txt"));
  std::vector<ZolmarProblem> problems;
  for (std::string line; std::getline(text, line);) {
    // getline removes the line feed but not a carriage return, so a good line may be 82 characters
    // long. Anything shorter than 81 holds no grid and is skipped.
    if (line.size() < 81) continue;
    ZolmarProblem p;
    p.status = ZOL_STATUS_FROM_TEXT;
    for (int i = 0; i < 81; ++i) p.cells[i] = static_cast<std::uint8_t>(line[i] - '0');
    problems.push_back(p);
  }
  return problems;
}

ZolmarProblem FromRows(const std::string& rows) {
  // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
  EXPECT_EQ(rows.size(), 81u);
  ZolmarProblem p;
  p.status = ZOL_STATUS_FROM_TEXT;
  for (int i = 0; i < 81; ++i) p.cells[i] = static_cast<std::uint8_t>(rows[i] == '.' ? 0 : rows[i] - '0');
  return p;
}

// Every row, column and box of the digits (value mod 10) holds 1-9.
bool IsCompleteGrid(const ZolmarProblem& p) {
  for (int u = 0; u < 9; ++u) {
    unsigned row = 0, column = 0, box = 0;
    for (int k = 0; k < 9; ++k) {
      // % binds tighter than <<, so the shift is by the digit: a mark of 14 and a given 4 both set
      // bit 4.
      row |= 1u << p.cells[9 * u + k] % 10;
      column |= 1u << p.cells[9 * k + u] % 10;
      // The first two terms find the corner of box u, the last two the k-th cell in it. For u = 4
      // and k = 5 that is 27 + 3 + 9 + 2 = 41, row 5 and column 6 counted from 1.
      box |= 1u << p.cells[27 * (u / 3) + 3 * (u % 3) + 9 * (k / 3) + k % 3] % 10;
    }
    // 0x3FE has bits 1 to 9 set. A blank would set bit 0 and fail the comparison.
    if (row != 0x3FE || column != 0x3FE || box != 0x3FE) return false;
  }
  return true;
}

TEST(ZolmarSolver, SolvesThePublishedFiftyToTheirKnownAnswer) {
  const std::vector<ZolmarProblem> problems = EulerProblems();
  ASSERT_EQ(problems.size(), 50u);
  int cornerSum = 0;
  for (std::size_t n = 0; n < problems.size(); ++n) {
    SCOPED_TRACE("problem " + std::to_string(n + 1));
    ZolmarProblem solved;
    ASSERT_EQ(SolveZolmar(problems[n], solved).count, 1);
    EXPECT_TRUE(IsCompleteGrid(solved));
    EXPECT_EQ(solved.status, problems[n].status);
    for (int i = 0; i < 81; ++i) {
      if (problems[n].cells[i]) {
        EXPECT_EQ(solved.cells[i], problems[n].cells[i]) << "given changed at " << i;
      } else {
        // The solver writes its own digits as 10 plus the digit, which keeps them apart from
        // givens of 1 to 9.
        EXPECT_TRUE(solved.cells[i] >= 11 && solved.cells[i] <= 19) << "cell " << i;
      }
    }
    // The modulo drops the mark's kind: cells 14, 18 and 3 add 483.
    cornerSum += 100 * (solved.cells[0] % 10) + 10 * (solved.cells[1] % 10) + solved.cells[2] % 10;
  }
  // The published answer: the sum of the three-digit numbers in the top-left corners.
  EXPECT_EQ(cornerSum, 24702);
}

// The first published problem and its solution.
constexpr const char* kFirst =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
constexpr const char* kFirstSolved =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

TEST(ZolmarSolver, CountsNoneOneAndSeveral) {
  const ZolmarProblem first = FromRows(kFirst);
  const ZolmarProblem solution = FromRows(kFirstSolved);
  // A given that repeats nothing in its row, column or box but differs from
  // the one solution leaves none.
  ZolmarProblem wrongGiven = first;
  int placed = -1;
  // Tries digits in blank cells until the check reports no solution, then keeps that cell.
  // `placed` ends both loops, and a digit with another verdict is taken out again before the next
  // try.
  for (int cell = 0; cell < 81 && placed < 0; ++cell) {
    if (first.cells[cell]) continue;
    for (int digit = 1; digit <= 9 && placed < 0; ++digit) {
      // The right digit would leave the problem solvable.
      if (digit == solution.cells[cell]) continue;
      wrongGiven.cells[cell] = static_cast<std::uint8_t>(digit);
      if (CheckZolmar(wrongGiven).verdict == CheckVerdict::kNoSolution) placed = cell;
      else wrongGiven.cells[cell] = 0;
    }
  }
  ASSERT_GE(placed, 0);
  // Four cells on two rows of one band holding a b / b a can swap their
  // digits: a full solution without them has two.
  ZolmarProblem swappable = solution;
  bool found = false;
  for (int r1 = 0; r1 < 9 && !found; ++r1)
    for (int r2 = r1 + 1; r2 < 9 && r2 / 3 == r1 / 3 && !found; ++r2)
      for (int c1 = 0; c1 < 9 && !found; ++c1)
        for (int c2 = c1 + 1; c2 < 9 && !found; ++c2) {
          const auto at = [&](int r, int c) { return solution.cells[9 * r + c]; };
          // Swapping a and b keeps both rows and both columns valid. The boxes stay valid because
          // r1 and r2 lie in one band, so the two cells of each column share a box.
          if (at(r1, c1) == at(r2, c2) && at(r1, c2) == at(r2, c1)) {
            for (int cell : {9 * r1 + c1, 9 * r1 + c2, 9 * r2 + c1, 9 * r2 + c2}) swappable.cells[cell] = 0;
            found = true;
          }
        }
  ASSERT_TRUE(found);

  const struct {
    const char* name;
    ZolmarProblem problem;
    // 2 stands for two or more: the empty grid has a great many solutions and still expects 2.
    int count;
  } cases[] = {
      {"the published problem", first, 1},
      {"its solution", solution, 1},
      {"a wrong given", wrongGiven, 0},
      {"two givens that clash", FromRows("11" + std::string(79, '.')), 0},
      {"a rectangle that swaps", swappable, 2},
      {"no givens", FromRows(std::string(81, '.')), 2},
      {"one given", FromRows("5" + std::string(80, '.')), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZolmarProblem solved;
    EXPECT_EQ(SolveZolmar(c.problem, solved).count, c.count);
    // A problem without a solution must come back unchanged.
    if (c.count == 0) {
      EXPECT_EQ(solved.cells, c.problem.cells);
    }
    if (c.count >= 1) {
      EXPECT_TRUE(IsCompleteGrid(solved));
    }
  }
}

TEST(ZolmarSolver, FillsBlanksAsFirstKindAndKeepsMarksThatAgree) {
  ZolmarProblem p = FromRows(kFirst);
  p.cells[0] = 24;  // agrees (4), second kind
  p.cells[1] = 18;  // agrees (8), first kind
  // The solver does not treat a mark as a given, so this one does not make the problem unsolvable;
  // it is replaced by 19, the solution's 9.
  p.cells[3] = 15;  // disagrees (9)
  ZolmarProblem solved;
  ASSERT_EQ(SolveZolmar(p, solved).count, 1);
  EXPECT_EQ(solved.cells[0], 24);
  EXPECT_EQ(solved.cells[1], 18);
  EXPECT_EQ(solved.cells[2], 3);
  EXPECT_EQ(solved.cells[3], 19);
  EXPECT_EQ(solved.cells[4], 2);
  EXPECT_EQ(solved.cells[5], 11);
  // In place, too.
  ASSERT_EQ(SolveZolmar(p, p).count, 1);
  // Solving in place must give the same cells as solving into a separate object.
  EXPECT_EQ(p.cells, solved.cells);
}

TEST(ZolmarCheck, NamesTheFirstRuleTheMarksBreak) {
  const ZolmarProblem first = FromRows(kFirst);
  // Puts values into a copy of the first problem. Cells are numbered from 0 along the rows, so 64
  // = 9 * 7 + 1 is row 8, column 2.
  const auto with = [&](std::initializer_list<std::pair<int, std::uint8_t>> cells) {
    ZolmarProblem p = first;
    for (auto [cell, value] : cells) p.cells[cell] = value;
    return p;
  };
  // Values are checked first, then repeated digits, then the solution. A 7 in cell 1 repeats
  // nothing, so it takes the solution's 8 to show it wrong. In the last case row 1 lacks just a 9
  // in column 9, and the 9 below it blocks that cell; no digit repeats, so the verdict is
  // kNoSolution and not kRuleBroken.
  const struct {
    const char* name;
    ZolmarProblem problem;
    CheckVerdict verdict;
    const char* message;
  } cases[] = {
      {"no marks", first, CheckVerdict::kUnique, "unique"},
      {"marks that agree", with({{0, 14}, {1, 28}}), CheckVerdict::kUnique, "unique"},
      // Row 1 holds the given 3 at column 3.
      {"a mark repeats a given in its row", with({{0, 13}}), CheckVerdict::kRuleBroken, "digit 3 twice in row 1"},
      // Column 2 holds no given; rows 1 and 8 no 7.
      {"two marks in a column", with({{1, 27}, {64, 17}}), CheckVerdict::kRuleBroken,
       "digit 7 twice in column 2"},
      // Rows 1 and 2 and columns 1 and 2 hold no 4.
      {"two marks in a box", with({{0, 14}, {10, 14}}), CheckVerdict::kRuleBroken, "digit 4 twice in box 1"},
      {"a mark that differs", with({{1, 17}}), CheckVerdict::kMarkDisagrees,
       "digit 7 at row 1, column 2 disagrees with the solution"},
      {"a value that means nothing", with({{80, 10}}), CheckVerdict::kBadCell,
       "cell value 10 has no meaning at row 9, column 9"},
      {"a value past the marks", with({{9, 31}}), CheckVerdict::kBadCell,
       "cell value 31 has no meaning at row 2, column 1"},
      {"no givens", FromRows(std::string(81, '.')), CheckVerdict::kSeveralSolutions, "several solutions"},
      {"givens that admit none", FromRows("12345678." + std::string(8, '.') + "9" + std::string(63, '.')),
       CheckVerdict::kNoSolution, "no solution"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZolmarProblem solved;
    const CheckResult result = SolveAndCheckZolmar(c.problem, solved);
    EXPECT_EQ(result.verdict, c.verdict);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(result.ok(), c.verdict == CheckVerdict::kUnique);
    // A disagreeing mark counts here too: the solution found is not handed out.
    if (!result.ok()) {
      EXPECT_EQ(solved.cells, c.problem.cells) << "left as it was";
    }
  }
}

// The repeats are looked for only when the search does not end in one
// solution that every mark agrees with: whatever the count, a broken rule is
// told first, and nothing is filled in.
TEST(ZolmarCheck, TellsABrokenRuleWhateverTheCount) {
  const auto rows = [](std::initializer_list<std::pair<int, std::uint8_t>> cells) {
    ZolmarProblem p = FromRows(std::string(81, '.'));
    for (auto [cell, value] : cells) p.cells[cell] = value;
    return p;
  };
  ZolmarProblem markOnFirst = FromRows(kFirst);
  markOnFirst.cells[0] = 13;  // row 1 holds the given 3
  markOnFirst.cells[4] = 0;   // and a given less: the search runs on the givens left
  const struct {
    const char* name;
    ZolmarProblem problem;
    CheckVerdict verdict;
    const char* message;
  } cases[] = {
      {"two givens in a row (no solution)", rows({{0, 1}, {5, 1}}), CheckVerdict::kRuleBroken,
       "digit 1 twice in row 1"},
      {"two marks in a box (several)", rows({{0, 15}, {20, 25}}), CheckVerdict::kRuleBroken, "digit 5 twice in box 1"},
      {"a mark and a given in a column (several)", rows({{4, 7}, {76, 27}}), CheckVerdict::kRuleBroken,
       "digit 7 twice in column 5"},
      {"a mark repeats a given", markOnFirst, CheckVerdict::kRuleBroken, "digit 3 twice in row 1"},
      {"a value that means nothing beside a repeat", rows({{0, 1}, {1, 1}, {80, 40}}), CheckVerdict::kBadCell,
       "cell value 40 has no meaning at row 9, column 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZolmarProblem solved;
    const CheckResult result = SolveAndCheckZolmar(c.problem, solved);
    EXPECT_EQ(result.verdict, c.verdict);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(solved.cells, c.problem.cells) << "left as it was";
    ZolmarProblem inPlace = c.problem;
    EXPECT_EQ(SolveAndCheckZolmar(inPlace, inPlace).verdict, c.verdict);
    EXPECT_EQ(inPlace.cells, c.problem.cells);
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

DigitGrid DigitsOf(const std::string& rows) {
  DigitGrid grid{};
  for (int i = 0; i < 81; ++i) grid[i] = static_cast<std::uint8_t>(rows[i] == '.' ? 0 : rows[i] - '0');
  return grid;
}

// A stop ends a search that would otherwise run for hours (counting every
// completion of an empty grid), and leaves one that ends by itself alone.
TEST(DigitGridSearch, StopsWhenTheCallerSaysAndOnlyThen) {
  std::atomic<bool> raised{true}, lowered{false};
  const SearchStop cancelled{SearchStop::Clock::time_point::max(), &raised};
  const SearchStop pastDeadline{SearchStop::Clock::now() - std::chrono::seconds(1), nullptr};
  const SearchStop farDeadline{SearchStop::Clock::now() + std::chrono::hours(1), &lowered};
  const std::string empty(81, '.');
  const struct {
    const char* name;
    std::string givens;
    const SearchStop* stop;
    int limit;
    bool stopped;
    int count;  // when not stopped
  } cases[] = {
      {"cancel flag raised", empty, &cancelled, 1 << 30, true, 0},
      {"deadline passed", empty, &pastDeadline, 1 << 30, true, 0},
      {"far deadline, flag lowered", kFirst, &farDeadline, 2, false, 1},
      {"no stop", kFirst, nullptr, 2, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DigitGrid solution{};
    DigitGridSearch search;
    search.stop = c.stop;
    const int count = CountDigitGridSolutions(DigitsOf(c.givens), solution, c.limit, search);
    EXPECT_EQ(search.stopped, c.stopped);
    EXPECT_GE(search.nodes, 1);
    if (c.stopped) {
      EXPECT_LT(count, c.limit);
      EXPECT_LT(search.nodes, 100000) << "stopped soon after it was asked to";
    } else {
      EXPECT_EQ(count, c.count);
      EXPECT_EQ(solution, DigitsOf(kFirstSolved));
    }
  }
}

}  // namespace
}  // namespace zeb
