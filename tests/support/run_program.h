#pragma once
// Runs a program to its end and captures what it printed, for tests of the
// command line and of behaviour across processes.

#include <string>
#include <vector>

namespace zeb::test {

struct ProgramResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs `program` with `arguments` in `workingDirectory` (empty: the current
// one), with `environment` ("NAME=value") added to this process's environment.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& workingDirectory = "",
                         const std::vector<std::string>& environment = {});

}  // namespace zeb::test
