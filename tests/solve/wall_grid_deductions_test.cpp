// The deductions made before the SAT solver: each rule on a board that
// shows it, and every rule (alone, all together, all but one) against every
// solution of small boards found by trying each way of walling their cells,
// and against the published problems' solutions. A deduction that is wrong
// in a single solution would make the solver lose it, or call a problem with
// several solutions unique.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "solve/grid_neighbours.h"
#include "solve/wall_grid_deductions.h"
#include "solve/wall_grid_solver.h"
#include "published_wall_puzzles.h"
#include "small_wall_boards.h"
#include "test_files.h"

namespace zeb {
namespace {

using test::RandomBoard;
using test::SmallBoard;

// Rows of text: digits are numbers ('b' 11), '-' blank.
WallGrid Board(const std::vector<std::string>& rows) {
  WallGrid grid{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows)
    for (char c : row) grid.clues.push_back(c == '-' ? 0 : c == 'b' ? 11 : static_cast<std::uint8_t>(c - '0'));
  return grid;
}

// The facts as rows: numbers as given, '#' wall, 'a', 'b', ... an open cell
// of the first, second, ... number's island, 'o' open in an island not
// known, '-' not settled; "impossible" when the rules find no solution.
std::vector<std::string> Shown(const std::vector<std::string>& rows, const WallGridFacts& facts) {
  if (facts.impossible) return {"impossible"};
  std::vector<std::string> shown = rows;
  const int width = static_cast<int>(rows.front().size());
  for (std::size_t cell = 0; cell < facts.state.size(); ++cell) {
    char& c = shown[cell / width][cell % width];
    if (c != '-') continue;
    if (facts.state[cell] == WallGridFacts::kWall) {
      c = '#';
    } else if (facts.state[cell] == WallGridFacts::kOpen) {
      c = facts.island[cell] >= 0 ? static_cast<char>('a' + facts.island[cell]) : 'o';
    }
  }
  return shown;
}

TEST(WallGridDeductions, EachRuleSettlesTheCellsItShould) {
  const struct {
    const char* name;
    unsigned rules;
    std::vector<std::string> rows, settled;
  } cases[] = {
      {"ones reach nothing: every other cell is a wall", kWallRuleReach, {"--1--", "-1-1-", "-----"},
       {"##1##", "#1#1#", "#####"}},
      {"a two reaches one step", kWallRuleReach, {"2--", "---"}, {"2-#", "-##"}},
      {"a cell beside two numbers", kWallRuleReach, {"1-2-", "----"}, {"1#2-", "##-#"}},
      {"around a complete island", kWallRuleCompleteIsland, {"1--1-", "--1--", "1---1"},
       {"1##1#", "##1##", "1###1"}},
      {"three walls of a square: the fourth is open", kWallRuleReach | kWallRuleTwoByTwo, {"2--", "---"},
       {"2a#", "###"}},
      {"no walls left: all open", kWallRuleCount, {"4-", "--"}, {"4a", "aa"}},
      {"no island cells left: all walls", kWallRuleCount, {"1--"}, {"1##"}},
      {"an island's one way out", kWallRuleOneWayOut, {"1-2--", "-----", "2-2-1", "-----"},
       {"1-2b-", "-----", "2-2-1", "c-d--"}},
      {"a wall group's one way out", kWallRuleReach | kWallRuleOneWayOut, {"-3-1", "----"}, {"a3#1", "a###"}},
      {"an island that needs every cell", kWallRuleBottleneck, {"---8", "----"}, {"aaa8", "aaaa"}},
      {"an island's neck", kWallRuleBottleneck, {"--4", "2--", "---", "---"}, {"--4", "2-a", "--a", "---"}},
      {"without trials", kAllWallRules & ~kWallRuleTrial, {"---1-", "-6---", "-----", "--4--"},
       {"--#1#", "-6-##", "-----", "--4--"}},
      {"trials: each way that leaves no solution ruled out", kAllWallRules, {"---1-", "-6---", "-----", "--4--"},
       {"bb#1#", "b6###", "b##c#", "b#4cc"}},
      {"all together", kAllWallRules, {"--4", "2--", "---", "---"}, {"##4", "2#a", "b#a", "##a"}},
      {"numbers side by side", kAllWallRules, {"12", "--"}, {"impossible"}},
      {"more island cells than the grid", 0, {"5-", "--"}, {"impossible"}},
      {"a square without numbers", kWallRuleReach | kWallRuleTwoByTwo, {"--", "--"}, {"impossible"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(c.rows, DeduceWallGrid(Board(c.rows), c.rules)), c.settled);
  }
}

// What the facts claim, checked against each solution.
void ExpectTrueOfEverySolution(const WallGrid& grid, const SmallBoard& board, const std::vector<unsigned>& solutions,
                               unsigned rules) {
  SCOPED_TRACE("rules " + std::to_string(rules));
  const WallGridFacts facts = DeduceWallGrid(grid, rules);
  if (facts.impossible) {
    EXPECT_TRUE(solutions.empty());
    return;
  }
  for (unsigned walls : solutions) {
    const std::vector<int> island = board.Islands(walls);
    for (std::size_t cell = 0; cell < facts.state.size(); ++cell) {
      const bool wall = (walls >> cell) & 1u;
      if (facts.state[cell] != WallGridFacts::kUnknown) {
        EXPECT_EQ(facts.state[cell] == WallGridFacts::kWall, wall) << cell;
      }
      if (facts.island[cell] >= 0) {
        EXPECT_EQ(facts.island[cell], island[cell]) << cell;
      }
      if (island[cell] >= 0) {
        const std::vector<int>& reach = facts.reach[island[cell]];
        EXPECT_NE(std::find(reach.begin(), reach.end(), static_cast<int>(cell)), reach.end()) << cell;
      }
    }
  }
}

TEST(WallGridDeductions, HoldInEverySolutionOfSmallBoards) {
  std::vector<unsigned> masks{0, kAllWallRules};
  for (unsigned rule = 1; rule < kAllWallRules; rule <<= 1) {
    masks.push_back(rule);
    masks.push_back(kAllWallRules & ~rule);
  }
  std::mt19937 random(24);
  int none = 0, one = 0, several = 0;
  for (int b = 0; b < 300; ++b) {
    const WallGrid grid = RandomBoard(random);
    const SmallBoard board(grid);
    const std::vector<unsigned> solutions = board.Solutions();
    std::string shown;
    for (std::size_t cell = 0; cell < grid.clues.size(); ++cell)
      shown += (cell % grid.width ? "" : "/") + std::to_string(grid.clues[cell]);
    SCOPED_TRACE(shown);
    for (unsigned rules : masks) ExpectTrueOfEverySolution(grid, board, solutions, rules);
    // And the solver, which starts from them, still counts right.
    const WallGridSolutions found = SolveWallGrid(grid, 2);
    ASSERT_EQ(found.count, std::min<int>(2, static_cast<int>(solutions.size())));
    if (solutions.size() == 1) {
      for (std::size_t cell = 0; cell < grid.clues.size(); ++cell)
        EXPECT_EQ(found.first[cell], (solutions[0] >> cell) & 1u) << cell;
    }
    none += solutions.empty();
    one += solutions.size() == 1;
    several += solutions.size() > 1;
  }
  // The boards are to show all three cases.
  EXPECT_GT(none, 20);
  EXPECT_GT(one, 20);
  EXPECT_GT(several, 20);
}

// The published problems: every cell any rule settles is as in the solution.
TEST(WallGridDeductions, AgreeWithThePublishedSolutions) {
  const std::vector<test::PublishedWallPuzzle> problems = test::JankoProblems();
  for (const test::PublishedWallPuzzle& p : problems) {
    SCOPED_TRACE(p.name);
    const WallGrid grid{p.problem.width, p.problem.height, p.problem.cells};
    std::vector<unsigned> masks{kAllWallRules};
    for (unsigned rule = 1; rule < kAllWallRules; rule <<= 1) masks.push_back(rule);
    for (unsigned rules : masks) {
      const WallGridFacts facts = DeduceWallGrid(grid, rules);
      ASSERT_FALSE(facts.impossible);
      for (std::size_t cell = 0; cell < grid.clues.size(); ++cell)
        if (facts.state[cell] != WallGridFacts::kUnknown) {
          EXPECT_EQ(facts.state[cell] == WallGridFacts::kWall, p.solution[cell] == '#') << "rules " << rules << " cell " << cell;
        }
    }
    EXPECT_GT(DeduceWallGrid(grid).Settled(), 0);
  }
  EXPECT_EQ(problems.size(), 9u);
}

}  // namespace
}  // namespace zeb
