// Runs that meet: at once on files they share, killed or interrupted at any
// step, and the run after them. Each run is a process of its own (forked), as
// two commands started by a user or a script would be.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "every_fault.h"
#include "formats/problem_set.h"
#include "platform/append_journal.h"
#include "solve_runs/collection_solving.h"
#include "test_context.h"
#include "test_files.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_description.h"
#include "zolmar/zolmar_runs.h"
#include "zolmar_samples.h"

namespace zeb::test {
namespace {

struct Ended {
  bool exited = false;
  int code = -1;    // when exited
  int signal = 0;   // when killed
  std::string err;  // what it wrote to stderr
};

// Starts `body` in a child process whose stderr goes to a pipe.
struct Child {
  pid_t pid = -1;
  int err = -1;
};

Child Start(const std::function<int()>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    ::dup2(pipeFds[1], STDERR_FILENO);
    ::_exit(body());
  }
  ::close(pipeFds[1]);
  return {pid, pipeFds[0]};
}

Ended Wait(const Child& child) {
  Ended ended;
  char buffer[512];
  for (ssize_t n; (n = ::read(child.err, buffer, sizeof buffer)) > 0;) ended.err.append(buffer, static_cast<size_t>(n));
  ::close(child.err);
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  ended.exited = WIFEXITED(status);
  if (ended.exited) ended.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
  return ended;
}

// A run in a child: 0 when it reports success, 1 otherwise.
int ToText(TestContext& context, const std::string& settings, const std::string& collection,
           const std::string& text) {
  return ZolmarToText(context, settings, collection, text).ok() ? 0 : 1;
}

int ToText(const std::string& settings, const std::string& collection, const std::string& text) {
  TestContext context;
  return ToText(context, settings, collection, text);
}

Bytes Concatenated(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The settings directory and the data directory of the runs, with what a run
// should make of the files in them.
class SharedFiles : public testing::Test {
 protected:
  std::string settings() const { return settingsDir.File("zebconv.ini"); }
  std::string data(const std::string& name) const { return dataDir.File(name); }

  // Two old-layout collections that differ in every record.
  static Bytes OldCollection(int variant) {
    Bytes old = fuzz::SampleOldZolmarFile();
    for (std::size_t i = 2; i < old.size(); i += kOldZolmarRecordSize) old[i] ^= static_cast<std::uint8_t>(variant << 4);
    return old;
  }

  // What a run without faults makes of `old`: the upgraded collection, and the block it appends.
  struct Expected {
    Bytes collection;
    Bytes block;
  };
  static Expected Reference(const Bytes& old) {
    TempDir scratch;
    WriteBytes(scratch.File("c.zol"), old);
    TestContext context;
    EXPECT_TRUE(
        ZolmarToText(context, scratch.File("zebconv.ini"), scratch.File("c.zol"), scratch.File("t.txt")).ok());
    return {ReadBytes(scratch.File("c.zol")), ReadBytes(scratch.File("t.txt"))};
  }

  TempDir settingsDir{MemoryBackedDirectory()};
  TempDir dataDir{MemoryBackedDirectory()};
};

// Two collections upgraded at once through one settings directory: each ends
// with its own problems, and no work file is left.
TEST_F(SharedFiles, ConcurrentUpgradesOfTwoCollectionsStayApart) {
  const Bytes oldA = OldCollection(1);
  const Bytes oldB = OldCollection(2);
  const Expected a = Reference(oldA);
  const Expected b = Reference(oldB);
  ASSERT_NE(a.collection, b.collection);
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    WriteBytes(data("a.zol"), oldA);
    WriteBytes(data("b.zol"), oldB);
    std::remove(data("a.txt").c_str());
    std::remove(data("b.txt").c_str());
    const Child first = Start([&] { return ToText(settings(), data("a.zol"), data("a.txt")); });
    const Child second = Start([&] { return ToText(settings(), data("b.zol"), data("b.txt")); });
    const Ended one = Wait(first);
    const Ended two = Wait(second);
    EXPECT_EQ(one.code, 0) << one.err;
    EXPECT_EQ(two.code, 0) << two.err;
    ASSERT_EQ(ReadBytes(data("a.zol")), a.collection);
    ASSERT_EQ(ReadBytes(data("b.zol")), b.collection);
    ASSERT_EQ(ReadBytes(data("a.txt")), a.block);
    ASSERT_EQ(ReadBytes(data("b.txt")), b.block);
    ASSERT_EQ(settingsDir.Entries(), std::vector<std::string>{});
  }
}

// Two runs appending to one text at once: it ends with both blocks, whole,
// one after the other.
TEST_F(SharedFiles, TwoAppendsToOneTextKeepBothBlocksWhole) {
  const Expected a = Reference(OldCollection(1));
  const Expected b = Reference(OldCollection(2));
  WriteBytes(data("a.zol"), a.collection);
  WriteBytes(data("b.zol"), b.collection);
  const Bytes old = BytesOf("old text\r\n");
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    WriteBytes(data("t.txt"), old);
    const Child first = Start([&] { return ToText(settings(), data("a.zol"), data("t.txt")); });
    const Child second = Start([&] { return ToText(settings(), data("b.zol"), data("t.txt")); });
    const Ended one = Wait(first);
    const Ended two = Wait(second);
    EXPECT_EQ(one.code, 0) << one.err;
    EXPECT_EQ(two.code, 0) << two.err;
    const Bytes text = ReadBytes(data("t.txt"));
    ASSERT_TRUE(text == Concatenated({old, a.block, b.block}) || text == Concatenated({old, b.block, a.block}))
        << text.size() << " bytes";
    ASSERT_EQ(dataDir.Entries(), (std::vector<std::string>{"a.zol", "b.zol", "t.txt"}));
  }
}

// A run killed at each of its file operations in turn (a write with half of
// its bytes stored), upgrade included, and then the next run: the
// collection is the old one or the upgraded one, the text holds its old
// bytes and exactly the next run's block, and nothing of the killed run is
// left in either directory.
TEST_F(SharedFiles, KilledAtAnyStepTheNextRunFindsWholeFiles) {
  const Bytes old = OldCollection(1);
  const Expected expected = Reference(old);
  const Bytes oldText = BytesOf("old text\r\nwithout its last line end");
  const auto setup = [&] {
    WriteBytes(data("c.zol"), old);
    WriteBytes(data("t.txt"), oldText);
  };
  setup();
  TestContext counting;
  ASSERT_EQ(ToText(counting, settings(), data("c.zol"), data("t.txt")), 0);
  int counts[std::size(kAllFileOps)];
  for (FileOp op : kAllFileOps) counts[static_cast<int>(op)] = counting.faults.OperationCount(op);
  int cutBacks = 0;
  for (FileOp op : kAllFileOps) {
    for (int n = 1; n <= counts[static_cast<int>(op)]; ++n) {
      SCOPED_TRACE(testing::Message() << "killed at " << FileOpName(op) << " #" << n);
      setup();
      const Child killed = Start([&] {
        TestContext context;
        context.faults.ArmSignal(op, n, SIGKILL);
        return ToText(context, settings(), data("c.zol"), data("t.txt"));
      });
      const Ended end = Wait(killed);
      ASSERT_EQ(end.signal, SIGKILL);
      const Bytes collection = ReadBytes(data("c.zol"));
      EXPECT_TRUE(collection == old || collection == expected.collection);
      // Bytes of the killed run's block left in the text are the next run's to undo, and to tell.
      const bool leftABlock = ReadBytes(data("t.txt")).size() > oldText.size();

      TestContext context;
      const RunResult next = ZolmarToText(context, settings(), data("c.zol"), data("t.txt"));
      ASSERT_TRUE(next.ok()) << DescribeRunResult(next);
      EXPECT_EQ(ReadBytes(data("c.zol")), expected.collection);
      EXPECT_EQ(ReadBytes(data("t.txt")), Concatenated({oldText, expected.block}));
      EXPECT_EQ(settingsDir.Entries(), std::vector<std::string>{});
      EXPECT_EQ(dataDir.Entries(), (std::vector<std::string>{"c.zol", "t.txt"}));
      if (leftABlock) {
        ++cutBacks;
        ASSERT_EQ(next.notices.size(), 1u);
        EXPECT_EQ(NoticeSentence(next.notices.front()), "an interrupted append to " + data("t.txt") +
                                                             " was undone (cut back to " +
                                                             std::to_string(oldText.size()) + " bytes)");
      } else {
        EXPECT_TRUE(next.notices.empty());
      }
    }
  }
  // Some kill must fall inside the append, or the undoing above went untried.
  EXPECT_GT(cutBacks, 0);
}

// SIGINT, SIGTERM or SIGHUP while the block is written or synced: the text is
// cut back, the journal goes, the one-line message is printed and the run
// ends with exit code 1.
TEST_F(SharedFiles, InterruptedAppendIsCutBackWithOneLine) {
  const Expected expected = Reference(OldCollection(1));
  WriteBytes(data("c.zol"), expected.collection);
  const Bytes oldText = BytesOf("old text\r\n");
  struct Moment {
    FileOp op;
    const char* name;
  };
  for (const Moment moment : {Moment{FileOp::kWrite, "writing the block"}, Moment{FileOp::kSync, "syncing it"}}) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
      SCOPED_TRACE(testing::Message() << moment.name << ", signal " << signal);
      WriteBytes(data("t.txt"), oldText);
      const Child interrupted = Start([&] {
        TestContext context;
        context.faults.ArmSignal(moment.op, 1, signal);
        return ToText(context, settings(), data("c.zol"), data("t.txt"));
      });
      const Ended end = Wait(interrupted);
      ASSERT_TRUE(end.exited) << "killed by signal " << end.signal;
      EXPECT_EQ(end.code, 1);
      EXPECT_EQ(end.err, "zebconv: interrupted; " + data("t.txt") + " is as it was\n");
      EXPECT_EQ(ReadBytes(data("t.txt")), oldText);
      EXPECT_EQ(dataDir.Entries(), (std::vector<std::string>{"c.zol", "t.txt"}));
    }
  }
}

// A solve holds the collection's lock from reading it to installing the
// solved one. Another run that installs a collection meanwhile waits, and its
// collection is kept; it is never overwritten by the solved old one. (The
// solve is stopped after it has read the collection, before it installs.)
TEST_F(SharedFiles, ASolveNeverOverwritesACollectionInstalledMeanwhile) {
  const Bytes puzzle = ZolmarCollectionOf(
      {ZolmarCells("..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..")});
  std::string grid;
  for (const char* row : {"123456789", "456789123", "789123456", "234567891", "567891234", "891234567",
                          "345678912", "678912345", "912345678"})
    grid += std::string(row) + "\r\n";
  WriteBytes(data("in.txt"), BytesOf(grid));
  Bytes installed;
  {
    TempDir scratch;
    TestContext context;
    ASSERT_TRUE(TextToZolmar(context, scratch.File("zebconv.ini"), scratch.File("c.zol"), data("in.txt")).ok());
    installed = ReadBytes(scratch.File("c.zol"));
  }
  WriteBytes(data("c.zol"), puzzle);
  TestContext counting;
  ASSERT_TRUE(SolveCollection(counting, ZolmarDescription(), settings(), data("c.zol")).ok);
  ASSERT_NE(ReadBytes(data("c.zol")), puzzle);
  // The solve's last open is that of its new collection, after the read.
  const int installOpen = counting.faults.OperationCount(FileOp::kOpen);

  WriteBytes(data("c.zol"), puzzle);
  const Child solve = Start([&] {
    TestContext context;
    context.faults.ArmSignal(FileOp::kOpen, installOpen, SIGSTOP);
    return SolveCollection(context, ZolmarDescription(), settings(), data("c.zol")).ok ? 0 : 1;
  });
  int status = 0;
  ASSERT_EQ(::waitpid(solve.pid, &status, WUNTRACED), solve.pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  int waits[2];
  ASSERT_EQ(::pipe(waits), 0);
  const Child install = Start([&] {
    ::close(waits[0]);
    TestContext context;
    context.faults.TellLockWaitsTo(waits[1]);
    return TextToZolmar(context, settings(), data("c.zol"), data("in.txt")).ok() ? 0 : 1;
  });
  ::close(waits[1]);
  // The install tells when it waits for the solve's lock; had it not to
  // wait, it would end and the pipe close without a word.
  char waited = 0;
  EXPECT_EQ(::read(waits[0], &waited, 1), 1) << "the install did not wait for the solve";
  ::close(waits[0]);
  EXPECT_EQ(::waitpid(install.pid, &status, WNOHANG), 0) << "the install did not wait for the solve";
  ::kill(solve.pid, SIGCONT);
  EXPECT_EQ(Wait(solve).code, 0);
  EXPECT_EQ(Wait(install).code, 0);
  EXPECT_EQ(ReadBytes(data("c.zol")), installed);
  EXPECT_EQ(dataDir.Entries(), (std::vector<std::string>{"c.zol", "in.txt"}));
}


// A solve of an old-layout collection upgrades it first, renaming the new
// file in. Stopped at each of its opens and renames while a to-collection
// run replaces the collection, the solve and the install take turns: the
// installed collection (a grid every digit given, which a solve leaves as it
// is) is what remains, whichever went first, and both report success.
TEST_F(SharedFiles, ASolveThatUpgradesTakesTurnsWithAnInstallAtEveryStep) {
  std::string grid;
  for (const char* row : {"123456789", "456789123", "789123456", "234567891", "567891234", "891234567",
                          "345678912", "678912345", "912345678"})
    grid += std::string(row) + "\r\n";
  WriteBytes(data("in.txt"), BytesOf(grid));
  Bytes installed;
  {
    TempDir scratch;
    TestContext context;
    ASSERT_TRUE(TextToZolmar(context, scratch.File("zebconv.ini"), scratch.File("c.zol"), data("in.txt")).ok());
    installed = ReadBytes(scratch.File("c.zol"));
  }
  // The old layout of one problem that has one solution, so that the solve
  // has something to install: a status word, then each row's nine cells in
  // nibbles, five bytes a row.
  const Bytes cells =
      ZolmarCells("..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..");
  Bytes old = {7, 0};
  for (int row = 0; row < 9; ++row) {
    const std::uint8_t* c = cells.data() + 9 * row;
    for (int k = 0; k < 4; ++k) old.push_back(static_cast<std::uint8_t>(c[2 * k] << 4 | c[2 * k + 1]));
    old.push_back(static_cast<std::uint8_t>(c[8] << 4));
  }
  for (int record = 1; record < 100; ++record) {
    old.insert(old.end(), {8, 0});
    old.insert(old.end(), kOldZolmarRecordSize - 2, 0);
  }
  WriteBytes(data("c.zol"), old);
  TestContext counting;
  ASSERT_TRUE(SolveCollection(counting, ZolmarDescription(), settings(), data("c.zol")).ok);
  const int opens = counting.faults.OperationCount(FileOp::kOpen);
  const int renames = counting.faults.OperationCount(FileOp::kRename);
  ASSERT_GE(renames, 2) << "the upgrade renames its work file in, the solve its collection";

  int waitedSteps = 0;  // the steps at which the stopped solve held the lock that the install asked for
  for (const auto& [op, count] : {std::pair{FileOp::kOpen, opens}, std::pair{FileOp::kRename, renames}}) {
    for (int step = 1; step <= count; ++step) {
      SCOPED_TRACE(std::string(op == FileOp::kOpen ? "open " : "rename ") + std::to_string(step));
      WriteBytes(data("c.zol"), old);
      const Child solve = Start([&] {
        TestContext context;
        context.faults.ArmSignal(op, step, SIGSTOP);
        return SolveCollection(context, ZolmarDescription(), settings(), data("c.zol")).ok ? 0 : 1;
      });
      int status = 0;
      ASSERT_EQ(::waitpid(solve.pid, &status, WUNTRACED), solve.pid);
      ASSERT_TRUE(WIFSTOPPED(status));
      int waits[2];
      ASSERT_EQ(::pipe(waits), 0);
      const Child install = Start([&] {
        ::close(waits[0]);
        TestContext context;
        context.faults.TellLockWaitsTo(waits[1]);
        return TextToZolmar(context, settings(), data("c.zol"), data("in.txt")).ok() ? 0 : 1;
      });
      ::close(waits[1]);
      // The install goes as far as it may: it waits for the lock that the
      // stopped solve holds (a byte), or it ends (the pipe closes).
      char waited = 0;
      const ssize_t told = ::read(waits[0], &waited, 1);
      EXPECT_GE(told, 0);
      waitedSteps += told == 1;
      ::close(waits[0]);
      ::kill(solve.pid, SIGCONT);
      EXPECT_EQ(Wait(solve).code, 0);
      EXPECT_EQ(Wait(install).code, 0);
      EXPECT_EQ(ReadBytes(data("c.zol")), installed);
    }
  }
  EXPECT_GT(waitedSteps, 0) << "the solve holds the collection's lock from its read to its install";
}


// --- Import sets ---

// `count` copies of one problem whose first given is `digit`, as a source.
struct Problems {
  std::vector<ZolmarProblem> all;
  std::size_t at = 0;
  ProblemSource<ZolmarProblem> Source() {
    return {[this](ZolmarProblem& p) {
              if (at == all.size()) return false;
              p = all[at++];
              return true;
            },
            [] { return false; }, {}};
  }
};

Problems MarkedProblems(int count, std::uint8_t digit) {
  Problems problems;
  ZolmarProblem problem;
  problem.status = ZOL_STATUS_FROM_TEXT;
  problem.cells[0] = digit;
  problems.all.assign(static_cast<std::size_t>(count), problem);
  return problems;
}

int ImportSet(TestContext& context, const std::string& collection, int count, std::uint8_t digit) {
  Problems problems = MarkedProblems(count, digit);
  const ProblemSetResult set =
      InstallProblemSet<ZolmarProblem>(context, collection, [] { return std::string("in.txt"); }, problems.Source(), {});
  if (!set.result.ok()) std::fprintf(stderr, "%s\n", DescribeRunResult(set.result).c_str());
  return set.result.ok() ? 0 : 1;
}

// The first given of every problem of every member, and how many members.
struct SetContents {
  int members = 0;
  std::vector<int> digits;  // one per problem, in order
};

SetContents ContentsOf(const std::string& collection) {
  SetContents contents;
  for (int n = 1; Exists(SetMemberName(collection, n)); ++n) {
    ++contents.members;
    const Bytes bytes = ReadBytes(SetMemberName(collection, n));
    for (std::size_t at = 16; at + 2 <= bytes.size();) {
      const int status = bytes[at] | bytes[at + 1] << 8;
      at += 2;
      if (status == ZOL_STATUS_EMPTY) continue;
      if (at + 81 > bytes.size()) break;
      contents.digits.push_back(bytes[at]);
      at += 81;
    }
  }
  return contents;
}

// Two imports into one set at once, round after round: each takes its turn,
// and the set holds one import's problems, all of them, never a mix.
TEST_F(SharedFiles, TwoImportsIntoOneSetTakeTurns) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    for (int n = 1; n <= 4; ++n) std::filesystem::remove(data(SetMemberName("set.zol", n)));
    if (round % 2) {
      TestContext context;
      ASSERT_EQ(ImportSet(context, data("set.zol"), 50, 3), 0);  // a set there already, or not
    }
    const Child first = Start([&] { TestContext c; return ImportSet(c, data("set.zol"), 250, 1); });
    const Child second = Start([&] { TestContext c; return ImportSet(c, data("set.zol"), 250, 2); });
    const Ended one = Wait(first);
    const Ended two = Wait(second);
    EXPECT_EQ(one.code, 0) << one.err;
    EXPECT_EQ(two.code, 0) << two.err;
    const SetContents set = ContentsOf(data("set.zol"));
    EXPECT_EQ(set.members, 3);
    ASSERT_EQ(set.digits.size(), 250u);
    EXPECT_TRUE(std::all_of(set.digits.begin(), set.digits.end(), [&](int d) { return d == set.digits[0]; }))
        << "a mix of both imports";
    EXPECT_EQ(dataDir.Entries(), (std::vector<std::string>{"set-002.zol", "set-003.zol", "set.zol"}));
  }
}

// An import of 250 over a set of 1050 (eleven members), killed at every step:
// the set is the old one whole, or the new one whole once the next run has
// finished what the journal records; that run says so. Then the next import
// (of 120) installs its own set whole, removes what no longer belongs, and no
// file of the killed run is left.
TEST_F(SharedFiles, AnImportKilledAtAnyStepIsFinishedOrLeftWholeByTheNext) {
  const auto setup = [&] {
    for (int n = 1; n <= 11; ++n) std::filesystem::remove(data(SetMemberName("set.zol", n)));
    TestContext context;
    ASSERT_EQ(ImportSet(context, data("set.zol"), 1050, 1), 0);
  };
  setup();
  TestContext counting;
  ASSERT_EQ(ImportSet(counting, data("set.zol"), 250, 2), 0);
  int counts[std::size(kAllFileOps)];
  for (FileOp op : kAllFileOps) counts[static_cast<int>(op)] = counting.faults.OperationCount(op);
  int finished = 0;
  for (FileOp op : kAllFileOps) {
    for (int n = 1; n <= counts[static_cast<int>(op)]; ++n) {
      SCOPED_TRACE(testing::Message() << "killed at " << FileOpName(op) << " #" << n);
      setup();
      const Child killed = Start([&] {
        TestContext context;
        context.faults.ArmSignal(op, n, SIGKILL);
        return ImportSet(context, data("set.zol"), 250, 2);
      });
      ASSERT_EQ(Wait(killed).signal, SIGKILL);
      const bool journal = Exists(SetJournalPath(data("set.zol")));
      const SetContents left = ContentsOf(data("set.zol"));
      if (!journal) {
        const bool old = left.members == 11 && left.digits == std::vector<int>(1050, 1);
        const bool young = left.members == 3 && left.digits == std::vector<int>(250, 2);
        EXPECT_TRUE(old || young) << left.members << " members";
      }

      TestContext context;
      Problems next = MarkedProblems(120, 3);
      const ProblemSetResult set = InstallProblemSet<ZolmarProblem>(
          context, data("set.zol"), [] { return std::string("in.txt"); }, next.Source(), {});
      ASSERT_TRUE(set.result.ok()) << DescribeRunResult(set.result);
      EXPECT_EQ(set.notices.size(), journal ? 1u : 0u);
      finished += journal;
      const SetContents now = ContentsOf(data("set.zol"));
      EXPECT_EQ(now.members, 2);
      EXPECT_EQ(now.digits, std::vector<int>(120, 3));
      EXPECT_EQ(dataDir.Entries(), (std::vector<std::string>{"set-002.zol", "set.zol"}));
    }
  }
  // Some kill must fall inside the install, or the finishing went untried.
  EXPECT_GT(finished, 0);
}

// The names of a set's members and of its journal, however the first name is
// given: all beside it, never elsewhere.
TEST(ImportSetNames, MembersAndJournalLieBesideTheFirstName) {
  const struct {
    const char* collection;
    const char* third;
    const char* journal;
  } cases[] = {
      {"set.zol", "set-003.zol", ".set.zol.zebconv-set"},
      {"d/set.nuk", "d/set-003.nuk", "d/.set.nuk.zebconv-set"},
      {"/a/b.c/set.zol", "/a/b.c/set-003.zol", "/a/b.c/.set.zol.zebconv-set"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SetMemberName(c.collection, 1), c.collection);
    EXPECT_EQ(SetMemberName(c.collection, 3), c.third);
    EXPECT_EQ(SetJournalPath(c.collection), c.journal);
  }
}

}  // namespace
}  // namespace zeb::test
