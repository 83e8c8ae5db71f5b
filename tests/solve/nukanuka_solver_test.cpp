// The NukaNuka solver on published problems with their solutions, on
// problems with none, one and several solutions, and the check of marks.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "nukanuka/solve/nukanuka_solver.h"
#include "solve/wall_grid_solver.h"
#include "published_wall_puzzles.h"
#include "test_files.h"

namespace zeb {
namespace {

// Rows of text: digits 1-9 numbers, '#' wall, '+' second wall, '.' dot,
// ',' second dot, '-' blank, '_' second blank.
NukaNukaProblem FromRows(std::initializer_list<std::string> rows) {
  NukaNukaProblem p;
  p.presence = 1;
  p.height = static_cast<std::uint8_t>(rows.size());
  // The width is taken from the first row, so there must be one, and the other rows must match its
  // length.
  p.width = static_cast<std::uint8_t>(rows.begin()->size());
  for (const std::string& row : rows)
    for (char c : row) {
      switch (c) {
        case '#': p.cells.push_back(NUK_CELL_WALL); break;
        case '+': p.cells.push_back(NUK_CELL_WALL2); break;
        case '.': p.cells.push_back(NUK_CELL_DOT); break;
        case ',': p.cells.push_back(NUK_CELL_DOT2); break;
        case '-': p.cells.push_back(NUK_CELL_EMPTY); break;
        case '_': p.cells.push_back(NUK_CELL_EMPTY2); break;
        // The remaining characters are taken as numbers by their distance from '0', so '2' becomes
        // 2.
        default: p.cells.push_back(static_cast<std::uint8_t>(c - '0'));
      }
    }
  return p;
}

using test::JankoProblems;
using Published = test::PublishedWallPuzzle;

TEST(NukaNukaSolver, SolvesThePublishedNineToTheirSolutions) {
  const std::vector<Published> problems = JankoProblems();
  // With an empty list the loop below would pass without solving anything.
  ASSERT_EQ(problems.size(), 9u);
  for (const Published& p : problems) {
    SCOPED_TRACE(p.name);
    ASSERT_EQ(p.solution.size(), p.problem.cells.size());
    NukaNukaProblem solved;
    ASSERT_EQ(SolveNukaNuka(p.problem, solved).count, 1);
    for (std::size_t i = 0; i < p.solution.size(); ++i) {
      // The solver is expected to fill blanks with the first wall and dot codes, not the second
      // ones. A solution character other than '#' and '.' stands for a number, which must come
      // back unchanged.
      const std::uint8_t want = p.solution[i] == '#'   ? NUK_CELL_WALL
                                : p.solution[i] == '.' ? NUK_CELL_DOT
                                                       : p.problem.cells[i];
      EXPECT_EQ(solved.cells[i], want) << "cell " << i;
    }
    EXPECT_EQ(CheckNukaNuka(p.problem).message, "unique");
  }
}

TEST(NukaNukaSolver, CountsNoneOneAndSeveral) {
  const struct {
    const char* name;
    NukaNukaProblem problem;
    // A 4 on four cells leaves no wall at all, and that still counts as a solution. In the cross
    // of ones the corners and the centre must all be wall, and no two of those five cells touch,
    // so the count is 0.
    int count;
  } cases[] = {
      {"one cell, a number", FromRows({"1"}), 1},
      {"a row without numbers is all wall", FromRows({"---"}), 1},
      {"a square without numbers would be a 2x2 wall", FromRows({"--", "--"}), 0},
      {"two ones apart", FromRows({"1-1"}), 1},
      {"a three that would touch the one", FromRows({"3-", "-1"}), 0},
      {"more island cells than the grid", FromRows({"5-", "--"}), 0},
      {"a two in a square turns either way", FromRows({"2-", "--"}), 2},
      {"a two in a row has one way", FromRows({"2--"}), 1},
      {"walls that cannot join", FromRows({"-1-", "1-1", "-1-"}), 0},
      {"the four in a square", FromRows({"4-", "--"}), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NukaNukaProblem solved;
    EXPECT_EQ(SolveNukaNuka(c.problem, solved).count, c.count);
    // solved starts out empty, so the solver has to copy the puzzle into it even when it finds
    // nothing.
    if (c.count == 0) {
      EXPECT_EQ(solved.cells, c.problem.cells);
    }
  }
}

TEST(NukaNukaSolver, FillsBlanksAndKeepsMarksThatAgree) {
  // The one solution is 2 . # / # # #: the two cannot turn down without
  // leaving a 2x2 wall.
  const struct {
    const char* name;
    // A player's marks do not steer the search. If the wall and dot of the third case were taken
    // as fixed, the board would have no solution, yet the count is 1 and both are overwritten.
    NukaNukaProblem problem;
    // In the second case the dot and the wall of the second codes stay, while the blanks take the
    // first wall code.
    NukaNukaProblem solved;
  } cases[] = {
      {"blanks of both codes", FromRows({"2_-", "---"}), FromRows({"2.#", "###"})},
      {"marks that agree keep their codes", FromRows({"2,+", "-#-"}), FromRows({"2,+", "###"})},
      {"a mark that differs becomes the solution's", FromRows({"2#.", "---"}), FromRows({"2.#", "###"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NukaNukaProblem solved;
    ASSERT_EQ(SolveNukaNuka(c.problem, solved).count, 1);
    EXPECT_EQ(solved.cells, c.solved.cells);
    EXPECT_EQ(solved.width, c.problem.width);
    EXPECT_EQ(solved.height, c.problem.height);
    NukaNukaProblem inPlace = c.problem;
    // Problem and result may be the same object, so the solver must be done with an input cell
    // before it overwrites it.
    SolveNukaNuka(inPlace, inPlace);
    EXPECT_EQ(inPlace.cells, c.solved.cells);
  }
}

TEST(NukaNukaCheck, NamesTheFirstRuleTheMarksBreak) {
  const struct {
    const char* name;
    NukaNukaProblem problem;
    // A broken rule goes before the count of solutions: a lone 1 on a 5x3 board has no solution,
    // yet the verdict names the 2x2 wall. An unfinished island breaks no rule while it can still
    // grow. A 2 beside blanks passes, but a 3 shut in by walls at one cell is too small.
    CheckVerdict verdict;
    // Where walls cannot join, the wall at row 1, column 1 is shut in by dots to its right and
    // below, while another wall stands in column 4. The message names no place in that case.
    const char* message;
  } cases[] = {
      {"no marks", FromRows({"2--", "---"}), CheckVerdict::kUnique, "unique"},
      {"marks that agree, both codes", FromRows({"2,+", "+#_"}), CheckVerdict::kUnique, "unique"},
      {"a 2x2 wall", FromRows({"1----", "-##--", "-##--"}), CheckVerdict::kRuleBroken, "2\u00d72 wall at row 2, column 2"},
      {"two numbers joined by a dot", FromRows({"2.3--", "-----"}), CheckVerdict::kRuleBroken,
       "two numbers in one island at row 1, column 3"},
      {"two numbers side by side", FromRows({"---", "-12", "---"}), CheckVerdict::kRuleBroken,
       "two numbers in one island at row 2, column 3"},
      {"an island too big", FromRows({"2..-", "----"}), CheckVerdict::kRuleBroken,
       "island too big for its number at row 1, column 1"},
      {"a closed island too small", FromRows({"3#--", "##--"}), CheckVerdict::kRuleBroken,
       "island too small for its number at row 1, column 1"},
      {"a closed island without a number", FromRows({"#.#-", "-#--"}), CheckVerdict::kRuleBroken,
       "island without a number at row 1, column 2"},
      {"walls that cannot join", FromRows({"#.-#", "..--", "---1"}), CheckVerdict::kRuleBroken, "walls not joined"},
      {"a wall that differs", FromRows({"2#-", "---"}), CheckVerdict::kMarkDisagrees,
       "wall at row 1, column 2 disagrees with the solution"},
      {"a dot that differs", FromRows({"2-.", "---"}), CheckVerdict::kMarkDisagrees,
       "dot at row 1, column 3 disagrees with the solution"},
      {"no solution", FromRows({"3-", "-1"}), CheckVerdict::kNoSolution, "no solution"},
      {"several", FromRows({"2-", "--"}), CheckVerdict::kSeveralSolutions, "several solutions"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NukaNukaProblem solved;
    const CheckResult result = SolveAndCheckNukaNuka(c.problem, solved);
    EXPECT_EQ(result.verdict, c.verdict);
    EXPECT_EQ(result.message, c.message);
    if (!result.ok()) {
      EXPECT_EQ(solved.cells, c.problem.cells) << "left as it was";
    }
  }

  NukaNukaProblem bad = FromRows({"1--"});
  bad.cells[2] = 120;
  EXPECT_EQ(CheckNukaNuka(bad).message, "cell value 120 has no meaning at row 1, column 3");
  // A problem without cells is answered as a bad cell, not as unique or without solution.
  NukaNukaProblem empty;
  empty.presence = 1;
  EXPECT_EQ(CheckNukaNuka(empty).verdict, CheckVerdict::kBadCell);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A stop ends the wall search before it has an answer, and only then; the
// largest published problem stands for any.
TEST(WallGridSearch, StopsWhenTheCallerSaysAndOnlyThen) {
  const std::vector<Published> problems = JankoProblems();
  // The last entry is taken as the largest, so this rests on the order of the data file.
  const Published& largest = problems.back();
  const NukaNukaProblem& p = largest.problem;
  // The published problems hold numbers and 0 for blanks but no marks, so their cells serve as
  // clues unchanged.
  WallGrid grid{p.width, p.height, p.cells};
  std::atomic<bool> raised{true}, lowered{false};
  // The stop holds a pointer to the flag, so the flag has to outlive the search. A deadline of
  // max() does not come, which leaves the flag alone to end the search.
  const SearchStop cancelled{SearchStop::Clock::time_point::max(), &raised};
  // There is no flag here, so the deadline, a second in the past, acts alone.
  const SearchStop pastDeadline{SearchStop::Clock::now() - std::chrono::seconds(1), nullptr};
  const SearchStop farDeadline{SearchStop::Clock::now() + std::chrono::hours(1), &lowered};
  const struct {
    const char* name;
    const SearchStop* stop;
    bool stopped;
  } cases[] = {
      {"cancel flag raised", &cancelled, true},
      {"deadline passed", &pastDeadline, true},
      {"far deadline, flag lowered", &farDeadline, false},
      {"no stop", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WallGridSolutions found = SolveWallGrid(grid, 2, c.stop);
    EXPECT_EQ(found.stopped, c.stopped);
    // A count of 0 also means no solution, so stopped is what tells the two apart. The limit of 2
    // lets a count of 1 show that the solution is the only one.
    EXPECT_EQ(found.count, c.stopped ? 0 : 1);
    if (!c.stopped) {
      std::string walls;
      for (std::uint8_t w : found.first) walls += w ? '#' : '.';
      for (std::size_t i = 0; i < walls.size(); ++i)
        EXPECT_EQ(walls[i] == '#', largest.solution[i] == '#') << "cell " << i;
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Boards of few large islands, where the walls are joined only far from
// where they start: the search must still find the one solution, and not
// by a hundred runs of the SAT solver, each ruling out one way the walls
// fall apart (these took 117-149 before the walls' distances came in).
TEST(WallGridSearch, FewLargeIslandsAreSolvedWithoutARunPerCut) {
  const struct {
    std::vector<std::string> numbers;  // '-' blank, digits, 'b' for 11
    // The walls make up what the numbers leave: in the first board 36 - (6 + 11 + 4) = 15 cells.
    std::vector<std::string> solution;  // '#' wall
  } cases[] = {
      {{"------", "------", "---6--", "----b-", "------", "4-----"},
       {"#####.", "#...#.", "#..6#.", "####b.", "..#...", "4.#..."}},
      {{"------", "--6--7", "---7--", "------", "------", "------"},
       {"...#..", "..6##7", "###7#.", "#...#.", "#...#.", "#####."}},
      {{"---7--", "--8---", "------", "------", "------", "------"},
       {"###7..", "#.8#.#", "#..#.#", "#..#.#", "#..#.#", "######"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numbers[2]);
    WallGrid grid{6, 6, {}};
    for (const std::string& row : c.numbers)
      for (char ch : row) grid.clues.push_back(ch == '-' ? 0 : ch == 'b' ? 11 : static_cast<std::uint8_t>(ch - '0'));
    const WallGridSolutions found = SolveWallGrid(grid, 2);
    ASSERT_EQ(found.count, 1);
    // Numbers and dots of the expected rows both become '.', because found.first is read here as
    // wall or not wall.
    std::string walls, want;
    for (std::uint8_t w : found.first) walls += w ? '#' : '.';
    for (const std::string& row : c.solution)
      for (char ch : row) want += ch == '#' ? '#' : '.';
    EXPECT_EQ(walls, want);
    // The bound is on solver runs and not on time, so it does not depend on the speed of the
    // machine.
    EXPECT_LT(found.satCalls, 40);
  }
}

}  // namespace
}  // namespace zeb
