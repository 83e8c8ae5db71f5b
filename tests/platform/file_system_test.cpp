// Installing a new file over an old one: the target holds its old bytes or the
// complete new ones, whichever operation fails, and no temporary file stays.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "every_fault.h"
#include "platform/file_operations.h"
#include "platform/paths.h"
#include "platform/posix_file_system.h"
#include "test_files.h"

namespace zeb {
namespace {

using test::FaultingFileSystem;
using test::FaultKind;
using test::FileOp;
using test::TempDir;

// Exercises the two ways of putting new contents in place of a file: PendingFile, which writes to
// a temporary beside the target and installs it on Commit, and ReplaceFile, which moves a finished
// file over the target. The tests run on real directories and then look at the bytes, the
// permissions, the links and the directory listing. A listing with just the target in it shows
// that no temporary stayed behind. The fault tests pass the same calls through a
// FaultingFileSystem wrapped around the disk object below.
PosixFileSystem disk;

// Checks that a handle comes back exactly when the status is ok. A failed creation is not itself a
// test failure, so that the fault tests can go through here too and get null.
std::unique_ptr<PendingFile> Pending(FileSystem& files, const std::string& target) {
  std::unique_ptr<PendingFile> pending;
  const Status created = PendingFile::Create(files, target, &pending);
  EXPECT_EQ(created.ok(), pending != nullptr);
  return pending;
}

// Returns false at the first step that fails. The pending file is destroyed on return, so its
// cleanup has run before a caller lists the directory.
bool WriteThroughPending(FileSystem& files, const std::string& target, const std::string& text) {
  auto pending = Pending(files, target);
  if (!pending) return false;
  const long size = static_cast<long>(text.size());
  // A short count is a failure as well: committing after it would install a truncated file.
  if (pending->file().Write(text.data(), size) != size) return false;
  return pending->Commit().ok();
}

bool WriteThroughPending(const std::string& target, const std::string& text) {
  return WriteThroughPending(disk, target, text);
}

TEST(PendingFileTest, CommitInstallsTheNewFileAndLeavesNoTemporary) {
  TempDir dir;
  const std::string target = dir.File("a.zol");
  test::WriteText(target, "old");
  auto pending = Pending(disk, target);
  ASSERT_TRUE(pending);
  // An empty sibling name yields the bare directory, so this shows that the temporary lies in the
  // target's own directory, where a rename can install it without crossing file systems.
  EXPECT_EQ(SiblingPath(pending->temporaryPath(), ""), dir.path());
  EXPECT_EQ(BaseName(pending->temporaryPath()).front(), '.');
  ASSERT_EQ(pending->file().Write("new", 3), 3);
  EXPECT_EQ(test::ReadText(target), "old") << "untouched until the commit";
  EXPECT_TRUE(pending->Commit().ok());
  EXPECT_EQ(test::ReadText(target), "new");
  // Destroys the object after its commit, to show that the cleanup then neither removes the
  // installed file nor leaves anything beside it.
  pending.reset();
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.zol"});
}

TEST(PendingFileTest, ReplacementKeepsThePermissionsOfTheOldFile) {
  TempDir dir;
  const std::string pending = dir.File("a.zol");
  const std::string replaced = dir.File("b.zol");
  for (const std::string& path : {pending, replaced}) {
    test::WriteText(path, "old");
    // 0640 is not what a new file gets under the common umask of 022, which is 0644, so the mode
    // found later must have been carried over from the old file.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  }
  ASSERT_TRUE(WriteThroughPending(pending, "new"));

  // The work file is created with default permissions, yet after the replacement the target must
  // show the old file's 0640 and not the mode of the file moved in.
  const std::string work = dir.File("work");
  test::WriteText(work, "new");
  ASSERT_TRUE(ReplaceFile(disk, work, replaced).ok());

  for (const std::string& path : {pending, replaced}) {
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask 07777 covers the set-user, set-group and sticky bits besides the nine permission
    // bits, so a stray one of those would show as well.
    EXPECT_EQ(info.st_mode & 07777, 0640u) << path;
    EXPECT_EQ(test::ReadText(path), "new");
  }
}

TEST(PendingFileTest, DroppedWithoutCommitRemovesItsTemporary) {
  TempDir dir;
  const std::string target = dir.File("a.zol");
  test::WriteText(target, "old");
  {
    // The block ends without a commit, so the destructor alone has to remove the temporary before
    // the checks below.
    auto pending = Pending(disk, target);
    ASSERT_TRUE(pending);
    ASSERT_EQ(pending->file().Write("new", 3), 3);
  }
  EXPECT_EQ(test::ReadText(target), "old");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.zol"});
}

TEST(PendingFileTest, EveryFailureLeavesTheTargetAsItWas) {
  TempDir dir;
  const std::string target = dir.File("a.zol");
  FaultingFileSystem faults(disk);
  // The first function puts the old text back, the second tries the replacement through the
  // faulting file system, and the third checks what is left. The reset writes without going
  // through the faults object.
  test::ForEveryFault(faults, [&] { test::WriteText(target, "old contents"); },
                [&] { return WriteThroughPending(faults, target, "new contents"); },
                [&](bool succeeded) {
                  // A fault at any step must be reported: a true result here would mean that a
                  // failure had been swallowed.
                  EXPECT_FALSE(succeeded);
                  EXPECT_EQ(test::ReadText(target), "old contents");
                  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.zol"});
                });
}

TEST(PendingFileTest, ANewFileGetsTheUsualPermissions) {
  TempDir dir;
  // New files start from 0666 less the umask: 0666 without 022 is 0644, and without 002 it is
  // 0664. Two masks are tried so that a fixed mode cannot pass. The mask belongs to the whole
  // process, so the old one is kept to be put back.
  const mode_t old = umask(022);
  ASSERT_TRUE(WriteThroughPending(dir.File("a"), "x"));
  umask(002);
  ASSERT_TRUE(WriteThroughPending(dir.File("b"), "x"));
  umask(old);
  struct stat a, b;
  ASSERT_EQ(stat(dir.File("a").c_str(), &a), 0);
  ASSERT_EQ(stat(dir.File("b").c_str(), &b), 0);
  EXPECT_EQ(a.st_mode & 0777, 0644u);
  EXPECT_EQ(b.st_mode & 0777, 0664u);
}

TEST(PendingFileTest, ASymbolicLinkStaysALinkToTheNewContents) {
  TempDir dir;
  test::WriteText(dir.File("real.ini"), "old");
  // Renaming onto the link's own path would replace the link with a plain file. The link has to be
  // followed first, so that the new file lands on real.ini.
  std::filesystem::create_symlink(dir.File("real.ini"), dir.File("link.ini"));
  ASSERT_TRUE(WriteThroughPending(dir.File("link.ini"), "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.ini")));
  EXPECT_EQ(test::ReadText(dir.File("real.ini")), "new");
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"link.ini", "real.ini"}));
}

TEST(PendingFileTest, ABareNameLivesInTheCurrentDirectory) {
  TempDir dir;
  // The name given below has no directory part, so the temporary's place has to be worked out from
  // the current directory.
  test::ScopedCurrentDir inside(dir.path());
  ASSERT_TRUE(WriteThroughPending("zebconv.ini", "x"));
  EXPECT_EQ(test::ReadText(dir.File("zebconv.ini")), "x");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"zebconv.ini"});
}

TEST(PendingFileTest, CannotBeCreatedInAMissingDirectory) {
  TempDir dir;
  std::unique_ptr<PendingFile> pending;
  const Status created = PendingFile::Create(disk, dir.File("none/a.zol"), &pending);
  EXPECT_FALSE(pending);
  EXPECT_EQ(created.code(), ENOENT);
  EXPECT_EQ(created.message(), "No such file or directory");
}

TEST(ReplaceFileTest, RenamesTheSourceOverTheTarget) {
  TempDir dir;
  test::WriteText(dir.File("work"), "new");
  test::WriteText(dir.File("a.zol"), "old");
  EXPECT_TRUE(ReplaceFile(disk, dir.File("work"), dir.File("a.zol")).ok());
  EXPECT_EQ(test::ReadText(dir.File("a.zol")), "new");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.zol"});
}

TEST(ReplaceFileTest, ASymbolicLinkStaysALinkToTheNewContents) {
  TempDir dir;
  test::WriteText(dir.File("work"), "new");
  test::WriteText(dir.File("real.zol"), "old");
  // The link text is relative and so counts from the link's directory, not from the current
  // directory of the process, which is elsewhere here.
  std::filesystem::create_symlink("real.zol", dir.File("link.zol"));
  EXPECT_TRUE(ReplaceFile(disk, dir.File("work"), dir.File("link.zol")).ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.zol")));
  EXPECT_EQ(test::ReadText(dir.File("real.zol")), "new");
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"link.zol", "real.zol"}));
}

TEST(ReplaceFileTest, AMissingSourceLeavesTheTarget) {
  TempDir dir;
  test::WriteText(dir.File("a.zol"), "old");
  // The source was never created, so the replacement must fail before it touches the target.
  EXPECT_FALSE(ReplaceFile(disk, dir.File("work"), dir.File("a.zol")).ok());
  EXPECT_EQ(test::ReadText(dir.File("a.zol")), "old");
}

// Between two file systems the rename is impossible: the source is copied
// beside the target and that copy renamed over it.
TEST(ReplaceFileTest, AcrossFileSystemsCopiesBesideTheTarget) {
  FaultingFileSystem faults(disk);
  TempDir dir;
  const std::string contents(300 * 1024, 'n');  // more than one copy block
  test::WriteText(dir.File("work"), contents);
  test::WriteText(dir.File("a.zol"), "old");
  faults.Arm(FileOp::kRename, 1, FaultKind::kCrossDevice);
  EXPECT_TRUE(ReplaceFile(faults, dir.File("work"), dir.File("a.zol")).ok());
  // Without this check the test could pass on a plain rename and never enter the copying path.
  EXPECT_TRUE(faults.FaultFired());
  EXPECT_EQ(test::ReadText(dir.File("a.zol")), contents);
  // The source is gone too: a move that had to copy must still end with the work file removed.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.zol"});
}

// A directory on another file system than the usual temporary one, when the
// machine has one (/dev/shm is a tmpfs on most Linux systems).
bool OnAnotherFileSystem(const std::string& a, const std::string& b) {
  struct stat x, y;
  // A path that cannot be examined gives false, so a machine without /dev/shm skips the test
  // instead of failing it.
  return stat(a.c_str(), &x) == 0 && stat(b.c_str(), &y) == 0 && x.st_dev != y.st_dev;
}

TEST(ReplaceFileTest, AcrossRealFileSystemsEveryFailureLeavesTargetAndSource) {
  TempDir here;
  if (!OnAnotherFileSystem("/dev/shm", here.path())) GTEST_SKIP() << "no second file system";
  // Held by pointer because the directory must be made while TMPDIR is changed but has to outlive
  // that block.
  std::unique_ptr<TempDir> there;
  {
    test::ScopedEnv tmp("TMPDIR", "/dev/shm");
    there = std::make_unique<TempDir>();
  }
  const std::string source = there->File("work"), target = here.File("a.zol");
  FaultingFileSystem faults(disk);
  test::ForEveryFault(
      faults,
      [&] {
        test::WriteText(source, "new contents");
        test::WriteText(target, "old contents");
      },
      [&] { return ReplaceFile(faults, source, target).ok(); },
      [&](bool succeeded) {
        // Unlike the PendingFile test, this one lets a run succeed despite a fault. The target
        // must then agree with the result reported: all new on success, all old on failure.
        EXPECT_EQ(test::ReadText(target), succeeded ? "new contents" : "old contents");
        if (!succeeded) {
          // After a failure the source is the only copy of the new contents, so losing it would
          // lose data.
          EXPECT_EQ(test::ReadText(source), "new contents");
        }
        EXPECT_EQ(here.Entries(), std::vector<std::string>{"a.zol"});
      });
}

}  // namespace
}  // namespace zeb
