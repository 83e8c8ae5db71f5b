// The command line run in this process on a file system that fails on
// demand: whatever fails, its one line on stderr names the file and the real
// cause, as a full disk or an I/O error reports it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command.h"
#include "test_context.h"
#include "test_files.h"
#include "zolmar/zolmar_file.h"

namespace zeb::test {
namespace {

struct Outcome {
  int exitCode;
  std::string err;
};

// The command run with its standard streams in memory: its exit code and
// what it printed to standard error.
Outcome RunInProcess(TestContext& context, const std::vector<std::string>& words) {
  context.KeepPrintedInMemory();
  const std::size_t before = context.Err().size();
  const int exitCode = RunCommandLine(context, words);
  return {exitCode, context.Err().substr(before)};
}

// Two records of the old ZOLMAR layout: a status word and 45 packed bytes each.
Bytes OldZolmarFile() {
  Bytes old;
  for (int record = 0; record < 2; ++record) {
    old.insert(old.end(), {7, 0});
    old.insert(old.end(), 45, 0x12);
  }
  return old;
}

// One slot of the old NukaNuka layout, 2 x 1 cells, and the start of a second.
Bytes OldNukaNukaFile() {
  Bytes old(10004 + 6, 0);
  const Bytes slot = {1, 0, 2, 1, 5, 6};
  std::copy(slot.begin(), slot.end(), old.begin());
  return old;
}

struct FullDiskCase {
  const char* name;
  std::vector<std::string> words;  // after the settings option; files relative to the directory
  Bytes collection;                // written as the words' collection
  const char* collectionName;
  FileOp op;
  FaultKind kind;
  std::string line;  // what stderr says, "DIR/" standing for the directory
};

class CommandLineCause : public testing::TestWithParam<FullDiskCase> {};

TEST_P(CommandLineCause, TheOneLineNamesTheRealCause) {
  const FullDiskCase& c = GetParam();
  TempDir dir;
  TestContext context;
  WriteBytes(dir.File(c.collectionName), c.collection);
  WriteText(dir.File("t.txt"), "before\r\n");
  std::vector<std::string> words = {c.words[0], "--settings", dir.File("zebconv.ini")};
  for (std::size_t i = 1; i < c.words.size(); ++i) words.push_back(dir.File(c.words[i]));

  context.faults.Arm(c.op, 1, c.kind);
  const Outcome outcome = RunInProcess(context, words);
  EXPECT_TRUE(context.faults.FaultFired());
  EXPECT_EQ(outcome.exitCode, 1);
  std::string expected = c.line;
  expected.replace(expected.find("DIR/"), 4, dir.path() + "/");
  EXPECT_EQ(outcome.err, expected + "\n");
  // Nothing of the user's was changed, and nothing was left beside it.
  EXPECT_EQ(ReadBytes(dir.File(c.collectionName)), c.collection);
  EXPECT_EQ(ReadText(dir.File("t.txt")), "before\r\n");
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{c.collectionName, "t.txt"}));
}

const FullDiskCase kFullDiskCases[] = {
    // The upgrade writes first: the work file beside the settings file.
    {"ZolmarUpgradeOnAFullDisk", {"to-text", "c.zol", "t.txt"}, OldZolmarFile(), "c.zol",
     FileOp::kWrite, FaultKind::kDiskFull,
     "zebconv: cannot upgrade DIR/c.zol: No space left on device"},
    {"NukaNukaUpgradeOnAFullDisk", {"to-text", "c.nuk", "t.txt"}, OldNukaNukaFile(), "c.nuk",
     FileOp::kWrite, FaultKind::kDiskFull,
     "zebconv: cannot upgrade DIR/c.nuk: No space left on device"},
    {"UpgradeWhoseSyncFails", {"to-text", "c.zol", "t.txt"}, OldZolmarFile(), "c.zol",
     FileOp::kSync, FaultKind::kError, "zebconv: cannot upgrade DIR/c.zol: Input/output error"},
    {"UpgradeWhoseInstallFails", {"to-text", "c.nuk", "t.txt"}, OldNukaNukaFile(), "c.nuk",
     FileOp::kRename, FaultKind::kError, "zebconv: cannot upgrade DIR/c.nuk: Input/output error"},
};

INSTANTIATE_TEST_SUITE_P(Faults, CommandLineCause, testing::ValuesIn(kFullDiskCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A to-text run on a full disk after an upgrade that went well, and a
// to-collection run whose new collection cannot be written.
TEST(CommandLineCauseAfterTheUpgrade, WritesOnAFullDiskSayNoSpaceLeft) {
  TempDir dir;
  TestContext context;
  WriteBytes(dir.File("c.zol"), OldZolmarFile());
  const std::string settings = dir.File("zebconv.ini");
  // The first to-text run upgrades; the second only appends.
  ASSERT_EQ(RunInProcess(context, {"to-text", "--settings", settings, dir.File("c.zol"),
                                   dir.File("t.txt")})
                .exitCode,
            0);
  const std::string text = ReadText(dir.File("t.txt"));

  context.faults.Reset();
  context.faults.Arm(FileOp::kWrite, 1, FaultKind::kDiskFull);
  Outcome outcome = RunInProcess(
      context, {"to-text", "--settings", settings, dir.File("c.zol"), dir.File("t.txt")});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.err, "zebconv: cannot write " + dir.File("t.txt") + ": No space left on device\n");
  EXPECT_EQ(ReadText(dir.File("t.txt")), text);

  const Bytes collection = ReadBytes(dir.File("c.zol"));
  context.faults.Reset();
  context.faults.Arm(FileOp::kWrite, 1, FaultKind::kDiskFull);
  outcome = RunInProcess(
      context, {"to-collection", "--settings", settings, dir.File("t.txt"), dir.File("c.zol")});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.err, "zebconv: cannot write " + dir.File("c.zol") + ": No space left on device\n");
  EXPECT_EQ(ReadBytes(dir.File("c.zol")), collection);
}

// A collection that cannot be read is told as such, not listed as a
// collection whose slots are missing.
TEST(CommandLineRead, ListTellsAReadError) {
  TempDir dir;
  TestContext context;
  Bytes collection(kZolmarHeader.begin(), kZolmarHeader.end());
  for (int slot = 0; slot < kZolmarSlots; ++slot) collection.insert(collection.end(), {ZOL_STATUS_EMPTY, 0});
  WriteBytes(dir.File("c.zol"), collection);
  EXPECT_EQ(RunInProcess(context, {"list", dir.File("c.zol")}).exitCode, 0);
  context.faults.Reset();
  context.faults.Arm(FileOp::kRead, 1);
  const Outcome outcome = RunInProcess(context, {"list", dir.File("c.zol")});
  EXPECT_TRUE(context.faults.FaultFired());
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.err, "zebconv: cannot read " + dir.File("c.zol") + ": Input/output error\n");
}

// An import installs its collections as one set. A rename that fails up to
// the first member's (the journal's, the first member's) changes nothing; one
// that fails among the later members leaves the set's journal, and the next
// import into it finishes the set first and says so.
TEST(CommandLineImport, AFailedInstallIsUndoneOrFinishedByTheNextImport) {
  const std::string grid = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
  for (int failing = 1; failing <= 4; ++failing) {
    SCOPED_TRACE(failing);
    TempDir dir;
    TestContext context;
    std::string text;
    for (int n = 0; n < 250; ++n) text += grid + "\n";  // three collections
    WriteText(dir.File("in.txt"), text);
    const std::vector<std::string> words = {"import", "--settings", dir.File("zebconv.ini"), "--from", "line",
                                            dir.File("in.txt"), dir.File("c.zol")};
    context.faults.Arm(FileOp::kRename, failing);
    const Outcome outcome = RunInProcess(context, words);
    EXPECT_TRUE(context.faults.FaultFired());
    EXPECT_EQ(outcome.exitCode, 1);
    const std::string names[] = {dir.File("c.zol"), dir.File("c-002.zol"), dir.File("c-003.zol")};
    int installed = 0;
    for (const std::string& name : names) installed += Exists(name);
    const bool journal = Exists(dir.File(".c.zol.zebconv-set"));
    if (failing <= 2) {
      EXPECT_EQ(installed, 0) << outcome.err;
      EXPECT_FALSE(journal);
      EXPECT_NE(outcome.err.find("nothing imported; " + names[0] + " is unchanged"), std::string::npos) << outcome.err;
    } else {
      EXPECT_EQ(installed, failing - 2) << outcome.err;  // the members renamed before the fault stay
      EXPECT_TRUE(journal);
      EXPECT_NE(outcome.err.find("the next import into " + names[0] + " finishes it"), std::string::npos)
          << outcome.err;
    }
    context.faults.Reset();
    const Outcome next = RunInProcess(context, words);
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.err.find("finished the import into " + names[0]) != std::string::npos, journal) << next.err;
    for (const std::string& name : names) EXPECT_TRUE(Exists(name)) << name;
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"c-002.zol", "c-003.zol", "c.zol", "in.txt"}));
  }
}

}  // namespace
}  // namespace zeb::test
