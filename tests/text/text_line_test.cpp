#include <gtest/gtest.h>

#include "text/text_line.h"

namespace zeb {
namespace {

TEST(IsPuzzleLineCharTest, HalfWidthKatakanaOnlyForNukaNuka) {
  const unsigned char a[] = {0xB1, 0}, fu[] = {0xCC, 0}, he[] = {0xCD, 0};
  EXPECT_EQ(IsPuzzleLineChar(2, a), 1);
  EXPECT_EQ(IsPuzzleLineChar(2, fu), 1);
  EXPECT_EQ(IsPuzzleLineChar(2, he), 0);
  EXPECT_EQ(IsPuzzleLineChar(1, a), 0);
}

}  // namespace
}  // namespace zeb
