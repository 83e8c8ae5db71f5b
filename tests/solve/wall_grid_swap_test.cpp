// A second solution by a swap next to the first: the rules' check agrees with
// the solutions found by trying every walling of small boards, a swap only
// ever gives another solution, and the solver counts a board of few large
// islands to two with one.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "solve/wall_grid_deductions.h"
#include "solve/wall_grid_solver.h"
#include "solve/wall_grid_swap.h"
#include "small_wall_boards.h"

namespace zeb {
namespace {

std::vector<std::uint8_t> Walls(unsigned mask, int cells) {
  std::vector<std::uint8_t> walls(cells);
  for (int cell = 0; cell < cells; ++cell) walls[cell] = (mask >> cell) & 1u;
  return walls;
}

std::string Shown(const WallGrid& grid) {
  std::string shown;
  for (std::size_t cell = 0; cell < grid.clues.size(); ++cell)
    shown += (cell % grid.width ? "" : "/") + std::to_string(grid.clues[cell]);
  return shown;
}

TEST(WallGridSwap, TheRulesCheckAgreesWithEveryWallingOfSmallBoards) {
  std::mt19937 random(7);
  for (int b = 0; b < 100; ++b) {
    const WallGrid grid = test::RandomBoard(random);
    SCOPED_TRACE(Shown(grid));
    const int cells = grid.width * grid.height;
    const std::vector<unsigned> solutions = test::SmallBoard(grid).Solutions();
    for (unsigned mask = 0; mask < (1u << cells); ++mask) {
      const bool solution = std::find(solutions.begin(), solutions.end(), mask) != solutions.end();
      ASSERT_EQ(KeepsWallGridRules(grid, Walls(mask, cells)), solution) << mask;
    }
  }
}

TEST(WallGridSwap, ASwapOfASolutionIsAnotherSolution) {
  std::mt19937 random(24);
  int swapped = 0;
  for (int b = 0; b < 300; ++b) {
    const WallGrid grid = test::RandomBoard(random);
    SCOPED_TRACE(Shown(grid));
    const int cells = grid.width * grid.height;
    const std::vector<unsigned> solutions = test::SmallBoard(grid).Solutions();
    const WallGridFacts facts = DeduceWallGrid(grid);
    for (unsigned mask : solutions) {
      std::vector<std::uint8_t> other;
      if (!SwapNeighbour(grid, facts, Walls(mask, cells), other)) continue;
      ++swapped;
      EXPECT_NE(other, Walls(mask, cells));
      EXPECT_TRUE(std::any_of(solutions.begin(), solutions.end(), [&](unsigned s) { return Walls(s, cells) == other; }));
    }
  }
  // The swaps are to have found something, or the checks above say nothing.
  EXPECT_GT(swapped, 20);
}

// 8 x 8 with numbers 4, 8 and 32: islands too small on average to be grown,
// large enough for the swap; it has several solutions.
TEST(WallGridSwap, TheSolverCountsFewLargeIslandsToTwoWithASwap) {
  WallGrid grid{8, 8, std::vector<std::uint8_t>(64, 0)};
  grid.clues[6] = 4;
  grid.clues[31] = 8;
  grid.clues[52] = 32;
  const WallGridSolutions found = SolveWallGrid(grid, 2);
  ASSERT_EQ(found.count, 2);
  int differ = 0;
  for (std::size_t cell = 0; cell < grid.clues.size(); ++cell) differ += found.first[cell] != found.second[cell];
  EXPECT_EQ(differ, 2) << "the second is the first with a swap";
  for (const std::vector<std::uint8_t>* walls : {&found.first, &found.second}) {
    const CheckResult judged = test::JudgedAsAnswer(grid, *walls);
    EXPECT_EQ(judged.verdict, CheckVerdict::kComplete) << judged.message;
  }
}

}  // namespace
}  // namespace zeb
