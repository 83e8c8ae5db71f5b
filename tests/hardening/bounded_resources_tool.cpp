// Runs every big-input case (big_inputs.h) at a gigabyte, or at the size in
// MiB given as the argument, each in a child process of its own, and prints
// its time and peak resident set size. Run by hand: it takes a while.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "big_inputs.h"
#include "test_context.h"
#include "test_files.h"

int main(int argc, char** argv) {
  const long mebibytes = argc > 1 ? std::atol(argv[1]) : 1024;
  const zeb::FileOffset size = zeb::FileOffset{mebibytes} << 20;
  std::printf("%-40s %10s %10s  %s\n", "case", "seconds", "peak MB", "result");
  int failures = 0;
  for (const zeb::test::BigInputCase& bigCase : zeb::test::BigInputCases()) {
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      zeb::test::TestContext context;
      zeb::test::TempDir dir;
      const std::string problem = bigCase.run(context, size, dir.path());
      if (!problem.empty()) std::fprintf(stderr, "%s: %s\n", bigCase.name.c_str(), problem.c_str());
      std::exit(problem.empty() ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    failures += !ok;
    std::printf("%-40s %10.1f %10.1f  %s\n", bigCase.name.c_str(), seconds, usage.ru_maxrss / 1024.0,
                ok ? "ok" : "FAILED");
  }
  std::printf("input size %ld MiB each\n", mebibytes);
  return failures == 0 ? 0 : 1;
}
