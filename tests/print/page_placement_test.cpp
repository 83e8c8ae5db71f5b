// The placement rules on their own: where each block of a sequence goes.

#include "text_printout/page_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeb {
namespace {

constexpr int kLine = 10;
constexpr int kChar = 5;

struct Step {
  ProblemBlock block;
  Placement expected;
};

struct PlacementCase {
  const char* name;
  int pageWidth;
  int pageHeight;
  std::vector<Step> steps;
  int lineHeight = kLine;
};

Placement At(int x, int y) { return {false, x, y}; }
Placement AfterBreak() { return {true, 0, 0}; }

class PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, PutsEachBlockWhereTheRulesSay) {
  const PlacementCase& c = GetParam();
  PagePlacement placement(c.lineHeight, kChar);
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Placement got = placement.Place(c.steps[i].block, c.pageWidth, c.pageHeight);
    const Placement& want = c.steps[i].expected;
    EXPECT_EQ(got.breakPage, want.breakPage) << "block " << i;
    EXPECT_EQ(got.x, want.x) << "block " << i;
    EXPECT_EQ(got.y, want.y) << "block " << i;
    placement.Advance(c.steps[i].block);
  }
}

const ProblemBlock kBlock{95, 90};  // printed height 100, step 105

INSTANTIATE_TEST_SUITE_P(
    Rules, PlacementTest,
    testing::Values(
        // Side by side at the block width and two average characters; the
        // fourth no longer fits into the row and starts the next one a line
        // below the row's reserved height.
        PlacementCase{"SideBySideThenNewRow", 400, 1000,
                      {{kBlock, At(0, 0)}, {kBlock, At(105, 0)}, {kBlock, At(210, 0)},
                       {kBlock, At(0, 110)}}},
        // A block that exactly fills the rest of the row still fits.
        PlacementCase{"ExactWidthFits", 305, 1000,
                      {{kBlock, At(0, 0)}, {kBlock, At(105, 0)}, {kBlock, At(210, 0)}}},
        // The reserved height grows by the whole printed height of a taller
        // block, so it is the sum (30 + 60), not the maximum.
        PlacementCase{"RowHeightIsTheSumWhenALaterBlockIsTaller", 200, 1000,
                      {{{50, 20}, At(0, 0)}, {{50, 50}, At(60, 0)}, {{50, 10}, At(120, 0)},
                       {{50, 10}, At(0, 100)}}},
        // A second row that needs exactly the height left fits; one unit less
        // and the page breaks before it.
        PlacementCase{"SecondRowFitsExactly", 150, 110 + 100,
                      {{kBlock, At(0, 0)}, {kBlock, At(0, 110)}, {kBlock, AfterBreak()}}},
        PlacementCase{"SecondRowOneUnitShort", 150, 110 + 99,
                      {{kBlock, At(0, 0)}, {kBlock, AfterBreak()}, {kBlock, AfterBreak()}}},
        // Higher than a page: at the top left of the still empty page, and after
        // a page break once the page holds something.
        PlacementCase{"HigherThanAPage", 400, 50,
                      {{kBlock, At(0, 0)}, {kBlock, AfterBreak()}, {kBlock, AfterBreak()}}},
        // Wider than a page: at the top left of an empty page, else in a row of
        // its own.
        PlacementCase{"WiderThanAPage", 50, 1000,
                      {{kBlock, At(0, 0)}, {kBlock, At(0, 110)}, {kBlock, At(0, 220)}}},
        // A record that draws nothing still moves x on by its width and the gap.
        PlacementCase{"EmptyBlockMovesXOn", 400, 1000,
                      {{{0, 30}, At(0, 0)}, {kBlock, At(10, 0)}, {{5, 10}, At(115, 0)},
                       {kBlock, At(130, 0)}}},
        // Heights beyond 16 bits: a printed height of 32800 wrapped to a
        // negative number would "fit" below the first row and be drawn at a
        // negative y; in 32 bits the page breaks.
        PlacementCase{"HeightsBeyondSixteenBits", 100, 40000,
                      {{{50, 32700}, At(0, 0)}, {{50, 32700}, AfterBreak()}},
                      100}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// A block too large for any page takes one to itself: this one while it is
// empty, else the next; and whatever follows it begins another.
TEST(PlacementOwnPageTest, ATooLargeBlockTakesAPageToItself) {
  PagePlacement placement(kLine, kChar);
  const ProblemBlock tall{95, 991};
  EXPECT_TRUE(placement.FitsOnAPage(kBlock, 400, 1000));
  EXPECT_FALSE(placement.FitsOnAPage(tall, 400, 1000)) << "991 and the header line exceed 1000";
  EXPECT_FALSE(placement.FitsOnAPage(ProblemBlock{401, 10}, 400, 1000));
  EXPECT_TRUE(placement.FitsOnAPage(ProblemBlock{400, 990}, 400, 1000)) << "exactly the page";

  const Placement first = placement.PlaceOnOwnPage();
  EXPECT_FALSE(first.breakPage) << "the page is still empty";
  const Placement second = placement.PlaceOnOwnPage();
  EXPECT_TRUE(second.breakPage);
  const Placement small = placement.Place(kBlock, 400, 1000);
  EXPECT_TRUE(small.breakPage) << "nothing joins a page taken by a large block";
  placement.Advance(kBlock);
  EXPECT_EQ(placement.Place(kBlock, 400, 1000).x, 105) << "then placement goes on as ever";
  placement.Advance(kBlock);
  EXPECT_TRUE(placement.PlaceOnOwnPage().breakPage);
}

}  // namespace
}  // namespace zeb
