// Writes the seed corpus of every fuzz target: DIR/<target>/seed-NNN. Each
// seed is first run through its target, so that a seed that already breaks a
// property is reported here rather than taken for a finding of the fuzzer.

#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz_target.h"
#include "scratch_dir.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  int broken = 0;
  for (const zeb::fuzz::Target& target : zeb::fuzz::Targets()) {
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / target.name;
    std::filesystem::create_directories(dir);
    int n = 0;
    for (const zeb::fuzz::Bytes& seed : target.seeds()) {
      char name[32];
      std::snprintf(name, sizeof name, "seed-%03d", n++);
      zeb::fuzz::WriteWholeFile((dir / name).string(), seed);
      try {
        target.run(seed.data(), seed.size());
      } catch (const zeb::fuzz::PropertyFailure& failure) {
        std::fprintf(stderr, "%s %s: %s\n", target.name.c_str(), name, failure.what());
        ++broken;
      }
    }
    std::printf("%s: %d seeds\n", target.name.c_str(), n);
  }
  return broken == 0 ? 0 : 1;
}
