/*
 * Checks how a path is cut at its last slash and when two spellings count as one file. The cutting
 * tests work on text alone, while the identity tests lay out real files, hard links and symbolic
 * links in a temporary directory and ask IsSameFile through a PosixFileSystem. Edge cases are
 * pinned for both: paths without a slash, empty names, and files that do not exist yet.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/file_operations.h"
#include "platform/paths.h"
#include "platform/posix_file_system.h"
#include "test_files.h"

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

// An empty name yields the directory without its slash: "/etc/zebconv.ini" gives "/etc", and
// "/zebconv.ini" gives "" rather than "/". A path with no slash counts as having an empty
// directory, so "x.wk" beside "zebconv.ini" becomes "/x.wk".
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

// Two spellings of one file, links, and paths of which neither exists yet.
TEST(IsSameFileTest, TellsOneFileFromTwo) {
  test::TempDir dir;
  const std::string a = dir.File("a.txt");
  test::WriteText(a, "x");
  // Same content as a.txt, so a comparison by content would fail the case that expects two files.
  test::WriteText(dir.File("b.txt"), "x");
  ASSERT_EQ(::link(a.c_str(), dir.File("hard.txt").c_str()), 0);
  ASSERT_EQ(::symlink(a.c_str(), dir.File("soft.txt").c_str()), 0);
  std::filesystem::create_directory(dir.File("sub"));
  ASSERT_EQ(::symlink(dir.path().c_str(), dir.File("again").c_str()), 0);

  struct Case {
    std::string first;
    std::string second;
    bool same;
  };
  const Case cases[] = {
      {a, a, true},
      {a, dir.File("sub/../a.txt"), true},
      {a, dir.File("./a.txt"), true},
      {a, dir.File("hard.txt"), true},
      {a, dir.File("soft.txt"), true},
      {a, dir.File("again/a.txt"), true},
      {a, dir.File("b.txt"), false},
      {a, dir.File("absent.txt"), false},
      {dir.File("absent.txt"), dir.File("sub/../absent.txt"), true},
      {dir.File("absent.txt"), dir.File("again/absent.txt"), true},
      {dir.File("absent.txt"), dir.File("other.txt"), false},
      {dir.File("sub"), dir.File("sub/"), true},
  };
  PosixFileSystem files;
  for (const Case& c : cases) {
    // Asked in both orders, since the answer must not depend on which path comes first.
    EXPECT_EQ(IsSameFile(files, c.first, c.second), c.same) << c.first << " / " << c.second;
    EXPECT_EQ(IsSameFile(files, c.second, c.first), c.same) << c.second << " / " << c.first;
  }
}

TEST(IsSameFileTest, RelativeAndAbsoluteSpellings) {
  test::TempDir dir;
  // Declared after dir, so it is destroyed first, while the directory still exists.
  test::ScopedCurrentDir cwd(dir.path());
  test::WriteText(dir.File("a.zol"), "x");
  PosixFileSystem files;
  EXPECT_TRUE(IsSameFile(files, "a.zol", dir.File("a.zol")));
  EXPECT_TRUE(IsSameFile(files, "new.txt", dir.File("new.txt")));
  EXPECT_FALSE(IsSameFile(files, "a.zol", "a.txt"));
}

}  // namespace
}  // namespace zeb
