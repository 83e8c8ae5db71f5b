/*
 * Checks where converted text ends up and how a run's outcome is worded. The sinks are driven
 * through the same PutHeader and PutLine calls, with a recording file, a recording surface or a
 * plain list behind them. The last part feeds finished RunResult values to DescribeRunResult and
 * compares the sentences.
 */
#include <gtest/gtest.h>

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
  // Logs the bytes asked for, not those stored, so `writes` shows how the caller split its output
  // even when space runs out.
  long Write(const void* buffer, long count) override {
    // Once `room` is used up, later writes store 0 bytes.
    const long stored = std::min(count, room);
    room -= stored;
    writes.emplace_back(static_cast<const char*>(buffer), static_cast<size_t>(count));
    return MemoryFile::Write(buffer, stored);
  }
  std::vector<std::string> writes;
  long room = 1 << 20;
};

TEST(FileTextSinkTest, EachLineGoesDownInOneWriteWithItsLineEnd) {
  RecordingFile file;
  FileTextSink sink(file);
  // The literal is split before "001" because a hex escape would otherwise swallow the digits that
  // follow it.
  EXPECT_TRUE(sink.PutHeader("*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001"));  // 問題番号
  EXPECT_TRUE(sink.PutLine("123456789"));
  EXPECT_TRUE(sink.PutLine(""));
  // A header also gets a line end in front, within the same single write.
  EXPECT_EQ(file.writes, (std::vector<std::string>{
                             "\r\n*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001\r\n",
                             "123456789\r\n", "\r\n"}));
}

TEST(FileTextSinkTest, AShortWriteReportsFailure) {
  RecordingFile file;
  // The first line takes 11 of the 14 bytes, the second gets only 3 of its 11, and the header
  // finds no room at all.
  file.room = 14;
  FileTextSink sink(file);
  EXPECT_TRUE(sink.PutLine("123456789"));  // 11 bytes
  EXPECT_FALSE(sink.PutLine("123456789"));
  EXPECT_FALSE(sink.PutHeader("*"));
}

TEST(SurfaceTextSinkTest, DrawsLinesOneAdvanceApartWithoutLineEnds) {
  test::RecordingSurface surface;
  SurfaceTextSink sink(surface, 30, 100);
  EXPECT_TRUE(sink.PutHeader("*H"));
  EXPECT_TRUE(sink.PutLine("12"));
  // Starts at 100 and moves by the surface's default advance of 17 per line: 100 + 17 + 17 = 134.
  // The header gets no blank line above it here.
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
  EXPECT_EQ(WriteCrLf(&file, nullptr), 2);
  EXPECT_EQ(file.writes, std::vector<std::string>{"\r\n"});
  // Room for one of the two bytes, so the short count comes back.
  file.room = 1;
  EXPECT_EQ(WriteCrLf(&file, nullptr), 1);
  char buffer[3] = {'x', 'x', 'x'};
  EXPECT_EQ(WriteCrLf(nullptr, buffer), 2);
  // The third byte is still 'x': just two bytes are stored, with no terminator.
  EXPECT_EQ(std::string(buffer, 3), "\r\nx");
}

struct DescribeCase {
  RunResult result;
  const char* expected;
};

class DescribeRunResultTest : public testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeRunResultTest, NamesTheFileAndTheCause) {
  EXPECT_EQ(DescribeRunResult(GetParam().result), GetParam().expected);
}

// The first two cases differ in the count, to check "problem" against "problems". A cause is added
// after a colon; the kCannotCreateText case has none, and its sentence ends at the path.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, DescribeRunResultTest,
    testing::Values(
        DescribeCase{{RunOutcome::kDone, 3, "", ""}, "3 problems converted"},
        DescribeCase{{RunOutcome::kDone, 1, "", ""}, "1 problem converted"},
        DescribeCase{{RunOutcome::kNoProblemFound, 0, "/x/a.txt", ""}, "no problem found in /x/a.txt"},
        DescribeCase{{RunOutcome::kCannotUpgrade, 0, "/x/a.zol", ""},
                     "cannot upgrade /x/a.zol: not a collection in the current layout"},
        DescribeCase{{RunOutcome::kCannotOpenCollection, 0, "/x/a.zol", "No such file or directory"},
                     "cannot open /x/a.zol: No such file or directory"},
        DescribeCase{{RunOutcome::kCannotCreateCollection, 0, "/x/a.zol", "Permission denied"},
                     "cannot create /x/a.zol: Permission denied"},
        DescribeCase{{RunOutcome::kCannotOpenText, 0, "/x/a.txt", "Is a directory"},
                     "cannot open /x/a.txt: Is a directory"},
        DescribeCase{{RunOutcome::kCannotCreateText, 0, "/x/a.txt", ""}, "cannot create /x/a.txt"},
        DescribeCase{{RunOutcome::kReadFailed, 0, "/x/a.txt", "Input/output error"},
                     "cannot read /x/a.txt: Input/output error"},
        DescribeCase{{RunOutcome::kWriteFailed, 0, "/x/a.txt", "No space left on device"},
                     "cannot write /x/a.txt: No space left on device"}));

}  // namespace
}  // namespace zeb
