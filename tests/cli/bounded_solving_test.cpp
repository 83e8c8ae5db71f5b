// solve and check on problems whose search has no foreseeable end: each is
// bounded in time (its own verdict) and memory, never ends the program, and
// Ctrl-C leaves every file as it was; make stopped by Ctrl-C keeps the
// collections it installed and leaves the one in hand as it was.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "run_program.h"
#include "test_files.h"

namespace zeb::test {
namespace {

struct Clue {
  int row, column, number;
};

// A version-2 NukaNuka collection of one problem of `side` x `side` cells
// with `clues`.
Bytes Board(int side, const std::vector<Clue>& clues) {
  Bytes file = {'n', 'u', 'k', 'a', '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  file.insert(file.end(), {1, 0, static_cast<std::uint8_t>(side), static_cast<std::uint8_t>(side)});
  const std::size_t cells = file.size();
  file.resize(cells + static_cast<std::size_t>(side * side), 0);
  for (const Clue& clue : clues)
    file[cells + static_cast<std::size_t>(clue.row * side + clue.column)] = static_cast<std::uint8_t>(clue.number);
  for (int slot = 1; slot < 50; ++slot) file.insert(file.end(), {0, 0, 0, 0});
  return file;
}

// A 100x100 problem with a 99 at each of `clues` (row, column).
Bytes LargeBoard(const std::vector<std::pair<int, int>>& clues) {
  std::vector<Clue> numbers;
  for (const auto& [row, column] : clues) numbers.push_back({row, column, 99});
  return Board(100, numbers);
}

// Two islands that take most of a 16x16 board, and 1s around the edge: little
// is settled before the SAT solver, whose search takes 16 s of CPU here to
// find that there is no solution. Without the 1s the board has solutions,
// and growing islands at random finds two of them in milliseconds. (One 99
// on 100x100 was slow once too; the deductions now find at once that it has
// no solution.)
Bytes SlowBoard() {
  return Board(16, {{6, 5, 98}, {10, 10, 93}, {0, 15, 1}, {15, 0, 1}, {0, 0, 1}, {15, 15, 1}, {0, 8, 1}, {15, 8, 1},
                    {8, 0, 1}, {8, 15, 1}, {3, 12, 1}});
}

// 99s ten cells apart over the whole board: its search would take gigabytes.
Bytes GreedyBoard() {
  std::vector<std::pair<int, int>> clues;
  for (int r = 5; r < 100; r += 10)
    for (int c = 5; c < 100; c += 10) clues.emplace_back(r, c);
  return LargeBoard(clues);
}

class BoundedSolving : public ::testing::Test {
 protected:
  std::vector<std::string> Environment() const {
    return {"HOME=" + dir.path(), "XDG_CONFIG_HOME=" + dir.File("config"), "PATH=/usr/bin:/bin"};
  }
  ProgramResult Run(const std::vector<std::string>& arguments) {
    return RunProgram(ZEBCONV_PROGRAM, arguments, dir.path(), Environment());
  }
  // Runs zebconv with `arguments`, sends it SIGINT after `after`, and gives
  // its exit code and what it wrote on stderr.
  std::pair<int, std::string> Interrupt(const std::vector<std::string>& arguments, std::chrono::milliseconds after) {
    const std::string err = dir.File("interrupted-err.txt");
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.path().c_str()) != 0) _exit(127);
      if (!freopen(err.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(127);
      std::vector<char*> argv{const_cast<char*>(ZEBCONV_PROGRAM)};
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(ZEBCONV_PROGRAM, argv.data());
      _exit(127);
    }
    std::this_thread::sleep_for(after);
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(err)};
  }
  TempDir dir;
};

// Each way to search the slow problem, with one second each: its own verdict,
// exit 1, nothing written over the problem.
TEST_F(BoundedSolving, ATimeLimitIsAVerdictOfItsOwn) {
  WriteBytes(dir.File("slow.nuk"), SlowBoard());
  ASSERT_EQ(Run({"export", "--to", "pzprv3", "slow.nuk", "slow.txt"}).exitCode, 0);
  const Bytes collection = ReadBytes(dir.File("slow.nuk"));
  struct Case {
    std::vector<std::string> words;
    std::string verdict;  // on stdout, or on stderr for solve --text
  };
  const Case cases[] = {
      {{"check", "--time-limit", "1", "slow.nuk"}, "slow.nuk 001: undecided after 1 s\n"},
      {{"solve", "--time-limit", "1", "slow.nuk"}, "slow.nuk 001: left as it was: undecided after 1 s\n"},
      {{"check", "--text", "--time-limit", "1", "slow.txt"}, "slow.txt 1: undecided after 1 s\n"},
      {{"solve", "--text", "--time-limit", "1", "slow.txt", "out.txt"},
       "slow.txt 1: left as it was: undecided after 1 s\n"},
  };
  // The cases wait out their second side by side.
  std::vector<std::future<ProgramResult>> runs;
  for (const Case& c : cases) runs.push_back(std::async(std::launch::async, [this, &c] { return Run(c.words); }));
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Case& c = cases[i];
    const ProgramResult result = runs[i].get();
    EXPECT_EQ(result.exitCode, 1) << c.words[0];
    EXPECT_NE((result.out + result.err).find(c.verdict), std::string::npos) << result.out << result.err;
    EXPECT_EQ(ReadBytes(dir.File("slow.nuk")), collection);
  }
}

TEST_F(BoundedSolving, TheTimeLimitIsANumberOfSeconds) {
  WriteBytes(dir.File("slow.nuk"), SlowBoard());
  for (const char* limit : {"", "-1", "1.5", "60s", "x"}) {
    const ProgramResult result = Run({"check", "--time-limit", limit, "slow.nuk"});
    EXPECT_EQ(result.exitCode, 2) << limit;
    EXPECT_NE(result.err.find("--time-limit is a number of seconds (0 for none)"), std::string::npos) << limit;
  }
}

// Ctrl-C in the middle of a search: the run ends at once with a line saying
// so, exit 1, and every file as it was, no file of its own left behind. make
// is stopped while it searches for a problem that takes minutes (at most 17
// givens), with the collection or the text in hand.
TEST_F(BoundedSolving, CtrlCLeavesEveryFileAsItWas) {
  WriteBytes(dir.File("slow.nuk"), SlowBoard());
  ASSERT_EQ(Run({"export", "--to", "pzprv3", "slow.nuk", "slow.txt"}).exitCode, 0);
  ASSERT_EQ(Run({"make", "--kind", "zolmar", "--seed", "1", "few.zol"}).exitCode, 0);
  WriteText(dir.File("out.txt"), "an earlier output\n");
  const Bytes collection = ReadBytes(dir.File("slow.nuk"));
  const Bytes made = ReadBytes(dir.File("few.zol"));
  struct Case {
    std::vector<std::string> words;
    std::string line;
  };
  const std::vector<std::string> hard = {"make", "--kind", "zolmar", "--givens", "17", "--jobs", "2", "--seed", "1"};
  const auto make = [&hard](std::vector<std::string> words) {
    words.insert(words.begin(), hard.begin(), hard.end());
    return words;
  };
  const Case cases[] = {
      {{"solve", "slow.nuk"}, "zebconv: interrupted; slow.nuk is as it was\n"},
      {{"check", "slow.nuk"}, "zebconv: interrupted; slow.nuk is as it was\n"},
      {{"solve", "--text", "slow.txt", "out.txt"}, "zebconv: interrupted; out.txt is as it was\n"},
      {make({"few.zol"}), "zebconv: interrupted; few.zol is as it was (--seed 1)\n"},
      {make({"--text", "out.txt"}), "zebconv: interrupted; out.txt is as it was (--seed 1)\n"},
  };
  const std::vector<std::string> before = dir.Entries();
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    const auto [code, err] = Interrupt(c.words, std::chrono::milliseconds(700));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "ends at once";
    EXPECT_EQ(code, 1) << c.words[0] << " " << err;
    EXPECT_NE(err.find(c.line), std::string::npos) << err;
    EXPECT_EQ(ReadBytes(dir.File("slow.nuk")), collection);
    EXPECT_EQ(ReadBytes(dir.File("few.zol")), made);
    EXPECT_EQ(ReadText(dir.File("out.txt")), "an earlier output\n");
    std::vector<std::string> after = dir.Entries();
    std::erase(after, "interrupted-err.txt");
    EXPECT_EQ(after, before);
  }
}

// Ctrl-C in a long make run over many collections: each one installed
// before stays, whole; the one in hand is not made, and the lines say which.
TEST_F(BoundedSolving, CtrlCKeepsTheCollectionsMakeInstalled) {
  const auto [code, err] =
      Interrupt({"make", "--kind", "zolmar", "--count", "1000000", "--jobs", "2", "many.zol"},
                std::chrono::milliseconds(700));
  EXPECT_EQ(code, 1) << err;
  std::smatch line;
  ASSERT_TRUE(std::regex_search(err, line, std::regex(R"(zebconv: interrupted; (many(-(\d{3}))?\.zol) is as it was)")))
      << err;
  const int inHand = line[3].matched ? std::stoi(line[3].str()) : 1;
  std::vector<std::string> expected = {"interrupted-err.txt"};
  for (int n = 1; n < inHand; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, n == 1 ? "many.zol" : "many-%03d.zol", n);
    expected.push_back(name);
    // The first and the last installed hold a problem in every slot.
    if (n > 1 && n < inHand - 1) continue;
    const ProgramResult listed = Run({"list", name});
    EXPECT_EQ(listed.exitCode, 0) << name;
    EXPECT_NE(listed.out.find("100  problem"), std::string::npos) << name << ": " << listed.out;
    EXPECT_EQ(listed.out.find("empty"), std::string::npos) << name << ": " << listed.out;
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Entries(), expected);
  if (inHand > 1) {
    EXPECT_NE(err.find(std::to_string((inHand - 1) * 100) + " problems went into"), std::string::npos) << err;
  }
}

// A search that would grow past a gigabyte is told as undecided, in less
// memory than that; the program goes on to its last line. (AddressSanitizer
// builds keep no memory limit: there the case would take the machine's.)
TEST_F(BoundedSolving, ASearchThatWouldTakeGigabytesIsUndecided) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "memory is not limited under AddressSanitizer";
#endif
  WriteBytes(dir.File("greedy.nuk"), GreedyBoard());
  const ProgramResult result = Run({"check", "--time-limit", "120", "greedy.nuk"});
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_EQ(result.out, "greedy.nuk 001: undecided: the search needs more memory than there is\n"
                        "0 problems unique, 1 not\n");
  EXPECT_LT(children.ru_maxrss, 1100L * 1024) << "kB";
}

}  // namespace
}  // namespace zeb::test
