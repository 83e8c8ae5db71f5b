// Where the drawn layout puts the problems: places per page, cell sizes, the
// default number per page, and pages of their own for problems too large.

#include "draw/grid_layout.h"

#include <gtest/gtest.h>

#include "nukanuka/nukanuka_description.h"
#include "zolmar/zolmar_description.h"

namespace zeb::draw {
namespace {

GridProblem Zolmar(int slot = 0) { return {kKindZolmar, slot, 9, 9, std::vector<std::uint8_t>(81), {}}; }

GridProblem NukaNuka(int width, int height, int slot = 0) {
  return {kKindNukaNuka, slot, width, height, std::vector<std::uint8_t>(width * height), {}};
}

struct DefaultCase {
  const char* name;
  std::vector<GridProblem> problems;
  Paper paper;
  bool landscape;
  int perPage;
};

class DefaultPerPageTest : public testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultPerPageTest, MostThatKeepsTheMinimumCell) {
  const DefaultCase& c = GetParam();
  const PageSize page = PaperSize(c.paper, c.landscape);
  const int perPage = DefaultPerPage(page, c.problems);
  EXPECT_EQ(perPage, c.perPage);
  // The choice keeps every problem that can have it at the minimum or above,
  // and the next larger choice would not.
  const Area place = ProblemPlaces(page, perPage).front();
  for (const GridProblem& problem : c.problems) {
    if (!TooLargeForAPlace(page, problem)) {
      EXPECT_GE(CellSizeIn(place, problem), GridDescriptionOf(problem).minimumCellSize);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Problems, DefaultPerPageTest,
    testing::Values(
        // Six ZOLMAR grids of about 8.8 mm cells; twelve would have 6.4 mm.
        DefaultCase{"ZolmarA4", {Zolmar()}, Paper::kA4, false, 6},
        DefaultCase{"ZolmarA4Landscape", {Zolmar()}, Paper::kA4, true, 6},
        DefaultCase{"ZolmarLetter", {Zolmar()}, Paper::kLetter, false, 6},
        DefaultCase{"ZolmarA5", {Zolmar()}, Paper::kA5, false, 2},
        DefaultCase{"NukaNuka10A4", {NukaNuka(10, 10)}, Paper::kA4, false, 12},
        DefaultCase{"NukaNuka30A4", {NukaNuka(30, 30)}, Paper::kA4, false, 1},
        // The largest decides, as long as it can keep the minimum at all.
        DefaultCase{"NukaNukaMixed", {NukaNuka(10, 10), NukaNuka(20, 20)}, Paper::kA4, false, 2},
        // A problem that cannot keep it even alone does not drag the rest down.
        DefaultCase{"NukaNukaWithATooLargeOne", {NukaNuka(10, 10), NukaNuka(100, 100)}, Paper::kA4,
                    false, 12}),
    [](const testing::TestParamInfo<DefaultCase>& info) { return info.param.name; });

TEST(ProblemPlacesTest, InsideTheMarginsAboveTheFootAndApart) {
  for (Paper paper : {Paper::kA4, Paper::kLetter, Paper::kA5}) {
    for (bool landscape : {false, true}) {
      for (int perPage : kPerPageChoices) {
        SCOPED_TRACE(std::string(PaperName(paper)) + (landscape ? " wide " : " upright ") +
                     std::to_string(perPage));
        const PageSize page = PaperSize(paper, landscape);
        const std::vector<Area> places = ProblemPlaces(page, perPage);
        ASSERT_EQ(places.size(), static_cast<size_t>(perPage));
        for (size_t i = 0; i < places.size(); ++i) {
          const Area& a = places[i];
          EXPECT_GE(a.x, 10.0);
          EXPECT_GE(a.y, 10.0);
          EXPECT_LE(a.x + a.w, page.width - 10.0);
          EXPECT_LE(a.y + a.h, page.height - 10.0 - kFootHeight);
          for (size_t j = 0; j < i; ++j) {
            const Area& b = places[j];
            const bool apart = a.x >= b.x + b.w || b.x >= a.x + a.w || a.y >= b.y + b.h || b.y >= a.y + a.h;
            EXPECT_TRUE(apart) << i << " and " << j;
          }
        }
        // A wide page holds more columns than rows, an upright one fewer.
        if (perPage > 1) {
          EXPECT_EQ(places[1].y == places[0].y, landscape || perPage > 2);
        }
      }
    }
  }
}

TEST(PlanPagesTest, HundredZolmarProblemsSixToAPageInSlotOrder) {
  std::vector<GridProblem> problems;
  for (int slot = 0; slot < 100; ++slot) problems.push_back(Zolmar(slot));
  const std::vector<PlannedPage> pages = PlanPages(PaperSize(Paper::kA4, false), 6, problems);
  ASSERT_EQ(pages.size(), 17u);
  size_t next = 0;
  for (size_t p = 0; p < pages.size(); ++p) {
    EXPECT_EQ(pages[p].size(), p + 1 < pages.size() ? 6u : 4u);
    for (const PlacedProblem& placed : pages[p]) EXPECT_EQ(placed.problem, next++);
  }
}

TEST(PlanPagesTest, TooLargeProblemTakesAWholePageOfItsOwnScaledToFit) {
  const PageSize page = PaperSize(Paper::kA4, false);
  const std::vector<GridProblem> problems = {NukaNuka(5, 5, 0), NukaNuka(100, 100, 1),
                                             NukaNuka(5, 5, 2), NukaNuka(5, 5, 3)};
  const std::vector<PlannedPage> pages = PlanPages(page, 12, problems);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].size(), 1u);
  ASSERT_EQ(pages[1].size(), 1u);
  EXPECT_EQ(pages[2].size(), 2u) << "the problems after it share a page again";
  const PlacedProblem& large = pages[1][0];
  EXPECT_EQ(large.problem, 1u);
  EXPECT_LT(large.cell, NukaNukaDescription().grid.minimumCellSize);
  // Whole on the page, inside the margins.
  EXPECT_GE(large.x, 10.0);
  EXPECT_LE(large.x + 100 * large.cell, page.width - 10.0 + 1e-9);
  EXPECT_LE(large.y + 6.0 + 100 * large.cell, page.height - 10.0 - kFootHeight + 1e-9);
  // The page's whole width is used: the width bounds a square grid on A4.
  EXPECT_NEAR(100 * large.cell, page.width - 2 * kMargin, 1e-9);
}

}  // namespace
}  // namespace zeb::draw
