// The journal of an append: what a run that finds one does to the text, and
// what a signal in the middle of an append leaves.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "other_user.h"
#include "platform/append_journal.h"
#include "platform/interrupted_append.h"
#include "platform/unique_file.h"
#include "test_files.h"

namespace zeb {
namespace {

using test::TempDir;

// A text of 37 bytes whose first 10, "old text\r\n", are the part from before the append. The
// tests pass that 10 as the length to return to. The struct owns fd and closes it, so it should
// not be copied.
struct Text {
  explicit Text(const std::string& path) : path(path) {
    test::WriteText(path, "old text\r\nand a block that was cut sh");
    // Cutting a file back through its descriptor needs write access, hence O_RDWR.
    fd = ::open(path.c_str(), O_RDWR);
  }
  ~Text() { ::close(fd); }
  std::string path;
  int fd;
};

TEST(AppendJournalTest, LiesBesideTheTextUnderItsName) {
  EXPECT_EQ(AppendJournalPath("/d/out.txt"), "/d/.out.txt.zebconv-journal");
  EXPECT_EQ(AppendJournalPath("out.txt"), ".out.txt.zebconv-journal");
}

// Temporary files beside the text are made under the same prefix, and a run
// clears their unlocked leftovers: a journal is never taken for one.
TEST(AppendJournalTest, OutlivesTheClearingOfTemporaryFilesBesideTheText) {
  TempDir dir;
  Text text(dir.File("out.txt"));
  const std::string journal = AppendJournalPath(text.path);
  ASSERT_TRUE(WriteAppendJournal(text.fd, 10, journal));
  // This prefix also matches the journal's own name, so the clearing has to tell the two apart by
  // more than the name.
  RemoveStaleFiles(dir.File(".out.txt.zebconv-"));
  EXPECT_TRUE(test::Exists(journal));
}

TEST(AppendJournalTest, AJournalOfOursCutsTheTextBack) {
  TempDir dir;
  Text text(dir.File("out.txt"));
  const std::string journal = AppendJournalPath(text.path);
  ASSERT_TRUE(WriteAppendJournal(text.fd, 10, journal));
  // The second call fails because the journal exists, and the recovery below still works from the
  // first one.
  EXPECT_FALSE(WriteAppendJournal(text.fd, 10, journal)) << "never two at once";
  const JournalRecovery recovery = RecoverAppend(text.fd, journal);
  EXPECT_EQ(recovery.found, JournalFound::kUndone);
  EXPECT_EQ(recovery.length, 10);
  EXPECT_EQ(test::ReadText(text.path), "old text\r\n");
  EXPECT_FALSE(test::Exists(journal));
  // The journal went with the first recovery, so a second one has nothing to apply and cannot cut
  // text that was added since.
  EXPECT_EQ(RecoverAppend(text.fd, journal).found, JournalFound::kNone);
}

// Journals that do not apply to the text are stale: they go, and leave the
// text as it is.
TEST(AppendJournalTest, WhatDoesNotApplyLeavesTheText) {
  struct Case {
    const char* name;
    std::string journal;  // contents; "%ID" stands for the text's device and inode
  };
  // Without its line end a length may be incomplete: "10" could be the beginning of "100". The
  // length 100000 is beyond the 37 bytes of the text, so cutting back to it would make the file
  // grow.
  const Case cases[] = {
      {"cut short before its line end", "zebconv append journal\n%ID 10"},
      {"empty", ""},
      {"another file's", "zebconv append journal\n1 2 10\n"},
      {"longer than the text", "zebconv append journal\n%ID 100000\n"},
      {"not a journal", "hello\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Text text(dir.File("out.txt"));
    const std::string before = test::ReadText(text.path);
    struct stat info;
    ::fstat(text.fd, &info);
    std::string contents = c.journal;
    // Each case has a fresh text with its own inode, so the identity can be filled in only now.
    // Contents without the placeholder are written as they are.
    if (auto at = contents.find("%ID"); at != std::string::npos)
      contents.replace(at, 3, std::to_string(info.st_dev) + " " + std::to_string(info.st_ino));
    const std::string journal = AppendJournalPath(text.path);
    test::WriteText(journal, contents);
    EXPECT_EQ(RecoverAppend(text.fd, journal).found, JournalFound::kStale);
    EXPECT_EQ(test::ReadText(text.path), before);
    EXPECT_FALSE(test::Exists(journal));
  }
}

TEST(AppendJournalTest, ALinkAtTheJournalsNameIsNotTrusted) {
  TempDir dir;
  Text text(dir.File("out.txt"));
  // The target reads like a journal, so following the link would give a stale result and remove
  // the link. The foreign result shows that the link itself was noticed.
  test::WriteText(dir.File("victim"), "zebconv append journal\n1 2 0\n");
  const std::string journal = AppendJournalPath(text.path);
  std::filesystem::create_symlink(dir.File("victim"), journal);
  EXPECT_EQ(RecoverAppend(text.fd, journal).found, JournalFound::kForeign);
  // Writing must not go through the link either, or the target would be overwritten. The link
  // stays in place after both calls.
  EXPECT_FALSE(WriteAppendJournal(text.fd, 0, journal));
  EXPECT_EQ(test::ReadText(dir.File("victim")), "zebconv append journal\n1 2 0\n");
  EXPECT_TRUE(std::filesystem::is_symlink(journal));
}

TEST(AppendJournalTest, AnotherUsersJournalIsNotTrusted) {
  // Giving a file to another user takes root, so the test is skipped where no such user is
  // available.
  const std::optional<test::OtherUser> other = test::OtherUserForTests();
  if (!other) GTEST_SKIP() << test::kNeedsRoot;
  TempDir dir;
  Text text(dir.File("out.txt"));
  const std::string before = test::ReadText(text.path);
  struct stat info;
  ::fstat(text.fd, &info);
  const std::string journal = AppendJournalPath(text.path);
  // Everything but the owner is right: the text's own device and inode, and a length of 0. If this
  // journal were accepted, the text would be emptied.
  test::WriteText(journal, "zebconv append journal\n" + std::to_string(info.st_dev) + " " +
                               std::to_string(info.st_ino) + " 0\n");
  ASSERT_EQ(::chown(journal.c_str(), other->uid, other->gid), 0);
  EXPECT_EQ(RecoverAppend(text.fd, journal).found, JournalFound::kForeign);
  EXPECT_EQ(test::ReadText(text.path), before);
}

// SIGINT, SIGTERM and SIGHUP while the guard lives: the text is cut back, the
// journal removed, the message printed, exit code 1.
TEST(InterruptedAppendTest, ASignalCutsTheTextBackAndEnds) {
  // The signal ends the process it strikes, so each one is raised in a forked child. The parent
  // reads the child's stderr through a pipe and then looks at the files.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    TempDir dir;
    const std::string path = dir.File("out.txt");
    test::WriteText(path, "old");
    const std::string journal = AppendJournalPath(path);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::dup2(pipeFds[1], STDERR_FILENO);
      const int fd = ::open(path.c_str(), O_RDWR | O_APPEND);
      // The journal comes first, then the guard, then the partial write, so both hold the old
      // length of 3 before the text grows.
      WriteAppendJournal(fd, 3, journal);
      InterruptedAppendGuard guard(fd, 3, journal, "zebconv: interrupted\n");
      (void)!::write(fd, "half a blo", 10);
      ::raise(signal);
      ::_exit(99);  // not reached
    }
    ::close(pipeFds[1]);
    // The parent has closed its own write end by now; otherwise the read would wait for ever if
    // the child ended without printing. The last byte of the buffer stays zero.
    char message[64] = {};
    const ssize_t got = ::read(pipeFds[0], message, sizeof message - 1);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The handler must end the child by a normal exit. An exit code of 99 would mean that the
    // signal had no effect.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kInterruptedExitCode);
    // A failed read gives -1, which max turns into an empty string instead of a huge length.
    EXPECT_EQ(std::string(message, static_cast<size_t>(std::max<ssize_t>(got, 0))), "zebconv: interrupted\n");
    EXPECT_EQ(test::ReadText(path), "old");
    EXPECT_FALSE(test::Exists(journal));
  }
}

// Once the guard is gone, the signals do what they did before.
TEST(InterruptedAppendTest, TheGuardGivesTheSignalsBack) {
  TempDir dir;
  const std::string path = dir.File("out.txt");
  test::WriteText(path, "old");
  // The child is meant to die of SIGTERM here, which would otherwise take the test program with
  // it.
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND);
    { InterruptedAppendGuard guard(fd, 3, AppendJournalPath(path), "zebconv: interrupted\n"); }
    (void)!::write(fd, " and more", 9);
    ::raise(SIGTERM);
    ::_exit(99);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Death by the signal is its default action; an exit with code 1 would mean that the handler was
  // still in place.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  // The nine bytes written after the guard ended stay: the length of 3 it was given no longer
  // applies.
  EXPECT_EQ(test::ReadText(path), "old and more");
}

}  // namespace
}  // namespace zeb
