// zebconv import, export and formats as a user runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"
#include "test_files.h"

namespace zeb::test {
namespace {

// Runs the built program as a separate process in a fresh temporary directory and checks its exit
// code, what it prints and the files it leaves. One fixture passes the arguments straight to the
// program; the other goes through a shell that redirects in.txt to standard input. Within a test,
// later runs often read what earlier ones wrote, so their order matters. Exit code 1 means that
// the work failed, 2 that the command's words were not accepted.
const std::string kGrid = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// GoogleTest builds a new fixture for each test, so every test starts with its own empty
// directory. The tests further down that use this fixture see it because reopened unnamed
// namespaces in one source file are the same namespace.
class ImportExport : public ::testing::Test {
 protected:
  ProgramResult Run(const std::vector<std::string>& arguments) {
    // The program runs inside dir, so tests pass bare file names and messages repeat them as
    // typed. The home and configuration folders point there too, which keeps the settings of
    // whoever runs the tests out of the results.
    return RunProgram(ZEBCONV_PROGRAM, arguments, dir.path(),
                      {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.File("config"), "PATH=/usr/bin:/bin"});
  }
  TempDir dir;
};

TEST_F(ImportExport, ImportSaysWhatItReadAndOverflowsIntoNumberedCollections) {
  std::string text;
  // A collection holds 100 problems, so 250 fill two and leave 50 for a third.
  for (int i = 0; i < 250; ++i) text += kGrid + "\n";
  WriteText(dir.File("p.txt"), text);
  const ProgramResult result = Run({"import", "p.txt", "set.zol"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out,
            "read 250 problems as line from p.txt\n"
            "imported 250 problems into 3 collections, set.zol to set-003.zol\n");
  // The whole directory is compared, so a leftover work file or journal would fail here too. The
  // numbered members come first because '-' sorts before '.'.
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"p.txt", "set-002.zol", "set-003.zol", "set.zol"}));
  // A 16-byte header, then 83 bytes for each filled slot: a two-byte status and 81 cells, 8316 in
  // all. An empty slot is its status alone, so the third file has 16 + 4150 + 100 = 4266 bytes.
  EXPECT_EQ(ReadBytes(dir.File("set.zol")).size(), 16u + 100 * 83);
  EXPECT_EQ(ReadBytes(dir.File("set-003.zol")).size(), 16u + 50 * 83 + 50 * 2);

  // And back, in slot order, byte for byte.
  const ProgramResult back = Run({"export", "--to", "line", "set.zol", "set-002.zol", "set-003.zol", "-"});
  EXPECT_EQ(back.exitCode, 0) << back.err;
  EXPECT_EQ(back.out, text);
}

// A smaller set after a larger one: the members it no longer fills go with
// its install, and the line says which.
TEST_F(ImportExport, ASmallerSetRemovesWhatALargerOneLeftAndSaysSo) {
  std::string text;
  // 1050 problems make ten full collections and one of 50, so the last member is set-011.zol.
  for (int i = 0; i < 1050; ++i) text += kGrid + "\n";
  WriteText(dir.File("big.txt"), text);
  // Each line is 81 cells and a line feed, so this cuts exactly after the 250th. The smaller
  // import needs three members, which leaves 004 to 011 to be removed.
  WriteText(dir.File("small.txt"), text.substr(0, 250 * (kGrid.size() + 1)));
  ASSERT_EQ(Run({"import", "big.txt", "set.zol"}).exitCode, 0);
  const ProgramResult result = Run({"import", "small.txt", "set.zol"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out,
            "read 250 problems as line from small.txt\n"
            "imported 250 problems into 3 collections, set.zol to set-003.zol; removed set-004.zol to "
            "set-011.zol, left by an earlier, larger import\n");
  EXPECT_EQ(dir.Entries(),
            (std::vector<std::string>{"big.txt", "set-002.zol", "set-003.zol", "set.zol", "small.txt"}));
}

TEST_F(ImportExport, UnreadablePuzzlesAreReportedAndTheRestImported) {
  WriteText(dir.File("p.txt"), kGrid + "\n" + kGrid.substr(1) + "\n" + kGrid + "\n");
  const ProgramResult result = Run({"import", "--from", "line", "p.txt", "set.zol"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "p.txt:2: a line of 80 cells, 81 wanted\n");
  EXPECT_NE(result.out.find("read 2 problems as line from p.txt"), std::string::npos);
}

TEST_F(ImportExport, NothingImportedLeavesTheOldCollectionAsItWas) {
  // Sixteen header bytes and one two-byte status, far short of 100 slots. Any rewrite as a full
  // collection would take at least 216 bytes, so even one holding no problems would show up in the
  // comparison.
  const Bytes old = {'z', 'o', 'l', 'm', 'a', 'r', '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0};
  WriteBytes(dir.File("set.zol"), old);
  WriteText(dir.File("bad.txt"), kGrid.substr(1) + "\n");
  const std::vector<std::vector<std::string>> cases = {
      {"import", "--from", "line", "bad.txt", "set.zol"},  // every puzzle unreadable
      {"import", "bad.txt", "set.zol"},                    // no format fits
      {"import", "missing.txt", "set.zol"},                // no such input
      {"import", "set.zol", "set.zol"},                    // itself
  };
  for (const auto& arguments : cases) {
    const ProgramResult result = Run(arguments);
    // The word before the last is the input file, which tells the cases apart in a failure
    // message.
    EXPECT_EQ(result.exitCode, 1) << arguments[arguments.size() - 2];
    EXPECT_NE(result.err, "");
    EXPECT_EQ(ReadBytes(dir.File("set.zol")), old);
  }
}

TEST_F(ImportExport, TheLinkOfTheFiveByFivePuzzleGoesInAndComesBackOut) {
  const std::string link = "https://puzz.link/p?nurikabe/5/5/g5k2o1k3g\n";
  WriteText(dir.File("l.txt"), link);
  ASSERT_EQ(Run({"import", "l.txt", "w.nuk"}).exitCode, 0);
  const ProgramResult back = Run({"export", "--to", "url", "w.nuk", "-"});
  EXPECT_EQ(back.out, link);
  // The reference file has CRLF line ends, so the export must ask for them to match it byte for
  // byte.
  const ProgramResult board = Run({"export", "--to", "pzprv3", "--line-end", "crlf", "w.nuk", "b.txt"});
  EXPECT_EQ(board.exitCode, 0) << board.err;
  EXPECT_EQ(ReadText(dir.File("b.txt")), ReadText(RealDataDir() + "/nurikabe-pzprv3-5x5-puzzle-crlf.txt"));
}

TEST_F(ImportExport, UsageErrors) {
  // The input exists, so a refused import cannot be put down to a missing file. The collections do
  // not exist, yet the exports must exit with 2, not the 1 of a missing collection: the words are
  // judged first.
  WriteText(dir.File("p.txt"), kGrid + "\n");
  const std::vector<std::vector<std::string>> cases = {
      {"import", "set.zol"},
      {"import", "--from", "pzprv3", "p.txt", "set.zol"},  // a NukaNuka format
      {"import", "p.txt", "set.xyz"},
      {"export", "set.zol", "out.txt"},
      {"export", "--to", "nonesuch", "set.zol", "out.txt"},
      {"export", "--to", "line", "--encoding", "latin1", "set.zol", "out.txt"},
      {"export", "--to", "line", "--line-end", "cr", "set.zol", "out.txt"},
      {"export", "--to", "zeb", "--encoding", "utf-8", "set.zol", "out.txt"},
      {"export", "--to", "line", "set.zol", "set.nuk", "out.txt"},
      {"formats", "extra"},
  };
  for (const auto& arguments : cases) {
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments[1];
    EXPECT_NE(result.err.find("usage: zebconv"), std::string::npos);
  }
}

TEST_F(ImportExport, FormatsListsEveryFormatOfBothKinds) {
  const ProgramResult result = Run({"formats"});
  EXPECT_EQ(result.exitCode, 0);
  // The space after each name belongs to the search, so a longer name that merely starts the same
  // does not count as a match.
  for (const char* line : {"zolmar    line ", "zolmar    rows ", "zolmar    boxed ", "zolmar    csv ",
                           "zolmar    opensudoku ", "zolmar    url ", "zolmar    zeb ", "nukanuka  pzprv3 ",
                           "nukanuka  url ", "nukanuka  quoted ", "nukanuka  rows ", "nukanuka  zeb "})
    EXPECT_NE(result.out.find(line), std::string::npos) << line;
}

TEST_F(ImportExport, ExportOverItsOwnCollectionIsRefused) {
  WriteText(dir.File("p.txt"), kGrid + "\n");
  ASSERT_EQ(Run({"import", "p.txt", "set.zol"}).exitCode, 0);
  const Bytes before = ReadBytes(dir.File("set.zol"));
  // The output is spelled differently from the input but is the same file, so comparing the two
  // names as text would not be enough to refuse it.
  const ProgramResult result = Run({"export", "--to", "line", "set.zol", "./set.zol"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "zebconv: will not export set.zol over itself\n");
  EXPECT_EQ(ReadBytes(dir.File("set.zol")), before);
}

TEST_F(ImportExport, ExportOfAMissingCollectionFailsAndCreatesNothing) {
  const ProgramResult result = Run({"export", "--to", "line", "none.zol", "out.txt"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "zebconv: cannot open none.zol: No such file or directory\n");
  EXPECT_TRUE(dir.Entries().empty());
}

}  // namespace
}  // namespace zeb::test

namespace zeb::test {
namespace {

// The same puzzle as kGrid under another name, since a second kGrid in this unnamed namespace
// would be a redefinition.
const std::string kPuzzle = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

class StandardInput : public ::testing::Test {
 protected:
  // zebconv with `arguments`, standard input read from in.txt.
  ProgramResult Run(const std::string& arguments) {
    // The program's path is the shell's $0, and exec puts the program in the shell's place, so the
    // exit code is its own. The arguments are pasted in unquoted and split by the shell, so they
    // must hold no spaces or special characters within a word.
    return RunProgram("/bin/sh", {"-c", std::string("exec \"$0\" ") + arguments + " < in.txt", ZEBCONV_PROGRAM},
                      dir.path(),
                      {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.File("config"), "PATH=/usr/bin:/bin",
                       "TMPDIR=" + dir.File("tmp")});
  }
  TempDir dir;
};

// "-" is standard input for import, check --text and solve --text; the kind
// comes from --kind (or what the text holds), and the work copy is gone after.
TEST_F(StandardInput, DashReadsTheStandardInput) {
  // TMPDIR names this folder, but the fixture does not create it. It has to exist before the first
  // run, and is checked to be empty after each one.
  std::filesystem::create_directory(dir.File("tmp"));
  WriteText(dir.File("in.txt"), kPuzzle + "\n" + kPuzzle + "\n");
  // Each run opens in.txt anew and reads it from the start. A name ending in .zol gives the kind
  // by itself; "other" has no ending, so that case passes --kind.
  const struct {
    const char* arguments;
    std::string out;
  } cases[] = {
      {"import - set.zol", "read 2 problems as line from -\nimported 2 problems into set.zol\n"},
      {"import --kind zolmar - other", "read 2 problems as line from -\nimported 2 problems into other\n"},
      {"check --text -", "- 1: unique\n- 2: unique\n2 problems unique, 0 not\n"},
      {"check --text --kind zolmar -", "- 1: unique\n- 2: unique\n2 problems unique, 0 not\n"},
      {"solve --text --kind zolmar --to csv - -",
       "Puzzle,Solution\n" + kPuzzle +
           ",417369825632158947958724316825437169791586432346912758289643571573291684164875293\n" + kPuzzle +
           ",417369825632158947958724316825437169791586432346912758289643571573291684164875293\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ProgramResult result = Run(c.arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, c.out);
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("tmp")));
  }
  // Two filled slots and 98 empty ones: 16 + 166 + 196 = 378 bytes.
  EXPECT_EQ(ReadBytes(dir.File("set.zol")).size(), 16u + 2 * 83 + 98 * 2);
  // Only once in one command.
  EXPECT_EQ(Run("import - - set.zol").exitCode, 2);
}

}  // namespace
}  // namespace zeb::test

namespace zeb::test {
namespace {

// to-collection says on stderr when a public format reads the text
// otherwise, and names the import that reads it so; its own texts get no such line.
TEST_F(ImportExport, ToCollectionNamesImportWhereAPublicFormatReadsOtherwise) {
  WriteText(dir.File("p.txt"), kGrid + "\n" + kGrid + "\n" + kGrid + "\n");
  const ProgramResult result = Run({"to-collection", "p.txt", "set.zol"});
  // The hint repeats both file names as typed, so the command it gives can be run as it stands.
  // Only standard error is checked here, not the exit code or the collection written.
  EXPECT_NE(result.err.find("zebconv: the public format line reads p.txt otherwise (3 problems); to read it "
                            "so: zebconv import --from line p.txt set.zol\n"),
            std::string::npos)
      << result.err;

  ASSERT_EQ(Run({"import", "p.txt", "three.zol"}).exitCode, 0);
  // own.txt must be new: to-text appends to a text that is already there, and the round trip below
  // expects this one collection alone.
  ASSERT_EQ(Run({"to-text", "three.zol", "own.txt"}).exitCode, 0);
  const ProgramResult own = Run({"to-collection", "own.txt", "again.zol"});
  EXPECT_EQ(own.exitCode, 0) << own.err;
  EXPECT_EQ(own.err.find("public format"), std::string::npos) << own.err;
  EXPECT_EQ(ReadBytes(dir.File("again.zol")), ReadBytes(dir.File("three.zol")));
}

}  // namespace
}  // namespace zeb::test

namespace zeb::test {
namespace {

// to-text onto "-" prints the text that to-text writes into a new file,
// options and --set included.
TEST_F(ImportExport, ToTextOntoDashPrintsTheText) {
  WriteText(dir.File("p.txt"), kGrid + "\n" + kGrid + "\n");
  ASSERT_EQ(Run({"import", "p.txt", "set.zol"}).exitCode, 0);
  // The first element spells out its type because the loop deduces the list's type from it; the
  // braces of the second could not supply one.
  for (const std::vector<std::string>& set : {std::vector<std::string>{}, {"--set", "Keisen=1"}}) {
    std::vector<std::string> toFile = {"to-text"};
    toFile.insert(toFile.end(), set.begin(), set.end());
    // Copied before the file names are added, so both commands carry the same options and differ
    // only in where the text goes.
    std::vector<std::string> toDash = toFile;
    toFile.insert(toFile.end(), {"set.zol", "new.txt"});
    toDash.insert(toDash.end(), {"set.zol", "-"});
    // Without this the second round would append to the first round's text, and the file would no
    // longer equal what one run prints. On the first round there is nothing to remove, which is no
    // error.
    std::filesystem::remove(dir.File("new.txt"));
    ASSERT_EQ(Run(toFile).exitCode, 0);
    const ProgramResult printed = Run(toDash);
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(printed.out, ReadText(dir.File("new.txt")));
  }
  // The dash must mean standard output, not a file of that name in the working directory.
  EXPECT_FALSE(std::filesystem::exists(dir.File("-")));
  EXPECT_EQ(Run({"to-text", "missing.zol", "-"}).exitCode, 1);
}

}  // namespace
}  // namespace zeb::test
