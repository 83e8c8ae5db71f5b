// The two conversion runs on real files: what they append or build, the
// settings they follow, and what they leave when there is nothing to do.

#include <gtest/gtest.h>

#include "test_context.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_runs.h"
#include "zolmar_test_files.h"

namespace zeb {
namespace {

using test::Bytes;

// "*ZOLMAR 問題番号"
const std::string kHeaderStart = "*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86";

// Builds the half-width text expected for one grid whose 81 cells hold the same digit: an empty
// line, the header, then nine rows, each ended by CR LF. The number is the slot index plus one, so
// slots[4] appears as 005. The padding yields three digits for 1 to 99 only.
std::string HalfWidthBlock(int number, char digit) {
  std::string block = "\r\n" + kHeaderStart + (number < 10 ? "00" : "0") + std::to_string(number) + "\r\n";
  for (int r = 0; r < 9; ++r) block += std::string(9, digit) + "\r\n";
  return block;
}

// GoogleTest builds a new fixture for each test, so no files or busy counts carry over between
// tests. The settings file sits in a directory of its own, which lets tests compare the full
// listing of dataDir. A test that writes no settings runs on the defaults, which give half-width
// digits without ruled lines.
class ZolmarRuns : public testing::Test {
 protected:
  std::string settings() const { return settingsDir.File("zebconv.ini"); }
  std::string collection() const { return dataDir.File("puzzles.zol"); }
  std::string text() const { return dataDir.File("puzzles.txt"); }

  RunResult ToText() { return ZolmarToText(user, settings(), collection(), text()); }
  RunResult ToCollection() { return TextToZolmar(user, settings(), collection(), text()); }

  // The counts add up over the runs of a test, so the call count has only a lower bound, while the
  // depth must be back at zero after success and failure alike.
  void ExpectBusyBalanced() {
    EXPECT_GE(user.services.busyCalls, 1);
    EXPECT_EQ(user.services.busyDepth, 0);
  }

  test::TempDir settingsDir;
  test::TempDir dataDir;
  test::TestContext user;
};

// The CR LF that opens the appended text is written even when no slot is occupied, so text that
// already ended its last line gains an empty one.
TEST_F(ZolmarRuns, AllEmptyCollectionAppendsOneCrLf) {
  test::WriteBytes(collection(), test::FullCollection({}));
  test::WriteText(text(), "kept\r\n");
  const RunResult result = ToText();
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.problems, 0);
  EXPECT_EQ(test::ReadText(text()), "kept\r\n\r\n");
  ExpectBusyBalanced();
}

TEST_F(ZolmarRuns, MissingCollectionBecomesEmptyAndMissingTextIsCreated) {
  EXPECT_TRUE(ToText().ok());
  EXPECT_EQ(test::ReadBytes(collection()), test::FullCollection({}));
  EXPECT_EQ(test::ReadText(text()), "\r\n");
  EXPECT_TRUE(user.services.messages.empty());
}

TEST_F(ZolmarRuns, OccupiedSlotsKeepTheirNumbers) {
  std::vector<test::Slot> slots(100);
  slots[4] = test::UniformProblem(5);
  slots[9] = test::UniformProblem(6, 3);
  test::WriteBytes(collection(), test::Version2Collection(slots));
  test::WriteText(text(), "unterminated");  // its last line is ended by the first CR LF
  const RunResult result = ToText();
  EXPECT_EQ(result.problems, 2);
  // The first CR LF comes from the run itself and the second from the block, so one ends the old
  // last line and the other leaves an empty line before the header.
  const std::string block = "\r\n" + HalfWidthBlock(5, '5') + HalfWidthBlock(10, '6');
  EXPECT_EQ(test::ReadText(text()), "unterminated" + block);
  // A second run appends the same block again.
  ToText();
  EXPECT_EQ(test::ReadText(text()), "unterminated" + block + block);
}

TEST_F(ZolmarRuns, SlotsPastAShortCollectionGiveNothing) {
  Bytes bytes = test::Version2Collection(
      {test::UniformProblem(1), std::nullopt, test::UniformProblem(3), test::UniformProblem(4)});
  // An occupied slot takes 83 bytes, so 43 bytes of the fourth remain. That partial record counts
  // as no problem, and the slots beyond it are simply absent; neither makes the run fail.
  bytes.erase(bytes.end() - 40, bytes.end());  // the fourth problem cut short
  test::WriteBytes(collection(), bytes);
  const RunResult result = ToText();
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.problems, 2);
  EXPECT_EQ(test::ReadText(text()), "\r\n" + HalfWidthBlock(1, '1') + HalfWidthBlock(3, '3'));
}

TEST_F(ZolmarRuns, SettingsChooseTheLayout) {
  test::WriteBytes(collection(), test::FullCollection({test::UniformProblem(7)}));
  struct Case {
    const char* name;
    std::vector<std::string> settings;
    // Nine for the grid rows alone; Keisen adds ten ruled lines around and between them, which
    // makes 19.
    std::size_t lines;  // after the header
    std::string firstGridLine;
  } cases[] = {
      {"no section: half-width, nothing else", {"[System]", "Same=1"}, 9, "777777777"},
      {"Keisen=2 counts as on", {"[ZolmarTextOut]", "Keisen=2"}, 19, "+-+-+-+-+-+-+-+-+-+"},
      {"Hankaku=0 is full-width",
       {"[ZolmarTextOut]", "Hankaku=0"},
       9,
       test::Sjis("７７７７７７７７７")},
      {"Zero=x counts as off", {"[zolmartextout]", "zero=x"}, 9, "777777777"},
      {"Zero=1", {"[ZolmarTextOut]", "Zero=1"}, 9, "070707070707070707"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteSettings(settings(), c.settings);
    // The run appends, so the text is emptied to keep the previous case's output out of the
    // comparison.
    test::WriteText(text(), "");
    ASSERT_TRUE(ToText().ok());
    const std::string out = test::ReadText(text());
    const std::string start = "\r\n\r\n" + kHeaderStart + "001\r\n";
    ASSERT_EQ(out.substr(0, start.size()), start);
    std::size_t count = 0;
    // Each step moves just past the next CR LF. The walk ends exactly at out.size() because the
    // last line is terminated too, and with one occupied slot everything after the header belongs
    // to a single grid.
    for (std::size_t at = start.size(); at < out.size(); at = out.find("\r\n", at) + 2) ++count;
    EXPECT_EQ(count, c.lines);
    // Including the CR LF in the comparison pins the line's length, so a longer line that merely
    // starts the same way does not pass.
    EXPECT_EQ(out.substr(start.size(), c.firstGridLine.size() + 2), c.firstGridLine + "\r\n");
  }
}

TEST_F(ZolmarRuns, OldLayoutIsUpgradedFirst) {
  Bytes old = test::OldRecord(7, test::UniformProblem(2));
  const Bytes empty = test::OldRecord(8, test::UniformProblem(0));
  old.insert(old.end(), empty.begin(), empty.end());
  test::WriteBytes(collection(), old);
  EXPECT_EQ(ToText().problems, 1);
  EXPECT_EQ(test::ReadText(text()), "\r\n" + HalfWidthBlock(1, '2'));
  // The upgrade rewrites the collection file itself. The 7 of the first record survives as the
  // problem's status, the all-zero record becomes an empty slot, and two records stay two slots
  // instead of being padded to 100.
  EXPECT_EQ(test::ReadBytes(collection()),
            test::Version2Collection({test::UniformProblem(2, 7), std::nullopt}));
}

TEST_F(ZolmarRuns, CollectionNotInTheCurrentLayoutGivesNoText) {
  struct Case {
    const char* name;
    std::string collectionPath;
    Bytes bytes;
  } cases[] = {
      {"shorter than 16 bytes", collection(), Bytes(10, '9')},
      // An old file that is itself the work file cannot be upgraded.
      {"old layout left alone", settingsDir.File("zebzol.wk"), test::OldRecord(7, test::UniformProblem(1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteBytes(c.collectionPath, c.bytes);
    test::WriteText(text(), "old");
    RunResult result = ZolmarToText(user, settings(), c.collectionPath, text());
    EXPECT_EQ(result.outcome, RunOutcome::kCannotUpgrade);
    EXPECT_EQ(result.file, c.collectionPath);
    EXPECT_EQ(test::ReadText(text()), "old") << "not even the first CR LF";
    EXPECT_EQ(test::ReadBytes(c.collectionPath), c.bytes);

    // A run that cannot read its collection makes no text file either.
    std::remove(text().c_str());
    result = ZolmarToText(user, settings(), c.collectionPath, text());
    EXPECT_EQ(result.outcome, RunOutcome::kCannotUpgrade);
    EXPECT_FALSE(test::Exists(text()));
  }
  // Four failed runs have gone through this fixture by now, so this also checks that the early
  // returns end their busy state.
  ExpectBusyBalanced();
}

TEST_F(ZolmarRuns, TextThatCannotBeCreatedIsReported) {
  test::WriteBytes(collection(), test::FullCollection({test::UniformProblem(7)}));
  const std::string missing = dataDir.File("no-such-dir/out.txt");
  const RunResult result = ZolmarToText(user, settings(), collection(), missing);
  EXPECT_EQ(result.outcome, RunOutcome::kCannotCreateText);
  EXPECT_EQ(result.file, missing);
  EXPECT_EQ(RunCause(result), "No such file or directory");
}

TEST_F(ZolmarRuns, ToCollectionBuildsSlotsInTextOrder) {
  test::WriteBytes(collection(), Bytes(500, 0x55));  // replaced
  // The header numbers 7 and 2 play no part in placement: the problems land in the first two slots
  // in the order they are read.
  test::WriteText(text(), HalfWidthBlock(7, '3') + "\r\n" + HalfWidthBlock(2, '4'));
  const RunResult result = ToCollection();
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.problems, 2);
  const Bytes built = test::ReadBytes(collection());
  EXPECT_EQ(built, test::FullCollection({test::UniformProblem(3), test::UniformProblem(4)}));
  // A 16-byte header, 83 bytes for each of two problems and 2 for each of 98 empty slots make 378.
  // The old file had 500, so none of its tail may remain.
  EXPECT_EQ(built.size(), 16u + 83 * 2 + 2 * 98);
  // The exact listing also shows that no work file stays beside the collection.
  EXPECT_EQ(dataDir.Entries(), (std::vector<std::string>{"puzzles.txt", "puzzles.zol"}));
  ExpectBusyBalanced();
}

TEST_F(ZolmarRuns, ToCollectionFollowsTheZeroOption) {
  std::string rows;
  for (int r = 0; r < 9; ++r) rows += "010203040506070809\r\n";
  test::WriteText(text(), rows);
  // Reads the collection afresh on each call, so it sees what the latest run built; at(0) throws
  // if that run stored no problem.
  const auto firstRow = [&] {
    const ZolmarProblem problem = test::OccupiedSlots(test::ReadBytes(collection())).at(0);
    return std::vector<int>(problem.cells.begin(), problem.cells.begin() + 9);
  };
  test::WriteSettings(settings(), {"[ZolmarTextIn]", "Zero=1"});
  ASSERT_TRUE(ToCollection().ok());
  EXPECT_EQ(firstRow(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  test::WriteSettings(settings(), {"[ZolmarTextIn]", "Zero=0"});
  ASSERT_TRUE(ToCollection().ok());
  // Without the option the first nine characters, 010203040, are the row and the other nine are
  // ignored.
  EXPECT_EQ(firstRow(), (std::vector<int>{0, 1, 0, 2, 0, 3, 0, 4, 0}));
}

TEST_F(ZolmarRuns, TextWithoutProblemsLeavesTheCollection) {
  const Bytes existing = test::FullCollection({test::UniformProblem(1)});
  test::WriteBytes(collection(), existing);
  // The first line does not start with a cell character and the second has only eight cells, so
  // not even one row is gathered.
  test::WriteText(text(), "no puzzle in here\r\n12345678\r\n");
  const RunResult result = ToCollection();
  EXPECT_EQ(result.outcome, RunOutcome::kNoProblemFound);
  EXPECT_EQ(result.file, text());
  EXPECT_EQ(DescribeRunResult(result), "no problem found in " + text());
  EXPECT_EQ(test::ReadBytes(collection()), existing);
  EXPECT_EQ(dataDir.Entries(), (std::vector<std::string>{"puzzles.txt", "puzzles.zol"}));

  // And without a collection before, none afterwards.
  std::remove(collection().c_str());
  EXPECT_EQ(ToCollection().outcome, RunOutcome::kNoProblemFound);
  EXPECT_EQ(dataDir.Entries(), std::vector<std::string>{"puzzles.txt"});
  ExpectBusyBalanced();
}

TEST_F(ZolmarRuns, MissingTextLeavesTheCollection) {
  const Bytes existing = test::FullCollection({test::UniformProblem(1)});
  test::WriteBytes(collection(), existing);
  const RunResult result = ToCollection();
  EXPECT_EQ(result.outcome, RunOutcome::kCannotOpenText);
  EXPECT_EQ(result.file, text());
  EXPECT_EQ(test::ReadBytes(collection()), existing);
}

TEST_F(ZolmarRuns, BothRunsRoundTripThroughFiles) {
  const std::vector<ZolmarProblem> problems = {
      test::ProblemOfRows({"1.3A.5c..", "i........", "123456789", ".........", "ABCDEFGHI",
                           "abcdefghi", "9.......1", ".2.....8.", "..3...7.."},
                          3),
      test::UniformProblem(9)};
  std::vector<test::Slot> slots(100);
  slots[3] = problems[0];
  slots[50] = problems[1];
  test::WriteBytes(collection(), test::Version2Collection(slots));
  // Suuji keeps entered digits and small candidates apart from givens in the text; without it a
  // cell of 11 would come back as 1.
  test::WriteSettings(settings(), {"[ZolmarTextOut]", "Hankaku=0", "Keisen=1", "Suuji=1"});
  ASSERT_TRUE(ToText().ok());
  ASSERT_TRUE(TextToZolmar(user, settings(), dataDir.File("back.zol"), text()).ok());
  std::vector<ZolmarProblem> expected = problems;
  // The text carries no status, so the 3 of the first problem is lost. The slot positions 3 and 50
  // are lost as well, and the problems come back in the first two slots.
  for (ZolmarProblem& problem : expected) problem.status = ZOL_STATUS_FROM_TEXT;
  EXPECT_EQ(test::ReadBytes(dataDir.File("back.zol")), test::FullCollection(expected));
}

}  // namespace
}  // namespace zeb
