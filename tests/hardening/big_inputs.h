#pragma once
// Inputs far larger than any real collection or text: texts made as they are
// read (GeneratedFile), collection files that are sparse. The same cases run
// in the unit tests at a size that keeps them fast, and at a gigabyte in the
// bounded_resources tool, run by hand.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file.h"
#include "settings/run_context.h"

namespace zeb::test {

struct BigInputCase {
  std::string name;
  // Runs the case in the directory `dir`, with texts of `size` bytes.
  // Returns what went wrong, or nothing.
  std::function<std::string(const RunContext& context, FileOffset size, const std::string& dir)> run;
  // How much the peak resident set may grow: a case whose memory followed its
  // input would need `size`.
  long allowedGrowthKb;
};

std::vector<BigInputCase> BigInputCases();

// Names a case in the tests' output.
inline void PrintTo(const BigInputCase& bigCase, std::ostream* out) { *out << bigCase.name; }

// The peak resident set size of this process so far, in KB.
long PeakRssKb();

}  // namespace zeb::test
