// zebconv make as a user runs it: problems with exactly one solution into the
// slots after a collection's last problem, overflowing into NAME-002 ..., or
// into a text; what was there before stays byte for byte.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "run_program.h"
#include "solve/digit_grid_solver.h"
#include "solve/wall_grid_solver.h"
#include "test_context.h"
#include "test_files.h"

namespace zeb::test {
namespace {

// Nearly all these tests run the built program through Make::Run in a temporary directory of their
// own, then judge the exit code, the printed lines and the bytes left on disk. Collections are
// read back by ZolmarSlots or by fixed offsets, and uniqueness is counted again with the solvers
// or with the program's own check command. Seeds are given wherever problems get made, so a
// failure can be repeated. Exit code 1 is a run that failed, 2 a command line that was refused.
// The last test calls RunCommandLine inside the test process instead, because it has to arm a
// failing rename in the context.
const std::string kUnique = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Needs at least 81 characters, read row by row. A dot becomes 0, the mark of an empty cell, and a
// digit its own value, so '7' gives 7.
DigitGrid GridOf(const std::string& line) {
  DigitGrid grid{};
  for (int i = 0; i < 81; ++i) grid[i] = line[i] == '.' ? 0 : static_cast<std::uint8_t>(line[i] - '0');
  return grid;
}

// The 2 is the limit of the count: telling one solution from several needs no more. The tests read
// 1 as unique and 2 as more than one.
int Solutions(const DigitGrid& grid) {
  DigitGrid solution;
  return CountDigitGridSolutions(grid, solution, 2);
}

// The ZOLMAR slots of a version-2 collection: "" for an empty one, else its
// status word and cells as bytes.
std::vector<Bytes> ZolmarSlots(const Bytes& file) {
  std::vector<Bytes> slots;
  std::size_t at = 16;
  // Slots differ in length, 2 bytes when empty and 83 when filled (2 of status, 81 cells), so a
  // slot is found only by walking from the end of the 16-byte header. With slot 1 filled and slot
  // 2 empty, slot 3 starts at 16 + 83 + 2 = 101.
  for (int slot = 0; slot < 100 && at + 2 <= file.size(); ++slot) {
    if (file[at] == 8 && file[at + 1] == 0) {
      // An empty slot still gets an entry, which keeps the index equal to the slot number less
      // one: slots[3] is slot 004.
      slots.emplace_back();
      at += 2;
      continue;
    }
    slots.emplace_back(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + 83));
    at += 83;
  }
  return slots;
}

class Make : public ::testing::Test {
 protected:
  // The tests name their files without a path and look for them in dir, so the program has to run
  // there. HOME and XDG_CONFIG_HOME point into dir as well, which keeps the settings of whoever
  // runs the tests out of the results.
  ProgramResult Run(const std::vector<std::string>& arguments) {
    return RunProgram(ZEBCONV_PROGRAM, arguments, dir.path(),
                      {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.File("config"), "PATH=/usr/bin:/bin"});
  }
  TempDir dir;
};

TEST_F(Make, FillsTheSlotsAfterTheLastProblemAndOverflowsIntoNumberedCollections) {
  // Slot 2 empty between two problems: it stays empty, the made ones follow slot 3.
  Bytes before = ZolmarCollectionOf({ZolmarCells(kUnique), ZolmarCells(kUnique), ZolmarCells(kUnique)});
  // Slot 2 begins right after the header and the 83 bytes of slot 1. Its 83 bytes are swapped for
  // the two-byte empty mark, so slot 3 moves up by 81 bytes.
  const std::size_t second = 16 + 83;
  before.erase(before.begin() + static_cast<long>(second), before.begin() + static_cast<long>(second + 83));
  before.insert(before.begin() + static_cast<long>(second), {8, 0});
  // Proves that the edited bytes still walk as a whole collection before the program gets them.
  ASSERT_EQ(ZolmarSlots(before).size(), 100u);
  WriteBytes(dir.File("a.zol"), before);

  // Slots 004 to 100 take 97 of the 120 problems, and the other 23 go into a-002.zol.
  const ProgramResult made = Run({"make", "--count", "120", "--seed", "11", "a.zol"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_EQ(made.out,
            "a.zol: slots 004 to 100\n"
            "a-002.zol: slots 001 to 023\n"
            "made 120 problems into 2 collections, a.zol to a-002.zol (--seed 11)\n");
  const Bytes after = ReadBytes(dir.File("a.zol"));
  // Of the 100 slots, 99 are now filled, and slot 2 still has its two bytes.
  ASSERT_EQ(after.size(), 16u + 99 * 83 + 2);
  // The compared range is the header, the filled slots 1 and 3, and the two bytes of the empty
  // slot between them.
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 16 + 2 * 83 + 2, after.begin()))
      << "the problems and the empty slot before stay byte for byte";
  const std::vector<Bytes> slots = ZolmarSlots(after);
  EXPECT_TRUE(slots[1].empty());
  for (int slot = 3; slot < 100; ++slot) {
    ASSERT_EQ(slots[slot].size(), 83u) << slot;
    EXPECT_EQ(slots[slot][0], 7) << "the status of a stored problem";
  }
  EXPECT_EQ(ReadBytes(dir.File("a-002.zol")).size(), 16u + 23 * 83 + 77 * 2);

  const ProgramResult check = Run({"check", "a.zol", "a-002.zol"});
  EXPECT_EQ(check.exitCode, 0) << check.out;
  // The 120 made problems and the two that a.zol held at the start; empty slots do not count.
  EXPECT_EQ(Lines(check.out).back(), "122 problems unique, 0 not");

  // The full one is passed over; the next takes its problems after its last.
  const ProgramResult more = Run({"make", "--count", "2", "--seed", "11", "a.zol"});
  EXPECT_EQ(more.out,
            "a.zol: full\n"
            "a-002.zol: slots 024 to 025\n"
            "made 2 problems into a-002.zol (--seed 11)\n");
  // Slot 024 holds the first problem of this run and slot 004 the first of the run before. They
  // match although the counts were 2 and 120, so the first problem depends on neither the count
  // nor the collection it lands in.
  EXPECT_EQ(ZolmarSlots(ReadBytes(dir.File("a-002.zol")))[23], ZolmarSlots(after)[3])
      << "the seed makes the same problems again";
}

TEST_F(Make, NukaNukaProblemsOfTheSizeAskedEachWithOneSolution) {
  const ProgramResult made = Run({"make", "--kind", "nukanuka", "--size", "9x6", "--symmetry", "rotational",
                                  "--count", "3", "--seed", "4", "w.nuk"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_EQ(made.out, "w.nuk: slots 001 to 003\nmade 3 problems into w.nuk (--seed 4)\n");
  const Bytes file = ReadBytes(dir.File("w.nuk"));
  // A filled slot here is 4 bytes and then one byte for each of the 9 x 6 = 54 cells; each of the
  // 47 empty slots takes 4 bytes. That makes 16 + 174 + 188 = 378.
  ASSERT_EQ(file.size(), 16u + 3 * (4 + 54) + 47 * 4);
  for (int slot = 0; slot < 3; ++slot) {
    // Fixed steps of 58 bytes work only because the first three slots are all filled with problems
    // of the same size.
    const std::size_t at = 16 + static_cast<std::size_t>(slot) * 58;
    EXPECT_EQ(file[at], 1);
    EXPECT_EQ(file[at + 2], 9);
    EXPECT_EQ(file[at + 3], 6);
    WallGrid grid{9, 6, Bytes(file.begin() + static_cast<long>(at + 4), file.begin() + static_cast<long>(at + 58))};
    EXPECT_EQ(SolveWallGrid(grid, 2).count, 1) << "slot " << slot + 1;
    // A half turn takes cell 0, the top left, to cell 53, the bottom right. The values themselves
    // must match, not just which cells have a clue.
    for (int cell = 0; cell < 54; ++cell) EXPECT_EQ(grid.clues[cell], grid.clues[53 - cell]) << "half turn";
  }
  EXPECT_EQ(Run({"check", "w.nuk"}).exitCode, 0);
}

TEST_F(Make, MinimalSymmetricProblemsAsATextLoseUniquenessWithAnyGivenTakenAway) {
  // With "-" the problems go to standard output, so the summary has to go to standard error, or it
  // would be read as a seventh problem.
  const ProgramResult made = Run({"make", "--kind", "zolmar", "--count", "6", "--minimal", "--symmetry",
                                  "rotational", "--givens", "30", "--seed", "2", "--text", "-"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_EQ(made.err, "made 6 problems as line into - (--seed 2)\n");
  const std::vector<std::string> lines = Lines(made.out);
  ASSERT_EQ(lines.size(), 6u);
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const DigitGrid grid = GridOf(line);
    ASSERT_EQ(Solutions(grid), 1);
    int givens = 0;
    for (int cell = 0; cell < 81; ++cell) {
      if (!grid[cell]) continue;
      ++givens;
      // Only the presence of a given is symmetric here; the two digits may differ. Cell 40 in the
      // centre is its own partner.
      EXPECT_NE(grid[80 - cell], 0) << "half turn of cell " << cell;
      // One given is taken away alone, without its partner, so every single given must be needed,
      // not just every pair. A fresh copy for each cell keeps the removals from adding up.
      DigitGrid fewer = grid;
      fewer[cell] = 0;
      EXPECT_EQ(Solutions(fewer), 2) << "without cell " << cell;
    }
    // The number after --givens is an upper bound, so a problem may have fewer than 30.
    EXPECT_LE(givens, 30);
  }
}

TEST_F(Make, TextInAnotherFormatReadsBackAsUniqueProblems) {
  const ProgramResult made = Run({"make", "--kind", "nukanuka", "--size", "6x5", "--count", "4", "--seed", "9",
                                  "--text", "--to", "url", "links.txt"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_EQ(made.out, "made 4 problems as url into links.txt (--seed 9)\n");
  EXPECT_EQ(Lines(ReadText(dir.File("links.txt"))).size(), 4u);
  // No --from is given, so the links must be readable from the kind alone.
  const ProgramResult check = Run({"check", "--text", "--kind", "nukanuka", "links.txt"});
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  EXPECT_EQ(Lines(check.out).back(), "4 problems unique, 0 not");
}

TEST_F(Make, AFileThatIsNoCollectionIsLeftAsItWas) {
  WriteText(dir.File("notes.zol"), "not a collection\n");
  const ProgramResult made = Run({"make", "--seed", "1", "notes.zol"});
  EXPECT_EQ(made.exitCode, 1);
  EXPECT_NE(made.err.find("notes.zol is not a ZOLMAR collection"), std::string::npos) << made.err;
  EXPECT_EQ(ReadText(dir.File("notes.zol")), "not a collection\n");
  // A file that is no collection ends the run, unlike a full one, which is passed over for the
  // next numbered name.
  EXPECT_FALSE(Exists(dir.File("notes-002.zol")));
}

TEST_F(Make, GivingUpWritesNothingAndSaysWhy) {
  // A size of 2x2 is within the accepted 2 to 100, so this fails in the search with exit code 1,
  // not as a usage error with 2.
  const ProgramResult made = Run({"make", "--kind", "nukanuka", "--size", "2x2", "--symmetry", "rotational",
                                  "--seed", "1", "w.nuk"});
  EXPECT_EQ(made.exitCode, 1);
  EXPECT_EQ(made.err,
            "zebconv: no 2\u00d72 NukaNuka problem with rotational symmetry was found in 2000 grids (--seed 1)\n");
  EXPECT_FALSE(Exists(dir.File("w.nuk")));
}

// Without --to a made text is in the format the kind chose for made problems
// (one a line for ZOLMAR, the editors' board file for NukaNuka), and it reads
// back in that format as the unique problem that was made.
TEST_F(Make, TextWithoutToIsInTheKindsFormatForMadeProblems) {
  // Both cases write made.txt in the same directory, so the second also replaces the text of the
  // first. Neither gives --count, and one problem is made.
  const struct {
    std::vector<std::string> words;
    const char* kind;
    const char* format;
  } cases[] = {
      {{"make", "--kind", "zolmar", "--seed", "4", "--text", "made.txt"}, "zolmar", "line"},
      {{"make", "--kind", "nukanuka", "--size", "5x5", "--seed", "4", "--text", "made.txt"}, "nukanuka", "pzprv3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const ProgramResult made = Run(c.words);
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(made.out, std::string("made 1 problem as ") + c.format + " into made.txt (--seed 4)\n");
    const ProgramResult check = Run({"check", "--text", "--kind", c.kind, "--from", c.format, "made.txt"});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    EXPECT_EQ(Lines(check.out).back(), "1 problem unique, 0 not");
  }
}

TEST_F(Make, UsageErrors) {
  // A null message means that only the exit code and the empty standard output are checked. Rows
  // with two mistakes fix which one is reported: --minimal with --size 1x1 must name --minimal,
  // not the size. Rows without --kind or --text take the kind from the extension.
  const struct {
    std::vector<std::string> words;
    const char* message;
  } cases[] = {
      {{"make", "--kind", "nukanuka", "w.nuk"}, "--kind nukanuka needs --size WxH"},
      {{"make", "--kind", "nukanuka", "--size", "10", "w.nuk"}, "--size is WxH, as 10x10"},
      {{"make", "--kind", "nukanuka", "--size", "1x5", "w.nuk"}, "the width and the height are 2 to 100"},
      {{"make", "--kind", "nukanuka", "--size", "5x4", "--symmetry", "diagonal", "w.nuk"},
       "diagonal symmetry needs as many rows as columns"},
      {{"make", "--kind", "nukanuka", "--size", "8x8", "--symmetry", "mirror", "w.nuk"},
       "mirror symmetry needs an odd width"},
      {{"make", "--kind", "nukanuka", "--size", "5x5", "--minimal", "w.nuk"}, "--minimal is for --kind zolmar"},
      {{"make", "--kind", "nukanuka", "--size", "5x5", "--givens", "20", "w.nuk"}, "--givens is for --kind zolmar"},
      // An option of the other kind is refused before its value is read.
      {{"make", "--kind", "nukanuka", "--size", "5x5", "--givens", "x", "w.nuk"}, "--givens is for --kind zolmar"},
      {{"make", "--kind", "nukanuka", "--minimal", "--givens", "3", "w.nuk"}, "--givens is for --kind zolmar"},
      {{"make", "--kind", "nukanuka", "--minimal", "--size", "1x1", "w.nuk"}, "--minimal is for --kind zolmar"},
      {{"make", "--size", "bad", "--givens", "x", "a.zol"},
       "--size is for --kind nukanuka (a ZOLMAR problem is 9\u00d79)"},
      {{"make", "--size", "5x5", "a.zol"}, "--size is for --kind nukanuka (a ZOLMAR problem is 9\u00d79)"},
      {{"make", "--givens", "16", "a.zol"}, "the most givens are 17 to 81"},
      {{"make", "--givens", "many", "a.zol"}, "--givens is a number"},
      {{"make", "--symmetry", "spiral", "a.zol"}, "--symmetry is none, rotational, mirror or diagonal"},
      {{"make", "--count", "0", "a.zol"}, "--count is a number from 1 to 1000000"},
      {{"make", "--seed", "-1", "a.zol"}, "--seed is a number from 0 to 18446744073709551615"},
      {{"make", "--to", "line", "a.zol"}, "--to goes with --text"},
      {{"make", "--text", "out.txt"}, "--text needs --kind"},
      {{"make", "a.txt"}, nullptr},  // the kind: neither --kind nor the extension
      {{"make", "a.zol", "b.zol"}, "needs one collection"},
      {{"make", "--kind", "zolmar", "--text", "--to", "pzprv3", "-"}, nullptr},  // not a ZOLMAR format
  };
  for (const auto& c : cases) {
    const ProgramResult result = Run(c.words);
    EXPECT_EQ(result.exitCode, 2) << c.words.back() << ": " << result.err;
    if (c.message) {
      // Only the first line is compared, so more lines may follow it on standard error.
      EXPECT_EQ(Lines(result.err).front(), std::string("zebconv: ") + c.message);
    }
    EXPECT_TRUE(result.out.empty());
  }
  // Holds for all the rows together: they share one directory, and a file left by any of them
  // would show here.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{}) << "nothing was made";
}

TEST(MakeInProcess, AFailedInstallKeepsTheCollectionsBeforeItAndLeavesItsOwnAsItWas) {
  TempDir dir;
  TestContext context;
  WriteBytes(dir.File("b-002.zol"), ZolmarCollectionOf({ZolmarCells(kUnique)}));
  const Bytes second = ReadBytes(dir.File("b-002.zol"));
  // The first install renames its new file over b.zol; the second's rename fails.
  context.faults.Arm(FileOp::kRename, 2);
  context.KeepPrintedInMemory();
  // The new b.zol takes 100 problems, and the other 5 are meant for b-002.zol, after the one it
  // already holds. That makes two installs, and the second is the one armed to fail.
  const int exitCode = RunCommandLine(context, {"make", "--count", "105", "--seed", "3", dir.File("b.zol")});
  const std::string out = context.Out();
  const std::string err = context.Err();
  EXPECT_EQ(exitCode, 1);
  EXPECT_TRUE(context.faults.FaultFired());
  // The line for a collection may appear only once it is installed, so b-002.zol must have none.
  // The name carries its directory because the whole path was passed in.
  EXPECT_EQ(out, dir.File("b.zol") + ": slots 001 to 100\n");
  EXPECT_NE(err.find("100 problems went into " + dir.File("b.zol") + " before the failure"), std::string::npos)
      << err;
  // The first collection stays complete, with all 100 slots filled: a later failure does not undo
  // an install that succeeded.
  EXPECT_EQ(ReadBytes(dir.File("b.zol")).size(), 16u + 100 * 83);
  EXPECT_EQ(ReadBytes(dir.File("b-002.zol")), second);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"b-002.zol", "b.zol"})) << "no work file is left";
}

}  // namespace
}  // namespace zeb::test
