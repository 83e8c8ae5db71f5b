// The size of a problem in bytes of its widest line and in grid lines.

#include "nukanuka/nukanuka_writer.h"
#include "zolmar/zolmar_writer.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

// Expected size for one set of flags. lineBytes is the wider of the header and a grid line, so a
// grid line of 9 or 18 bytes still gives 19. gridLines counts the grid alone: 9 rows, or 2 * 9 + 1
// = 19 with ZOLTEXT_KEISEN.
struct ZolmarSizeCase {
  ZolmarTextFlags flags;
  int lineBytes;
  int gridLines;
};

class ZolmarSizeTest : public testing::TestWithParam<ZolmarSizeCase> {};

TEST_P(ZolmarSizeTest, CountsTheWiderOfGridAndHeader) {
  const TextBlockSize size = ZolmarTextBlockSize(GetParam().flags);
  EXPECT_EQ(size.lineBytes, GetParam().lineBytes);
  EXPECT_EQ(size.gridLines, GetParam().gridLines);
}

// The grid line widths 9, 18, 19, 28, 18 and 38; the 19-byte header widens the
// plain half-width ones.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ZolmarSizeTest,
    testing::Values(ZolmarSizeCase{ZOLTEXT_HANKAKU, 19, 9},
                    ZolmarSizeCase{ZOLTEXT_HANKAKU | ZOLTEXT_ZERO, 19, 9},
                    ZolmarSizeCase{ZOLTEXT_HANKAKU | ZOLTEXT_KEISEN, 19, 19},
                    ZolmarSizeCase{ZOLTEXT_HANKAKU | ZOLTEXT_KEISEN | ZOLTEXT_ZERO, 28, 19},
                    ZolmarSizeCase{0, 19, 9},
                    ZolmarSizeCase{ZOLTEXT_ZERO, 19, 9},
                    ZolmarSizeCase{ZOLTEXT_KEISEN, 38, 19},
                    ZolmarSizeCase{ZOLTEXT_KEISEN | ZOLTEXT_ZERO | ZOLTEXT_SUUJI, 38, 19}));

// The same pair of results, but for a grid whose width and height in cells vary from case to case.
struct NukaNukaSizeCase {
  NukaNukaTextFlags flags;
  int width;
  int height;
  int lineBytes;
  int gridLines;
};

class NukaNukaSizeTest : public testing::TestWithParam<NukaNukaSizeCase> {};

TEST_P(NukaNukaSizeTest, CountsTheWiderOfGridAndHeader) {
  const NukaNukaSizeCase& c = GetParam();
  const TextBlockSize size = NukaNukaTextBlockSize(c.flags, c.width, c.height);
  EXPECT_EQ(size.lineBytes, c.lineBytes);
  EXPECT_EQ(size.gridLines, c.gridLines);
}

// With NUKTEXT_KEISEN a side of n cells takes 2n + 1 places, and without NUKTEXT_HANKAKU each
// place takes two bytes: width 100 gives 2 * (2 * 100 + 1) = 402 and height 255 gives 511. The
// header takes 21 bytes, so it outweighs a grid line of 2 * 10 = 20 bytes but not one of 2 * 11 =
// 22. It drops out as soon as either side is 0.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NukaNukaSizeTest,
    testing::Values(
        NukaNukaSizeCase{NUKTEXT_HANKAKU, 30, 7, 30, 7},
        NukaNukaSizeCase{NUKTEXT_HANKAKU, 5, 5, 21, 5},  // the header is wider
        NukaNukaSizeCase{NUKTEXT_HANKAKU | NUKTEXT_KEISEN, 10, 4, 21, 9},
        NukaNukaSizeCase{NUKTEXT_HANKAKU | NUKTEXT_KEISEN, 30, 30, 61, 61},
        NukaNukaSizeCase{0, 10, 3, 21, 3},
        NukaNukaSizeCase{0, 11, 3, 22, 3},
        NukaNukaSizeCase{NUKTEXT_KEISEN, 100, 255, 402, 511},
        // Nothing is drawn for these, so only the grid line counts.
        NukaNukaSizeCase{NUKTEXT_HANKAKU, 0, 4, 0, 4},
        NukaNukaSizeCase{NUKTEXT_HANKAKU | NUKTEXT_KEISEN, 0, 4, 1, 9},
        NukaNukaSizeCase{NUKTEXT_KEISEN, 0, 0, 2, 1},
        NukaNukaSizeCase{NUKTEXT_HANKAKU, 6, 0, 6, 0}));

}  // namespace
}  // namespace zeb
