// The layouts that puzzle sites and books publish, each from a small text of
// our own in that layout: detected without --from, read as their authors
// meant, cell by cell and with their solutions.

#include <gtest/gtest.h>

#include "format_test_support.h"
#include "test_context.h"
#include "test_files.h"

namespace zeb::test {
namespace {

// What Detect hands back. When detection names no format, reading stays empty too and message
// alone tells why, so the tests stream it after a failed format check.
template <class Problem>
struct Detected {
  std::string format;  // empty when detection named none
  std::string message;
  TextReading<Problem> reading;
};

// DetectFormat takes a path, so the text is written to a temporary directory first. The reading is
// then made from the same text in memory, under the name that detection gave and not the one a
// test expects.
template <class Problem>
Detected<Problem> Detect(const std::string& text) {
  TempDir dir;
  TestContext run;
  WriteText(dir.File("t.txt"), text);
  const Detection<Problem> detection =
      DetectFormat<Problem>(dir.File("t.txt"), ReadContext{"t.txt", "", {}, nullptr, &run.context});
  Detected<Problem> detected;
  detected.message = detection.message;
  if (!detection.format) return detected;
  detected.format = std::string(detection.format->name);
  detected.reading = ReadText<Problem>(detected.format, text);
  return detected;
}

// --- wall puzzles ---

constexpr std::uint8_t W = 200;  // wall
// Both marks lie above 99, the largest clue a cell can store, and 0 is a blank, so one byte tells
// clue, blank, island and wall apart.
constexpr std::uint8_t D = 100;  // island mark

struct WallCase {
  const char* name;
  std::string text;
  const char* format;
  std::vector<NukaNukaProblem> problems;
  std::vector<std::string> diagnostics = {};
};

TEST(PublishedLayouts, WallPuzzles) {
  // A letter clue counts on from 9: A is 10, H is 10 + 7 = 17 and Z is 10 + 25 = 35. In an answer
  // grid the same characters can be marks: x is a wall there, and a - that was blank in the puzzle
  // becomes an island. So "-2", "--" answered by "X2", "-X" gives 200, 2, 100, 200, one problem
  // with its clue kept. Rows that lost trailing spaces are filled up with blanks: " 3" becomes 0,
  // 3, 0, 0 beside "2  1".
  const std::vector<WallCase> cases = {
      {"letter clues, either case", "A.b\n...\n", "rows", {NukaNuka(3, 2, {10, 0, 11, 0, 0, 0})}},
      // A letter row in the middle must not cut the grid in two.
      {"a letter clue inside a grid", "..\n.H\n..\n", "rows", {NukaNuka(2, 3, {0, 0, 0, 17, 0, 0})}},
      {"spaced letter clues", "A . 3\n. . Z\n", "rows", {NukaNuka(3, 2, {10, 0, 3, 0, 0, 35})}},
      {"headings stay headings", "Grid 01\n.5.\n...\nPuzzle two\n1..\n", "rows",
       {NukaNuka(3, 2, {0, 5, 0, 0, 0, 0}), NukaNuka(3, 1, {1, 0, 0})}},
      {"a space as blank, rows of one width", " 3  \n    \n2  1\n", "rows",
       {NukaNuka(4, 3, {0, 3, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1})}},
      {"a space as blank, trailing spaces lost", " 3\n  4\n2  1\n", "rows",
       {NukaNuka(4, 3, {0, 3, 0, 0, 0, 0, 4, 0, 2, 0, 0, 1})}},
      {"a space as blank, a first row of blanks", "    \n 3  \n2  1\n", "rows",
       {NukaNuka(4, 3, {0, 0, 0, 0, 0, 3, 0, 0, 2, 0, 0, 1})}},
      {"spaced grids parted by a line of spaces", "1 . .\n. . 2\n     \n. 3 .\n", "rows",
       {NukaNuka(3, 2, {1, 0, 0, 0, 0, 2}), NukaNuka(3, 1, {0, 3, 0})}},
      {"grids parted by lines of one space", "1.\n.2\n \n3\n \n \n4.\n", "rows",
       {NukaNuka(2, 2, {1, 0, 0, 2}), NukaNuka(1, 1, {3}), NukaNuka(2, 1, {4, 0})}},
      {"a puzzle and its answer parted by a line of spaces", "-2\n--\n  \nX2\n-X\n", "rows",
       {NukaNuka(2, 2, {W, 2, D, W})}},
      {"a letter clue between walls in the answer", "-A-\n---\n\nxAx\nxxx\n", "rows",
       {NukaNuka(3, 2, {W, 10, W, W, W, W})}},
      {"X walls and - whites in the answer", "-2\n--\n\nX2\n-X\n", "rows", {NukaNuka(2, 2, {W, 2, D, W})}},
      {"x walls and + whites in the answer", "-2\n--\n\nx2\n+x\n", "rows", {NukaNuka(2, 2, {W, 2, D, W})}},
      {"COLS ROWS before the grid", "3 2\n...\n.5.\n", "rows", {NukaNuka(3, 2, {0, 0, 0, 0, 5, 0})}},
      {"ROWS COLS before the grid", "2 3\n...\n.5.\n", "rows", {NukaNuka(3, 2, {0, 0, 0, 0, 5, 0})}},
      {"a puzzle and its solution under headings", "Puzzle 1\n-2\n--\nSolution 1\n#2\n.#\n", "rows",
       {NukaNuka(2, 2, {W, 2, D, W})}},
      {"[begin] blocks",
       "[begin]\npuzzle = nurikabe\nsize = 2\n[problem]\n- 2\n- -\n[solution]\nx 2\n- x\n[moves]\n1 2\n[end]\n"
       "[begin]\n[problem]\n1 -\n- -\n[solution]\n1 x\nx x\n[end]\n",
       "rows", {NukaNuka(2, 2, {W, 2, D, W}), NukaNuka(2, 2, {1, W, W, W})}},
      {"a [solution] that does not solve its puzzle", "[begin]\n[problem]\n- 2\n- -\n[solution]\n3 x\n- x\n[end]\n",
       "rows", {NukaNuka(2, 2, {0, 2, 0, 0})}, {"t.txt:6: the solution does not agree with the puzzle before it"}},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Detected<NukaNukaProblem> detected = Detect<NukaNukaProblem>(c.text);
    if (c.diagnostics.empty()) {
      EXPECT_EQ(detected.format, c.format) << detected.message;
    }
    // Reads with the wanted format, not the detected one, so a wrong detection fails on its own
    // check and the cells are still compared. A case that expects a complaint is checked by this
    // reading alone.
    const TextReading<NukaNukaProblem> read = ReadText<NukaNukaProblem>(c.format, c.text);
    EXPECT_EQ(read.problems, c.problems);
    EXPECT_EQ(read.diagnostics, c.diagnostics);
  }
}

// --- 9x9 ---

const std::string kPuzzle = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
// Must be a full grid that agrees with kPuzzle at each of its clues, since the cases expect the
// readers to join the two into one problem.
const std::string kSolution = "417369825632158947958724316825437169791586432346912758289643571573291684164875293";
// The puzzle with the blanks of kPuzzle filled from kSolution, as Zolmar() takes it.
std::string Solved() {
  std::string cells = kPuzzle;
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i] == '.') cells[i] = static_cast<char>('A' + (kSolution[i] - '1'));
  return cells;
}

// The separator goes after the third and sixth rows and not after the ninth, so it stands between
// bands and nothing trails the grid. The cells must number 81.
std::string Rows(const std::string& cells, const std::string& separator = "") {
  std::string text;
  for (int r = 0; r < 9; ++r) text += cells.substr(9 * r, 9) + "\n" + ((r == 2 || r == 5) ? separator : "");
  return text;
}

std::string Dashes(std::string cells) {
  for (char& c : cells)
    if (c == '.') c = '-';
  return cells;
}

// "406  205  000": each row in three groups.
std::string Groups(const std::string& cells) {
  std::string text;
  for (int r = 0; r < 9; ++r) {
    for (int g = 0; g < 3; ++g) text += cells.substr(9 * r + 3 * g, 3) + (g < 2 ? "  " : "\n");
    if (r == 2 || r == 5) text += "\n";
  }
  for (char& c : text)
    if (c == '.') c = '0';
  return text;
}

std::string Spaced(const std::string& cells) {
  std::string text;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) text += std::string(1, cells[9 * r + c]) + (c < 8 ? " " : "\n");
  }
  return text;
}

// In problems a dot is a blank, a digit a clue, and a letter a digit taken from the solution. A
// full grid read as a puzzle of its own is thus written in digits, a solved puzzle as Solved()
// gives it.
struct DigitCase {
  const char* name;
  std::string text;
  const char* format;
  std::vector<std::string> problems;  // as Zolmar() takes them
  std::vector<std::string> diagnostics = {};
};

TEST(PublishedLayouts, DigitPuzzles) {
  const std::string solved = Solved();
  const std::vector<DigitCase> cases = {
      {"hash, puzzle, rating", "0f3a9c " + kPuzzle + " 2.5\nd41d8c " + kPuzzle + " 11.0\n", "line",
       {kPuzzle, kPuzzle}},
      // The shortest lines that hold a puzzle as their second field.
      {"a one-byte hash and no rating", "7 " + kPuzzle + "\nf\t" + kPuzzle + "\n", "line", {kPuzzle, kPuzzle}},
      {"dashes for blanks", Dashes(kPuzzle) + "\n", "line", {kPuzzle}},
      {"a headerless puzzle,solution table", kPuzzle + "," + kSolution + "\n", "csv", {solved}},
      {"quizzes,solutions", "quizzes,solutions\n" + kPuzzle + "," + kSolution + "\n", "csv", {solved}},
      {"any header names", "id,given,answer,level\n7," + kPuzzle + "," + kSolution + ",hard\n", "csv", {solved}},
      {"groups with blank lines between the bands", Groups(kPuzzle), "rows", {kPuzzle}},
      {".sdk with # headers", "#Aan author\n#Dsome words\n#L3\n" + Rows(kPuzzle), "rows", {kPuzzle}},
      {"a grid followed by its solution", Rows(kPuzzle) + "\n" + Rows(kSolution), "rows", {solved}},
      // A line is one problem, whatever the next line holds.
      {"a puzzle line followed by its solution line", kPuzzle + "\n" + kSolution + "\n", "line",
       {kPuzzle, kSolution}},
      {"a line of words between a puzzle and a full grid", Rows(kPuzzle) + "next puzzle:\n" + Rows(kSolution),
       "rows", {kPuzzle, kSolution}},
      {"[begin] blocks",
       "[begin]\npuzzle = sudoku\n[problem]\n" + Spaced(Dashes(kPuzzle)) + "[solution]\n" + Spaced(kSolution) +
           "[end]\n",
       "rows", {solved}},
      {"a [solution] that does not solve its puzzle",
       "[begin]\n[problem]\n" + Rows(kPuzzle) + "[solution]\n" + Rows(std::string(81, '9')) + "[end]\n", "rows",
       {kPuzzle}, {"t.txt:13: the solution does not agree with the puzzle before it"}},
      {"boxed with dashes for blanks",
       "- - - | - - - | - - -\n" + std::string("- - - | - - - | - - -\n") + "- - - | - - - | - - -\n"
           "------+-------+------\n" +
           "- - - | - - - | - - -\n- - - | - - 1 | - - -\n- - - | - - - | - - -\n------+-------+------\n"
           "- - - | - - - | - - -\n- - - | - - - | - - -\n- - - | - - - | - - -\n",
       "boxed", {std::string(41, '.') + "1" + std::string(39, '.')}},
  };
  for (const DigitCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ZolmarProblem> want;
    for (const std::string& cells : c.problems) want.push_back(Zolmar(cells));
    const Detected<ZolmarProblem> detected = Detect<ZolmarProblem>(c.text);
    if (c.diagnostics.empty()) {
      EXPECT_EQ(detected.format, c.format) << detected.message;
    }
    const TextReading<ZolmarProblem> read = ReadText<ZolmarProblem>(c.format, c.text);
    EXPECT_EQ(read.problems, want);
    EXPECT_EQ(read.diagnostics, c.diagnostics);
  }
}

// What follows the 81 cells of a line is no part of the puzzle, a comma
// included; the field after a comma is its solution only when it solves it.
TEST(PublishedLayouts, TheLineFormatIgnoresWhatFollowsTheCells) {
  // An empty field after the comma and a ;3 are both passed over without a complaint. The third
  // line carries a full grid that solves the puzzle, so it alone comes back solved.
  const TextReading<ZolmarProblem> read =
      ReadText<ZolmarProblem>("line", kPuzzle + ",\n" + kPuzzle + ";3\n" + kPuzzle + "," + kSolution + "\n");
  EXPECT_TRUE(read.diagnostics.empty()) << read.diagnostics.front();
  EXPECT_EQ(read.problems, (std::vector<ZolmarProblem>{Zolmar(kPuzzle), Zolmar(kPuzzle), Zolmar(Solved())}));
  // A full grid after the comma that does not agree is told.
  std::string wrong = kSolution;
  // Swapping the first two digits turns 41 into 14. The field still has 81 digits, but its first
  // cell is now 1 where the puzzle has the clue 4.
  std::swap(wrong[0], wrong[1]);
  EXPECT_EQ(ReadText<ZolmarProblem>("line", kPuzzle + "," + wrong + "\n").diagnostics,
            std::vector<std::string>{"t.txt:1: the solution is no complete grid that agrees with the puzzle"});
}

}  // namespace
}  // namespace zeb::test

namespace zeb::test {
namespace {

// All the spellings must lead to the one 5x5 board of FiveByFive(). In the short body a letter
// from g on stands for a run of blanks, g for 1 up to z for 20: g5k2o1k3g is 1 blank, 5, 5 blanks,
// 2, 9 blanks, 1, 5 blanks, 3, 1 blank, 25 cells in all. The string board writes out the same
// cells with a / after each row.
TEST(PublishedLayouts, EverySpellingOfALink) {
  const std::string board = ". 5 . . . /. . 2 . . /. . . . . /. . 1 . . /. . . 3 . /";
  std::string escaped;
  for (char c : board) escaped += c == ' ' ? std::string("%20") : std::string(1, c);
  const std::vector<std::string> links = {
      "https://puzz.link/p?nurikabe/5/5/g5k2o1k3g",
      "http://pzv.jp/p.html?nurikabe/5/5/g5k2o1k3g",
      "https://example.org/play/index.html?p=nurikabe/5/5/g5k2o1k3g",
      "nurikabe/v:/5/5/g5k2o1k3g",
      "https://puzz.link/p?nurikabe/v:/5/5/g5k2o1k3g&state=1a2b#top",
      "https://puzz.link/p?nurikabe/5/5/g5k2o1k3g/",
      "https://puzz.link/p?pzprv3/nurikabe/5/5/" + escaped,
      "https://puzz.link/p?pzprv3/nurikabe/5/5/" + board,
  };
  for (const std::string& link : links) {
    SCOPED_TRACE(link);
    const Detected<NukaNukaProblem> detected = Detect<NukaNukaProblem>(link + "\n");
    EXPECT_EQ(detected.format, "url") << detected.message;
    const TextReading<NukaNukaProblem> read = ReadText<NukaNukaProblem>("url", link + "\n");
    EXPECT_TRUE(read.diagnostics.empty()) << read.diagnostics.front();
    EXPECT_EQ(read.problems, std::vector<NukaNukaProblem>{FiveByFive()});
  }
  // The digit link holds a 1 and four runs of 20 blanks, 1 + 4 * 20 = 81 cells; the v: field, the
  // final slash and the state parameter must not disturb the count.
  const TextReading<ZolmarProblem> digits =
      ReadText<ZolmarProblem>("url", "https://x.example/p.html?p=sudoku/v:/9/9/1zzzz/&state=x\n");
  ASSERT_EQ(digits.problems.size(), 1u) << digits.diagnostics.front();
  EXPECT_EQ(digits.problems[0], Zolmar("1"));
}

}  // namespace
}  // namespace zeb::test
