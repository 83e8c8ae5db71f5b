// Booklet imposition: which pages share a sheet side, in printing order.

#include "draw/booklet.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zeb::draw {

void PrintTo(const SheetSide& side, std::ostream* out) { *out << "(" << side.left << "," << side.right << ")"; }

namespace {

struct BookletCase {
  int pages;
  std::vector<SheetSide> sides;
};

class BookletTest : public testing::TestWithParam<BookletCase> {};

// A stack of sheets printed on both sides and folded once: the outermost sheet
// carries the last page and the first on its front, the second and the one
// before the last on its back. Missing pages are blank (0), at the end.
TEST_P(BookletTest, SidesInFoldingOrder) { EXPECT_EQ(BookletSides(GetParam().pages), GetParam().sides); }

INSTANTIATE_TEST_SUITE_P(
    Pages, BookletTest,
    testing::Values(BookletCase{1, {{0, 1}, {0, 0}}}, BookletCase{4, {{4, 1}, {2, 3}}},
                    BookletCase{6, {{0, 1}, {2, 0}, {6, 3}, {4, 5}}},
                    BookletCase{8, {{8, 1}, {2, 7}, {6, 3}, {4, 5}}},
                    BookletCase{12, {{12, 1}, {2, 11}, {10, 3}, {4, 9}, {8, 5}, {6, 7}}}),
    [](const testing::TestParamInfo<BookletCase>& info) { return std::to_string(info.param.pages); });

TEST(BookletPagesTest, EveryPageOnceAndFacingPagesOnOneSide) {
  for (int pages = 1; pages <= 41; ++pages) {
    SCOPED_TRACE(pages);
    std::vector<int> seen;
    for (const SheetSide& side : BookletSides(pages)) {
      for (int page : {side.left, side.right})
        if (page) seen.push_back(page);
      // Folded, the two halves of a side are pages that add up to one more
      // than the padded count: they face each other across the fold.
      const int padded = (pages + 3) / 4 * 4;
      if (side.left && side.right) {
        EXPECT_EQ(side.left + side.right, padded + 1);
      }
    }
    std::sort(seen.begin(), seen.end());
    std::vector<int> all(pages);
    for (int i = 0; i < pages; ++i) all[i] = i + 1;
    EXPECT_EQ(seen, all);
  }
}

}  // namespace
}  // namespace zeb::draw
