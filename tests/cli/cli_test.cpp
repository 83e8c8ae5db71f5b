// The command line as a user runs it: exit codes, messages, and the files it
// leaves behind.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"
#include "test_files.h"

namespace zeb::test {
namespace {

// A sudoku grid as typed by hand: nine lines of nine digits, 0 for blanks.
const char* kOneGrid =
    "003020600\r\n900305001\r\n001806400\r\n008102900\r\n700000008\r\n"
    "006708200\r\n002609500\r\n800203009\r\n005010300\r\n";

// Runs the real program as a child process in a directory of its own. GoogleTest builds a new
// fixture object for each test, so files made by one test are never seen by another, and a test
// has to create the inputs it names.
class CommandLine : public ::testing::Test {
 protected:
  // Relative names in `arguments` resolve against the temporary directory. The environment is
  // spelled out so that HOME and XDG_CONFIG_HOME lie inside that directory too: the settings of
  // whoever runs the tests cannot change the expected defaults.
  ProgramResult Run(const std::vector<std::string>& arguments) {
    return RunProgram(ZEBCONV_PROGRAM, arguments, dir.path(),
                      {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.File("config"),
                       "PATH=/usr/bin:/bin"});
  }
  TempDir dir;
};

TEST_F(CommandLine, HelpAndVersionGoToStdoutWithExitZero) {
  ProgramResult help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("zebconv to-text"), std::string::npos);
  EXPECT_NE(help.out.find("zebconv list"), std::string::npos);
  EXPECT_EQ(help.err, "");
  ProgramResult version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // rfind with start position 0 can match only at the very beginning, so this asks whether the
  // output starts with "zebconv ". The later rfind(..., 0) checks work the same way.
  EXPECT_EQ(version.out.rfind("zebconv ", 0), 0u);
}

// None of the files named here exists. A missing input ends with exit 1, as
// FailuresNameTheFileAndTheCause shows, so exit 2 also proves that the words are judged before a
// file is opened.
TEST_F(CommandLine, UsageErrorsExitTwoWithTheUsageOnStderr) {
  // Rows run from missing operands and unknown kinds, through keys and values of --set and empty
  // or directory paths for --settings, to options that do not go together and numbers out of
  // range. The slot limits differ by kind: 101 is one past the 100 slots of a ZOLMAR collection,
  // 51 one past the 50 of a NukaNuka one. A new row must be refusable from its words alone,
  // because the directory is expected to be empty after the loop.
  const std::vector<std::vector<std::string>> cases = {
      {"frobnicate"},
      {"to-text", "a.zol"},
      {"to-text", "a.puz", "a.txt"},
      {"to-text", "--kind", "sudoku", "a.zol", "a.txt"},
      {"to-text", "--set", "Kabe=1", "a.zol", "a.txt"},  // a NukaNuka key for ZOLMAR
      {"to-text", "--set", "Keisen=2", "a.zol", "a.txt"},
      {"to-text", "--set", "Keisen", "a.zol", "a.txt"},
      {"to-collection", "--set", "Keisen=1", "a.txt", "a.zol"},  // ZOLMAR input has Zero only
      {"to-text", "--bogus", "a.zol", "a.txt"},
      {"to-text", "--settings"},
      {"to-text", "--settings", "", "a.zol", "a.txt"},
      {"to-text", "--settings=", "a.zol", "a.txt"},
      {"to-text", "--settings", ".", "a.zol", "a.txt"},
      {"to-text", "--settings", "missing/", "a.zol", "a.txt"},
      {"to-collection", "--settings", "", "a.txt", "a.zol"},
      {"preview", "--kind", "zolmar", "--settings", ""},
      {"print", "--settings", "", "--pdf", "x.pdf", "a.zol"},
      {"list", "a.zol", "b.zol"},
      {"print", "--pdf", "x.pdf", "--printer", "p", "a.zol"},
      {"print"},
      {"print", "--layout", "grid", "--per-page", "5", "a.zol"},
      {"print", "--booklet", "a.zol"},
      {"print", "--layout", "grid", "--booklet", "--landscape", "a.zol"},
      {"export", "--to", "svg", "a.zol"},
      {"export", "a.zol", "out"},
      {"export", "--to", "gif", "a.zol", "out"},
      {"export", "--to", "svg", "--dpi", "300", "a.zol", "out"},
      {"export", "--to", "png", "--dpi", "20", "a.zol", "out"},
      {"export", "--to", "svg", "--slot", "101", "a.zol", "out"},
      {"export", "--to", "svg", "--slot", "51", "a.nuk", "out"},
      {"export", "--to", "svg", "--set", "Keisen=1", "a.zol", "out"},
      {"export", "--to", "svg", "a.zol", "b.zol", "out"},
      {"export", "--to", "line", "--slot", "1", "a.zol", "out.txt"},
      {"export", "--to", "line", "--solutions", "a.zol", "out.txt"},
      {"thumbnail", "a.zol"},
      {"thumbnail", "-s", "0", "a.zol", "a.png"},
      {"thumbnail", "-s", "128px", "a.zol", "a.png"},
      {"thumbnail", "--size", "2048", "a.zol", "a.png"},
      {"thumbnail", "-s"},
      {"thumbnail", "--set", "Keisen=1", "a.zol", "a.png"},
      {"thumbnail", "--", "-s", "128", "a.zol", "a.png"},  // -s after -- is a file name
  };
  for (const auto& arguments : cases) {
    ProgramResult result = Run(arguments);
    // The words are joined only to label a failed check, since the rows have no names.
    std::string joined;
    for (const auto& word : arguments) joined += word + " ";
    EXPECT_EQ(result.exitCode, 2) << joined;
    EXPECT_NE(result.err.find("usage"), std::string::npos) << joined;
    // A synopsis of several lines is printed as lines, not with escaped line ends.
    EXPECT_EQ(result.err.find("\\x0A"), std::string::npos) << result.err;
    // A usage error must leave stdout empty, so that a pipe reading it never takes the usage text
    // for a result.
    EXPECT_EQ(result.out, "") << joined;
  }
  // Nothing was created by a refused command.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{});
}

// Started in a directory that is gone by then: a relative --settings cannot
// be placed (a usage error); without one, the defaults serve.
TEST_F(CommandLine, ACurrentDirectoryThatIsGoneIsNoCrash) {
  WriteText(dir.File("in.txt"), kOneGrid);
  ASSERT_EQ(Run({"to-collection", "in.txt", "set.zol"}).exitCode, 0);
  struct Case {
    // A piece of shell text, not a list of words: the shell below splits it, so the paths in it
    // must hold no spaces or characters special to the shell.
    std::string arguments;
    int exitCode;
  };
  // The files are given by paths built from the temporary directory, so that they can still be
  // reached once the current directory is gone. Only my.ini is relative, and that alone turns the
  // first run into a usage error.
  const Case cases[] = {
      {"to-text --settings my.ini " + dir.File("set.zol") + " " + dir.File("a.txt"), 2},
      {"to-text " + dir.File("set.zol") + " " + dir.File("b.txt"), 0},
  };
  for (const Case& c : cases) {
    // Made anew for each case, because the shell command of the case before has removed it.
    std::filesystem::create_directory(dir.File("gone"));
    // The shell enters the directory, removes it from under itself and then execs the program,
    // which therefore starts with no valid current directory. ZEBCONV_PROGRAM is the word after
    // the -c script and so arrives as $0. Because exec replaces the shell, the exit code and
    // stderr checked below are the program's own.
    const ProgramResult result =
        RunProgram("/bin/sh", {"-c", "cd gone && rmdir ../gone && exec \"$0\" " + c.arguments, ZEBCONV_PROGRAM},
                   dir.path(), {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.File("config")});
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.err;
    if (c.exitCode == 2) {
      EXPECT_EQ(result.err.rfind("zebconv: ", 0), 0u) << result.err;
    }
  }
  EXPECT_FALSE(Exists(dir.File("a.txt")));
  // The literal is split before "001" because a hex escape takes in all hex digits that follow it:
  // "\x86001" would be read as one escape that is too large for a char.
  EXPECT_EQ(ReadText(dir.File("b.txt")),
            "\r\n\r\n*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001\r\n" + std::string(kOneGrid));
}

TEST_F(CommandLine, RoundTripThroughBothCommands) {
  WriteText(dir.File("in.txt"), kOneGrid);
  ProgramResult build = Run({"to-collection", "in.txt", "set.zol"});
  ASSERT_EQ(build.exitCode, 0) << build.err;
  // A 16-byte header, then one filled slot of 83 bytes (a 2-byte status word and 81 cells), then
  // 99 empty slots that are a status word alone: 16 + 83 + 198 = 297 bytes. Slots thus vary in
  // length, and where one begins depends on those before it.
  EXPECT_EQ(ReadBytes(dir.File("set.zol")).size(), 16u + 83 + 2 * 99);

  ProgramResult text = Run({"to-text", "set.zol", "out.txt"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // Defaults: half-width, no ruled lines, blanks as zeros.
  EXPECT_EQ(ReadText(dir.File("out.txt")),
            "\r\n\r\n*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001\r\n" + std::string(kOneGrid));
  // No settings file was created by the command line.
  EXPECT_FALSE(Exists(dir.File("zebconv.ini")));
}

TEST_F(CommandLine, SetOverridesOneRunAndSettingsFileIsRead) {
  WriteText(dir.File("in.txt"), kOneGrid);
  ASSERT_EQ(Run({"to-collection", "in.txt", "set.zol"}).exitCode, 0);

  ASSERT_EQ(Run({"to-text", "--set", "Keisen=1", "set.zol", "ruled.txt"}).exitCode, 0);
  EXPECT_NE(ReadText(dir.File("ruled.txt")).find("+-+-+-+-+-+-+-+-+-+\r\n"), std::string::npos);

  // The file sets both keys, so that the --set run further down can show that it replaces one key
  // and leaves the other in force.
  WriteText(dir.File("my.ini"), "[ZolmarTextOut]\r\nKeisen=1\r\nZero=1\r\n");
  ASSERT_EQ(Run({"to-text", "--settings", "my.ini", "set.zol", "zero.txt"}).exitCode, 0);
  // With Zero=1 each cell is two characters wide, a "0" before its digit. The first row,
  // 003020600, becomes 00 00 03 00 02 00 06 00 00, with bars between the cells from Keisen=1.
  EXPECT_NE(ReadText(dir.File("zero.txt")).find("|00|00|03|00|02|00|06|00|00|\r\n"),
            std::string::npos);
  // --set wins over the file for the run, and the file is not changed.
  ASSERT_EQ(Run({"to-text", "--settings", "my.ini", "--set", "Keisen=0", "set.zol", "plain.txt"})
                .exitCode,
            0);
  // Keisen=0 takes the bars away while Zero=1 still comes from the file, so the row is 18 digits
  // and no longer 9. The line ends on both sides of the searched text make sure that nothing else
  // stands on that line.
  EXPECT_NE(ReadText(dir.File("plain.txt")).find("\r\n000003000200060000\r\n"),
            std::string::npos);
  EXPECT_EQ(ReadText(dir.File("my.ini")), "[ZolmarTextOut]\r\nKeisen=1\r\nZero=1\r\n");
}

TEST_F(CommandLine, NoProblemFoundLeavesTheCollectionAndExitsOne) {
  WriteText(dir.File("notes.txt"), "just some notes\r\n");
  // Not a collection at all, only bytes that would be lost if the program opened the target for
  // writing before it had found a problem.
  WriteText(dir.File("set.zol"), "precious");
  ProgramResult result = Run({"to-collection", "notes.txt", "set.zol"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("notes.txt"), std::string::npos) << result.err;
  // The first line end must also be the last byte. Empty output would pass this check, since npos
  // equals size() - 1 when the size is 0, so the check for the file name above is needed beside
  // it.
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
  EXPECT_EQ(ReadText(dir.File("set.zol")), "precious");
}

// These failures come from the files and not from the words of the command, hence exit 1 and not
// 2.
TEST_F(CommandLine, FailuresNameTheFileAndTheCause) {
  WriteText(dir.File("in.txt"), kOneGrid);
  ProgramResult missingText = Run({"to-collection", "absent.txt", "set.zol"});
  EXPECT_EQ(missingText.exitCode, 1);
  EXPECT_NE(missingText.err.find("absent.txt"), std::string::npos) << missingText.err;

  ASSERT_EQ(Run({"to-collection", "in.txt", "set.zol"}).exitCode, 0);
  // The upgrade cannot create the missing collection either: still one line.
  ProgramResult badCollection = Run({"to-text", "no/such/dir/set.zol", "out.txt"});
  EXPECT_EQ(badCollection.exitCode, 1);
  EXPECT_EQ(badCollection.err,
            "zebconv: cannot open no/such/dir/set.zol: No such file or directory\n");

  ProgramResult badTarget = Run({"to-text", "set.zol", "no/such/dir/out.txt"});
  EXPECT_EQ(badTarget.exitCode, 1);
  EXPECT_NE(badTarget.err.find("no/such/dir/out.txt"), std::string::npos) << badTarget.err;
}

// A conversion whose target is its source is refused before anything is
// written, however the two paths are spelled.
TEST_F(CommandLine, TargetThatIsTheSourceIsRefused) {
  WriteText(dir.File("in.txt"), kOneGrid);
  ASSERT_EQ(Run({"to-collection", "in.txt", "set.zol"}).exitCode, 0);
  const std::string collection = ReadText(dir.File("set.zol"));
  const std::string text = ReadText(dir.File("in.txt"));
  // A hard link has a different name and no trace of the other path, so comparing the paths, even
  // resolved ones, would not show that the two are one file. Its .zol ending also lets the command
  // line pass without --kind.
  ASSERT_EQ(::link(dir.File("in.txt").c_str(), dir.File("linked.zol").c_str()), 0);
  struct Case {
    std::vector<std::string> words;
    std::string err;
  };
  // The message gives the source first and the target second, each spelled as the user typed it.
  // --kind stands in the row where both names end in .txt, because neither of them tells the kind.
  const Case cases[] = {
      {{"to-text", "set.zol", "set.zol"}, "zebconv: cannot convert set.zol: set.zol is the same file\n"},
      {{"to-text", "--kind", "zolmar", "set.zol", "./set.zol"},
       "zebconv: cannot convert set.zol: ./set.zol is the same file\n"},
      {{"to-collection", "in.txt", "in.txt", "--kind", "zolmar"},
       "zebconv: cannot convert in.txt: in.txt is the same file\n"},
      {{"to-collection", "in.txt", "linked.zol"},
       "zebconv: cannot convert in.txt: linked.zol is the same file\n"},
      // Neither exists yet: the run would create the collection and append to it.
      {{"to-text", "new.zol", "sub/../new.zol"},
       "zebconv: cannot convert new.zol: sub/../new.zol is the same file\n"},
  };
  // Must exist before the runs: "sub/../new.zol" leads to the same place as "new.zol" only when
  // sub is a real directory.
  std::filesystem::create_directory(dir.File("sub"));
  for (const Case& c : cases) {
    ProgramResult result = Run(c.words);
    EXPECT_EQ(result.exitCode, 1) << c.words[1];
    EXPECT_EQ(result.err, c.err);
  }
  EXPECT_EQ(ReadText(dir.File("set.zol")), collection);
  EXPECT_EQ(ReadText(dir.File("in.txt")), text);
  EXPECT_FALSE(Exists(dir.File("new.zol")));
}

// A name that holds control characters reaches the terminal escaped, in the
// one line of a failure, a usage error or an unknown command.
TEST_F(CommandLine, ControlCharactersInNamesAreEscaped) {
  // ESC ]0; up to BEL is the sequence with which terminals set their window title, and the line
  // end would break the message in two. A program that echoed the name raw would let a file name
  // act on the user's terminal.
  const std::string name = "a\x1b]0;owned\x07\nb";
  struct Case {
    std::vector<std::string> arguments;
    std::string shown;
  };
  // The same name goes through three routes: an input file that does not exist, a file ending that
  // tells no kind, and a command that does not exist.
  const Case cases[] = {
      {{"to-collection", name + ".txt", "set.zol"}, "a\\x1B]0;owned\\x07\\x0Ab.txt"},
      {{"to-text", name + ".puz", "out.txt"}, "a\\x1B]0;owned\\x07\\x0Ab.puz"},
      {{name}, "a\\x1B]0;owned\\x07\\x0Ab"},
  };
  for (const Case& c : cases) {
    const ProgramResult result = Run(c.arguments);
    // Only nonzero is asked for, because the rows mix failures of files (exit 1) with errors of
    // usage (exit 2).
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find(c.shown), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\x07'), std::string::npos) << result.err;
  }
}

// The text and the collection swapped, and other files given as a
// collection: refused, and never rewritten.
TEST_F(CommandLine, AFileThatIsNoCollectionIsLeftAsItWas) {
  std::string text;
  while (text.size() < 8420) text += std::string(kOneGrid) + "\r\n";
  // One copy of the grid with its blank line is 101 bytes, so the loop stops after 84 copies at
  // 8484 bytes, and the cut leaves exactly 8420.
  text.resize(8420);
  WriteText(dir.File("mytext.txt"), text);
  WriteText(dir.File("README"), "This folder holds my puzzles.\n");
  struct Case {
    std::vector<std::string> arguments;
    std::string file;
    // The name of the kind as the message spells it, which differs in case from the word given to
    // --kind.
    const char* kind;
  };
  const Case cases[] = {
      {{"to-text", "--kind", "zolmar", "mytext.txt", "c.zol"}, "mytext.txt", "ZOLMAR"},
      {{"to-text", "--kind", "nukanuka", "README", "c.nuk"}, "README", "NukaNuka"},
      {{"print", "--kind", "zolmar", "--pdf", "out.pdf", "mytext.txt"}, "mytext.txt", "ZOLMAR"},
  };
  for (const Case& c : cases) {
    // Read again for each case, since two of the cases share mytext.txt and either of them could
    // change it.
    const std::string before = ReadText(dir.File(c.file));
    const ProgramResult result = Run(c.arguments);
    EXPECT_EQ(result.exitCode, 1) << c.file;
    EXPECT_EQ(result.err, "zebconv: " + c.file + " is not a " + c.kind + " collection\n");
    EXPECT_EQ(ReadText(dir.File(c.file)), before);
  }
  // No output was begun either: c.zol, c.nuk and out.pdf are all absent.
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"README", "mytext.txt"}));
}

// A FIFO at the text's path is refused; a link is written through.
TEST_F(CommandLine, OutputsAreRegularFilesOrLinksToThem) {
  WriteText(dir.File("in.txt"), kOneGrid);
  ASSERT_EQ(Run({"to-collection", "in.txt", "set.zol"}).exitCode, 0);
  // Opening a FIFO for writing blocks until a reader comes, and there is none here. A program that
  // simply opened its target would hang this test, so the type has to be looked at first.
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
  const ProgramResult fifo = Run({"to-text", "set.zol", "fifo"});
  EXPECT_EQ(fifo.exitCode, 1);
  EXPECT_EQ(fifo.err, "zebconv: fifo is not a regular file\n");
  // --kind is needed because the name "fifo" has no ending to tell the kind; without it the run
  // would stop as a usage error and never reach the target.
  const ProgramResult fifoCollection = Run({"to-collection", "--kind", "zolmar", "in.txt", "fifo"});
  EXPECT_EQ(fifoCollection.exitCode, 1);
  EXPECT_EQ(fifoCollection.err, "zebconv: fifo is not a regular file\n");
  const ProgramResult fifoExport = Run({"export", "--to", "line", "set.zol", "fifo"});
  EXPECT_EQ(fifoExport.exitCode, 1);
  EXPECT_EQ(fifoExport.err, "zebconv: fifo is not a regular file\n");
  // Still a FIFO, so none of the three commands replaced it with a regular file of the same name.
  EXPECT_EQ(std::filesystem::status(dir.File("fifo")).type(), std::filesystem::file_type::fifo);

  WriteText(dir.File("real.txt"), "old\r\n");
  // The link's own target is relative, so it is resolved from the directory that holds the link.
  std::filesystem::create_symlink("real.txt", dir.File("link.txt"));
  ASSERT_EQ(Run({"to-text", "set.zol", "link.txt"}).exitCode, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.txt")));
  // The old content stays in front: to-text appends to a text that exists. Because the new block
  // is found in real.txt and link.txt is still a link, the write went through the link and did not
  // replace it.
  EXPECT_EQ(ReadText(dir.File("real.txt")).rfind("old\r\n\r\n\r\n*ZOLMAR", 0), 0u);
}

// A journal left by a killed append: the next run cuts the text back to the
// length it records, says so on a line of its own, and goes on.
TEST_F(CommandLine, TheNextRunUndoesAKilledAppendAndSaysSo) {
  WriteText(dir.File("in.txt"), kOneGrid);
  ASSERT_EQ(Run({"to-collection", "in.txt", "set.zol"}).exitCode, 0);
  // 15 bytes: the 5 of "old\r\n", which stood before the append, and 10 of a block that was broken
  // off.
  WriteText(dir.File("out.txt"), "old\r\nhalf a blo");
  struct stat info;
  // Must follow the write of out.txt, because the journal records the device and inode numbers of
  // that very file, and they are known only once it exists.
  ASSERT_EQ(::stat(dir.File("out.txt").c_str(), &info), 0);
  // The journal lies beside the text under a hidden name made from the text's own. After its title
  // line come the device, the inode and the length to go back to, here 5.
  WriteText(dir.File(".out.txt.zebconv-journal"), "zebconv append journal\n" + std::to_string(info.st_dev) + " " +
                                                      std::to_string(info.st_ino) + " 5\n");
  const ProgramResult result = Run({"to-text", "set.zol", "out.txt"});
  EXPECT_EQ(result.exitCode, 0);
  // An undone append is no failure: the exit code is 0 and stderr holds this line alone.
  EXPECT_EQ(result.err, "zebconv: an interrupted append to out.txt was undone (cut back to 5 bytes)\n");
  // The broken block is gone and the new one starts right after the 5 old bytes. Had the append
  // come before the cut, the new block would be lost or stand behind the broken one.
  EXPECT_EQ(ReadText(dir.File("out.txt")),
            "old\r\n\r\n\r\n*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001\r\n" + std::string(kOneGrid));
  EXPECT_FALSE(Exists(dir.File(".out.txt.zebconv-journal")));
}

TEST_F(CommandLine, ListShowsEverySlot) {
  // A blank line between the two grids; they become slots 1 and 2.
  WriteText(dir.File("in.txt"), std::string(kOneGrid) + "\r\n" + kOneGrid);
  ASSERT_EQ(Run({"to-collection", "in.txt", "set.zol"}).exitCode, 0);
  ProgramResult list = Run({"list", "set.zol"});
  ASSERT_EQ(list.exitCode, 0) << list.err;
  // Each of these lines is 24 bytes with its line end, so the first 48 bytes are exactly the first
  // two slots.
  EXPECT_EQ(list.out.substr(0, 48), "001  problem (status 7)\n002  problem (status 7)\n");
  EXPECT_NE(list.out.find("003  empty\n"), std::string::npos);
  EXPECT_NE(list.out.find("100  empty\n"), std::string::npos);
  // One line for each slot, filled or not.
  EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 100);

  // Zero bytes do not begin with the "zolmar2" signature of a collection, so list refuses the file
  // by name and shows no slots.
  WriteText(dir.File("old.zol"), std::string(47, '\0'));
  ProgramResult old = Run({"list", "old.zol"});
  EXPECT_EQ(old.exitCode, 1);
  EXPECT_NE(old.err.find("old.zol"), std::string::npos);
}

// Slots that the file ends inside: a status word without all its cells is
// cut short, a slot past the end is missing, and so is every one after it.
TEST_F(CommandLine, ListTellsCutShortSlotsFromMissingOnes) {
  // The signature and padding to 16 bytes; the slots follow directly.
  const Bytes header = {'z', 'o', 'l', 'm', 'a', 'r', '2', 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Builds a slot as it is stored: a 2-byte status word, low byte first, then as many cells as
  // asked for, which may be fewer than the 81 a problem needs.
  const auto slot = [](std::uint8_t status, std::size_t cells) {
    Bytes bytes = {status, 0};
    bytes.insert(bytes.end(), cells, 1);
    return bytes;
  };
  struct Case {
    std::vector<Bytes> slots;
    std::vector<std::string> firstLines;
  };
  // Status 8 marks an empty slot, which is complete without cells. In the first file, slot 3 has
  // its status word but 40 of 81 cells, so it is cut short and its status can still be shown. In
  // the second, slot 2 has one byte of its two-byte status word, so there is no status to show and
  // it counts as missing.
  const Case cases[] = {
      {{slot(7, 81), slot(8, 0), slot(5, 40)},
       {"001  problem (status 7)", "002  empty", "003  cut short (status 5)", "004  missing"}},
      {{slot(8, 0), Bytes{1}}, {"001  empty", "002  missing", "003  missing"}},
  };
  for (const Case& c : cases) {
    Bytes file = header;
    for (const Bytes& bytes : c.slots) file.insert(file.end(), bytes.begin(), bytes.end());
    WriteBytes(dir.File("short.zol"), file);
    ProgramResult list = Run({"list", "short.zol"});
    // Exit 0 even for a damaged file: list reports the state of the slots and does not judge it.
    ASSERT_EQ(list.exitCode, 0) << list.err;
    std::string expected;
    for (const std::string& line : c.firstLines) expected += line + "\n";
    EXPECT_EQ(list.out.substr(0, expected.size()), expected);
    // The listing goes on to slot 100 although the file ended long before.
    EXPECT_NE(list.out.find("100  missing\n"), std::string::npos);
  }
}

TEST_F(CommandLine, NukaNukaBothWaysAndList) {
  WriteText(dir.File("walls.txt"), "1#.0\r\n#2##\r\n");
  // The kind is told by the file's ending, and capitals do not matter.
  ProgramResult build = Run({"to-collection", "walls.txt", "walls.NUK"});
  ASSERT_EQ(build.exitCode, 0) << build.err;
  ProgramResult list = Run({"list", "walls.NUK"});
  ASSERT_EQ(list.exitCode, 0) << list.err;
  // The first line is 19 bytes with its line end; the 20th byte is the "0" that begins "002". That
  // pins the width before the height and leaves no room for a status after the size.
  EXPECT_EQ(list.out.substr(0, 20), "001  problem 4 x 2\n0");
  EXPECT_NE(list.out.find("050  empty\n"), std::string::npos);

  ASSERT_EQ(Run({"to-text", "--set", "Kabe=0", "walls.NUK", "out.txt"}).exitCode, 0);
  // With Kabe=0 the "#", "." and "0" of the input all come out as 0: "1#.0" gives 1000 and "#2##"
  // gives 0200.
  EXPECT_EQ(ReadText(dir.File("out.txt")),
            "\r\n\r\n*\x82\xca\x82\xa9\x82\xca\x82\xa9 \x96\xe2\x91\xe8\x94\xd4\x8d\x86"
            "001\r\n1000\r\n0200\r\n");
}

TEST_F(CommandLine, PreviewPrintsThirteenLinesInEitherEncoding) {
  ProgramResult utf8 = Run({"preview", "--kind", "zolmar", "--set", "Hankaku=0"});
  ASSERT_EQ(utf8.exitCode, 0) << utf8.err;
  EXPECT_EQ(std::count(utf8.out.begin(), utf8.out.end(), '\n'), 13);
  // Nine digits of 3 bytes each in UTF-8 and the line end: 28 bytes.
  EXPECT_EQ(utf8.out.substr(0, 28), "３１２５０４７８６\n");  // 9 full-width digits in UTF-8

  ProgramResult sjis = Run({"preview", "--kind", "zolmar", "--set", "Hankaku=0", "--encoding", "sjis"});
  ASSERT_EQ(sjis.exitCode, 0) << sjis.err;
  // The same nine digits take 2 bytes each in Shift-JIS, so the line is 19 bytes. Both encodings
  // end it with a bare line feed, unlike the CR LF of the text files.
  EXPECT_EQ(sjis.out.substr(0, 19), "\x82\x52\x82\x50\x82\x51\x82\x54\x82\x4f\x82\x53\x82\x56\x82\x57\x82\x55\n");

  ProgramResult nuk = Run({"preview", "--kind", "nukanuka"});
  ASSERT_EQ(nuk.exitCode, 0) << nuk.err;
  EXPECT_EQ(nuk.out.substr(0, 11), "#1######20\n");
  EXPECT_EQ(Run({"preview", "--kind", "nukanuka", "--encoding", "latin1"}).exitCode, 2);
  // preview is given no collection whose ending could tell the kind, so --kind cannot be left out.
  EXPECT_EQ(Run({"preview"}).exitCode, 2);
}

}  // namespace
}  // namespace zeb::test
