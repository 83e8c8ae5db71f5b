#pragma once
// A fuzz target is a property that must hold for every input, plus the seeds
// it starts from. The same source builds two ways:
//  - as a libFuzzer program (the default): ZEB_FUZZ_TARGET defines
//    LLVMFuzzerTestOneInput, and a broken property aborts, so that libFuzzer
//    keeps the input as a finding;
//  - with ZEB_FUZZ_REPLAY: the target registers itself, so that one program
//    can write every target's seed corpus and the unit tests can replay seeds
//    and past findings through the very same checks. A broken property then
//    throws PropertyFailure.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeb::fuzz {

using Bytes = std::vector<std::uint8_t>;
using TargetFunction = void (*)(const std::uint8_t* data, std::size_t size);
using SeedFunction = std::vector<Bytes> (*)();

struct PropertyFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reports that `what` does not hold. Never returns.
[[noreturn]] void FailProperty(const char* what, const std::string& detail, const char* file,
                               int line);

struct Target {
  std::string name;
  TargetFunction run;
  SeedFunction seeds;
};

// Every target linked into this program (replay builds only).
const std::vector<Target>& Targets();
bool RegisterTarget(const char* name, TargetFunction run, SeedFunction seeds);

}  // namespace zeb::fuzz

// Checks a property; `detail` (a std::string expression) is evaluated only on failure.
#define ZEB_FUZZ_CHECK(condition, detail)                                                  \
  do {                                                                                     \
    if (!(condition)) ::zeb::fuzz::FailProperty(#condition, (detail), __FILE__, __LINE__); \
  } while (false)

#ifdef ZEB_FUZZ_REPLAY
#define ZEB_FUZZ_TARGET(name, seedFunction)                                              \
  static void name##_run(const std::uint8_t* data, std::size_t size);                    \
  [[maybe_unused]] static const bool name##_registered =                                 \
      ::zeb::fuzz::RegisterTarget(#name, name##_run, seedFunction);                      \
  static void name##_run(const std::uint8_t* data, std::size_t size)
#else
#define ZEB_FUZZ_TARGET(name, seedFunction)                                              \
  static void name##_run(const std::uint8_t* data, std::size_t size);                    \
  [[maybe_unused]] static const ::zeb::fuzz::SeedFunction name##_seeds = seedFunction;   \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {    \
    name##_run(data, size);                                                              \
    return 0;                                                                            \
  }                                                                                      \
  static void name##_run(const std::uint8_t* data, std::size_t size)
#endif
