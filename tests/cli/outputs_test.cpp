// What every command does with its outputs: refused when it is one of the
// run's inputs (however it is reached), never written through a link under a
// name the program made up, and a failure when it cannot be written at all.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"
#include "test_files.h"

namespace zeb::test {
namespace {

const std::string kUnique = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

class Outputs : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir.File("x.zol"), ZolmarCollectionOf({ZolmarCells(kUnique)}));
    WriteText(dir.File("in.txt"), kUnique + "\n");
    WriteText(dir.File("zebconv.ini"), "[System]\n");
  }
  std::vector<std::string> Environment() const {
    return {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.File("config"), "PATH=/usr/bin:/bin"};
  }
  ProgramResult Run(const std::vector<std::string>& arguments) {
    return RunProgram(ZEBCONV_PROGRAM, arguments, dir.path(), Environment());
  }
  // The command with its standard output on `device`.
  ProgramResult RunInto(const std::string& device, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {"-c", "exec \"$0\" \"$@\" >" + device, ZEBCONV_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return RunProgram("/bin/sh", words, dir.path(), Environment());
  }
  TempDir dir;
};

// Lines that never reach their reader are work not done: exit 1 and a line
// on stderr, whatever the command.
TEST_F(Outputs, EveryCommandFailsWhenItsStandardOutputCannotBeWritten) {
  const std::vector<std::vector<std::string>> cases = {
      {"--help"},
      {"--version"},
      {"formats"},
      {"import", "in.txt", "new.zol"},
      {"list", "x.zol"},
      {"check", "x.zol"},
      {"check", "--text", "in.txt"},
      {"solve", "--text", "in.txt", "-"},
      {"export", "--to", "line", "x.zol", "-"},
      {"export", "--to", "line", "x.zol", "out.txt"},
      {"preview", "--kind", "zolmar"},
  };
  for (const auto& words : cases) {
    const ProgramResult result = RunInto("/dev/full", words);
    EXPECT_EQ(result.exitCode, 1) << words[0] << " " << result.err;
    EXPECT_NE(result.err.find("zebconv: "), std::string::npos) << words[0];
  }
  // The same commands with a working output are fine.
  for (const auto& words : cases) EXPECT_EQ(RunInto("/dev/null", words).exitCode, 0) << words[0];
}

// An output that is an input of the same run, under any name: refused with a
// line that names both, and every file as it was.
TEST_F(Outputs, AnOutputThatIsAnInputIsRefusedWhateverItsName) {
  std::filesystem::create_symlink("x.zol", dir.File("link.pdf"));
  std::filesystem::create_symlink("zebconv.ini", dir.File("settings-link.txt"));
  std::filesystem::create_directory(dir.File("out"));
  std::filesystem::create_symlink("../x.zol", dir.File("out/x-001.svg"));
  ASSERT_EQ(::link(dir.File("in.txt").c_str(), dir.File("hard.txt").c_str()), 0);
  struct Case {
    std::vector<std::string> words;
    std::string output;  // as the line names it
  };
  const Case cases[] = {
      {{"print", "--layout", "grid", "--pdf", "x.zol", "x.zol"}, "x.zol"},
      {{"print", "--pdf", "link.pdf", "x.zol"}, "link.pdf"},
      {{"print", "--settings", "zebconv.ini", "--pdf", "settings-link.txt", "x.zol"}, "settings-link.txt"},
      {{"export", "--to", "svg", "x.zol", "out"}, "out/x-001.svg"},
      {{"export", "--to", "line", "--settings", "zebconv.ini", "x.zol", "settings-link.txt"}, "settings-link.txt"},
      {{"solve", "--text", "in.txt", "hard.txt"}, "hard.txt"},
      {{"solve", "--text", "--settings", "zebconv.ini", "in.txt", "zebconv.ini"}, "zebconv.ini"},
      {{"import", "--settings", "zebconv.ini", "--kind", "zolmar", "in.txt", "settings-link.txt"},
       "settings-link.txt"},
      {{"to-collection", "--settings", "zebconv.ini", "--kind", "zolmar", "in.txt", "zebconv.ini"}, "zebconv.ini"},
  };
  const std::vector<std::string> files = {"x.zol", "in.txt", "zebconv.ini"};
  std::vector<std::string> before;
  for (const std::string& file : files) before.push_back(ReadText(dir.File(file)));
  for (const Case& c : cases) {
    const ProgramResult result = Run(c.words);
    EXPECT_EQ(result.exitCode, 1) << c.words[0] << " " << c.output;
    EXPECT_NE(result.err.find(c.output), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadText(dir.File(files[i])), before[i]) << files[i];
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("out/x-001.svg")));
}

// solve --text refuses what the other commands refuse: a FIFO, a read-only
// file. Nothing is put in their place.
TEST_F(Outputs, SolveTextRefusesOutputsThatAreNoWritableRegularFile) {
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
  WriteText(dir.File("read-only.txt"), "mine\n");
  ASSERT_EQ(::chmod(dir.File("read-only.txt").c_str(), 0444), 0);
  const struct {
    std::string output;
    std::string err;
  } cases[] = {
      {"fifo", "zebconv: fifo is not a regular file\n"},
      {"read-only.txt", "zebconv: read-only.txt is read-only\n"},
  };
  for (const auto& c : cases) {
    const ProgramResult result = Run({"solve", "--text", "in.txt", c.output});
    EXPECT_EQ(result.exitCode, 1) << c.output;
    EXPECT_EQ(result.err, c.err);
  }
  EXPECT_EQ(std::filesystem::status(dir.File("fifo")).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(ReadText(dir.File("read-only.txt")), "mine\n");
}

// A link that someone left under a name the export makes up (NAME-001.svg)
// is replaced by the image; what it pointed to stays as it was. A name the
// user typed is still written through.
TEST_F(Outputs, DerivedNamesAreNeverWrittenThroughALink) {
  std::filesystem::create_directory(dir.File("out"));
  WriteText(dir.File("victim.txt"), "precious\n");
  for (const char* name : {"out/x-001.svg", "out/x-001-solution.svg"})
    std::filesystem::create_symlink("../victim.txt", dir.File(name));
  const ProgramResult images = Run({"export", "--to", "svg", "--solutions", "x.zol", "out"});
  EXPECT_EQ(images.exitCode, 0) << images.err;
  EXPECT_EQ(ReadText(dir.File("victim.txt")), "precious\n");
  for (const char* name : {"out/x-001.svg", "out/x-001-solution.svg"}) {
    EXPECT_FALSE(std::filesystem::is_symlink(dir.File(name))) << name;
    EXPECT_EQ(ReadText(dir.File(name)).rfind("<?xml", 0), 0u) << name;
  }

  // The same for the collections an import makes beside the one named.
  std::string text;
  for (int n = 0; n < 150; ++n) text += kUnique + "\n";
  WriteText(dir.File("many.txt"), text);
  std::filesystem::create_symlink("victim.txt", dir.File("set-002.zol"));
  const ProgramResult import = Run({"import", "many.txt", "set.zol"});
  EXPECT_EQ(import.exitCode, 0) << import.err;
  EXPECT_EQ(ReadText(dir.File("victim.txt")), "precious\n");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.File("set-002.zol")));

  std::filesystem::create_symlink("victim.txt", dir.File("typed.txt"));
  ASSERT_EQ(Run({"export", "--to", "line", "x.zol", "typed.txt"}).exitCode, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("typed.txt")));
  EXPECT_NE(ReadText(dir.File("victim.txt")), "precious\n");
}

// Without a display the window cannot open: one line that says what to do
// instead, exit 1, never Qt's abort.
TEST_F(Outputs, NoDisplayIsOneLineAndExitOne) {
  const std::vector<std::vector<std::string>> environments = {
      {},              // none named
      {"DISPLAY=:1999"},  // named, out of reach
  };
  const std::string program = ZEBCONV_PROGRAM;
  for (const auto& extra : environments) {
    std::vector<std::string> words = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM"};
    words.insert(words.end(), extra.begin(), extra.end());
    words.insert(words.end(), program);
    const ProgramResult result = RunProgram("/usr/bin/env", words, dir.path(), Environment());
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.err, "zebconv: no display: use a command, see zebconv --help\n");
  }
}

}  // namespace
}  // namespace zeb::test
