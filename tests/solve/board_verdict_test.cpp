// The verdict an editor shows, with the cells it points at: where two
// solutions differ, what nothing can fill, what breaks a rule, the marks
// that disagree.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "nukanuka/solve/nukanuka_board_verdict.h"
#include "solve/digit_grid_solver.h"
#include "zolmar/solve/zolmar_board_verdict.h"

namespace zeb {
namespace {

const std::string kUnique = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
const std::string kSolved = "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

ZolmarProblem Zolmar(const std::string& line) {
  ZolmarProblem problem;
  problem.status = ZOL_STATUS_FROM_TEXT;
  // Digits come in as givens, and there is no character for a player's mark; the tests write marks
  // straight into cells afterwards.
  for (int i = 0; i < 81; ++i) problem.cells[i] = line[i] == '.' ? 0 : static_cast<std::uint8_t>(line[i] - '0');
  return problem;
}

// Four cells of the solution in two rows, two columns and two boxes that
// hold two digits crosswise: blank, either way round fits.
std::vector<int> CrosswiseCells() {
  for (int r1 = 0; r1 < 9; ++r1)
    for (int r2 = r1 + 1; r2 < 9; ++r2)
      for (int c1 = 0; c1 < 9; ++c1)
        for (int c2 = c1 + 1; c2 < 9; ++c2) {
          // Either the rows share a band or the columns do, not both. Then two boxes hold both
          // digits, and swapping them leaves rows, columns and boxes whole. Over four boxes a swap
          // would put a digit twice in a box, and inside a single box the digits would already
          // repeat.
          const bool twoBoxes = (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3);
          const int a = 9 * r1 + c1, b = 9 * r1 + c2, c = 9 * r2 + c1, d = 9 * r2 + c2;
          // In kSolved the first match is rows 1 and 2, columns 2 and 7: 8 and 6 above 6 and 8, so
          // cells 1, 6, 10 and 15. With r1 < r2 and c1 < c2 they come out ascending, and the test
          // compares the list in that order.
          if (twoBoxes && kSolved[a] == kSolved[d] && kSolved[b] == kSolved[c]) return {a, b, c, d};
        }
  return {};
}

TEST(BoardVerdict, ZolmarPointsAtTheCellsOfItsVerdict) {
  std::string crosswise = kSolved;
  const std::vector<int> four = CrosswiseCells();
  ASSERT_EQ(four.size(), 4u);
  for (int cell : four) crosswise[cell] = '.';
  std::string noDigitLeft(81, '.');
  // No row, column or box repeats a digit on this board, so it breaks no rule and must fail as
  // having no solution.
  for (int c = 1; c < 9; ++c) noDigitLeft[c] = static_cast<char>('0' + c);
  noDigitLeft[9] = '9';  // cell 0 sees 1-8 in its row and 9 in its box
  std::string twice = kUnique;
  twice[1] = '3';  // beside the given 3 of row 1
  ZolmarProblem disagrees = Zolmar(kUnique);
  disagrees.cells[1] = 27;  // the solution has 8
  // 19 is the player's 9, and the solution has 9 at cell 3, so the expected list holds cell 1
  // alone.
  disagrees.cells[3] = 19;  // agrees
  ZolmarProblem meaningless = Zolmar(kUnique);
  meaningless.cells[5] = 50;

  const struct {
    const char* name;
    ZolmarProblem problem;
    CheckVerdict verdict;
    std::vector<int> cells;
  } cases[] = {
      {"unique", Zolmar(kUnique), CheckVerdict::kUnique, {}},
      {"crosswise pair of digits", Zolmar(crosswise), CheckVerdict::kSeveralSolutions, four},
      {"a cell nothing fits", Zolmar(noDigitLeft), CheckVerdict::kNoSolution, {0}},
      {"a digit twice", Zolmar(twice), CheckVerdict::kRuleBroken, {1, 2}},
      {"a mark that disagrees", disagrees, CheckVerdict::kMarkDisagrees, {1}},
      {"a value without meaning", meaningless, CheckVerdict::kBadCell, {5}},
  };
  for (const auto& c : cases) {
    const BoardVerdict verdict = JudgeZolmarBoard(c.problem);
    EXPECT_EQ(verdict.check.verdict, c.verdict) << c.name << ": " << verdict.check.message;
    EXPECT_EQ(verdict.cells, c.cells) << c.name;
  }
}

TEST(BoardVerdict, ZolmarSeveralSolutionsDifferExactlyWhereMarked) {
  // The second solution agrees with the first outside the marked cells: the
  // first solution with just those cells open still has both.
  const ZolmarProblem problem = Zolmar("1................................................................................");
  const BoardVerdict verdict = JudgeZolmarBoard(problem);
  ASSERT_EQ(verdict.check.verdict, CheckVerdict::kSeveralSolutions);
  ASSERT_GE(verdict.cells.size(), 4u) << "two full grids differ in four cells at least";
  DigitGrid givens{}, first;
  givens[0] = 1;
  // The limit of 1 ends the search at its first solution, which has to be one of the two the
  // verdict compared for the count below to hold.
  ASSERT_EQ(CountDigitGridSolutions(givens, first, 1), 1);
  DigitGrid rest = first;
  // A differing cell left out of the list would keep first's digit here and shut the other
  // solution out.
  for (int cell : verdict.cells) rest[cell] = 0;
  DigitGrid found;
  EXPECT_EQ(CountDigitGridSolutions(rest, found, 2), 2) << "the open cells take the other solution's digits too";
}

TEST(BoardVerdict, ACancelEndsTheSearchUndecidedWithoutCells) {
  // The flag is up before either search starts. Left to run, the 3x2 board below would have two
  // solutions, as the "two ways" case of the NukaNuka test shows, so kUndecided there comes from
  // the stop.
  std::atomic<bool> cancel{true};
  const SolveBounds bounds{std::chrono::seconds(0), &cancel};
  const BoardVerdict zolmar = JudgeZolmarBoard(Zolmar(std::string(81, '.')), bounds);
  EXPECT_EQ(zolmar.check.verdict, CheckVerdict::kUndecided);
  EXPECT_TRUE(zolmar.cells.empty());
  const NukaNukaProblem wall{1, 3, 2, {0, 2, 0, 0, 0, 0}};
  const BoardVerdict walls = JudgeNukaNukaBoard(wall, bounds);
  EXPECT_EQ(walls.check.verdict, CheckVerdict::kUndecided);
  EXPECT_TRUE(walls.cells.empty());
}

NukaNukaProblem Wall(const std::vector<std::string>& rows) {
  // The width is the first row's, so rows must not be empty and the other rows must be as long as
  // the first.
  NukaNukaProblem problem{1, static_cast<std::uint8_t>(rows[0].size()), static_cast<std::uint8_t>(rows.size()), {}};
  for (const std::string& row : rows)
    for (char c : row)
      problem.cells.push_back(c == '-' ? 0 : c == '#' ? 200 : c == '.' ? 100 : c == '?' ? 120 : c - '0');
  return problem;
}

TEST(BoardVerdict, NukaNukaPointsAtTheCellsOfItsVerdict) {
  const struct {
    const char* name;
    NukaNukaProblem problem;
    CheckVerdict verdict;
    // Indexes run row by row: on a board three wide, cell 3 is row 2, column 1. A broken rule is
    // marked at one cell here, the second number or the top left of the wall block. A 5 on four
    // cells gets an empty list.
    std::vector<int> cells;
  } cases[] = {
      {"unique", Wall({"2--", "---"}), CheckVerdict::kUnique, {}},
      // The 2 takes its left or its right neighbour.
      {"two ways", Wall({"-2-", "---"}), CheckVerdict::kSeveralSolutions, {0, 2}},
      {"more numbered cells than the board has", Wall({"5-", "--"}), CheckVerdict::kNoSolution, {}},
      {"numbers side by side", Wall({"11-", "---"}), CheckVerdict::kRuleBroken, {1}},
      {"a 2x2 wall", Wall({"##-", "##1"}), CheckVerdict::kRuleBroken, {0}},
      {"a dot where the wall goes", Wall({"2--", ".--"}), CheckVerdict::kMarkDisagrees, {3}},
      {"a value without meaning", Wall({"2-?", "---"}), CheckVerdict::kBadCell, {2}},
  };
  for (const auto& c : cases) {
    const BoardVerdict verdict = JudgeNukaNukaBoard(c.problem);
    EXPECT_EQ(verdict.check.verdict, c.verdict) << c.name << ": " << verdict.check.message;
    EXPECT_EQ(verdict.cells, c.cells) << c.name;
  }
}

}  // namespace
}  // namespace zeb
