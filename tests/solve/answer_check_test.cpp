// A player's answer judged by the rules alone: complete, not finished, or the
// first rule broken with its place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nukanuka/solve/nukanuka_answer_check.h"
#include "zolmar/solve/zolmar_answer_check.h"

namespace zeb {
namespace {

// The puzzle gives 17 of its 81 cells, which leaves the 64 undecided cells named in the bare
// puzzle's message.
const std::string kPuzzle = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string kSolution = "417369825632158947958724316825437169791586432346912758289643571573291684164875293";

// Digits given, "." blank, "a"-"i" the player's digits 1-9.
ZolmarProblem Answer(const std::string& cells) {
  ZolmarProblem problem;
  // The text must run to kZolmarCells characters, row by row.
  for (int i = 0; i < kZolmarCells; ++i) {
    const char c = cells[i];
    // Given and player's digits have separate codes: '4' becomes 4, a player's 'd' becomes 11 + 3
    // = 14, and any other character becomes 0.
    problem.cells[i] = c >= '1' && c <= '9'   ? static_cast<std::uint8_t>(c - '0')
                       : c >= 'a' && c <= 'i' ? static_cast<std::uint8_t>(11 + c - 'a')
                                              : 0;
  }
  return problem;
}

// The puzzle with the player's digits from `solution` in its blanks.
std::string Filled(const std::string& solution) {
  std::string cells = kPuzzle;
  // Givens keep their digit characters, so Answer can still tell them from the player's. At cell 1
  // the solution's '1' becomes 'a', which Answer reads as 11.
  for (int i = 0; i < kZolmarCells; ++i)
    if (cells[i] == '.') cells[i] = static_cast<char>('a' + solution[i] - '1');
  return cells;
}

TEST(AnswerCheck, DigitPuzzles) {
  std::string oneLeft = Filled(kSolution);
  // Cell 1 is blank in the puzzle, so one undecided cell is left and the message must use the
  // singular.
  oneLeft[1] = '.';
  std::string twice = Filled(kSolution);
  twice[1] = 'd';  // a 4 beside the given 4
  ZolmarProblem odd = Answer(kSolution);
  // 40 lies outside the codes Answer makes (0, 1-9 and 11-19), and index 80 = 8 * 9 + 8 is row 9,
  // column 9.
  odd.cells[80] = 40;
  const struct {
    const char* name;
    ZolmarProblem answer;
    CheckVerdict verdict;
    std::string message;
  } cases[] = {
      {"the puzzle filled in", Answer(Filled(kSolution)), CheckVerdict::kComplete, "complete"},
      {"every cell given", Answer(kSolution), CheckVerdict::kComplete, "complete"},
      {"the bare puzzle", Answer(kPuzzle), CheckVerdict::kNotFinished, "not finished (64 cells undecided)"},
      {"one cell left", Answer(oneLeft), CheckVerdict::kNotFinished, "not finished (1 cell undecided)"},
      {"a digit twice", Answer(twice), CheckVerdict::kRuleBroken, "digit 4 twice in row 1"},
      {"a cell that means nothing", odd, CheckVerdict::kBadCell, "cell value 40 has no meaning at row 9, column 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckResult judged = JudgeZolmarAnswer(c.answer);
    EXPECT_EQ(judged.verdict, c.verdict);
    EXPECT_EQ(judged.message, c.message);
    EXPECT_EQ(judged.ok(), c.verdict == CheckVerdict::kComplete);
  }
}

constexpr std::uint8_t W = NUK_CELL_WALL;
constexpr std::uint8_t D = NUK_CELL_DOT;

NukaNukaProblem Grid(int width, int height, std::vector<std::uint8_t> cells) {
  return {1, static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height), std::move(cells)};
}

// In the bare puzzle the blanks join the numbers at cells 0, 6 and 8 into one island. So a board
// nobody has started is judged a broken rule, placed at the second number: cell 6 is row 3, column
// 1.
TEST(AnswerCheck, WallPuzzlesCountABlankAsAnIslandCell) {
  const struct {
    const char* name;
    NukaNukaProblem answer;
    // In the 2x2 wall case the multiplication sign is spelt as its two UTF-8 bytes. The literal is
    // split after them because a hex escape takes in all the hex digits that follow, and the 2
    // would join it.
    std::string message;
  } cases[] = {
      {"complete with island marks", Grid(3, 3, {2, D, W, W, W, W, 1, W, 1}), "complete"},
      {"complete with blanks for islands", Grid(3, 3, {2, 0, W, W, W, W, 1, W, 1}), "complete"},
      {"the bare puzzle", Grid(3, 3, {2, 0, 0, 0, 0, 0, 1, 0, 1}), "two numbers in one island at row 3, column 1"},
      {"a 2x2 wall", Grid(3, 3, {2, D, W, W, W, W, 1, W, W}), "2\xC3\x97" "2 wall at row 2, column 2"},
      {"walls apart", Grid(3, 1, {W, 1, W}), "walls not joined at row 1, column 3"},
      {"an island without a number", Grid(3, 1, {1, W, D}), "island without a number at row 1, column 3"},
      {"an island too big", Grid(3, 1, {1, D, W}), "island too big for its number at row 1, column 1"},
      {"an island too small", Grid(3, 1, {2, W, W}), "island too small for its number at row 1, column 1"},
      {"a cell that means nothing", Grid(2, 1, {1, 120}), "cell value 120 has no meaning at row 1, column 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckResult judged = JudgeNukaNukaAnswer(c.answer);
    EXPECT_EQ(judged.message, c.message);
    EXPECT_EQ(judged.ok(), c.message == "complete");
  }
}

}  // namespace
}  // namespace zeb
