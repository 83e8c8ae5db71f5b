// Every file operation of an upgrade and of both runs made to fail in turn:
// no failure may lose or half-write the user's data, or leave a temporary or
// work file behind.

#include <gtest/gtest.h>

#include "every_fault.h"
#include "test_context.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_runs.h"
#include "zolmar_test_files.h"

namespace zeb {
namespace {

using test::Bytes;

// An old-layout collection of a few records and its version-2 form.
struct OldCollection {
  Bytes old;
  Bytes upgraded;
};

OldCollection MakeOldCollection() {
  OldCollection c;
  std::vector<test::Slot> slots;
  for (int i = 0; i < 5; ++i) {
    const bool empty = i == 1;
    const ZolmarProblem problem = test::UniformProblem(static_cast<std::uint8_t>(i + 1), 7);
    const Bytes record = test::OldRecord(empty ? 8 : 7, problem);
    c.old.insert(c.old.end(), record.begin(), record.end());
    slots.push_back(empty ? test::Slot{} : test::Slot{problem});
  }
  c.upgraded = test::Version2Collection(slots);
  return c;
}

class ZolmarFaults : public testing::Test {
 protected:
  // No settings file: a failed read of it gives the same defaults.
  std::string settings() const { return settingsDir.File("zebconv.ini"); }
  std::string work() const { return settingsDir.File("zebzol.wk"); }
  std::string collection() const { return dataDir.File("puzzles.zol"); }
  std::string text() const { return dataDir.File("puzzles.txt"); }

  void ExpectNoLeftovers() {
    EXPECT_TRUE(settingsDir.Entries().empty()) << "a work file was left";
    EXPECT_EQ(dataDir.Entries(), (std::vector<std::string>{"puzzles.txt", "puzzles.zol"}));
    EXPECT_EQ(user.services.busyDepth, 0);
  }

  test::TempDir settingsDir;
  test::TempDir dataDir;
  test::TestContext user;
};

TEST_F(ZolmarFaults, UpgradeLosesNothing) {
  const OldCollection c = MakeOldCollection();
  test::ForEveryFault(
      user.faults,
      [&] {
        test::WriteText(work(), "stale");  // exercises its removal too
        test::WriteBytes(collection(), c.old);
        test::WriteText(text(), "");
      },
      [&] {
        UpgradeZolmarFile(user, settings(), collection());
        return test::ReadBytes(collection()) == c.upgraded;
      },
      [&](bool upgraded) {
        if (!upgraded) {
          EXPECT_EQ(test::ReadBytes(collection()), c.old);
        }
        // A stale work file whose removal failed is overwritten and moved, or
        // stays as it was: it never holds the only copy of anything.
        const std::vector<std::string> left = settingsDir.Entries();
        if (!left.empty()) {
          EXPECT_EQ(left, std::vector<std::string>{"zebzol.wk"});
          EXPECT_EQ(test::ReadText(work()), "stale");
        }
        std::remove(work().c_str());
        ExpectNoLeftovers();
        EXPECT_TRUE(user.services.messages.empty());
      });
}

TEST_F(ZolmarFaults, ToTextAppendsAllOrNothing) {
  // Through an upgrade, so its faults meet the run's.
  const OldCollection c = MakeOldCollection();
  const std::string oldText = "old text\r\n";
  Bytes expectedText;
  {
    test::TempDir scratch;
    test::WriteBytes(scratch.File("a.zol"), c.upgraded);
    test::WriteText(scratch.File("a.txt"), oldText);
    ASSERT_TRUE(ZolmarToText(user, settings(), scratch.File("a.zol"), scratch.File("a.txt")).ok());
    expectedText = test::ReadBytes(scratch.File("a.txt"));
  }
  test::ForEveryFault(
      user.faults,
      [&] {
        test::WriteBytes(collection(), c.old);
        test::WriteText(text(), oldText);
      },
      [&] { return ZolmarToText(user, settings(), collection(), text()).ok(); },
      [&](bool succeeded) {
        const Bytes collectionNow = test::ReadBytes(collection());
        EXPECT_TRUE(collectionNow == c.old || collectionNow == c.upgraded);
        const Bytes textNow = test::ReadBytes(text());
        if (succeeded) {
          EXPECT_EQ(textNow, expectedText);
        } else {
          EXPECT_TRUE(test::ReadText(text()) == oldText || textNow == expectedText);
        }
        ExpectNoLeftovers();
      });
}

TEST_F(ZolmarFaults, ToCollectionReplacesWholeOrNotAtAll) {
  const Bytes existing = test::FullCollection({test::UniformProblem(1), test::UniformProblem(2)});
  std::string input;
  for (int p = 0; p < 3; ++p) {
    input += "\r\n*ZOLMAR\r\n";
    for (int r = 0; r < 9; ++r) input += std::string(9, static_cast<char>('4' + p)) + "\r\n";
  }
  const Bytes built = test::FullCollection(
      {test::UniformProblem(4), test::UniformProblem(5), test::UniformProblem(6)});
  test::ForEveryFault(
      user.faults,
      [&] {
        test::WriteBytes(collection(), existing);
        test::WriteText(text(), input);
      },
      [&] {
        const RunResult result = TextToZolmar(user, settings(), collection(), text());
        return result.ok() && result.problems == 3;
      },
      [&](bool succeeded) {
        EXPECT_EQ(test::ReadBytes(collection()), succeeded ? built : existing);
        EXPECT_EQ(test::ReadText(text()), input);
        ExpectNoLeftovers();
      });
}

TEST_F(ZolmarFaults, FailuresNameTheFileAndTheCause) {
  test::WriteBytes(collection(), test::FullCollection({test::UniformProblem(1)}));
  test::WriteText(text(), "x");

  // The text file's write: the only write of a to-text run.
  user.faults.Arm(test::FileOp::kWrite, 1, test::FaultKind::kDiskFull);
  RunResult result = ZolmarToText(user, settings(), collection(), text());
  EXPECT_EQ(result.outcome, RunOutcome::kWriteFailed);
  EXPECT_EQ(result.file, text());
  EXPECT_EQ(RunCause(result), "No space left on device");
  EXPECT_EQ(test::ReadText(text()), "x");

  // Reading the text in a to-collection run: the first read is the settings
  // file's, which is absent, so the text's read is the first that counts.
  test::WriteText(text(), std::string(9 * 10, '1'));
  user.faults.Reset();
  user.faults.Arm(test::FileOp::kRead, 1);
  result = TextToZolmar(user, settings(), collection(), text());
  EXPECT_EQ(result.outcome, RunOutcome::kReadFailed);
  EXPECT_EQ(result.file, text());
  EXPECT_FALSE(result.cause.ok());
}

// An upgrade that fails leaves the collection in the old layout; the run then
// names what made the upgrade fail, not merely the layout it found.
TEST_F(ZolmarFaults, AFailedUpgradeNamesItsCause) {
  const OldCollection c = MakeOldCollection();
  struct Case {
    const char* name;
    test::FileOp op;
    test::FaultKind kind;
    const char* cause;
  };
  const Case cases[] = {
      // The upgrade writes first: the work file's header.
      {"disk full", test::FileOp::kWrite, test::FaultKind::kDiskFull, "No space left on device"},
      {"sync", test::FileOp::kSync, test::FaultKind::kError, "Input/output error"},
      {"rename", test::FileOp::kRename, test::FaultKind::kError, "Input/output error"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    test::WriteBytes(collection(), c.old);
    test::WriteText(text(), "x");
    user.faults.Reset();
    user.faults.Arm(k.op, 1, k.kind);
    const RunResult result = ZolmarToText(user, settings(), collection(), text());
    EXPECT_TRUE(user.faults.FaultFired());
    EXPECT_EQ(result.outcome, RunOutcome::kCannotUpgrade);
    EXPECT_EQ(result.file, collection());
    EXPECT_EQ(RunCause(result), k.cause);
    EXPECT_EQ(DescribeRunResult(result), "cannot upgrade " + collection() + ": " + k.cause);
    EXPECT_EQ(test::ReadBytes(collection()), c.old);
    EXPECT_EQ(test::ReadText(text()), "x");
    ExpectNoLeftovers();
  }
}

}  // namespace
}  // namespace zeb
