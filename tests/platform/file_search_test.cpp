// The search that locates the settings file: the current directory first, then
// the stand-ins for the Windows and system directories, the program's own
// directory and PATH.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/file_search.h"
#include "platform/posix_file_system.h"
#include "test_files.h"

namespace zeb {
namespace {

// Checks the order in which SearchDirectories lists its directories and how SearchForFile walks
// them to a result. The tests build throwaway directories, point the current directory and the
// environment variables at them, and compare the paths that come back. The scoped helpers go in
// ahead of each search, since the expected results follow from the current directory and the
// variables they set. The disk object below is the file system handed to SearchForFile.
PosixFileSystem disk;

using test::ScopedCurrentDir;
using test::ScopedEnv;
using test::TempDir;

std::string ProgramDirectory() {
  // /proc/self/exe is Linux's link to the running executable, so the expected entry follows the
  // test binary wherever it was built.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

TEST(SearchDirectoriesTest, ComeInOrderWithoutEmptyEntries) {
  TempDir cwd, config;
  ScopedCurrentDir inside(cwd.path());
  ScopedEnv xdg("XDG_CONFIG_HOME", config.path().c_str());
  // The leading, doubled and trailing colons each make an empty PATH entry; only the two named
  // directories may come through.
  ScopedEnv path("PATH", ":/usr/local/bin::/usr/bin:");
  const std::vector<std::string> expected{
      std::filesystem::current_path().string(), config.path() + "/zebconv", "/etc/xdg/zebconv",
      ProgramDirectory(), "/usr/local/bin", "/usr/bin"};
  EXPECT_EQ(SearchDirectories(), expected);
}

TEST(SearchDirectoriesTest, UserDirectoryFallsBackToHome) {
  ScopedEnv home("HOME", "/home/someone");
  // Null, empty and relative values must all give the directory under HOME, at index 1, right
  // after the current directory.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    ScopedEnv unset("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(SearchDirectories().at(1), "/home/someone/.config/zebconv");
  }
}

class SearchForFileTest : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(config.path() + "/zebconv"); }
  std::string InConfig(const std::string& name) { return config.path() + "/zebconv/" + name; }

  // Members are built in this order: the directories must exist before the scoped objects that use
  // their paths.
  TempDir cwd, config, bin;
  ScopedCurrentDir inside{cwd.path()};
  ScopedEnv xdg{"XDG_CONFIG_HOME", config.path().c_str()};
  ScopedEnv path{"PATH", bin.path().c_str()};
  // Read back after the change of directory, because the system reports the path with symbolic
  // links resolved, which may differ from cwd.path().
  const std::string here = std::filesystem::current_path().string();
};

TEST_F(SearchForFileTest, NotFoundGivesTheNameInTheCurrentDirectory) {
  EXPECT_EQ(SearchForFile(disk, "zz-none.ini").found, false);
  EXPECT_EQ(SearchForFile(disk, "zz-none.ini").path, here + "/zz-none.ini");
}

TEST_F(SearchForFileTest, TheCurrentDirectoryComesFirst) {
  test::WriteText(InConfig("z.ini"), "");
  test::WriteText(cwd.File("z.ini"), "");
  const FileSearchResult result = SearchForFile(disk, "z.ini");
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.path, here + "/z.ini");
}

TEST_F(SearchForFileTest, FindsTheFileInTheUserDirectoryOrOnPath) {
  test::WriteText(InConfig("z.ini"), "");
  test::WriteText(bin.File("p.ini"), "");
  EXPECT_EQ(SearchForFile(disk, "z.ini").path, InConfig("z.ini"));
  EXPECT_EQ(SearchForFile(disk, "p.ini").path, bin.File("p.ini"));
  EXPECT_TRUE(SearchForFile(disk, "p.ini").found);
}

TEST_F(SearchForFileTest, ADirectoryOfTheNameIsNotFound) {
  // The directory sits in the first place searched, so the search has to pass over it and go on to
  // the user directory.
  std::filesystem::create_directory(cwd.File("z.ini"));
  test::WriteText(InConfig("z.ini"), "");
  EXPECT_EQ(SearchForFile(disk, "z.ini").path, InConfig("z.ini"));
}

TEST_F(SearchForFileTest, ANameWithASlashIsOnlyTestedWhereItPoints) {
  test::WriteText(InConfig("z.ini"), "");
  std::filesystem::create_directory(cwd.File("sub"));
  EXPECT_EQ(SearchForFile(disk, "sub/z.ini").found, false);
  EXPECT_EQ(SearchForFile(disk, "sub/z.ini").path, here + "/sub/z.ini");
  test::WriteText(cwd.File("sub/z.ini"), "");
  EXPECT_TRUE(SearchForFile(disk, "sub/z.ini").found);
  // An absolute path comes back unchanged, without the current directory put before it.
  EXPECT_EQ(SearchForFile(disk, InConfig("z.ini")).path, InConfig("z.ini"));
  EXPECT_TRUE(SearchForFile(disk, InConfig("z.ini")).found);
}

}  // namespace
}  // namespace zeb
