// Public puzzle texts (tests/data/real, see PROVENANCE.md there) read as a
// user would hand them to the reader.

#include <gtest/gtest.h>


#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar_test_files.h"

namespace zeb {
namespace {

using Row = std::vector<std::uint8_t>;

std::vector<ZolmarProblem> ReadRealFile(const std::string& name, TextReadResult* result = nullptr) {
  const test::Bytes text = test::ReadBytes(test::RealDataDir() + "/" + name);
  EXPECT_FALSE(text.empty()) << name;
  MemoryFile textFile(text);
  MemoryFile collection(test::Bytes(kZolmarHeader.begin(), kZolmarHeader.end()));
  collection.Seek(0, SeekOrigin::kEnd);
  const TextReadResult read = ReadZolmarText(collection, textFile, 0);
  if (result) *result = read;
  return test::OccupiedSlots(collection.bytes());
}

Row RowOf(const ZolmarProblem& problem, int r) {
  return Row(problem.cells.begin() + 9 * r, problem.cells.begin() + 9 * r + 9);
}

Row Digits(const std::string& digits) {
  Row row;
  for (char c : digits) row.push_back(static_cast<std::uint8_t>(c - '0'));
  return row;
}

// The lines of a CR LF text.
std::vector<std::string> CrLfLines(const std::string& name) {
  const std::string text = test::ReadText(test::RealDataDir() + "/" + name);
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return lines;
}

TEST(ZolmarRealText, NineLineGridsReadIntoTheirProblems) {
  TextReadResult result;
  const std::vector<ZolmarProblem> problems =
      ReadRealFile("euler-096-sudoku-50-grids-crlf.txt", &result);
  ASSERT_EQ(problems.size(), 50u);
  EXPECT_EQ(result.end, TextReadEnd::kEndOfText);

  // A few rows as they stand in the file.
  EXPECT_EQ(RowOf(problems[0], 0), Digits("003020600"));  // Grid 01
  EXPECT_EQ(RowOf(problems[0], 8), Digits("005010300"));
  EXPECT_EQ(RowOf(problems[1], 0), Digits("200080300"));  // Grid 02
  EXPECT_EQ(RowOf(problems[49], 8), Digits("000008006"));  // Grid 50, the line without CR LF
  EXPECT_EQ(problems[8], problems[40]);                    // Grids 09 and 41 are the same

  // Every grid: the nine lines after its "Grid NN" line.
  const std::vector<std::string> lines = CrLfLines("euler-096-sudoku-50-grids-crlf.txt");
  ASSERT_EQ(lines.size(), 500u);
  for (int p = 0; p < 50; ++p) {
    ASSERT_EQ(lines[10 * p].substr(0, 4), "Grid");
    for (int r = 0; r < 9; ++r) EXPECT_EQ(RowOf(problems[p], r), Digits(lines[10 * p + 1 + r]));
    EXPECT_EQ(problems[p].status, ZOL_STATUS_FROM_TEXT);
  }
}

TEST(ZolmarRealText, OneLinePerGridGivesItsFirstNineDigitsPerRow) {
  const std::vector<ZolmarProblem> problems =
      ReadRealFile("euler-096-sudoku-one-line-per-grid-crlf.txt");
  const std::vector<std::string> lines = CrLfLines("euler-096-sudoku-one-line-per-grid-crlf.txt");
  ASSERT_EQ(lines.size(), 50u);
  // 50 lines make 5 problems of 9 rows; the last 5 lines are dropped.
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_EQ(RowOf(problems[0], 0), Digits("003020600"));
  for (int p = 0; p < 5; ++p)
    for (int r = 0; r < 9; ++r) EXPECT_EQ(RowOf(problems[p], r), Digits(lines[9 * p + r].substr(0, 9)));
}

TEST(ZolmarRealText, LfOnlyGridsAreNotSplitAtTheirLineFeeds) {
  // 4900 bytes arrive as ten 512-byte pieces. A piece is a row only when it
  // starts with a cell character: the first starts with a TAB, three with an
  // LF or the "rid" of a header. Six rows make no problem, where splitting at
  // the LFs would have found 50.
  const std::string text = test::ReadText(test::RealDataDir() + "/euler-096-sudoku-50-grids.txt");
  ASSERT_EQ(text.size(), 4900u);
  int rows = 0;
  for (std::size_t at = 0; at < text.size(); at += 512) rows += text[at] >= '0' && text[at] <= '9';
  EXPECT_EQ(rows, 6);
  TextReadResult result;
  EXPECT_TRUE(ReadRealFile("euler-096-sudoku-50-grids.txt", &result).empty());
  EXPECT_EQ(result.problems, 0);
}

}  // namespace
}  // namespace zeb
