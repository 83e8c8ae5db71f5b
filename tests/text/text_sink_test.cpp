/*
 * Pins down two things: how the text sinks turn header and grid lines into bytes or drawn text,
 * and which sentence DescribeRunResult gives for a run's result. The sink tests send lines through
 * PutHeader and PutLine, then look at what a recording file, a recording surface or a collector
 * kept. The sentence tests build results with Refused, UnknownFormat or FileFailure, fill in
 * fields such as about, slot or problems where the words need them, and compare whole strings.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <utility>

#include <string>
#include <vector>

#include "platform/file.h"
#include "recording_surface.h"
#include "collection/run_result.h"
#include "text/text_sink.h"

namespace zeb {
namespace {

// Records each write as one piece and stores at most `room` bytes in all.
class RecordingFile : public MemoryFile {
 public:
  // Logs the full request before cutting it to the room left, so writes shows what the caller
  // asked for, not what was stored. The base class gets only the shortened count, and its return
  // value is what the caller sees as a short write. With room 1, a two-byte request is logged
  // whole and returns 1.
  long Write(const void* buffer, long count) override {
    const long stored = std::min(count, room);
    room -= stored;
    writes.emplace_back(static_cast<const char*>(buffer), static_cast<size_t>(count));
    return MemoryFile::Write(buffer, stored);
  }
  std::vector<std::string> writes;
  // Large enough that no write falls short unless a test lowers it.
  long room = 1 << 20;
};

TEST(FileTextSinkTest, EachLineGoesDownInOneWriteWithItsLineEnd) {
  RecordingFile file;
  FileTextSink sink(file);
  // The literal is split before 001 because a hex escape takes in every hex digit that follows it;
  // joined, the digits would become part of the last escape.
  EXPECT_TRUE(sink.PutHeader("*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001"));  // 問題番号
  EXPECT_TRUE(sink.PutLine("123456789"));
  EXPECT_TRUE(sink.PutLine(""));
  // One entry for each call shows that text and line end went down together. The header also has a
  // line end in front, and an empty line is a lone CR LF.
  EXPECT_EQ(file.writes, (std::vector<std::string>{
                             "\r\n*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001\r\n",
                             "123456789\r\n", "\r\n"}));
}

TEST(FileTextSinkTest, AShortWriteReportsFailure) {
  RecordingFile file;
  file.room = 14;
  FileTextSink sink(file);
  EXPECT_TRUE(sink.PutLine("123456789"));  // 11 bytes
  // The first line used 11 of the 14 bytes, so only 3 of these 11 fit and the sink must notice the
  // short count.
  EXPECT_FALSE(sink.PutLine("123456789"));
  // No room is left by now, so the header fails without storing a byte.
  EXPECT_FALSE(sink.PutHeader("*"));
}

TEST(SurfaceTextSinkTest, DrawsLinesOneAdvanceApartWithoutLineEnds) {
  test::RecordingSurface surface;
  SurfaceTextSink sink(surface, 30, 100);
  EXPECT_TRUE(sink.PutHeader("*H"));
  EXPECT_TRUE(sink.PutLine("12"));
  // The sink's y is where the next line would go: 100 plus two advances of 17. The lines
  // themselves were drawn at 100 and 117.
  EXPECT_EQ(sink.y(), 134);
  EXPECT_EQ(surface.drawn, (std::vector<test::RecordingSurface::Text>{{30, 100, "*H"}, {30, 117, "12"}}));
}

TEST(LineCollectorTest, KeepsGridLinesOnly) {
  LineCollector collector;
  collector.PutHeader("*H");
  collector.PutLine("12");
  EXPECT_EQ(collector.lines, std::vector<std::string>{"12"});
}

TEST(WriteCrLfTest, WritesToTheFileOrStoresInTheBuffer) {
  RecordingFile file;
  // The result counts bytes, and with a file given the buffer may be null.
  EXPECT_EQ(WriteCrLf(&file, nullptr), 2);
  EXPECT_EQ(file.writes, std::vector<std::string>{"\r\n"});
  // With one byte of room the short count is passed back as it is, so a caller has to compare it
  // with 2.
  file.room = 1;
  EXPECT_EQ(WriteCrLf(&file, nullptr), 1);
  char buffer[3] = {'x', 'x', 'x'};
  EXPECT_EQ(WriteCrLf(nullptr, buffer), 2);
  // The third byte is still x: two bytes are stored and no terminating zero follows them.
  EXPECT_EQ(std::string(buffer, 3), "\r\nx");
}

struct DescribeCase {
  RunResult result;
  const char* expected;
};

// A result whose cause is the errno `code` (0 for none).
RunResult Result(RunOutcome outcome, int problems, const std::string& file, int code) {
  // Code 0 leaves a default Status, which is how a row asks for a sentence without an errno text.
  RunResult result = FileFailure(outcome, file, code ? Status::Error(code, file) : Status());
  result.problems = problems;
  return result;
}

// The refusals, each in the command line's words.
TEST(DescribeRunResultTest, RefusalsSayWhy) {
  RunResult journal = Refused("/x/t.txt", RunRefusal::kJournalInTheWay);
  // The refused file stays in the result while about holds the path in its way; the sentence needs
  // both.
  journal.about = "/x/.t.txt.zebconv-journal";
  const std::pair<RunResult, std::string> cases[] = {
      {Refused("/x/a.zol", RunRefusal::kNotRegular), "/x/a.zol is not a regular file"},
      {Refused("/x/a.zol", RunRefusal::kReadOnly), "/x/a.zol is read-only"},
      {Refused("/x/a.zol", RunRefusal::kTheCollectionItself), "/x/a.zol is the collection itself"},
      {journal, "/x/t.txt cannot be appended to: /x/.t.txt.zebconv-journal is in the way"},
  };
  for (const auto& [result, sentence] : cases) EXPECT_EQ(DescribeRunResult(result), sentence);
  RunResult input = Refused("/x/s.ini", RunRefusal::kOutputIsAnInput);
  // Here about is the input that the refused output path turned out to be.
  input.about = "/x/zebconv.ini";
  // UnknownFormat's second argument is optional. Given, it becomes the list in parentheses; left
  // out, the sentence ends after the quoted name.
  const std::pair<RunResult, std::string> sentences[] = {
      {Refused("/x/a.zol", RunRefusal::kOldLayout),
       "cannot check /x/a.zol: not a collection in the current layout (solve or to-text upgrades it)"},
      {input, "will not write /x/s.ini: it is /x/zebconv.ini, which this run reads"},
      {UnknownFormat("lines", "line, rows"), "unknown format 'lines' (formats: line, rows)"},
      {UnknownFormat("lines"), "unknown format 'lines'"},
      {Refused("/x/a.zol", RunRefusal::kOverItself), "will not export /x/a.zol over itself"},
  };
  for (const auto& [result, sentence] : sentences) EXPECT_EQ(DescribeRunResult(result), sentence);
  // The status carries the path /s/w, but the sentence names the folder from about and takes only
  // the errno text from the status.
  RunResult workFile = FileFailure(RunOutcome::kCannotUpgrade, "/x/a.zol", Status::Error(ENOSPC, "/s/w"));
  workFile.about = "/s";
  EXPECT_EQ(DescribeRunResult(workFile),
            "cannot upgrade /x/a.zol: cannot create its work file in /s: No space left on device");
}

// The rows run as Outcomes/DescribeRunResultTest, apart from the plain tests that share the suite
// name and do not use this fixture.
class DescribeRunResultTest : public testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeRunResultTest, NamesTheFileAndTheCause) {
  EXPECT_EQ(DescribeRunResult(GetParam().result), GetParam().expected);
}

// Rows with an errno end in the system's English text for it, and most rows with code 0 stop after
// the file name. An upgrade failure without an errno still gets a fixed reason. The first two rows
// cover the plural and the singular.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, DescribeRunResultTest,
    testing::Values(
        DescribeCase{Result(RunOutcome::kDone, 3, "", 0), "3 problems converted"},
        DescribeCase{Result(RunOutcome::kDone, 1, "", 0), "1 problem converted"},
        DescribeCase{Result(RunOutcome::kNoProblemFound, 0, "/x/a.txt", 0), "no problem found in /x/a.txt"},
        DescribeCase{Result(RunOutcome::kCannotUpgrade, 0, "/x/a.zol", 0),
                     "cannot upgrade /x/a.zol: not a collection in the current layout"},
        DescribeCase{Result(RunOutcome::kCannotOpenCollection, 0, "/x/a.zol", ENOENT),
                     "cannot open /x/a.zol: No such file or directory"},
        DescribeCase{Result(RunOutcome::kCannotCreateCollection, 0, "/x/a.zol", EACCES),
                     "cannot create /x/a.zol: Permission denied"},
        DescribeCase{Result(RunOutcome::kCannotOpenText, 0, "/x/a.txt", EISDIR),
                     "cannot open /x/a.txt: Is a directory"},
        DescribeCase{Result(RunOutcome::kCannotCreateText, 0, "/x/a.txt", 0), "cannot create /x/a.txt"},
        DescribeCase{Result(RunOutcome::kReadFailed, 0, "/x/a.txt", EIO),
                     "cannot read /x/a.txt: Input/output error"},
        DescribeCase{Result(RunOutcome::kWriteFailed, 0, "/x/a.txt", ENOSPC),
                     "cannot write /x/a.txt: No space left on device"},
        DescribeCase{Result(RunOutcome::kInterrupted, 0, "/x/a.zol", 0), "interrupted; /x/a.zol is as it was"},
        DescribeCase{Result(RunOutcome::kCannotMakeImage, 0, "/x/a-001.png", 0), "cannot make the image /x/a-001.png"},
        DescribeCase{Result(RunOutcome::kCannotCreateOutput, 0, "/x/images", EEXIST),
                     "cannot create /x/images: File exists"}));

// The outcomes whose words need more than the file and the cause.
TEST(DescribeRunResultTest, OutcomesWithWhatTheirWordsNeed) {
  RunResult slot = FileFailure(RunOutcome::kEmptySlot, "/x/a.zol", {});
  // The number appears in the sentence as stored, with no shift by one.
  slot.slot = 7;
  RunResult image = FileFailure(RunOutcome::kCannotMakeImage, "/x/a-001.png", {});
  // A fragment that the sentence continues after "it", unlike the row below, where about is the
  // entire sentence and comes back unchanged.
  image.about = "would be 30000 x 30000 pixels";
  RunResult undetected = FileFailure(RunOutcome::kFormatNotTold, "/x/a.txt", {});
  undetected.about = "cannot tell the format of /x/a.txt: no format reads it whole (line); use --from FORMAT";
  const std::pair<RunResult, std::string> cases[] = {
      {slot, "slot 7 of /x/a.zol holds no problem"},
      {image, "cannot make the image /x/a-001.png: it would be 30000 x 30000 pixels"},
      {undetected, undetected.about},
  };
  for (const auto& [result, sentence] : cases) EXPECT_EQ(DescribeRunResult(result), sentence);
}

}  // namespace
}  // namespace zeb
