// For every format and every problem it can carry: export then import gives
// the same problems. Also the big 17-clue text through `line`, and the web
// editors' link of the 5x5 puzzle.

#include <gtest/gtest.h>

#include <random>

#include "format_test_support.h"
#include "nukanuka/nukanuka_grid_problems.h"
#include "test_context.h"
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

std::pair<int, int> ShapeOf(const NukaNukaProblem& problem) { return {problem.width, problem.height}; }
std::pair<int, int> ShapeOf(const ZolmarProblem&) { return {9, 9}; }

// What a format's writer accepts (Unwritable says nothing against it) must
// come back from its reader as it went in.
template <class Problem>
void ExpectWrittenProblemsReadBack(const Format<Problem>& format, const std::vector<Problem>& problems,
                                   const std::string& what) {
  MemoryFile scratch;
  TestContext run;
  WriteOptions options;
  options.run = &run.context;
  const auto judge = format.makeWriter(scratch, options);
  std::vector<Problem> writable;
  for (const Problem& problem : problems)
    if (judge->Unwritable(problem).empty()) writable.push_back(problem);
  const std::string text = WriteText<Problem>(std::string(format.name), writable);
  const TextReading<Problem> back = ReadText<Problem>(std::string(format.name), text);
  EXPECT_TRUE(back.diagnostics.empty()) << format.name << " " << what << ": " << back.diagnostics.front();
  ASSERT_EQ(back.problems.size(), writable.size()) << format.name << " " << what;
  for (std::size_t i = 0; i < writable.size(); ++i) {
    ASSERT_TRUE(back.problems[i] == writable[i])
        << format.name << " " << what << ": problem " << i + 1 << " (" << ShapeOf(writable[i]).first << "x"
        << ShapeOf(writable[i]).second << ") comes back otherwise";
  }
}

// A board of every shape from 1x1 to 40x40, and the widest and tallest rows,
// with numbers 1-99 spread over them (every one of them many times) and
// blanks; or, for formats that carry a solution, with every other cell a wall
// or a dot (marks that make no whole solution are no part of those formats).
std::vector<NukaNukaProblem> RandomNukaNukaBoards(bool marks, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::pair<int, int>> shapes = {{100, 1}, {1, 100}};
  for (int width = 1; width <= 40; ++width)
    for (int height = 1; height <= 40; ++height) shapes.emplace_back(width, height);
  std::vector<NukaNukaProblem> boards;
  int clue = 0;
  for (const auto& [width, height] : shapes) {
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(width * height));
    for (std::uint8_t& cell : cells) {
      const unsigned roll = random() % 8;
      if (roll == 0) {
        cell = static_cast<std::uint8_t>(clue++ % 99 + 1);
      } else if (marks) {
        cell = roll <= 3 ? NUK_CELL_DOT : NUK_CELL_WALL;
      }
    }
    // A board without a number has nothing to put down in some formats; a
    // solution has a wall.
    if (std::none_of(cells.begin(), cells.end(), [](std::uint8_t c) { return c >= 1 && c <= 99; }))
      cells[random() % cells.size()] = static_cast<std::uint8_t>(clue++ % 99 + 1);
    if (marks && cells.size() > 1 && std::none_of(cells.begin(), cells.end(), IsNukaNukaWall))
      for (std::uint8_t& cell : cells)
        if (cell == NUK_CELL_DOT) {
          cell = NUK_CELL_WALL;
          break;
        }
    boards.push_back(NukaNuka(width, height, cells));
  }
  return boards;
}

TEST(RoundTrip, RandomBoardsOfEveryShapeThroughEveryNukaNukaFormat) {
  for (const Format<NukaNukaProblem>& format : Formats<NukaNukaProblem>()) {
    for (bool marks : {false, true}) {
      if (marks && !format.carriesSolutions) continue;
      ExpectWrittenProblemsReadBack(format, RandomNukaNukaBoards(marks, 20), marks ? "marked" : "plain");
    }
  }
}

TEST(RoundTrip, RandomGridsThroughEveryZolmarFormat) {
  std::mt19937 random(20);
  for (const Format<ZolmarProblem>& format : Formats<ZolmarProblem>()) {
    std::vector<ZolmarProblem> grids;
    for (int n = 0; n < 300; ++n) {
      ZolmarProblem grid = Zolmar("");
      const unsigned density = random() % 9;
      // Givens; and for a format that carries a solution, half the grids
      // with every other cell a solution digit (10 + digit).
      const bool solved = format.carriesSolutions && random() % 2;
      for (std::uint8_t& cell : grid.cells) {
        const auto digit = static_cast<std::uint8_t>(random() % 9 + 1);
        if (random() % 9 < density) {
          cell = digit;
        } else if (solved) {
          cell = static_cast<std::uint8_t>(10 + digit);
        }
      }
      grids.push_back(grid);
    }
    // A grid of givens only that agrees with the puzzle before it is a
    // puzzle of its own, not that one's solution.
    ZolmarProblem full = Zolmar("");
    for (int i = 0; i < 81; ++i) full.cells[i] = static_cast<std::uint8_t>((i * 4 + i / 9 * 3) % 9 + 1);
    ZolmarProblem part = full;
    for (int i = 0; i < 81; i += 2) part.cells[i] = 0;
    grids.insert(grids.end(), {part, full});
    ExpectWrittenProblemsReadBack(format, grids, "random");
  }
}

}  // namespace
}  // namespace zeb::test
