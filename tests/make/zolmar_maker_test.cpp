// Made ZOLMAR problems: each has exactly one solution, keeps its options
// (symmetry, most givens, minimal), and one seed makes the same ones again.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "make/problem_maker.h"
#include "zolmar/make/zolmar_maker.h"
#include "zolmar/make/zolmar_make_traits.h"

namespace zeb {
namespace {

// Makes 9x9 digit problems and checks them by counting solutions anew. The parameterised test
// takes 25 problems from one maker and checks the full grid first, then that it is the one
// solution, then the symmetry, the number of givens and, where it applies, that no given can be
// spared. The remaining tests cover seeds, giving up, cancelling, refused options and the stored
// record. Line writes a grid as one string with a dot for a blank, which serves failure messages
// and the comparison of problems.
std::string Line(const DigitGrid& grid) {
  std::string line;
  for (std::uint8_t digit : grid) line += digit ? static_cast<char>('0' + digit) : '.';
  return line;
}

// Every row, column and box holds each digit once.
bool IsFullGrid(const DigitGrid& grid) {
  for (int unit = 0; unit < 9; ++unit) {
    std::set<int> row, column, box;
    for (int k = 0; k < 9; ++k) {
      row.insert(grid[9 * unit + k]);
      column.insert(grid[9 * k + unit]);
      // Boxes are numbered row by row, as are the cells in them: unit 4 with k 5 gives 27 + 3 + 9
      // + 2 = 41, which is row 4, column 5 counted from 0.
      box.insert(grid[27 * (unit / 3) + 3 * (unit % 3) + 9 * (k / 3) + k % 3]);
    }
    // A set drops duplicates, so nine entries mean nine different values, and the check for 0
    // rules out a blank among them.
    for (const auto* digits : {&row, &column, &box})
      if (digits->size() != 9 || digits->count(0)) return false;
  }
  return true;
}

// Counting stops at 2, so the result 2 stands for two or more solutions.
int Solutions(const DigitGrid& givens) {
  DigitGrid solution;
  return CountDigitGridSolutions(givens, solution, 2);
}

struct Case {
  Symmetry symmetry;
  bool minimal;
  // The upper limit on givens; 81 is the whole grid and so sets no limit.
  int maxGivens;
};

class MadeZolmarProblems : public ::testing::TestWithParam<Case> {};

TEST_P(MadeZolmarProblems, HaveOneSolutionAndKeepTheirOptions) {
  const Case c = GetParam();
  ZolmarMakeOptions options;
  options.symmetry = c.symmetry;
  options.minimal = c.minimal;
  options.maxGivens = c.maxGivens;
  ASSERT_EQ(ZolmarMakeRefusal(options), "");
  ZolmarMaker maker(options, 20270103);
  for (int n = 0; n < 25; ++n) {
    MadeZolmar made;
    ASSERT_EQ(maker.Make(made), MakeOutcome::kMade);
    SCOPED_TRACE(Line(made.givens));
    ASSERT_TRUE(IsFullGrid(made.solution));
    DigitGrid found;
    ASSERT_EQ(CountDigitGridSolutions(made.givens, found, 2), 1);
    EXPECT_EQ(found, made.solution) << "the solution told is the one solution";
    int givens = 0;
    for (int cell = 0; cell < 81; ++cell) {
      if (!made.givens[cell]) continue;
      ++givens;
      EXPECT_EQ(made.givens[cell], made.solution[cell]) << "cell " << cell;
      // The image only has to be filled; its digit may differ, since the symmetry concerns places
      // and not values.
      EXPECT_NE(made.givens[SymmetricCell(c.symmetry, 9, 9, cell)], 0) << "the image of cell " << cell;
    }
    EXPECT_LE(givens, c.maxGivens);
    // Without a symmetry a made problem is minimal whether asked or not.
    if (!c.minimal && c.symmetry != Symmetry::kNone) continue;
    // The full solution still fits after a given is taken away, so the count cannot fall below 1;
    // a count of 1 would show that the given was not needed. Givens are removed singly even when
    // the symmetry pairs them.
    for (int cell = 0; cell < 81; ++cell) {
      if (!made.givens[cell]) continue;
      // A new copy for each cell puts the previously removed given back.
      DigitGrid fewer = made.givens;
      fewer[cell] = 0;
      EXPECT_EQ(Solutions(fewer), 2) << "taking away the given at cell " << cell;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Options, MadeZolmarProblems,
                         ::testing::Values(Case{Symmetry::kNone, false, 81}, Case{Symmetry::kNone, true, 81},
                                           Case{Symmetry::kNone, false, 24}, Case{Symmetry::kRotational, false, 81},
                                           Case{Symmetry::kRotational, true, 81}, Case{Symmetry::kMirror, true, 81},
                                           Case{Symmetry::kDiagonal, true, 81}, Case{Symmetry::kDiagonal, false, 28}));

// Builds its own maker, so the lines depend only on the arguments and not on earlier calls.
std::vector<std::string> MakeLines(std::uint64_t seed, const ZolmarMakeOptions& options, int count) {
  ZolmarMaker maker(options, seed);
  std::vector<std::string> lines;
  for (int n = 0; n < count; ++n) {
    MadeZolmar made;
    maker.Make(made);
    lines.push_back(Line(made.givens));
  }
  return lines;
}

TEST(ZolmarMaker, OneSeedMakesTheSameProblemsAgainAndAnotherOthers) {
  ZolmarMakeOptions options;
  options.symmetry = Symmetry::kRotational;
  const std::vector<std::string> first = MakeLines(7, options, 5);
  EXPECT_EQ(MakeLines(7, options, 5), first);
  const std::vector<std::string> other = MakeLines(8, options, 5);
  EXPECT_NE(other, first);
  // The set would be smaller than the list if one maker had repeated a problem among its five.
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size()) << "no problem twice";
}

TEST(ZolmarMaker, GivesUpOrStopsInsteadOfRunningOn) {
  ZolmarMakeOptions options;
  options.maxGivens = kFewestZolmarGivens;  // as good as never reached by taking givens away
  options.tries = 3;
  MadeZolmar made;
  EXPECT_EQ(ZolmarMaker(options, 1).Make(made), MakeOutcome::kGaveUp);

  const std::atomic<bool> cancel{true};
  EXPECT_EQ(ZolmarMaker(ZolmarMakeOptions{}, 1).Make(made, &cancel), MakeOutcome::kCancelled);
}

TEST(ZolmarMaker, RefusesMostGivensThatNoProblemCanHave) {
  // 16 and 82 lie just outside the accepted range, whose two ends are tested below; 17 is the
  // fewest givens a 9x9 problem with one solution can have.
  for (const int most : {-1, 0, 16, 82}) {
    ZolmarMakeOptions options;
    options.maxGivens = most;
    EXPECT_NE(ZolmarMakeRefusal(options), "") << most;
  }
  for (const int most : {17, 81}) {
    ZolmarMakeOptions options;
    options.maxGivens = most;
    EXPECT_EQ(ZolmarMakeRefusal(options), "") << most;
  }
}

TEST(ProblemMaker, GivesZolmarProblemsAsTheTextReaderStoresThem) {
  ProblemMaker<ZolmarProblem> maker(ZolmarMakeOptions{}, 3);
  ZolmarProblem problem;
  ASSERT_EQ(maker.Next(problem), MakeOutcome::kMade);
  EXPECT_EQ(problem.status, ZOL_STATUS_FROM_TEXT);
  DigitGrid givens;
  // The record's cells are copied into a DigitGrid, the form the solution counter takes, so the
  // check runs on what was stored.
  std::copy(problem.cells.begin(), problem.cells.end(), givens.begin());
  EXPECT_EQ(Solutions(givens), 1);
  for (std::uint8_t cell : problem.cells) EXPECT_LE(cell, 9) << "givens and blanks only";
}

}  // namespace
}  // namespace zeb
