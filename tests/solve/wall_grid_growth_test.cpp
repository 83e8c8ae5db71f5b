// Growing solutions before the SAT solver: whatever it grows must be a
// solution (checked against every solution of small boards, found by trying
// each way of walling them), never the same one twice; and on boards of few
// large islands with several solutions the solver counts to two by growing
// alone, the same two each time.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "solve/wall_grid_deductions.h"
#include "solve/wall_grid_growth.h"
#include "solve/wall_grid_solver.h"
#include "small_wall_boards.h"

namespace zeb {
namespace {

unsigned Mask(const std::vector<std::uint8_t>& walls) {
  unsigned mask = 0;
  for (std::size_t cell = 0; cell < walls.size(); ++cell) mask |= static_cast<unsigned>(walls[cell]) << cell;
  return mask;
}

TEST(WallGridGrowth, GrowsOnlySolutionsOfSmallBoards) {
  std::mt19937 random(24);
  int boardsGrown = 0;
  for (int b = 0; b < 300; ++b) {
    const WallGrid grid = test::RandomBoard(random);
    const std::vector<unsigned> solutions = test::SmallBoard(grid).Solutions();
    std::string shown;
    for (std::size_t cell = 0; cell < grid.clues.size(); ++cell)
      shown += (cell % grid.width ? "" : "/") + std::to_string(grid.clues[cell]);
    SCOPED_TRACE(shown);
    // From the facts of every rule, and from those of none (where the
    // islands' reach is all that keeps growing in bounds).
    for (unsigned rules : {static_cast<unsigned>(kAllWallRules), 0u}) {
      const WallGridFacts facts = DeduceWallGrid(grid, rules);
      if (facts.impossible) continue;
      WallGridGrowth growth(grid, facts);
      int tries = 200;
      std::vector<unsigned> grown;
      for (std::vector<std::uint8_t> walls; growth.Next(tries, walls, nullptr);) {
        const unsigned mask = Mask(walls);
        EXPECT_NE(std::find(solutions.begin(), solutions.end(), mask), solutions.end()) << "not a solution: " << mask;
        EXPECT_EQ(std::find(grown.begin(), grown.end(), mask), grown.end()) << "grown twice: " << mask;
        grown.push_back(mask);
      }
      boardsGrown += !grown.empty();
    }
  }
  // Growing is to have found something, or the checks above say nothing.
  EXPECT_GT(boardsGrown, 50);
}

TEST(WallGridGrowth, FewLargeIslandsWithSeveralSolutionsNeedNoSatSolver) {
  const struct {
    int width;
    std::vector<int> numbers;  // cell, number; the rest blank
  } cases[] = {
      {8, {9, 24, 54, 22}},            // 8 x 8, two islands, 18 walls
      {9, {6, 7, 8, 23, 27, 30}},    // 9 x 9, three islands, 21 walls
      {10, {11, 28, 48, 20}},          // 10 x 6, two islands, 12 walls
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    const int height = c.width == 10 ? 6 : c.width;
    WallGrid grid{c.width, height, std::vector<std::uint8_t>(c.width * height, 0)};
    for (std::size_t k = 0; k < c.numbers.size(); k += 2) grid.clues[c.numbers[k]] = static_cast<std::uint8_t>(c.numbers[k + 1]);
    const WallGridSolutions found = SolveWallGrid(grid, 2);
    ASSERT_EQ(found.count, 2);
    EXPECT_EQ(found.satCalls, 0);
    EXPECT_NE(found.first, found.second);
    for (const std::vector<std::uint8_t>* walls : {&found.first, &found.second}) {
      const CheckResult judged = test::JudgedAsAnswer(grid, *walls);
      EXPECT_EQ(judged.verdict, CheckVerdict::kComplete) << judged.message;
    }
    // Grown from a fixed seed: the same two again.
    const WallGridSolutions again = SolveWallGrid(grid, 2);
    EXPECT_EQ(again.first, found.first);
    EXPECT_EQ(again.second, found.second);
  }
}

}  // namespace
}  // namespace zeb
