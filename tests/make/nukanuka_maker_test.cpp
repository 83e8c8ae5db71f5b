// Made NukaNuka problems: exactly one solution, the one the maker tells,
// numbers placed as the symmetry asks, and one seed makes them again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nukanuka/make/nukanuka_maker.h"
#include "make/problem_maker.h"
#include "nukanuka/make/nukanuka_make_traits.h"

namespace zeb {
namespace {

// Makes wall-grid problems from fixed seeds and checks them against an independent solve. The
// parameterised test first asks whether the options are refused, then takes six problems from one
// maker and compares the walls it tells with those SolveWallGrid finds. The other tests cover
// repeatability by seed, refused sizes, giving up, cancelling and the record form that
// ProblemMaker hands out. Picture writes a grid row by row, with a dot for no number, both for
// failure messages and for comparing problems as strings.
std::string Picture(const WallGrid& grid) {
  std::string text;
  for (int cell = 0; cell < grid.width * grid.height; ++cell) {
    if (cell % grid.width == 0) text += '\n';
    text += grid.clues[cell] ? std::to_string(grid.clues[cell]) : std::string(".");
  }
  return text;
}

struct Case {
  int width;
  int height;
  Symmetry symmetry;
};

class MadeNukaNukaProblems : public ::testing::TestWithParam<Case> {};

TEST_P(MadeNukaNukaProblems, HaveOneSolutionAndKeepTheSymmetry) {
  const Case c = GetParam();
  const NukaNukaMakeOptions options{c.width, c.height, c.symmetry};
  ASSERT_EQ(NukaNukaMakeRefusal(options), "");
  NukaNukaMaker maker(options, 99);
  for (int n = 0; n < 6; ++n) {
    MadeNukaNuka made;
    ASSERT_EQ(maker.Make(made), MakeOutcome::kMade);
    SCOPED_TRACE(Picture(made.problem));
    // The sizes are asserted, not just expected, because the cell loop below indexes the clues by
    // the sizes asked for.
    ASSERT_EQ(made.problem.width, c.width);
    ASSERT_EQ(made.problem.height, c.height);
    // A limit of 2 is enough to tell one solution from several, without looking for the rest.
    const WallGridSolutions found = SolveWallGrid(made.problem, 2);
    ASSERT_EQ(found.count, 1);
    EXPECT_EQ(found.first, made.walls);
    int numbers = 0;
    for (int cell = 0; cell < c.width * c.height; ++cell) {
      const int number = made.problem.clues[cell];
      numbers += number != 0;
      // In stored cells 100 is a dot and 200 a wall, so a number has to stay below 100.
      EXPECT_LE(number, 99);
      // The image must hold the same number, not just some number; on 11x8 a half turn pairs cell
      // 0 with cell 87.
      EXPECT_EQ(made.problem.clues[SymmetricCell(c.symmetry, c.width, c.height, cell)], number) << "cell " << cell;
    }
    EXPECT_GT(numbers, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MadeNukaNukaProblems,
                         ::testing::Values(Case{2, 2, Symmetry::kNone}, Case{10, 10, Symmetry::kNone},
                                           Case{13, 4, Symmetry::kNone}, Case{3, 9, Symmetry::kMirror},
                                           Case{10, 10, Symmetry::kRotational}, Case{11, 8, Symmetry::kRotational},
                                           Case{9, 12, Symmetry::kMirror}, Case{8, 8, Symmetry::kDiagonal},
                                           Case{20, 12, Symmetry::kNone}));

TEST(NukaNukaMaker, OneSeedMakesTheSameProblemsAgain) {
  const NukaNukaMakeOptions options{9, 7, Symmetry::kRotational};
  // Each call builds a fresh maker, so equal seeds start from equal states and must give the same
  // three pictures in the same order.
  const auto make = [&](std::uint64_t seed) {
    NukaNukaMaker maker(options, seed);
    std::vector<std::string> pictures;
    for (int n = 0; n < 3; ++n) {
      MadeNukaNuka made;
      maker.Make(made);
      pictures.push_back(Picture(made.problem));
    }
    return pictures;
  };
  EXPECT_EQ(make(5), make(5));
  EXPECT_NE(make(5), make(6));
}

TEST(NukaNukaMaker, RefusesGridsThatCannotBeMade) {
  const NukaNukaMakeOptions refused[] = {
      {1, 5, Symmetry::kNone},        {5, 101, Symmetry::kNone},  {0, 0, Symmetry::kNone},
      {6, 5, Symmetry::kDiagonal},    {10, 9, Symmetry::kMirror},  // an even width has no middle column
  };
  for (const NukaNukaMakeOptions& options : refused)
    EXPECT_NE(NukaNukaMakeRefusal(options), "") << options.width << "x" << options.height;
  EXPECT_EQ(NukaNukaMakeRefusal({100, 100, Symmetry::kDiagonal}), "");
  // Only the width has to be odd for a mirror: 9x10 passes while 10x9 above is refused.
  EXPECT_EQ(NukaNukaMakeRefusal({9, 10, Symmetry::kMirror}), "");
}

TEST(NukaNukaMaker, GivesUpOnAGridWithNoSymmetricSolutionAndStopsWhenCancelled) {
  // Both pairs of a 2x2 grid lie corner to corner: opening either leaves
  // the walls apart.
  NukaNukaMakeOptions options{2, 2, Symmetry::kRotational};
  // The tries bound the search, so options that pass the refusal check but have no solution still
  // come to an end.
  options.tries = 50;
  MadeNukaNuka made;
  EXPECT_EQ(NukaNukaMaker(options, 1).Make(made), MakeOutcome::kGaveUp);

  const std::atomic<bool> cancel{true};
  // The flag is set before the call; the same size and symmetry are made successfully in the Sizes
  // suite.
  EXPECT_EQ(NukaNukaMaker({10, 10, Symmetry::kNone}, 1).Make(made, &cancel), MakeOutcome::kCancelled);
}

TEST(ProblemMaker, GivesNukaNukaProblemsAsPresentRecords) {
  ProblemMaker<NukaNukaProblem> maker(NukaNukaMakeOptions{7, 5, Symmetry::kNone}, 3);
  NukaNukaProblem problem;
  ASSERT_EQ(maker.Next(problem), MakeOutcome::kMade);
  EXPECT_EQ(problem.presence, 1);
  EXPECT_EQ(problem.width, 7);
  EXPECT_EQ(problem.height, 5);
  ASSERT_EQ(problem.cells.size(), 35u);
  EXPECT_EQ(SolveWallGrid(WallGrid{7, 5, problem.cells}, 2).count, 1);
}

}  // namespace
}  // namespace zeb
