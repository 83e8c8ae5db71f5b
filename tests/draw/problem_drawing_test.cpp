// One problem as drawn: its rules, its digits and marks, and its header.

#include "draw/problem_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "nukanuka/nukanuka_description.h"
#include "nukanuka/nukanuka_grid_problems.h"
#include "zolmar/zolmar_description.h"

namespace zeb::draw {
namespace {

// Draws single problems into an empty Picture and inspects the lines, boxes, dots and labels that
// DrawGrid and DrawHeader leave in it, so no renderer is needed. Grid tests vary the cell values,
// the stored solution and the solution flag, then check the position and style of each kind of
// shape. Header tests compare whole strings, and one gives a narrow width to force a cut. The cell
// size of 10 keeps expected positions at round numbers: cell edges fall on multiples of 10 from
// the grid's origin and centres 5 further on.
constexpr double kCell = 10.0;

// Keeps the order in which the labels were drawn, so comparing the result with a list checks the
// order as well as the texts.
std::vector<std::string> Texts(const Picture& picture) {
  std::vector<std::string> texts;
  for (const Label& label : picture.labels) texts.push_back(label.utf8);
  return texts;
}

TEST(ProblemDrawingTest, ZolmarRulesAreThickAroundTheBoxesAndThinBetweenCells) {
  const GridProblem problem{kKindZolmar, 0, 9, 9, std::vector<std::uint8_t>(81), {}};
  Picture picture;
  DrawGrid(picture, problem, 20, 30, kCell, false);
  // Nine cells need ten rules in each direction, edges included: 10 + 10.
  ASSERT_EQ(picture.lines.size(), 20u);
  // The starting values make the comparisons after the loop fail if one sort of rule never turns
  // up: with no thick rule, thickGrey stays 255 and cannot be below thinGrey; with no thin one,
  // thinGrey stays 0.
  double thin = 0, thick = 0;
  int thinGrey = 0, thickGrey = 255;
  for (const Line& line : picture.lines) {
    const bool vertical = line.x1 == line.x2;
    // Takes off the grid's origin, 20 across and 30 down, so that both directions share the same
    // index calculation.
    const double at = vertical ? line.x1 - 20 : line.y1 - 30;
    // Adding 0.5 rounds to the nearest rule, and the next check then holds the rule to that exact
    // position: a vertical line at x 50 gives 30 and index 3.
    const int index = static_cast<int>(at / kCell + 0.5);
    EXPECT_DOUBLE_EQ(at, index * kCell);
    // Every rule spans the whole grid.
    if (vertical) {
      EXPECT_DOUBLE_EQ(line.y1, 30);
      EXPECT_DOUBLE_EQ(line.y2, 30 + 9 * kCell);
    } else {
      EXPECT_DOUBLE_EQ(line.x1, 20);
      EXPECT_DOUBLE_EQ(line.x2, 20 + 9 * kCell);
    }
    // Indexes 0, 3, 6 and 9 are the outer border and the box edges; the other six are thin.
    if (index % 3 == 0) {
      thick = line.width;
      thickGrey = line.grey;
    } else {
      thin = line.width;
      thinGrey = line.grey;
    }
  }
  EXPECT_GT(thick, 2 * thin);
  EXPECT_LT(thickGrey, thinGrey) << "thick rules darker too";
  // Thin rules come first, so that the thick ones are painted over them.
  EXPECT_LT(picture.lines.front().width, picture.lines.back().width);
}

TEST(ProblemDrawingTest, NukaNukaHasAThickBorderOnly) {
  const GridProblem problem{kKindNukaNuka, 0, 7, 4, std::vector<std::uint8_t>(28), {}};
  Picture picture;
  DrawGrid(picture, problem, 0, 0, kCell, false);
  // Seven columns need 8 vertical rules and four rows need 5 horizontal ones.
  ASSERT_EQ(picture.lines.size(), 8u + 5u);
  const double widest = std::max_element(picture.lines.begin(), picture.lines.end(),
                                         [](const Line& a, const Line& b) { return a.width < b.width; })
                            ->width;
  // Four matches, one for each side of the border; if the inner rules had the same width, all 13
  // would match.
  EXPECT_EQ(std::count_if(picture.lines.begin(), picture.lines.end(),
                          [&](const Line& line) { return line.width == widest; }),
            4);
}

struct CellCase {
  const char* name;
  PuzzleKind kind;
  std::vector<std::uint8_t> cells;  // one row
  bool solution;
  std::vector<std::string> texts;
  int walls;  // cells covered by wall boxes
  int dots;
};

class CellDrawingTest : public testing::TestWithParam<CellCase> {};

TEST_P(CellDrawingTest, ShowsWhatThePageShows) {
  const CellCase& c = GetParam();
  const int width = static_cast<int>(c.cells.size());
  // The last member, the found solution, is left empty, so marks on a solution page must come from
  // the cells themselves.
  const GridProblem problem{c.kind, 0, width, 1, c.cells, {}};
  Picture picture;
  DrawGrid(picture, problem, 0, 0, kCell, c.solution);
  EXPECT_EQ(Texts(picture), c.texts);
  // Walls side by side may share one box; together the boxes cover exactly the
  // wall cells.
  double wallWidth = 0;
  // Adding widths instead of counting boxes allows for merging. For 200, 0, 200, 200, 200, 5, 150
  // the sum must be 50, whether the three neighbours make one box of 30 or three of 10.
  for (const FilledBox& box : picture.boxes) wallWidth += box.w;
  EXPECT_DOUBLE_EQ(wallWidth, c.walls * kCell);
  EXPECT_EQ(static_cast<int>(picture.dots.size()), c.dots);
  // Each mark in the middle of its own cell.
  for (const Label& label : picture.labels) {
    EXPECT_EQ(label.align, TextAlign::kCentre);
    EXPECT_DOUBLE_EQ(label.w, kCell);
    EXPECT_DOUBLE_EQ(label.h, kCell);
    EXPECT_DOUBLE_EQ(std::fmod(label.x, kCell), 0.0);
    EXPECT_LT(label.size, kCell);
  }
  for (const FilledBox& box : picture.boxes) {
    EXPECT_DOUBLE_EQ(std::fmod(box.x, kCell), 0.0);
    EXPECT_DOUBLE_EQ(box.h, kCell);
    EXPECT_LT(box.grey, 100) << "a wall is dark";
    // Steps through the centres of the cells under the box: one at x 20 with width 30 is probed at
    // 25, 35 and 45, which are cells 2, 3 and 4.
    for (double x = box.x + kCell / 2; x < box.x + box.w; x += kCell)
      EXPECT_TRUE(IsNukaNukaWall(c.cells[static_cast<size_t>(x / kCell)])) << "a box over a cell that is no wall";
  }
  for (const Dot& dot : picture.dots) {
    // A centre lies half a cell past an edge, so the remainder is 5 in any column.
    EXPECT_DOUBLE_EQ(std::fmod(dot.cx, kCell), kCell / 2);
    EXPECT_LT(dot.radius, kCell / 4) << "an island mark is small";
  }
}

// In the ZOLMAR solution 13 is drawn as 3 and 25 as 5, while 0, 10 and 30 give no text. Problem
// and solution cases share the same cells, so the flag alone accounts for the difference.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellDrawingTest,
    testing::Values(
        // Only the givens on a problem page; the digits that solve it too on a
        // solution page. Values without a digit stay empty.
        CellCase{"ZolmarProblem", kKindZolmar, {5, 0, 13, 25, 10, 30, 9}, false, {"5", "9"}, 0, 0},
        CellCase{"ZolmarSolution", kKindZolmar, {5, 0, 13, 25, 10, 30, 9}, true, {"5", "3", "5", "9"}, 0, 0},
        // Walls and island marks belong to the solution.
        CellCase{"NukaNukaProblem", kKindNukaNuka, {3, 200, 150, 100, 250, 0, 255, 12, 99}, false,
                 {"3", "12", "99"}, 0, 0},
        CellCase{"NukaNukaSolution", kKindNukaNuka, {3, 200, 150, 100, 250, 0, 255, 12, 99}, true,
                 {"3", "12", "99"}, 2, 2},
        CellCase{"NukaNukaWallsApart", kKindNukaNuka, {200, 0, 200, 200, 200, 5, 150}, true, {"5"}, 5, 0}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

TEST(ProblemDrawingTest, ZolmarGivensStandOutFromTheSolvedDigits) {
  // 4 is a given and 14 is a 4 that was solved; the solution flag is needed for the second to be
  // drawn at all.
  const GridProblem problem{kKindZolmar, 0, 2, 1, {4, 14}, {}};
  Picture picture;
  DrawGrid(picture, problem, 0, 0, kCell, true);
  ASSERT_EQ(picture.labels.size(), 2u);
  EXPECT_TRUE(picture.labels[0].bold);
  EXPECT_FALSE(picture.labels[1].bold);
}

TEST(ProblemDrawingTest, SolutionPageShowsTheFoundSolutionWhereThereIsOne) {
  // The cells hold only the number 2, so the dot for 100 and the box for 200 can come only from
  // the found solution.
  GridProblem problem{kKindNukaNuka, 0, 3, 1, {2, 0, 0}, {2, 100, 200}};
  Picture picture;
  DrawGrid(picture, problem, 0, 0, kCell, true);
  EXPECT_EQ(picture.boxes.size(), 1u);
  EXPECT_EQ(picture.dots.size(), 1u);
  Picture problemPage;
  // The solution is still stored in the problem, but without the flag none of it may reach the
  // page.
  DrawGrid(problemPage, problem, 0, 0, kCell, false);
  EXPECT_TRUE(problemPage.boxes.empty() && problemPage.dots.empty());
}

TEST(ProblemHeaderTest, NamesTheCollectionAndTheSlot) {
  // Slots count from 0 in the code and from 1 in print, padded to three digits: 0 becomes 001 and
  // 41 becomes 042.
  EXPECT_EQ(ProblemHeaderText("easy", 0, HeaderKind::kProblem), "easy 問題番号001");
  EXPECT_EQ(ProblemHeaderText("easy", 41, HeaderKind::kSolution), "easy 解答 問題番号042");
  EXPECT_EQ(ProblemHeaderText("easy", 41, HeaderKind::kNoSolution), "easy 解答 問題番号042 (解なし)");
  EXPECT_EQ(ProblemHeaderText("易しい", 99, HeaderKind::kProblem), "易しい 問題番号100");
  // A solution page says so when there is nothing to show.
  const GridProblem solved{kKindNukaNuka, 0, 1, 1, {0}, {100}};
  // An empty solution makes this kNoSolution, but only when a solution page is asked for; a
  // problem page has the same header either way.
  const GridProblem unsolved{kKindNukaNuka, 0, 1, 1, {0}, {}};
  EXPECT_EQ(HeaderKindOf(solved, false), HeaderKind::kProblem);
  EXPECT_EQ(HeaderKindOf(unsolved, false), HeaderKind::kProblem);
  EXPECT_EQ(HeaderKindOf(solved, true), HeaderKind::kSolution);
  EXPECT_EQ(HeaderKindOf(unsolved, true), HeaderKind::kNoSolution);
}

TEST(ProblemHeaderTest, ALongNameIsCutSoThatTheNumberStays) {
  Picture picture;
  const std::string name = "a-very-long-collection-name-of-puzzles-from-the-newspaper-日曜版";
  DrawHeader(picture, name, 6, HeaderKind::kProblem, 0, 0, 50.0);
  ASSERT_EQ(picture.labels.size(), 1u);
  const std::string& text = picture.labels[0].utf8;
  // Sizes are in bytes: even with the ellipsis and number added, the text must be shorter than the
  // name alone.
  EXPECT_LT(text.size(), name.size());
  EXPECT_EQ(text.rfind("a-very-long", 0), 0u);
  const std::string tail = "… 問題番号007";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  Picture shortName;
  // The same width of 50 leaves a short name whole, with no ellipsis.
  DrawHeader(shortName, "easy", 6, HeaderKind::kProblem, 0, 0, 50.0);
  EXPECT_EQ(shortName.labels[0].utf8, "easy 問題番号007");
}

}  // namespace
}  // namespace zeb::draw
