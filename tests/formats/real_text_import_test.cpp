// Every public text in tests/data/real, detected and read with its true count
// and the cells of its source.

#include <gtest/gtest.h>

#include "format_test_support.h"
#include "test_context.h"
#include "test_files.h"

namespace zeb::test {
namespace {

std::string Real(const std::string& name) { return RealDataDir() + "/" + name; }

template <class Problem>
struct Imported {
  std::string format;
  std::vector<Problem> problems;
};

// Detects the format of a real file and then reads the file with that same format, so a wrong
// detection can show up in the problems too. A complaint from the reader fails the calling test,
// as these texts are expected to read without one.
template <class Problem>
Imported<Problem> Import(const std::string& name) {
  TestContext run;
  const ReadContext context{name, "", {}, nullptr, &run.context};
  const Detection<Problem> detection = DetectFormat<Problem>(Real(name), context);
  EXPECT_NE(detection.format, nullptr) << name << ": " << detection.message;
  // The ASSERT macros need a void function, so a failed detection is recorded above and an empty
  // result returned here, before format is dereferenced.
  if (!detection.format) return {};
  TextReading<Problem> reading = ReadFile<Problem>(std::string(detection.format->name), Real(name));
  // The streamed front() is evaluated only when the expectation fails, and then the list has an
  // element.
  EXPECT_TRUE(reading.diagnostics.empty()) << name << ": " << reading.diagnostics.front();
  return {std::string(detection.format->name), reading.problems};
}

// The 50 Project Euler grids, from the file that holds them one per line.
std::vector<ZolmarProblem> EulerGrids() {
  std::vector<ZolmarProblem> grids;
  std::string text = ReadText(Real("euler-096-sudoku-one-line-per-grid-crlf.txt"));
  // Takes the first 81 bytes of a line and goes on after its line feed, which also passes the
  // carriage return: with nothing else on the line, the second grid starts at byte 83.
  for (std::size_t at = 0; at + 81 <= text.size(); at = text.find('\n', at) + 1) {
    std::string cells = text.substr(at, 81);
    for (char& c : cells)
      if (c == '0') c = '.';
    grids.push_back(Zolmar(cells));
  }
  return grids;
}

// The expected grids are cut from the text by plain string steps, not by a format reader, so they
// are an independent measure for the readers.
TEST(RealTexts, EveryEulerCopyGivesTheFiftyGrids) {
  const std::vector<ZolmarProblem> grids = EulerGrids();
  ASSERT_EQ(grids.size(), 50u);
  EXPECT_EQ(grids[0].cells[2], 3);  // 003020600...
  struct Case {
    const char* file;
    const char* format;
    std::size_t first;  // the first grid it holds
  };
  const Case cases[] = {
      {"euler-096-sudoku-50-grids.txt", "rows", 0},
      {"euler-096-sudoku-50-grids-crlf.txt", "rows", 0},
      {"euler-096-sudoku-one-line-per-grid-crlf.txt", "line", 0},
      {"euler-096-sudoku-spaced-49-grids.txt", "rows", 1},
  };
  for (const Case& c : cases) {
    const Imported<ZolmarProblem> imported = Import<ZolmarProblem>(c.file);
    EXPECT_EQ(imported.format, c.format) << c.file;
    // With first = 1 the expected list starts at the second grid and has 49 entries.
    EXPECT_EQ(imported.problems, std::vector<ZolmarProblem>(grids.begin() + static_cast<long>(c.first), grids.end()))
        << c.file;
  }
}

TEST(RealTexts, BothJankoFilesGiveNinePuzzlesWithTheirSolutions) {
  const Imported<NukaNukaProblem> grids = Import<NukaNukaProblem>("nurikabe-janko-9-grids-with-solutions-crlf.txt");
  const Imported<NukaNukaProblem> lines = Import<NukaNukaProblem>("nurikabe-janko-9-one-line-with-solutions.txt");
  EXPECT_EQ(grids.format, "rows");
  EXPECT_EQ(lines.format, "quoted");
  ASSERT_EQ(lines.problems.size(), 9u);
  // Both layouts must give equal problems, so the sizes and cells checked on lines below hold for
  // grids as well.
  EXPECT_EQ(grids.problems, lines.problems);
  // Width comes first: the last two puzzles are 14 and 15 wide and 12 high.
  const std::pair<int, int> sizes[] = {{6, 6},   {7, 7},   {8, 8},   {9, 9},  {10, 10},
                                       {11, 11}, {12, 12}, {14, 12}, {15, 12}};
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(lines.problems[i].width, sizes[i].first) << i;
    EXPECT_EQ(lines.problems[i].height, sizes[i].second) << i;
  }
  // Janko 20: "----1-" over "####1#", ".#.###": clues stay, walls and islands are marks.
  const std::vector<std::uint8_t> top(lines.problems[0].cells.begin(), lines.problems[0].cells.begin() + 12);
  EXPECT_EQ(top, (std::vector<std::uint8_t>{200, 200, 200, 200, 1, 200, 100, 200, 100, 200, 200, 200}));
}

TEST(RealTexts, TheSpaceSeparatedGridWithItsSizeLine) {
  const Imported<NukaNukaProblem> imported = Import<NukaNukaProblem>("nurikabe-7x7-space-separated.txt");
  EXPECT_EQ(imported.format, "rows");
  ASSERT_EQ(imported.problems.size(), 1u);
  const NukaNukaProblem& p = imported.problems[0];
  EXPECT_EQ(p.width, 7);
  EXPECT_EQ(p.height, 7);
  EXPECT_EQ(std::vector<std::uint8_t>(p.cells.begin(), p.cells.begin() + 7), (std::vector<std::uint8_t>{0, 3, 0, 0, 0, 1, 0}));
  // Cell 48 is the last of 49, so a clue found here shows that the grid was read to its end.
  EXPECT_EQ(p.cells[48], 6);
}

TEST(RealTexts, ThePzprv3BoardsPlainAndSolved) {
  const Imported<NukaNukaProblem> puzzle = Import<NukaNukaProblem>("nurikabe-pzprv3-5x5-puzzle-crlf.txt");
  EXPECT_EQ(puzzle.format, "pzprv3");
  // The CR LF file must give the same board as the link spellings in the layout tests.
  EXPECT_EQ(puzzle.problems, std::vector<NukaNukaProblem>{FiveByFive()});

  const Imported<NukaNukaProblem> solved = Import<NukaNukaProblem>("nurikabe-pzprv3-5x5-solved-crlf.txt");
  ASSERT_EQ(solved.problems.size(), 1u);
  // "+ 5 # # # " / "+ # 2 + # " ...: + island, # wall, numbers clues.
  const std::vector<std::uint8_t> firstRows(solved.problems[0].cells.begin(), solved.problems[0].cells.begin() + 10);
  EXPECT_EQ(firstRows, (std::vector<std::uint8_t>{100, 5, 200, 200, 200, 100, 200, 2, 100, 200}));
  // The last cell, 4 * 5 + 4 = 24: an undecided cell stays 0 and is not turned into an island
  // mark.
  EXPECT_EQ(solved.problems[0].cells[24], 0);  // "." in the solved board: undecided
}

}  // namespace
}  // namespace zeb::test
