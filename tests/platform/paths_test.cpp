#include <gtest/gtest.h>

#include "platform/paths.h"

namespace zeb {
namespace {

struct SiblingCase {
  const char* path;
  const char* name;
  const char* expected;
};

class SiblingPathTest : public testing::TestWithParam<SiblingCase> {};

TEST_P(SiblingPathTest, CutsAtTheLastSlash) {
  const SiblingCase& c = GetParam();
  EXPECT_EQ(SiblingPath(c.path, c.name), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, SiblingPathTest,
                         testing::Values(SiblingCase{"/etc/zebconv.ini", "", "/etc"},
                                         SiblingCase{"/home/u/.config/zebconv/zebconv.ini",
                                                     "zebzol.wk",
                                                     "/home/u/.config/zebconv/zebzol.wk"},
                                         SiblingCase{"zebconv.ini", "x.wk", "/x.wk"},
                                         SiblingCase{"zebconv.ini", "", ""},
                                         SiblingCase{"/zebconv.ini", "", ""},
                                         SiblingCase{"/zebconv.ini", "a", "/a"},
                                         SiblingCase{"/srv/dir/", "a", "/srv/dir/a"},
                                         SiblingCase{"", "a", "/a"}));

TEST(BaseNameTest, IsWhatFollowsTheLastSlash) {
  EXPECT_EQ(BaseName("/srv/Puzzles/x.zol"), "x.zol");
  EXPECT_EQ(BaseName("x.zol"), "x.zol");
  EXPECT_EQ(BaseName("/srv/"), "");
}

}  // namespace
}  // namespace zeb
