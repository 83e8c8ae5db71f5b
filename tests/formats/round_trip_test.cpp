// For every format and every problem it can carry: export then import gives
// the same problems. Also the big 17-clue text through `line`, and the web
// editors' link of the 5x5 puzzle.

#include <gtest/gtest.h>

#include "format_test_support.h"
#include "test_files.h"

namespace zeb::test {
namespace {

// Writes sample problems in each registered format, reads the text back and expects equal problems
// and no diagnostics. The samples are fitted to the format, so that nothing is asked of it that it
// cannot carry. Because the tests loop over Formats, a newly registered format is covered without
// a change here. Further tests compare the written text itself: its line ends, a large collection
// and a link.
std::vector<ZolmarProblem> ZolmarSamples(bool withSolution) {
  std::vector<ZolmarProblem> problems = {
      Zolmar("..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.."),
      Zolmar("4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......"),
      Zolmar(std::string(81, '.')),
  };
  if (withSolution) {
    // Two givens, the rest of the grid stored as its solution (10 + digit).
    const std::string digits = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
    ZolmarProblem solved = Zolmar("");
    // Solution digits are stored 10 higher than givens: '7' becomes 17.
    for (int i = 0; i < 81; ++i) solved.cells[i] = static_cast<std::uint8_t>(10 + digits[i] - '0');
    // The two givens replace 11 and 12 with the same digits, 1 and 2, so the grid still agrees
    // with its solution.
    solved.cells[0] = 1;
    solved.cells[80] = 2;
    problems.push_back(solved);
  }
  return problems;
}

TEST(RoundTrip, EveryZolmarFormat) {
  for (const Format<ZolmarProblem>& format : Formats<ZolmarProblem>()) {
    const std::vector<ZolmarProblem> problems = ZolmarSamples(format.carriesSolutions);
    const std::string text = WriteText<ZolmarProblem>(std::string(format.name), problems);
    const TextReading<ZolmarProblem> back = ReadText<ZolmarProblem>(std::string(format.name), text);
    EXPECT_EQ(back.problems, problems) << format.name << ":\n" << text;
    EXPECT_TRUE(back.diagnostics.empty()) << format.name;
  }
}

// Uneven shapes such as 3 x 2 and 4 x 1 would show width and height being exchanged.
std::vector<NukaNukaProblem> NukaNukaSamples(const Format<NukaNukaProblem>& format) {
  std::vector<NukaNukaProblem> problems = {
      NukaNuka(3, 2, {0, 5, 0, 0, 0, 1}),
      NukaNuka(1, 1, {9}),
  };
  // A quoted text has one character for each cell, so the two-digit clues 12 and 99 have no place
  // in it.
  if (format.name != "quoted") problems.push_back(NukaNuka(4, 1, {12, 0, 0, 99}));
  if (format.carriesSolutions)
    problems.push_back(NukaNuka(3, 2, {100, 2, 200, 200, 200, 1}));
  // 100 is the widest grid a collection holds, and the clue in the last column shows that the row
  // was not cut.
  std::vector<std::uint8_t> wide(100, 0);
  wide[99] = 7;
  problems.push_back(NukaNuka(100, 1, wide));
  return problems;
}

TEST(RoundTrip, EveryNukaNukaFormat) {
  for (const Format<NukaNukaProblem>& format : Formats<NukaNukaProblem>()) {
    const std::vector<NukaNukaProblem> problems = NukaNukaSamples(format);
    const std::string text = WriteText<NukaNukaProblem>(std::string(format.name), problems);
    const TextReading<NukaNukaProblem> back = ReadText<NukaNukaProblem>(std::string(format.name), text);
    EXPECT_EQ(back.problems, problems) << format.name << ":\n" << text;
    EXPECT_TRUE(back.diagnostics.empty()) << format.name;
  }
}

TEST(RoundTrip, WritersKeepToTheChosenLineEnd) {
  // Without solutions the same samples suit every format.
  const std::vector<ZolmarProblem> problems = ZolmarSamples(false);
  WriteOptions crLf;
  crLf.lineEnd = LineEnding::kCrLf;
  for (const Format<ZolmarProblem>& format : Formats<ZolmarProblem>()) {
    if (format.name == kOwnFormatName) continue;
    const std::string lf = WriteText<ZolmarProblem>(std::string(format.name), problems);
    const std::string crlf = WriteText<ZolmarProblem>(std::string(format.name), problems, crLf);
    EXPECT_EQ(lf.find('\r'), std::string::npos) << format.name;
    std::string expected;
    // Each LF becomes CR LF and all else is copied, so the comparison fails on any difference
    // other than the line ends.
    for (char c : lf) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(crlf, expected) << format.name;
  }
}

TEST(RoundTrip, TheSeventeenClueTextAsLineGivesBackItsPuzzleLines) {
  const std::string source = ReadText(ZEBCONV_BENCH_DATA);
  const TextReading<ZolmarProblem> read = ReadText<ZolmarProblem>("line", source);
  EXPECT_EQ(read.problems.size(), 49158u);
  EXPECT_TRUE(read.diagnostics.empty());
  // The expected text is the source without its blank lines and # lines, each remaining line ended
  // by a bare LF. The writer must therefore use the same character for a blank as the source does.
  std::string expected;
  for (std::size_t at = 0; at < source.size();) {
    std::size_t end = source.find('\n', at);
    // A last line without LF runs to the end of the text; at then becomes size + 1 and the loop
    // stops.
    if (end == std::string::npos) end = source.size();
    std::string line = source.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') expected += line + "\n";
    at = end + 1;
  }
  // EXPECT_EQ would print both texts on a failure, each 49158 x 82 bytes, about 4 MB.
  EXPECT_TRUE(WriteText<ZolmarProblem>("line", read.problems) == expected);
}

TEST(RoundTrip, TheFiveByFiveLink) {
  // Letters from g on stand for runs of blanks, g for 1, k for 5 and o for 9. So g5k2 puts 5 at
  // cell 1 and 2 at cell 7, o1 puts 1 at 17, k3 puts 3 at 23, and the last g fills cell 24.
  const std::string link = "https://puzz.link/p?nurikabe/5/5/g5k2o1k3g";
  std::vector<std::uint8_t> cells(25, 0);
  cells[1] = 5;
  cells[7] = 2;
  cells[17] = 1;
  cells[23] = 3;
  const TextReading<NukaNukaProblem> read = ReadText<NukaNukaProblem>("url", link + "\n");
  EXPECT_EQ(read.problems, std::vector<NukaNukaProblem>{NukaNuka(5, 5, cells)});
  // The writer has to choose the same host and the same run letters to give the link back exactly.
  EXPECT_EQ(WriteText<NukaNukaProblem>("url", read.problems), link + "\n");
  // The part after "?" alone, and any host.
  EXPECT_EQ(ReadText<NukaNukaProblem>("url", "nurikabe/5/5/g5k2o1k3g").problems, read.problems);
  EXPECT_EQ(ReadText<NukaNukaProblem>("url", "http://pzv.jp/p.html?nurikabe/5/5/g5k2o1k3g").problems, read.problems);
}

}  // namespace
}  // namespace zeb::test
