// Every fuzz target over its seed corpus and over the inputs that once broke
// it (findings/<target>/), through the same property checks that the fuzzer
// runs: the findings stay fixed, and a seed never starts out broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_target.h"
#include "test_files.h"

namespace zeb::fuzz {
namespace {

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const Target& target : Targets()) names.push_back(target.name);
  return names;
}

const Target& TargetNamed(const std::string& name) {
  return *std::find_if(Targets().begin(), Targets().end(),
                       [&name](const Target& target) { return target.name == name; });
}

void ExpectHolds(const Target& target, const Bytes& input, const std::string& what) {
  try {
    target.run(input.data(), input.size());
  } catch (const PropertyFailure& failure) {
    ADD_FAILURE() << what << ": " << failure.what();
  }
}

class FuzzReplay : public testing::TestWithParam<std::string> {};

TEST_P(FuzzReplay, SeedsHold) {
  const Target& target = TargetNamed(GetParam());
  const std::vector<Bytes> seeds = target.seeds();
  ASSERT_FALSE(seeds.empty());
  for (std::size_t i = 0; i < seeds.size(); ++i) ExpectHolds(target, seeds[i], "seed " + std::to_string(i));
}

TEST_P(FuzzReplay, FindingsStayFixed) {
  const Target& target = TargetNamed(GetParam());
  const std::filesystem::path dir = std::filesystem::path(ZEBCONV_FINDINGS_DIR) / target.name;
  if (!std::filesystem::exists(dir)) return;  // never broken
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    ExpectHolds(target, test::ReadBytes(entry.path().string()), entry.path().filename().string());
}

INSTANTIATE_TEST_SUITE_P(AllTargets, FuzzReplay, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace zeb::fuzz
