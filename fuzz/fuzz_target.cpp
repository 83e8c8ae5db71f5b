/*
 * Collects the targets that static initialisers register, and turns a broken property into an
 * exception (replay) or an abort.
 */
#include "fuzz_target.h"

#include <cstdio>
#include <cstdlib>

namespace zeb::fuzz {
namespace {

// Built on first use, so a target registering from another file's static initialiser, in whatever
// order those run, finds the list ready.
std::vector<Target>& Registry() {
  static std::vector<Target> targets;
  return targets;
}

}  // namespace

const std::vector<Target>& Targets() { return Registry(); }

bool RegisterTarget(const char* name, TargetFunction run, SeedFunction seeds) {
  Registry().push_back({name, run, seeds});
  return true;
}

void FailProperty(const char* what, const std::string& detail, const char* file, int line) {
  const std::string message = std::string(file) + ":" + std::to_string(line) +
                              ": property broken: " + what + (detail.empty() ? "" : ": ") + detail;
#ifdef ZEB_FUZZ_REPLAY
  throw PropertyFailure(message);
#else
  // libFuzzer keeps the input of any deadly signal as a finding.
  std::fprintf(stderr, "%s\n", message.c_str());
  std::abort();
#endif
}

}  // namespace zeb::fuzz
