// Detection names the one format that the whole text follows, and says which
// formats were candidates when it cannot.

#include <gtest/gtest.h>

#include "format_test_support.h"
#include "formats/public_reading.h"
#include "test_files.h"
#include "test_context.h"

namespace zeb::test {
namespace {

const std::string kGrid = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

std::string Rows(const std::string& cells) {
  std::string text;
  for (int r = 0; r < 9; ++r) text += cells.substr(9 * r, 9) + "\n";
  return text;
}

struct Case {
  const char* name;
  std::string text;
  const char* format;   // nullptr: none is named
  const char* message;  // part of the message when none is named
};

TEST(Detection, NamesTheOneFormatOrTheCandidates) {
  const std::vector<Case> cases = {
      {"lines", kGrid + "\n" + kGrid + " 3.4\n", "line", ""},
      {"rows under headings", "Grid 1\n" + Rows(kGrid) + "Grid 2\n" + Rows(kGrid), "rows", ""},
      {"csv beats the lines it holds", "Puzzle,Solution\n" + kGrid + ",\n", "csv", ""},
      {"boxed", " 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n-------+-------+-------\n"
                " 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n-------+-------+-------\n"
                " 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n 4 . . | . . . | 8 . 5\n",
       "boxed", ""},
      {"links", "https://puzz.link/p?sudoku/9/9/zzzzg\n", "url", ""},
      {"an empty text", "", nullptr, "no format finds a problem in t.txt"},
      {"nothing whole", kGrid + "\n" + kGrid.substr(3) + "\n", nullptr,
       "no format reads it whole (line reads 1 problem, then t.txt:2: a line of 78 cells, 81 wanted"},
  };
  TempDir dir;
  TestContext run;
  for (const Case& c : cases) {
    WriteText(dir.File("t.txt"), c.text);
    // With several jobs the formats read side by side: the same detection,
    // the candidates named in the same order.
    for (const int jobs : {1, 4}) {
      SCOPED_TRACE(std::string(c.name) + ", jobs " + std::to_string(jobs));
      const Detection<ZolmarProblem> detection = DetectFormat<ZolmarProblem>(
          dir.File("t.txt"), ReadContext{"t.txt", "", {}, nullptr, &run.context}, false, jobs);
      if (c.format) {
        ASSERT_NE(detection.format, nullptr) << detection.message;
        EXPECT_EQ(detection.format->name, c.format);
      } else {
        EXPECT_EQ(detection.format, nullptr);
        EXPECT_NE(detection.message.find(c.message), std::string::npos) << detection.message;
      }
    }
  }
}

// A text of `lines` puzzle lines, each of its own (the grid with one given
// moved), ended by `end`, with `odd(n)` in place of line n where it gives one.
template <class Odd>
std::string PuzzleLines(int lines, const std::string& end, Odd odd) {
  std::string text;
  for (int n = 1; n <= lines; ++n) {
    std::string line = kGrid;
    std::swap(line[static_cast<std::size_t>(n % 81)], line[0]);
    const std::string other = odd(n, line);
    text += (other.empty() ? line : other) + end;
  }
  return text;
}

// With several jobs, a format read line by line reads the text in pieces
// side by side: the same detection as one reading of the whole, whatever the
// line ends, wherever the bad lines lie (the line a candidate is refused at
// counted through the pieces before it), with many of them (read whole
// again, since a reading gives up in the order of its lines), and with lines
// that begin as a byte order mark, which only the text's start drops.
TEST(Detection, AFormatReadInPiecesReadsAsWhole) {
  const auto none = [](int, const std::string&) { return std::string(); };
  const struct {
    const char* name;
    std::string text;
    const char* told;  // in the message, with one job and with several
  } cases[] = {
      {"LF", PuzzleLines(900, "\n", none), ""},
      {"CR LF", PuzzleLines(900, "\r\n", none), ""},
      {"CR", PuzzleLines(900, "\r", none), ""},
      {"LF CR", PuzzleLines(900, "\n\r", none), ""},
      {"a byte order mark, and marks at the start of lines",
       "\xEF\xBB\xBF" + PuzzleLines(900, "\n", [](int n, const std::string& line) {
         return n % 3 == 0 ? "\xEF\xBB\xBF" + line : std::string();
       }),
       ""},
      {"a bad line far in", PuzzleLines(900, "\n", [](int n, const std::string& line) {
         return n == 777 ? line.substr(1) : std::string();
       }),
       ""},
      {"bad lines in every piece", PuzzleLines(900, "\r\n", [](int n, const std::string& line) {
         return n % 97 == 0 ? line + "1" : std::string();
       }),
       ""},
      {"as many bad lines as good, the first far in", PuzzleLines(120, "\n", [](int n, const std::string& line) {
         return n > 60 ? line.substr(1) : std::string();
       }),
       "line reads 60 problems, then t.txt:61: a line of 80 cells, 81 wanted and 59 more"},
      {"a hundred bad lines", PuzzleLines(200, "\n", [](int n, const std::string& line) {
         return n % 2 == 0 ? line.substr(0, 40) : std::string();
       }),
       "line reads 100 problems, then t.txt:2: a line of 40 cells, 81 wanted and 99 more"},
      {"bad lines first, then good", PuzzleLines(900, "\n", [](int n, const std::string& line) {
         return n <= 80 ? line.substr(0, 9) : std::string();
       }),
       ""},
  };
  TempDir dir;
  TestContext run;
  for (const auto& c : cases) {
    WriteText(dir.File("t.txt"), c.text);
    const ReadContext context{"t.txt", "", {}, nullptr, &run.context};
    const Detection<ZolmarProblem> one = DetectFormat<ZolmarProblem>(dir.File("t.txt"), context, false, 1);
    EXPECT_NE(one.message.find(c.told), std::string::npos) << c.name << ": " << one.message;
    for (const int jobs : {2, 3, 8}) {
      SCOPED_TRACE(std::string(c.name) + ", jobs " + std::to_string(jobs));
      const Detection<ZolmarProblem> many = DetectFormat<ZolmarProblem>(dir.File("t.txt"), context, false, jobs);
      EXPECT_EQ(many.format, one.format);
      EXPECT_EQ(many.problems, one.problems);
      EXPECT_EQ(many.refused, one.refused);
      EXPECT_EQ(many.message, one.message);
      EXPECT_EQ(many.fitting, one.fitting);
    }
  }
}

TEST(Detection, TheOwnLayoutIsKnownWhereNoPublicFormatReadsIt) {
  TempDir dir;
  TestContext run;
  // The own writer's full-width layout, which no public format reads.
  const std::vector<ZolmarProblem> problems = {Zolmar(kGrid)};
  WriteText(dir.File("z.txt"), WriteText<ZolmarProblem>("zeb", problems));
  const Detection<ZolmarProblem> zolmar = DetectFormat<ZolmarProblem>(dir.File("z.txt"), ReadContext{"z.txt", "", {}, nullptr, &run.context});
  ASSERT_NE(zolmar.format, nullptr) << zolmar.message;
  EXPECT_TRUE(zolmar.format->name == "zeb" || zolmar.format->name == "rows") << zolmar.format->name;
  EXPECT_EQ(zolmar.problems, 1);

  const std::vector<NukaNukaProblem> walls = {NukaNuka(3, 2, {0, 5, 0, 0, 0, 1})};
  WriteText(dir.File("n.txt"), WriteText<NukaNukaProblem>("zeb", walls));
  const Detection<NukaNukaProblem> nukanuka =
      DetectFormat<NukaNukaProblem>(dir.File("n.txt"), ReadContext{"n.txt", "", {}, nullptr, &run.context});
  ASSERT_NE(nukanuka.format, nullptr) << nukanuka.message;
  EXPECT_EQ(nukanuka.problems, 1);
}

// The writer's text of a solved board: `rows` would take its dots for blanks,
// but the writer's headings make it the own layout.
TEST(Detection, TheOwnTextWithMarksIsTheOwnLayout) {
  TempDir dir;
  TestContext run;
  const std::vector<NukaNukaProblem> solved = {NukaNuka(3, 2, {100, 2, 200, 200, 200, 1})};
  const std::string text = WriteText<NukaNukaProblem>("zeb", solved);
  WriteText(dir.File("n.txt"), text);
  const Detection<NukaNukaProblem> detection =
      DetectFormat<NukaNukaProblem>(dir.File("n.txt"), ReadContext{"n.txt", "", {}, nullptr, &run.context});
  ASSERT_NE(detection.format, nullptr) << detection.message;
  EXPECT_EQ(detection.format->name, "zeb");
  EXPECT_EQ(ReadText<NukaNukaProblem>("zeb", text).problems.size(), 1u);
}

TEST(Detection, TheOwnLayoutIsNotTakenForLinesItMisreads) {
  TempDir dir;
  TestContext run;
  std::string text;
  for (int i = 0; i < 50; ++i) text += kGrid + "\r\n";
  WriteText(dir.File("t.txt"), text);
  const Detection<ZolmarProblem> detection = DetectFormat<ZolmarProblem>(dir.File("t.txt"), ReadContext{"t.txt", "", {}, nullptr, &run.context});
  ASSERT_NE(detection.format, nullptr) << detection.message;
  EXPECT_EQ(detection.format->name, "line");
  EXPECT_EQ(detection.problems, 50);
}

// OpenText hands on a reader in the format detected; where it cannot tell,
// the failure lists the formats that read the text whole, for a choice.
TEST(Detection, OpenTextReadsOnInTheFormatDetectedOrListsTheChoices) {
  TempDir dir;
  TestContext run;
  const std::string solution = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
  std::string puzzle = solution;
  for (char& cell : puzzle)
    if ((cell - '0') % 2 == 0) cell = '0';
  WriteText(dir.File("pair.txt"), puzzle + ",x," + solution + "\n");  // csv takes a solution, line does not
  WriteText(dir.File("l.txt"), kGrid + "\n" + kGrid + "\n");
  struct Case {
    const char* file;
    bool publicOnly;
    const char* format;                // nullptr: none told
    std::vector<std::string> choices;  // without a format
  };
  const Case cases[] = {
      {"l.txt", true, "line", {}},
      {"l.txt", false, "line", {}},
      {"pair.txt", true, nullptr, {"csv", "line"}},
      {"pair.txt", false, nullptr, {"csv", "line"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.publicOnly ? ", public formats" : ""));
    OpenedText<ZolmarProblem> opened = OpenText<ZolmarProblem>(
        dir.File(c.file), "", ReadContext{c.file, "", {}, nullptr, &run.context}, 1, c.publicOnly);
    if (c.format) {
      ASSERT_TRUE(opened.reader) << DescribeRunResult(opened.failure);
      EXPECT_EQ(opened.format->name, c.format);
      ZolmarProblem problem;
      EXPECT_TRUE(opened.reader->Next(problem)) << "the reader starts at the text's first problem";
      continue;
    }
    EXPECT_FALSE(opened.reader);
    EXPECT_EQ(opened.failure.outcome, RunOutcome::kFormatNotTold);
    std::vector<std::string> choices;
    for (const Format<ZolmarProblem>* format : opened.fitting) choices.emplace_back(format->name);
    EXPECT_EQ(choices, c.choices);
  }
}

}  // namespace
}  // namespace zeb::test

namespace zeb::test {
namespace {

// The window's question comes only where a public format reads a text
// otherwise than the own reader does.
TEST(PublicReading, OnlyWhereAPublicFormatReadsOtherwise) {
  TestContext run;
  struct Case {
    const char* file;
    bool zolmar;
    const char* format;  // nullptr: no question
    int problems;
  };
  const Case cases[] = {
      {"euler-096-sudoku-one-line-per-grid-crlf.txt", true, "line", 50},
      {"euler-096-sudoku-50-grids.txt", true, "rows", 50},
      {"euler-096-sudoku-50-grids-crlf.txt", true, nullptr, 0},  // the own reader reads the same
      {"nurikabe-pzprv3-5x5-puzzle-crlf.txt", false, "pzprv3", 1},
      // The own reader takes only the solution grids, which hold the clues too:
      // the same problems as the puzzles with their solutions.
      {"nurikabe-janko-9-grids-with-solutions-crlf.txt", false, nullptr, 0},
  };
  for (const Case& c : cases) {
    const std::string path = RealDataDir() + "/" + c.file;
    const std::optional<PublicReading> reading =
        c.zolmar ? PublicReadingOf<ZolmarProblem>(run, path, "") : PublicReadingOf<NukaNukaProblem>(run, path, "");
    if (!c.format) {
      EXPECT_FALSE(reading) << c.file;
      continue;
    }
    ASSERT_TRUE(reading) << c.file;
    EXPECT_EQ(reading->format, c.format) << c.file;
    EXPECT_EQ(reading->problems, c.problems) << c.file;
  }
  // A text that fits no public format asks nothing either.
  TempDir dir;
  WriteText(dir.File("t.txt"), "just some words\r\n");
  EXPECT_FALSE(PublicReadingOf<ZolmarProblem>(run, dir.File("t.txt"), ""));
}

}  // namespace
}  // namespace zeb::test

namespace zeb::test {
namespace {

// A format that reads most of a text is taken, and the lines it refuses are
// told as it reads them, each on its own line.
TEST(Detection, AFormatThatReadsMostOfTheTextIsTaken) {
  TempDir dir;
  TestContext run;
  const std::string text =
      "https://puzz.link/p?nurikabe/5/5/g5k2o1k3g\n"
      "https://puzz.link/p?nurikabe/2/1/.g\n"
      "https://puzz.link/p?nurikabe/5/5/g5k2o1k3g\n"
      "https://puzz.link/p?nurikabe/2/1/.g\n"
      "https://puzz.link/p?nurikabe/5/5/g5k2o1k3g\n";
  WriteText(dir.File("t.txt"), text);
  const Detection<NukaNukaProblem> detection =
      DetectFormat<NukaNukaProblem>(dir.File("t.txt"), ReadContext{"t.txt", "", {}, nullptr, &run.context});
  ASSERT_NE(detection.format, nullptr) << detection.message;
  EXPECT_EQ(detection.format->name, "url");
  EXPECT_EQ(detection.problems, 3);
  EXPECT_EQ(detection.refused, 2);
  const TextReading<NukaNukaProblem> read = ReadText<NukaNukaProblem>("url", text);
  EXPECT_EQ(read.problems.size(), 3u);
  // The window asks to read such a text in that format, rather than finding no problem.
  const std::optional<PublicReading> reading = PublicReadingOf<NukaNukaProblem>(run.context, dir.File("t.txt"), "");
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->format, "url");
  EXPECT_EQ(reading->problems, 3);
  EXPECT_EQ(read.diagnostics, (std::vector<std::string>{"t.txt:2: an unknown clue (\".\") cannot be stored",
                                                        "t.txt:4: an unknown clue (\".\") cannot be stored"}));
}

// Half a text read one way and half another: neither is taken, and the
// message counts what each refused.
TEST(Detection, ATextHalfInOneFormatAndHalfInAnotherIsRefused) {
  TempDir dir;
  TestContext run;
  const std::string grid = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
  std::string rows;
  for (int r = 0; r < 9; ++r) rows += grid.substr(9 * r, 9) + "\n";
  // Two lines that only `line` reads, two grids that only `rows` reads, and
  // one short line that both refuse.
  const std::string text = grid + "\n" + grid + "\n\n" + rows + "\n" + rows + "\n" + grid.substr(5) + "\n";
  WriteText(dir.File("t.txt"), text);
  const Detection<ZolmarProblem> detection =
      DetectFormat<ZolmarProblem>(dir.File("t.txt"), ReadContext{"t.txt", "", {}, nullptr, &run.context});
  EXPECT_EQ(detection.format, nullptr) << detection.format->name;
  for (const char* part : {"no format reads it whole", "line reads 2 problems, then t.txt:4: a line of 9 cells, 81 wanted and 18 more",
                           "rows reads 2 problems"})
    EXPECT_NE(detection.message.find(part), std::string::npos) << detection.message;
}

}  // namespace
}  // namespace zeb::test
