// Input that cannot be read whole: each bad puzzle gives one FILE:LINE line
// saying why, the rest is read, and nothing crashes or grows without bound.

#include <gtest/gtest.h>

#include "format_test_support.h"
#include "generated_file.h"
#include "test_context.h"
#include "zolmar/formats/zolmar_grid.h"

namespace zeb::test {
namespace {

// Feeds broken texts to the readers by format name, then checks the exact complaints and how many
// problems were still read. The first test is driven by a table whose rows choose the problem
// type, the format and the text, and goes through ReadText. The second makes each reader itself,
// over a GeneratedFile, and gathers complaints through a callback. kGrid is the well-formed
// 81-cell grid that the ZOLMAR cases shorten, lengthen or place beside bad input.
const std::string kGrid = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// An XML document of `games` games on a single line.
std::string OneLineDocument(int games) {
  std::string document = "<?xml version=\"1.0\"?><opensudoku>";
  for (int i = 0; i < games; ++i) document += "<game data=\"" + kGrid + "\"/>";
  return document + "</opensudoku>";
}

struct Case {
  const char* name;
  // Chooses the problem type. The format name is not enough, since "rows" is used below for both
  // kinds.
  bool zolmar;
  const char* format;
  std::string text;
  // The whole list in the order reported; empty when the text must read without complaint.
  std::vector<std::string> diagnostics;
  std::size_t problems;  // read besides
};

TEST(MalformedInput, EachBadPuzzleIsReportedAndTheRestRead) {
  const std::vector<Case> cases = {
      {"a short row", true, "rows",
       "Grid 1\n003020600\n900305001\n00180640\n008102900\n700000008\n006708200\n002609500\n800203009\n"
       "005010300\nGrid 2\n003020600\n900305001\n001806400\n008102900\n700000008\n006708200\n002609500\n"
       "800203009\n005010300\n",
       {"t.txt:4: a row of 8 cells, 9 wanted"}, 1},
      {"a puzzle of four rows", true, "rows", "003020600\n900305001\n001806400\n008102900\n\n",
       {"t.txt:1: a puzzle of 4 rows, 9 wanted"}, 0},
      {"an 80-cell line", true, "line", kGrid + "\n" + kGrid.substr(1) + "\n" + kGrid + "\n",
       {"t.txt:2: a line of 80 cells, 81 wanted"}, 2},
      {"an 82-cell line", true, "line", kGrid + "1\n", {"t.txt:1: a line of more than 81 cells"}, 0},
      {"a csv record read as a line", true, "line", kGrid + "," + kGrid + "\n",
       {"t.txt:1: the solution is no complete grid that agrees with the puzzle"}, 0},
      {"a clue of 100", false, "pzprv3", "pzprv3\nnurikabe\n1\n2\n100 . \npzprv3\nnurikabe\n1\n1\n5 \n",
       {"t.txt:5: a clue of 100 cannot be stored (1 to 99)"}, 1},
      {"a ? clue", false, "pzprv3", "pzprv3/nurikabe/1/2/? 3 /\n",
       {"t.txt:1: an unknown clue (\"?\") cannot be stored"}, 0},
      {"a - clue", false, "pzprv3", "pzprv3/nurikabe/1/2/- 3 /\n",
       {"t.txt:1: an unknown clue (\"-\") cannot be stored"}, 0},
      {"a width of 101", false, "url", "https://puzz.link/p?nurikabe/101/1/5\nnurikabe/1/1/5\n",
       {"t.txt:1: a width of 101 (a collection holds at most 100)"}, 1},
      {"a rows grid of width 101", false, "rows", std::string(101, '.') + "\n\n5\n",
       {"t.txt:1: a width of 101 (a collection holds at most 100)"}, 1},
      {"a rows grid far too wide", false, "rows", std::string(150, '.') + "\n" + std::string(150, '.') + "\n",
       {"t.txt:1: a width of 150 (a collection holds at most 100)"}, 0},
      {"a ragged rows grid", false, "rows", "..5\n.1\n...\n", {"t.txt:2: a row of 2 cells, 3 wanted"}, 0},
      {"a link cut short", false, "url", "nurikabe/5/5/g5k2\n", {"t.txt:1: the link holds 8 cells, 25 wanted"},
       0},
      {"an unknown link clue", true, "url", "sudoku/9/9/.zzzz\n", {"t.txt:1: an unknown clue cannot be stored"}, 0},
      {"a quoted line short of cells", false, "quoted", "\"a\",2,2,\"1--\",\"\"\n",
       {"t.txt:1: the clues hold 3 cells, 4 wanted"}, 0},
      {"a quoted solution that disagrees", false, "quoted", "\"a\",2,1,\"1-\",\"2#\"\n",
       {"t.txt:1: the solution does not agree with the clues at cell 1"}, 0},
      {"a csv solution that disagrees", true, "csv", "Puzzle,Solution\n" + kGrid + "," + std::string(81, '9') + "\n",
       {"t.txt:2: the solution is no complete grid that agrees with the puzzle"}, 0},
      {"xml that breaks off", true, "opensudoku", "<opensudoku>\n<game data=\"" + kGrid + "\"/>\n<game\n",
       {"t.txt:3: not a well-formed XML document: unclosed token"}, 1},
      // A document of one line is read whole, however long the line.
      {"xml on one line", true, "opensudoku", OneLineDocument(2000), {}, 2000},
      {"xml with a byte order mark, CR line ends and a bad game", true, "opensudoku",
       "\xEF\xBB\xBF<opensudoku>\r<game data=\"" + kGrid + "\"/>\r<game data=\"12\"/>\r</opensudoku>\r",
       {"t.txt:3: a <game> without data of 81 cells"}, 1},
      // The parser would hold all of one attribute.
      {"xml with an attribute of 6 MiB", true, "opensudoku",
       "<opensudoku><game data=\"" + kGrid + "\"/><game data=\"" + std::string(6 << 20, '1') + "\"/></opensudoku>",
       {"t.txt:1: a piece of markup longer than 4 MiB"}, 1},
      {"binary garbage", true, "line", std::string("77\x00\x01\xff\x80\n\x1b[2J\n", 12) + kGrid + "\n",
       {"t.txt:1: a line of 2 cells, 81 wanted"}, 1},
      {"an empty file", true, "line", "", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.zolmar) {
      const TextReading<ZolmarProblem> read = ReadText<ZolmarProblem>(c.format, c.text);
      EXPECT_EQ(read.diagnostics, c.diagnostics);
      EXPECT_EQ(read.problems.size(), c.problems);
    } else {
      const TextReading<NukaNukaProblem> read = ReadText<NukaNukaProblem>(c.format, c.text);
      EXPECT_EQ(read.diagnostics, c.diagnostics);
      EXPECT_EQ(read.problems.size(), c.problems);
    }
  }
}

// Where a line's run of cells ends, for every length around 81 and every byte
// that is no cell (those next to the digits, bytes above 127, the field and
// line ends, NUL): the count in the report, or the problem, as the cells say
// one by one. Every byte, because the reader tells cells sixteen at a time by
// comparisons of its own beside its table of cell bytes.
TEST(MalformedInput, ALineOfCellsIsCountedToItsFirstOtherByte) {
  const std::string cellBytes = "123456789.0-*_x";
  std::vector<std::string> stops = {""};
  for (int byte = 0; byte < 256; ++byte)
    if (cellBytes.find(static_cast<char>(byte)) == std::string::npos) stops.emplace_back(1, static_cast<char>(byte));
  for (int n = 0; n <= 100; ++n) {
    std::string cells;
    for (int i = 0; i < n; ++i) cells += cellBytes[static_cast<std::size_t>(i * 7 + n) % cellBytes.size()];
    for (const std::string& stop : stops) {
      SCOPED_TRACE(testing::Message() << n << " cells, then byte " << (stop.empty() ? -1 : stop[0] & 0xFF));
      const TextReading<ZolmarProblem> read = ReadText<ZolmarProblem>("line", "\n" + cells + stop + "\n");
      if (n == 81) {
        ZolmarDigits digits;
        ASSERT_TRUE(ParseZolmarCells(cells, digits));
        ASSERT_EQ(read.problems.size(), 1u) << read.diagnostics.size();
        EXPECT_EQ(read.problems[0], ZolmarProblemOf(digits));
        continue;
      }
      EXPECT_TRUE(read.problems.empty());
      const std::vector<std::string> told =
          n == 0 ? std::vector<std::string>{}
          : n > 81
              ? std::vector<std::string>{"t.txt:2: a line of more than 81 cells"}
              : std::vector<std::string>{"t.txt:2: a line of " + std::to_string(n) + " cells, 81 wanted"};
      EXPECT_EQ(read.diagnostics, told);
    }
  }
}

// A gigabyte of one line, made as it is read: each line-based reader passes
// over it in bounded memory with at most one complaint.
TEST(MalformedInput, AGigabyteOfOneLine) {
  std::string digits;
  // The pattern is 4096 x 9 = 36864 bytes, and only this much is held here for a file of 2^30
  // bytes.
  for (int i = 0; i < 4096; ++i) digits += "123456789";
  for (const char* name : {"line", "rows", "csv"}) {
    std::vector<std::string> diagnostics;
    TestContext run;
    // The callback refers to diagnostics, which is declared before the reader and so outlives it.
    ReadContext context{"t.txt", "",
                        [&](const Diagnostic& d) { diagnostics.push_back(DescribeDiagnostic(d)); },
                        nullptr, &run.context};
    auto reader = FindFormat<ZolmarProblem>(name)->makeReader(
        std::make_unique<GeneratedFile>(digits, FileOffset{1} << 30), context);
    ZolmarProblem problem;
    EXPECT_FALSE(reader->Next(problem)) << name;
    // Zero is allowed, so a reader may pass over the line silently; one complaint for each piece
    // of it would fail.
    EXPECT_LE(diagnostics.size(), 1u) << name;
  }
}

}  // namespace
}  // namespace zeb::test
