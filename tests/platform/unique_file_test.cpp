// Files of our own beside a user's files: unique, exclusive, locked while
// their run lives; what a killed run left is recognised by its free lock.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "other_user.h"
#include "platform/file_lock.h"
#include "platform/unique_file.h"
#include "test_files.h"

namespace zeb {
namespace {

using test::TempDir;

TEST(UniqueFileTest, EachIsNewExclusiveAndLocked) {
  TempDir dir;
  const std::string prefix = dir.File("zebzol.wk.");
  std::optional<UniqueFile> first = CreateUniqueFile(prefix);
  std::optional<UniqueFile> second = CreateUniqueFile(prefix);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->path, second->path);
  EXPECT_EQ(first->path.rfind(prefix, 0), 0u);
  EXPECT_EQ(first->path.size(), prefix.size() + kUniqueSuffixLength);
  // Another descriptor of the same file cannot take the lock.
  const int other = ::open(first->path.c_str(), O_RDONLY);
  EXPECT_FALSE(TryLockExclusive(other));
  ::close(other);
  ::close(first->fd);
  ::close(second->fd);
}

// What the cleaner leaves and what it removes, beside a file "c.zol".
TEST(UniqueFileTest, OnlyStaleFilesOfOursAreRemoved) {
  TempDir dir;
  const std::string prefix = dir.File(".c.zol.zebconv-");
  std::optional<UniqueFile> live = CreateUniqueFile(prefix);
  ASSERT_TRUE(live);
  struct Entry {
    std::string name;
    bool removed;
  };
  const Entry entries[] = {
      {".c.zol.zebconv-abc123", true},     // a killed run's: unlocked
      {".c.zol.zebconv-abc12", false},     // too short
      {".c.zol.zebconv-abc1234", false},   // too long
      {".c.zol.zebconv-abc_23", false},    // not our letters
      {".d.zol.zebconv-abc123", false},    // beside another file
      {"c.zol", false},                    // the user's file itself
  };
  for (const Entry& entry : entries) test::WriteText(dir.File(entry.name), "x");
  std::filesystem::create_symlink(dir.File("c.zol"), dir.File(".c.zol.zebconv-link00"));

  RemoveStaleFiles(prefix);
  for (const Entry& entry : entries) EXPECT_EQ(test::Exists(dir.File(entry.name)), !entry.removed) << entry.name;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File(".c.zol.zebconv-link00")));
  EXPECT_TRUE(test::Exists(live->path)) << "a live run's file is locked";
  ::close(live->fd);
  RemoveStaleFiles(prefix);
  EXPECT_FALSE(test::Exists(live->path)) << "once its run is gone it is stale";
}

TEST(UniqueFileTest, AnotherUsersFileIsLeftAlone) {
  const std::optional<test::OtherUser> other = test::OtherUserForTests();
  if (!other) GTEST_SKIP() << test::kNeedsRoot;
  TempDir dir;
  const std::string theirs = dir.File(".c.zol.zebconv-abc123");
  test::WriteText(theirs, "x");
  ASSERT_EQ(::chown(theirs.c_str(), other->uid, other->gid), 0);
  RemoveStaleFiles(dir.File(".c.zol.zebconv-"));
  EXPECT_TRUE(test::Exists(theirs));
}

TEST(FileLockTest, OpenLockedFollowsAReplacement) {
  TempDir dir;
  const std::string path = dir.File("c.zol");
  test::WriteText(path, "old");
  const int held = OpenLocked(path);
  ASSERT_GE(held, 0);
  // Replaced while held: a second locker gets the new file at once.
  test::WriteText(dir.File("new"), "new");
  ASSERT_EQ(::rename(dir.File("new").c_str(), path.c_str()), 0);
  const int next = OpenLocked(path);
  ASSERT_GE(next, 0);
  EXPECT_TRUE(IsFileAtPath(next, path));
  EXPECT_FALSE(IsFileAtPath(held, path));
  ::close(held);
  ::close(next);
  EXPECT_EQ(OpenLocked(dir.File("absent")), -1);
}

}  // namespace
}  // namespace zeb
