// zebconv solve and check as a user runs them, on collections and on text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"
#include "test_files.h"

namespace zeb::test {
namespace {

// Runs the zebconv program in a fresh temporary directory and compares its exit code, its two
// output streams and the files it leaves with exact expectations. A test writes a collection or a
// text, calls Run with the arguments a user would type, and reads the file back to see what was
// changed. Collections are built and taken apart byte by byte here, so the stored layouts are part
// of what is checked. Later steps of a test often start from the file that an earlier command
// left.
const std::string kUnique = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
const std::string kUniqueSolved = "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
// A grid without givens, so it has many solutions and solve has to leave it.
const std::string kSeveral(81, '.');

// The cells of slot `slot` of a collection made by ZolmarCollectionOf.
Bytes ZolmarSlot(const Bytes& file, int slot) {
  // The header takes 16 bytes and a stored problem 83, two status bytes and then 81 cells; slot 1
  // has its cells at 16 + 83 + 2 = 101. The sum holds only when the slots before it store
  // problems, since an empty slot takes two bytes.
  const std::size_t at = 16 + 83 * slot + 2;
  return Bytes(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + 81));
}

// A version-2 NukaNuka collection holding one problem of `rows`.
Bytes NukaNukaCollection(const std::vector<std::string>& rows) {
  // The header is filled with zeros to 16 bytes. The record after it has four leading bytes, width
  // third and height fourth, so `rows` must not be empty and its rows must be equally long.
  Bytes file = {'n', 'u', 'k', 'a', '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  file.insert(file.end(), {1, 0, static_cast<std::uint8_t>(rows[0].size()), static_cast<std::uint8_t>(rows.size())});
  // Cells are stored row by row: '-' is an undecided cell (0), '#' a wall (200), '.' a dot (100),
  // and a digit its own value.
  for (const std::string& row : rows)
    for (char c : row) file.push_back(c == '-' ? 0 : c == '#' ? 200 : c == '.' ? 100 : static_cast<std::uint8_t>(c - '0'));
  // The other 49 slots are empty records of four zero bytes. A 3 by 2 problem thus gives 16 + 4 +
  // 6 + 49 * 4 = 222 bytes.
  for (int slot = 1; slot < 50; ++slot) file.insert(file.end(), {0, 0, 0, 0});
  return file;
}

class SolveCheck : public ::testing::Test {
 protected:
  ProgramResult Run(const std::vector<std::string>& arguments) {
    // Home and configuration directories lie in the temporary directory, so the settings of
    // whoever runs the tests can't change a result. File names in the arguments are relative to
    // that directory too.
    return RunProgram(ZEBCONV_PROGRAM, arguments, dir.path(),
                      {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.File("config"), "PATH=/usr/bin:/bin"});
  }
  TempDir dir;
};

TEST_F(SolveCheck, SolveWritesUniqueSolutionsAndLeavesTheRest) {
  WriteBytes(dir.File("set.zol"), ZolmarCollectionOf({ZolmarCells(kUnique), ZolmarCells(kSeveral)}));
  const ProgramResult result = Run({"solve", "set.zol"});
  EXPECT_EQ(result.exitCode, 1) << "a problem was left";
  EXPECT_EQ(result.out,
            "set.zol 001: solved\n"
            "set.zol 002: left as it was: several solutions\n"
            "1 problem solved, 0 already solved, 1 left as they were\n");
  const Bytes solved = ReadBytes(dir.File("set.zol"));
  // Header, two stored problems and 98 empty slots: 16 + 166 + 196 = 378 bytes. The assertion
  // stops the test before ZolmarSlot would read past the end of a shorter file.
  ASSERT_EQ(solved.size(), 16u + 2 * 83 + 98 * 2);
  const Bytes cells = ZolmarSlot(solved, 0);
  for (int i = 0; i < 81; ++i) {
    const int want = kUniqueSolved[i] - '0';
    // A given keeps its plain digit, while a digit found by solve is stored as 10 more: cell 2
    // stays 3 and cell 0, blank before, becomes 14.
    EXPECT_EQ(cells[i], kUnique[i] == '.' ? 10 + want : want) << "cell " << i;
  }
  EXPECT_EQ(ZolmarSlot(solved, 1), ZolmarCells(kSeveral));

  // A second run on its own output must find the first problem full and change no byte.
  const ProgramResult again = Run({"solve", "set.zol"});
  EXPECT_EQ(again.out,
            "set.zol 001: already solved\n"
            "set.zol 002: left as it was: several solutions\n"
            "0 problems solved, 1 already solved, 1 left as they were\n");
  EXPECT_EQ(ReadBytes(dir.File("set.zol")), solved);

  const ProgramResult check = Run({"check", "set.zol"});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_EQ(check.out, "set.zol 001: unique\nset.zol 002: several solutions\n1 problem unique, 1 not\n");
}

TEST_F(SolveCheck, MarksThatBreakARuleOrDisagreeKeepTheProblemAsItWas) {
  Bytes repeated = ZolmarCells(kUnique);
  repeated[0] = 13;  // a non-given 3 beside the given 3 of row 1
  Bytes disagrees = ZolmarCells(kUnique);
  // The digit of a mark is its last decimal place, so 27 is a 7 of another kind than the 17 that
  // solve would write. It breaks no rule in row 1, and only comparing it with the solution shows
  // it wrong.
  disagrees[1] = 27;  // the solution has 8 there
  Bytes agrees = ZolmarCells(kUnique);
  agrees[1] = 28;
  const Bytes file = ZolmarCollectionOf({repeated, disagrees});
  WriteBytes(dir.File("marks.zol"), file);
  const ProgramResult solve = Run({"solve", "marks.zol"});
  EXPECT_EQ(solve.out,
            "marks.zol 001: left as it was: digit 3 twice in row 1\n"
            "marks.zol 002: left as it was: digit 7 at row 1, column 2 disagrees with the solution\n"
            "0 problems solved, 0 already solved, 2 left as they were\n");
  EXPECT_EQ(ReadBytes(dir.File("marks.zol")), file) << "nothing changed, nothing written";

  WriteBytes(dir.File("agrees.zol"), ZolmarCollectionOf({agrees}));
  EXPECT_EQ(Run({"solve", "agrees.zol"}).exitCode, 0);
  // The cell marked 28 must not become 18, the form solve gives to blanks it fills; cell 0 was
  // blank and does get that form, 10 + 4.
  const Bytes cells = ZolmarSlot(ReadBytes(dir.File("agrees.zol")), 0);
  EXPECT_EQ(cells[1], 28) << "an agreeing mark keeps its kind";
  EXPECT_EQ(cells[0], 14);
}

TEST_F(SolveCheck, NukaNukaBlanksBecomeWallsAndDots) {
  // The 2 needs one more cell. Taking the one below would leave columns 2 and 3 as a 2 by 2 block
  // of walls, so the cell to the right is the one solution.
  WriteBytes(dir.File("w.nuk"), NukaNukaCollection({"2--", "---"}));
  const ProgramResult solve = Run({"solve", "w.nuk"});
  EXPECT_EQ(solve.exitCode, 0) << solve.err;
  EXPECT_EQ(solve.out, "w.nuk 001: solved\n1 problem solved, 0 already solved, 0 left as they were\n");
  EXPECT_EQ(ReadBytes(dir.File("w.nuk")), NukaNukaCollection({"2.#", "###"}));

  // Here the walls already fill columns 2 and 3 of both rows. The report names the upper left cell
  // of that block.
  WriteBytes(dir.File("bad.nuk"), NukaNukaCollection({"2##", "-##"}));
  const ProgramResult check = Run({"check", "bad.nuk"});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_EQ(check.out, "bad.nuk 001: 2\u00d72 wall at row 1, column 2\n0 problems unique, 1 not\n");
}

TEST_F(SolveCheck, TextInTextOutInInputOrder) {
  WriteText(dir.File("in.txt"), kUnique + "\n" + kSeveral + "\n" + kUnique + "\n");
  // With "-" as the target the grids go to standard output, so the messages and the total move to
  // standard error and a pipe receives nothing but grids. The unsolved grid is still written, in
  // its place.
  const ProgramResult solve = Run({"solve", "--text", "--from", "line", "in.txt", "-"});
  EXPECT_EQ(solve.exitCode, 1);
  EXPECT_EQ(solve.out, kUniqueSolved + "\n" + kSeveral + "\n" + kUniqueSolved + "\n");
  EXPECT_EQ(solve.err,
            "in.txt 2: left as it was: several solutions\n"
            "2 problems solved, 0 already solved, 1 left as they were\n");

  // Without --from the reader has to recognise the form itself, and must give the same grids. A
  // problem left over makes the exit code 1 but doesn't keep the file from being written.
  const ProgramResult toFile = Run({"solve", "--text", "in.txt", "out.txt"});
  EXPECT_EQ(toFile.exitCode, 1);  // the second problem is still left
  EXPECT_EQ(ReadText(dir.File("out.txt")), solve.out);

  const ProgramResult check = Run({"check", "--text", "in.txt"});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_EQ(check.out, "in.txt 1: unique\nin.txt 2: several solutions\nin.txt 3: unique\n2 problems unique, 1 not\n");
  WriteText(dir.File("good.txt"), kUnique + "\n");
  EXPECT_EQ(Run({"check", "--text", "good.txt"}).exitCode, 0);
}

// A line the reader refuses after the last problem is told in its place in
// the text: before the total, which solve to standard output writes on
// standard error too, and before check's total when both streams go to one file.
TEST_F(SolveCheck, ARefusedLineAfterTheLastProblemComesBeforeTheTotal) {
  WriteText(dir.File("in.txt"), kUnique + "\n12345\n");
  const ProgramResult solve = Run({"solve", "--text", "--from", "line", "in.txt", "-"});
  // A refused line is reported, yet it doesn't count as a problem left, so the exit code stays 0.
  EXPECT_EQ(solve.exitCode, 0) << solve.err;
  EXPECT_EQ(solve.err,
            "in.txt:2: a line of 5 cells, 81 wanted\n"
            "1 problem solved, 0 already solved, 0 left as they were\n");
  // Run returns the two streams apart, which loses their order. The shell joins them before it
  // becomes the program, whose path it gets as $0, so the text in `out` shows which line came
  // first.
  const ProgramResult check = RunProgram(
      "/bin/sh", {"-c", "exec \"$0\" check --text --from line in.txt 2>&1", ZEBCONV_PROGRAM}, dir.path(),
      {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.File("config"), "PATH=/usr/bin:/bin"});
  EXPECT_EQ(check.out, "in.txt 1: unique\nin.txt:2: a line of 5 cells, 81 wanted\n1 problem unique, 0 not\n");
}

TEST_F(SolveCheck, AFileThatIsNoCollectionIsNamedAndLeftAlone) {
  // Arguments swapped by mistake: a text given where a collection belongs.
  const std::string text = "Grid 01\r\n003020600\r\n900305001\r\nnotes of a puzzle collection\r\n";
  WriteText(dir.File("notes.zol"), text);
  const ProgramResult result = Run({"solve", "notes.zol"});
  // The exit code is 1, not the 2 of a usage error: the command is well formed and the file's
  // content is what is refused.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("notes.zol is not a ZOLMAR collection"), std::string::npos) << result.err;
  EXPECT_EQ(ReadText(dir.File("notes.zol")), text);
}

TEST_F(SolveCheck, UsageErrorsExitTwo) {
  // This problem can be solved, so a command that ran in spite of its bad arguments would change
  // the file and fail the last comparison.
  WriteBytes(dir.File("set.zol"), ZolmarCollectionOf({ZolmarCells(kUnique)}));
  const std::vector<std::vector<std::string>> cases = {
      {"solve"},
      {"check"},
      {"solve", "--to", "line", "set.zol"},
      {"solve", "--text", "set.zol"},
      {"check", "--text", "a.txt", "b.txt"},
      {"check", "--settings", "x.ini", "set.zol"},
      {"solve", "--text=1", "a.txt", "b.txt"},
      {"solve", "set.txt"},
  };
  for (const auto& words : cases) {
    SCOPED_TRACE(words.back());
    const ProgramResult result = Run(words);
    EXPECT_EQ(result.exitCode, 2) << result.err;
    // The usage text must be that of the command given, solve or check, which is the first word of
    // the case.
    EXPECT_NE(result.err.find("usage: zebconv " + words[0]), std::string::npos) << result.err;
  }
  EXPECT_EQ(ReadBytes(dir.File("set.zol")), ZolmarCollectionOf({ZolmarCells(kUnique)}));
}

}  // namespace
}  // namespace zeb::test

namespace zeb::test {
namespace {

// It has 17 givens, which leaves the 81 - 17 = 64 undecided cells that the test below expects.
const std::string kPuzzle = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string kSolution = "417369825632158947958724316825437169791586432346912758289643571573291684164875293";

// check --answer judges each problem as a player's answer, by the rules alone.
TEST_F(SolveCheck, CheckAnswerSaysCompleteNotFinishedOrTheRuleBroken) {
  std::string twice = kSolution;
  // The 4 now stands twice in row 1, and also twice in column 2 (rows 1 and 6) and in the first
  // box. The message is expected to name the row.
  twice[1] = '4';
  WriteText(dir.File("answers.txt"), kSolution + "\n" + twice + "\n" + kPuzzle + "\n");
  const ProgramResult text = Run({"check", "--text", "--answer", "answers.txt"});
  EXPECT_EQ(text.exitCode, 1);
  EXPECT_EQ(text.out,
            "answers.txt 1: complete\n"
            "answers.txt 2: digit 4 twice in row 1\n"
            "answers.txt 3: not finished (64 cells undecided)\n"
            "1 problem complete, 2 not\n");
  // The default check still asks for the one solution.
  EXPECT_EQ(Run({"check", "--text", "answers.txt"}).out,
            "answers.txt 1: unique\n"
            "answers.txt 2: digit 4 twice in row 1\n"
            "answers.txt 3: unique\n"
            "2 problems unique, 1 not\n");

  WriteBytes(dir.File("set.nuk"), NukaNukaCollection({"2.#", "###", "1#1"}));
  const ProgramResult collection = Run({"check", "--answer", "set.nuk"});
  EXPECT_EQ(collection.exitCode, 0) << collection.err;
  EXPECT_EQ(collection.out, "set.nuk 001: complete\n1 problem complete, 0 not\n");
  // No cell is a wall, so blanks join the 2 and both 1s. The answer is judged as breaking a rule,
  // not as unfinished, and the place named is the second number in reading order.
  WriteBytes(dir.File("half.nuk"), NukaNukaCollection({"2--", "---", "1-1"}));
  EXPECT_EQ(Run({"check", "--answer", "half.nuk"}).out,
            "half.nuk 001: two numbers in one island at row 3, column 1\n0 problems complete, 1 not\n");
  // --answer belongs to check; solve refuses it as a usage error, even for a collection that is
  // complete.
  EXPECT_EQ(Run({"solve", "--answer", "set.nuk"}).exitCode, 2);
}

}  // namespace
}  // namespace zeb::test
