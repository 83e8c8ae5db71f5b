// The two runs on real files: what the text file and the collection receive,
// and what stays untouched when there is nothing to convert.

#include "nukanuka/nukanuka_runs.h"

#include <gtest/gtest.h>

#include "nukanuka/nukanuka_file.h"
#include "nukanuka_test_files.h"
#include "test_context.h"

namespace zeb {
namespace {

using test::Bytes;
using test::Problem;
using namespace test::sjis;

// Runs NukaNukaToText and TextToNukaNuka on real files in a temporary directory and compares the
// bytes left on disk with ones built by the helpers. A test writes its input files, calls ToText
// or ToCollection, then checks the RunResult and the files. Both calls take the paths from the
// fixture's members at that moment, so a test can point one elsewhere before the run. No settings
// file exists until a test writes one, so the other tests run with the default options.
class NukaNukaRunsTest : public ::testing::Test {
 protected:
  RunResult ToText() { return NukaNukaToText(user, settings, collection, text); }
  RunResult ToCollection() { return TextToNukaNuka(user, settings, collection, text); }
  // Checked after failing runs too: whatever a run adds to the busy depth it must take back on its
  // way out.
  void TearDown() override { EXPECT_EQ(user.services.busyDepth, 0); }

  // Stands before the paths because their initialisers call dir.File, and members are initialised
  // in this order.
  test::TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  std::string collection = dir.File("walls.nuk");
  std::string text = dir.File("walls.txt");
  test::TestContext user;
};

// Two rows of three cells, row by row. In kSmallText they read 1, 200 as #, 0, then 100 as a
// point, 150 as + and 72 as the byte b1.
const NukaNukaProblem kSmall = Problem(3, 2, {1, 200, 0, 100, 150, 72});
const std::string kSmallText = "1#0\r\n.+\xb1\r\n";  // with the default options

TEST_F(NukaNukaRunsTest, TheTextFollowsTheLastByteOfAnExistingText) {
  test::WriteBytes(collection, test::Version2Collection({kSmall}));
  test::WriteText(text, "an unended line");
  const RunResult result = ToText();
  EXPECT_TRUE(result.ok()) << DescribeRunResult(result);
  EXPECT_EQ(result.problems, 1);
  // The run adds one CR LF, which here ends the open line, and each problem brings another before
  // its heading.
  EXPECT_EQ(test::ReadText(text), "an unended line\r\n\r\n" + kHeading + "001\r\n" + kSmallText);
}

TEST_F(NukaNukaRunsTest, HeadingsNumberSlotsAndANewTextBeginsWithTwoEmptyLines) {
  // The middle record has presence 0, so it gives no text but keeps its number: the headings are
  // 001 and 003.
  test::WriteBytes(collection, test::Version2Collection({kSmall, Problem(0, 0, {}, 0), kSmall}));
  EXPECT_TRUE(ToText().ok());
  const std::string block =
      "\r\n\r\n" + kHeading + "001\r\n" + kSmallText + "\r\n" + kHeading + "003\r\n" + kSmallText;
  EXPECT_EQ(test::ReadText(text), block);
  // A second run appends the same block again.
  EXPECT_TRUE(ToText().ok());
  EXPECT_EQ(test::ReadText(text), block + block);
}

TEST_F(NukaNukaRunsTest, EmptyAndMissingCollectionsAddOnlyCrLf) {
  test::WriteText(text, "x\r\n");
  test::WriteBytes(collection, test::Version2Collection({}));
  EXPECT_EQ(ToText().problems, 0);
  EXPECT_EQ(test::ReadText(text), "x\r\n\r\n");

  test::WriteText(text, "");
  std::remove(collection.c_str());
  EXPECT_TRUE(ToText().ok());
  // The run creates the missing collection with 50 empty records.
  EXPECT_EQ(test::ReadBytes(collection), test::Version2Collection({}));
  EXPECT_EQ(test::ReadText(text), "\r\n");
  EXPECT_TRUE(user.services.messages.empty());
}

TEST_F(NukaNukaRunsTest, TheOptionsAreReadAtEveryRun) {
  test::WriteBytes(collection, test::Version2Collection({Problem(2, 1, {200, 0})}));
  test::WriteSettings(
      settings, {"[NukaNukaTextOut]", "Hankaku=0", "Keisen=0", "Kuuhaku=1", "Mondai=0", "Kabe=1"});
  EXPECT_TRUE(ToText().ok());
  test::WriteSettings(settings, {"[NukaNukaTextOut]", "Kabe=0"});
  EXPECT_TRUE(ToText().ok());
  // The first settings turn 200 into a wall sign and 0 into a full-width space; with only Kabe=0
  // given, both become a half-width 0.
  EXPECT_EQ(test::ReadText(text), "\r\n\r\n" + kHeading +
                                      "001\r\n\x81\xa1\x81\x40\r\n" +  // ■ and a full-width space
                                      "\r\n\r\n" + kHeading + "001\r\n00\r\n");
}

TEST_F(NukaNukaRunsTest, AnOldCollectionIsUpgradedThenWritten) {
  test::WriteBytes(collection, test::OldCollection({kSmall}));
  EXPECT_TRUE(ToText().ok());
  // The upgrade is saved in the collection itself and is not filled up to 50: one old record stays
  // one.
  EXPECT_EQ(test::ReadBytes(collection), test::Version2Collection({kSmall}, false));
  EXPECT_EQ(test::ReadText(text), "\r\n\r\n" + kHeading + "001\r\n" + kSmallText);
}

TEST_F(NukaNukaRunsTest, ACollectionNotInTheCurrentLayoutGivesNoText) {
  test::WriteText(collection, "too short");
  RunResult result = ToText();
  EXPECT_EQ(result.outcome, RunOutcome::kCannotUpgrade);
  EXPECT_EQ(result.file, collection);
  EXPECT_FALSE(test::Exists(text)) << "no text file is made for nothing";
  test::WriteText(text, "kept");
  ToText();
  // Not even the CR LF that an empty collection adds.
  EXPECT_EQ(test::ReadText(text), "kept");
  EXPECT_EQ(test::ReadText(collection), "too short");
}

TEST_F(NukaNukaRunsTest, ATextThatCannotBeWrittenIsReported) {
  test::WriteBytes(collection, test::Version2Collection({kSmall}));
  text = dir.File("no/such/dir/walls.txt");
  const RunResult result = ToText();
  EXPECT_EQ(result.outcome, RunOutcome::kCannotCreateText);
  EXPECT_EQ(result.file, text);
  EXPECT_FALSE(result.cause.ok());
}

TEST_F(NukaNukaRunsTest, AStoredCollectionHoldsFiftyRecords) {
  // The heading is skipped and the empty line parts the problems, so 12 becomes a second one, 2 by
  // 1, without a heading of its own.
  test::WriteText(text, "\r\n*heading\r\n1#0\r\n.+\xb1\r\n\r\n12\r\n");
  const RunResult result = ToCollection();
  EXPECT_TRUE(result.ok()) << DescribeRunResult(result);
  EXPECT_EQ(result.problems, 2);
  EXPECT_EQ(test::ReadBytes(collection), test::Version2Collection({kSmall, Problem(2, 1, {1, 2})}));
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"walls.nuk", "walls.txt"}));
}

TEST_F(NukaNukaRunsTest, ATextWithoutProblemsLeavesTheCollectionAlone) {
  const Bytes before = test::Version2Collection({kSmall});
  test::WriteBytes(collection, before);
  test::WriteText(text, "*only a heading\r\n - - \r\n");
  const RunResult result = ToCollection();
  EXPECT_EQ(result.outcome, RunOutcome::kNoProblemFound);
  EXPECT_EQ(result.file, text);
  EXPECT_EQ(test::ReadBytes(collection), before);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"walls.nuk", "walls.txt"}));
  // Without a collection before, none is left behind.
  std::remove(collection.c_str());
  ToCollection();
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"walls.txt"});
}

TEST_F(NukaNukaRunsTest, AMissingTextLeavesTheCollectionAlone) {
  const Bytes before = test::Version2Collection({kSmall});
  test::WriteBytes(collection, before);
  const RunResult result = ToCollection();
  EXPECT_EQ(result.outcome, RunOutcome::kCannotOpenText);
  EXPECT_EQ(result.file, text);
  EXPECT_EQ(test::ReadBytes(collection), before);
}

TEST_F(NukaNukaRunsTest, ACollectionThatCannotBeCreatedIsReported) {
  // A valid problem, so that the run gets as far as creating the collection.
  test::WriteText(text, "12\r\n");
  collection = dir.File("no/such/dir/walls.nuk");
  const RunResult result = ToCollection();
  EXPECT_EQ(result.outcome, RunOutcome::kCannotCreateCollection);
  EXPECT_EQ(result.file, collection);
}

TEST_F(NukaNukaRunsTest, RuledLineRecognitionComesFromTheSettings) {
  test::WriteText(text, "|1|2|\r\n");
  test::WriteSettings(settings, {"[NukaNukaTextIn]", "Keisen=1"});
  EXPECT_TRUE(ToCollection().ok());
  EXPECT_EQ(test::ReadBytes(collection), test::Version2Collection({Problem(2, 1, {1, 2})}));
  test::WriteSettings(settings, {"[NukaNukaTextIn]", "Keisen=0"});
  EXPECT_TRUE(ToCollection().ok());
  // The three bars are now cells of value 69, so two digits give five columns. The collection
  // holds only this problem, for the run replaces the earlier contents.
  EXPECT_EQ(test::ReadBytes(collection),
            test::Version2Collection({Problem(5, 1, {69, 1, 69, 2, 69})}));
}

}  // namespace
}  // namespace zeb
