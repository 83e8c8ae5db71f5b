// zebconv solve, check and make with --jobs: whatever the number of jobs,
// the output, standard error, exit code and files written are those of one
// job, byte for byte, on texts of thousands of problems and on several
// collections.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.h"
#include "test_files.h"

namespace zeb::test {
namespace {

// A run of over two seconds (a slow machine, a sanitizer's build, a thousand
// threads to start) tells its progress on standard error, in lines of its
// own timing that no two runs share: the comparisons leave them out.
std::string WithoutProgressLines(const std::string& text) {
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
    const std::string_view line(text.data() + at, end - at);
    if (!line.starts_with("zebconv: solving ")) kept += line;
    at = end;
  }
  return kept;
}

class Jobs : public ::testing::Test {
 protected:
  ProgramResult Run(std::vector<std::string> arguments, const std::string& jobs) {
    arguments.insert(arguments.begin() + 1, {"--jobs", jobs});
    ProgramResult result = RunProgram(ZEBCONV_PROGRAM, arguments, dir.path(),
                                      {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.File("config"), "PATH=/usr/bin:/bin"});
    result.err = WithoutProgressLines(result.err);
    return result;
  }
  TempDir dir{MemoryBackedDirectory()};
};

// The first `count` known 17-given problems, with faults among them: lines
// the reader reports (too short, too long), problems with several solutions
// and with none, so that every kind of line has its place in the order.
std::string ProblemsWithFaults(int count) {
  std::istringstream known(ReadText(RealDataDir() + "/../sudoku-17-clue.txt"));
  std::string text;
  int n = 0;
  for (std::string line; n < count && std::getline(known, line);) {
    if (line.empty() || line[0] == '#') continue;
    line = line.substr(0, 81);
    ++n;
    if (n % 397 == 0) text += line.substr(0, 80) + "\n";  // a line of 80 cells
    if (n % 541 == 0) text += line + "5\n";               // a line of 82 cells
    if (n % 263 == 0) line[line.find('.')] = '.' == line[0] ? '1' : line[0];  // may clash: none or still one
    if (n % 311 == 0) line[line.find_first_not_of('.')] = '.';  // one given fewer: several
    text += line + "\n";
  }
  return text;
}

TEST_F(Jobs, TextOutputIsTheSameForAnyNumberOfJobs) {
  WriteText(dir.File("in.txt"), ProblemsWithFaults(3000));
  // Each run, and the file it writes ("" for none), and a piece of what one
  // job prints, to show that the faults are there.
  const struct {
    std::vector<std::string> command;
    std::string written;
    std::string told;  // in standard output and error together
  } runs[] = {
      {{"check", "--text", "--from", "line", "in.txt"}, "", "a line of 80 cells"},
      {{"check", "--text", "in.txt"}, "", "several solutions"},  // the kind and format detected
      {{"check", "--text", "--answer", "--from", "line", "in.txt"}, "", "a line of more than 81 cells"},
      {{"solve", "--text", "--from", "line", "in.txt", "solved.txt"}, "solved.txt", "left as it was"},
      {{"solve", "--text", "--from", "line", "in.txt", "-"}, "", "left as it was"},
  };
  for (const auto& run : runs) {
    const auto both = [&](const std::string& jobs) {
      std::vector<std::string> command = {"-c", "exec \"$0\" \"$@\" 2>&1", ZEBCONV_PROGRAM, run.command[0],
                                          "--jobs", jobs};
      command.insert(command.end(), run.command.begin() + 1, run.command.end());
      ProgramResult result = RunProgram("/bin/sh", command, dir.path(),
                                        {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.File("config"), "PATH=/usr/bin:/bin"});
      result.out = WithoutProgressLines(result.out);
      return result;
    };
    const ProgramResult one = Run(run.command, "1");
    const Bytes writtenByOne = run.written.empty() ? Bytes{} : ReadBytes(dir.File(run.written));
    const ProgramResult oneTogether = both("1");
    EXPECT_NE((one.out + one.err).find(run.told), std::string::npos) << one.out << one.err;
    EXPECT_EQ(one.exitCode, 1) << "some problems are not unique";
    for (const std::string jobs : {"8", "3"}) {
      SCOPED_TRACE(run.command[0] + " " + run.command[2] + " " + run.command.back() + " --jobs " + jobs);
      const ProgramResult many = Run(run.command, jobs);
      EXPECT_EQ(many.exitCode, one.exitCode);
      EXPECT_EQ(many.out, one.out);
      EXPECT_EQ(many.err, one.err);
      if (!run.written.empty()) {
        EXPECT_EQ(ReadBytes(dir.File(run.written)), writtenByOne);
      }
      // Standard output and error into one file: the lines of both in the
      // same order as well.
      const ProgramResult together = both(jobs);
      EXPECT_EQ(together.exitCode, oneTogether.exitCode);
      EXPECT_EQ(together.out, oneTogether.out);
    }
  }
}

// Collections of both kinds, one with a problem left, solved twice: by one
// job and by eight, each from the same files.
TEST_F(Jobs, CollectionsComeOutTheSameForAnyNumberOfJobs) {
  std::istringstream known(ReadText(RealDataDir() + "/../sudoku-17-clue.txt"));
  std::vector<Bytes> problems;
  for (std::string line; problems.size() < 100 && std::getline(known, line);)
    if (!line.empty() && line[0] != '#') problems.push_back(ZolmarCells(line.substr(0, 81)));
  problems[40] = ZolmarCells(std::string(81, '.'));
  const Bytes zolmar = ZolmarCollectionOf(problems);
  const Bytes nukanuka = [] {
    Bytes file = {'n', 'u', 'k', 'a', '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<std::vector<std::string>> grids = {{"2--", "---"}, {"1-1", "---", "3--"}, {"---", "-9-"}};
    for (const auto& rows : grids) {
      file.insert(file.end(), {1, 0, static_cast<std::uint8_t>(rows[0].size()), static_cast<std::uint8_t>(rows.size())});
      for (const std::string& row : rows)
        for (char c : row) file.push_back(c == '-' ? 0 : static_cast<std::uint8_t>(c - '0'));
    }
    for (std::size_t slot = grids.size(); slot < 50; ++slot) file.insert(file.end(), {0, 0, 0, 0});
    return file;
  }();
  for (const std::string work : {"solve", "check"}) {
    SCOPED_TRACE(work);
    std::vector<ProgramResult> results;
    std::vector<Bytes> files;
    for (const std::string jobs : {"1", "8"}) {
      WriteBytes(dir.File("a.zol"), zolmar);
      WriteBytes(dir.File("b.nuk"), nukanuka);
      WriteBytes(dir.File("c.zol"), zolmar);
      results.push_back(Run({work, "a.zol", "b.nuk", "c.zol"}, jobs));
      files.push_back(ReadBytes(dir.File("a.zol")));
      files.push_back(ReadBytes(dir.File("b.nuk")));
    }
    EXPECT_EQ(results[1].exitCode, results[0].exitCode);
    EXPECT_EQ(results[1].out, results[0].out);
    EXPECT_EQ(results[1].err, results[0].err);
    EXPECT_EQ(files[2], files[0]);
    EXPECT_EQ(files[3], files[1]);
    EXPECT_NE(results[0].out.find("a.zol 041:"), std::string::npos) << results[0].out;
    EXPECT_NE(results[0].out.find("b.nuk 003:"), std::string::npos) << results[0].out;
  }
}

// The most jobs allowed, more threads than many systems let a process start
// (here a limit on tasks refused the 200th): the run goes on with the threads
// it got, and its output is that of one job.
TEST_F(Jobs, TheMostJobsAllowedRunOnTheThreadsTheSystemGives) {
  WriteText(dir.File("in.txt"), ProblemsWithFaults(600));
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"check", "--text", "in.txt"},
        std::vector<std::string>{"solve", "--text", "--from", "line", "in.txt", "-"}}) {
    SCOPED_TRACE(command[0]);
    const ProgramResult one = Run(command, "1");
    const ProgramResult most = Run(command, "1024");
    EXPECT_EQ(most.exitCode, one.exitCode) << most.err;
    EXPECT_EQ(most.out, one.out);
    EXPECT_EQ(most.err, one.err);
  }
}

TEST_F(Jobs, AJobCountThatIsNoNumberOfJobsIsAUsageError) {
  WriteText(dir.File("in.txt"), ProblemsWithFaults(3));
  const std::vector<std::vector<std::string>> commands = {
      {"check", "--text", "in.txt"},
      {"solve", "--text", "in.txt", "out.txt"},
      {"make", "--kind", "zolmar", "--text", "made.txt"},
      {"make", "--kind", "nukanuka", "--size", "5x5", "made.nuk"},
  };
  for (const auto& command : commands) {
    for (const std::string jobs : {"0", "-1", "two", "4x", "", "1025"}) {
      SCOPED_TRACE(command[0] + " --jobs '" + jobs + "'");
      const ProgramResult result = Run(command, jobs);
      EXPECT_EQ(result.exitCode, 2) << result.err;
      EXPECT_NE(result.err.find("--jobs takes a number from 1 to 1024, not '" + jobs + "'"), std::string::npos)
          << result.err;
    }
  }
  EXPECT_FALSE(Exists(dir.File("out.txt")));
  EXPECT_FALSE(Exists(dir.File("made.txt")));
  EXPECT_FALSE(Exists(dir.File("made.nuk")));
}

// One run of make, and every file it may have written.
struct MakeRun {
  ProgramResult result;
  std::vector<Bytes> files;
};

// Made texts of both kinds, to a file and to standard output, by one job and
// by several, from the same seed.
TEST_F(Jobs, MadeTextsAreTheSameForAnyNumberOfJobs) {
  const std::vector<std::vector<std::string>> commands = {
      {"make", "--kind", "zolmar", "--count", "400", "--seed", "7", "--text", "made.txt"},
      {"make", "--kind", "zolmar", "--count", "60", "--symmetry", "rotational", "--minimal", "--seed", "8", "--text",
       "-"},
      {"make", "--kind", "nukanuka", "--size", "7x6", "--count", "30", "--seed", "9", "--text", "made.txt"},
      {"make", "--kind", "nukanuka", "--size", "5x5", "--symmetry", "diagonal", "--count", "20", "--seed", "3",
       "--text", "--to", "url", "-"},
  };
  for (const auto& command : commands) {
    const auto run = [&](const std::string& jobs) {
      std::remove(dir.File("made.txt").c_str());
      MakeRun made{Run(command, jobs), {}};
      if (Exists(dir.File("made.txt"))) made.files.push_back(ReadBytes(dir.File("made.txt")));
      return made;
    };
    const MakeRun one = run("1");
    ASSERT_EQ(one.result.exitCode, 0) << one.result.err;
    for (const std::string jobs : {"8", "3"}) {
      SCOPED_TRACE(command[2] + " " + command.back() + " --jobs " + jobs);
      const MakeRun many = run(jobs);
      EXPECT_EQ(many.result.exitCode, one.result.exitCode);
      EXPECT_EQ(many.result.out, one.result.out);
      EXPECT_EQ(many.result.err, one.result.err);
      EXPECT_EQ(many.files, one.files);
    }
  }
}

// Made problems into collections that overflow into several members, after
// problems that were there; the same with one job as with several.
TEST_F(Jobs, MadeCollectionsAreTheSameForAnyNumberOfJobs) {
  std::istringstream known(ReadText(RealDataDir() + "/../sudoku-17-clue.txt"));
  std::vector<Bytes> problems;
  for (std::string line; problems.size() < 30 && std::getline(known, line);)
    if (!line.empty() && line[0] != '#') problems.push_back(ZolmarCells(line.substr(0, 81)));
  const Bytes zolmar = ZolmarCollectionOf(problems);
  struct Case {
    std::vector<std::string> command;
    std::vector<std::string> files;
  };
  const std::vector<Case> cases = {
      {{"make", "--count", "250", "--seed", "5", "a.zol"}, {"a.zol", "a-002.zol", "a-003.zol", "a-004.zol"}},
      {{"make", "--kind", "nukanuka", "--size", "6x5", "--count", "70", "--seed", "6", "w.nuk"},
       {"w.nuk", "w-002.nuk", "w-003.nuk"}},
  };
  for (const Case& c : cases) {
    std::vector<MakeRun> runs;
    for (const std::string jobs : {"1", "8", "3"}) {
      for (const std::string& file : c.files) std::remove(dir.File(file).c_str());
      WriteBytes(dir.File("a.zol"), zolmar);
      MakeRun made{Run(c.command, jobs), {}};
      for (const std::string& file : c.files)
        made.files.push_back(Exists(dir.File(file)) ? ReadBytes(dir.File(file)) : Bytes{});
      runs.push_back(made);
    }
    ASSERT_EQ(runs[0].result.exitCode, 0) << runs[0].result.err;
    EXPECT_NE(runs[0].result.out.find(c.files[1] + ": slots 001 to "), std::string::npos) << runs[0].result.out;
    for (std::size_t i = 1; i < runs.size(); ++i) {
      SCOPED_TRACE(c.files[0] + " run " + std::to_string(i));
      EXPECT_EQ(runs[i].result.exitCode, runs[0].result.exitCode);
      EXPECT_EQ(runs[i].result.out, runs[0].result.out);
      EXPECT_EQ(runs[i].result.err, runs[0].result.err);
      EXPECT_EQ(runs[i].files, runs[0].files);
    }
  }
}

// A run that gives up, or whose second collection cannot be read, fails as
// it does with one job: the same message, the same files, nothing more.
TEST_F(Jobs, AMakeRunThatFailsFailsAsWithOneJob) {
  const Bytes zolmar = ZolmarCollectionOf({});
  const std::vector<std::vector<std::string>> commands = {
      {"make", "--kind", "nukanuka", "--size", "2x2", "--symmetry", "rotational", "--count", "9", "--seed", "1",
       "--text", "made.txt"},
      {"make", "--kind", "nukanuka", "--size", "4x2", "--symmetry", "rotational", "--count", "9", "--seed", "1",
       "--text", "-"},
      {"make", "--kind", "nukanuka", "--size", "2x4", "--symmetry", "rotational", "--count", "9", "--seed", "1",
       "w.nuk"},
      {"make", "--count", "150", "--seed", "2", "a.zol"},  // a-002.zol is no collection
  };
  const std::vector<std::string> files = {"made.txt", "w.nuk", "a.zol", "a-002.zol", "a-003.zol"};
  for (const auto& command : commands) {
    std::vector<MakeRun> runs;
    for (const std::string jobs : {"1", "8", "3"}) {
      for (const std::string& file : files) std::remove(dir.File(file).c_str());
      WriteText(dir.File("made.txt"), "kept\n");
      WriteBytes(dir.File("a.zol"), zolmar);
      WriteText(dir.File("a-002.zol"), "not a collection\n");
      MakeRun made{Run(command, jobs), {}};
      for (const std::string& file : files)
        made.files.push_back(Exists(dir.File(file)) ? ReadBytes(dir.File(file)) : Bytes{});
      runs.push_back(made);
    }
    EXPECT_EQ(runs[0].result.exitCode, 1) << runs[0].result.err;
    EXPECT_EQ(runs[0].files[0], Bytes({'k', 'e', 'p', 't', '\n'})) << "the text is unchanged";
    for (std::size_t i = 1; i < runs.size(); ++i) {
      SCOPED_TRACE(command.back() + " run " + std::to_string(i));
      EXPECT_EQ(runs[i].result.exitCode, runs[0].result.exitCode);
      EXPECT_EQ(runs[i].result.out, runs[0].result.out);
      EXPECT_EQ(runs[i].result.err, runs[0].result.err);
      EXPECT_EQ(runs[i].files, runs[0].files);
    }
  }
}

}  // namespace
}  // namespace zeb::test
