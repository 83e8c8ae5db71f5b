// The solutions that the solution pages show: the stored one where the
// collection holds it whole, else the first one the solver finds.

#include "draw/solutions.h"

#include <gtest/gtest.h>

#include "nukanuka/nukanuka_description.h"
#include "nukanuka/nukanuka_grid_problems.h"
#include "zolmar/zolmar_description.h"

namespace zeb::draw {
namespace {

std::vector<std::uint8_t> Digits(const char* digits) {
  std::vector<std::uint8_t> cells;
  for (const char* c = digits; *c; ++c) cells.push_back(static_cast<std::uint8_t>(*c - '0'));
  return cells;
}

// The first grid of Project Euler's problem 96 and its solution.
constexpr const char* kEulerGivens =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
constexpr const char* kEulerSolution =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

TEST(SolutionsTest, ZolmarGivensAreSolvedForThePage) {
  std::vector<GridProblem> problems = {{kKindZolmar, 0, 9, 9, Digits(kEulerGivens), {}}};
  FindSolutions(problems);
  const std::vector<std::uint8_t> givens = Digits(kEulerGivens);
  const std::vector<std::uint8_t> solution = Digits(kEulerSolution);
  ASSERT_EQ(problems[0].solution.size(), 81u);
  for (size_t i = 0; i < 81; ++i) {
    // Givens stay; every other cell holds its digit as one that is not given.
    EXPECT_EQ(problems[0].solution[i], givens[i] ? givens[i] : 10 + solution[i]) << i;
  }
  EXPECT_EQ(problems[0].cells, givens) << "the problem itself is left as it was";
}

TEST(SolutionsTest, AStoredSolutionIsShownAsStored) {
  // Whole, with digits of both non-given kinds: kept as they are, not solved anew.
  std::vector<std::uint8_t> stored = Digits(kEulerSolution);
  for (size_t i = 0; i < 81; ++i) stored[i] += (i % 3 == 0 ? 0 : i % 3 == 1 ? 10 : 20);
  std::vector<GridProblem> problems = {{kKindZolmar, 4, 9, 9, stored, {}}};
  FindSolutions(problems);
  EXPECT_EQ(problems[0].solution, stored);
}

TEST(SolutionsTest, AProblemWithoutSolutionKeepsAnEmptyOne) {
  std::vector<std::uint8_t> cells(81, 0);
  cells[0] = cells[1] = 5;  // twice in one row
  std::vector<GridProblem> problems = {{kKindZolmar, 0, 9, 9, cells, {}},
                                       {kKindNukaNuka, 1, 2, 1, {3, 0}, {}}};  // 3 in 2 cells
  FindSolutions(problems);
  EXPECT_TRUE(problems[0].solution.empty());
  EXPECT_TRUE(problems[1].solution.empty());
}

TEST(SolutionsTest, NukaNukaNumbersAreSolvedForThePage) {
  // . 5 . . . / . . 2 . . / . . . . . / . . 1 . . / . . . 3 .
  std::vector<std::uint8_t> cells(25, 0);
  cells[1] = 5;
  cells[7] = 2;
  cells[17] = 1;
  cells[23] = 3;
  std::vector<GridProblem> problems = {{kKindNukaNuka, 0, 5, 5, cells, {}}};
  FindSolutions(problems);
  const std::vector<std::uint8_t>& solution = problems[0].solution;
  ASSERT_TRUE(HoldsSolution(problems[0], solution));
  int walls = 0;
  for (size_t i = 0; i < 25; ++i) {
    if (cells[i]) {
      EXPECT_EQ(solution[i], cells[i]) << "numbers stay";
    }
    walls += IsNukaNukaWall(solution[i]);
  }
  EXPECT_EQ(walls, 25 - (5 + 2 + 1 + 3)) << "every cell outside the islands is a wall";
}

}  // namespace
}  // namespace zeb::draw
