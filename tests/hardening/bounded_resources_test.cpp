// Inputs far larger than any real one run in memory that does not grow with
// them, and finish (big_inputs.h). Here with texts of 64 MiB, which keeps the
// tests fast; the bounded_resources tool runs the texts at a gigabyte.

#include <gtest/gtest.h>

#include <iostream>

#include "big_inputs.h"
#include "test_context.h"
#include "test_files.h"

namespace zeb::test {
namespace {

constexpr FileOffset kInputSize = FileOffset{64} << 20;

class BoundedResources : public testing::TestWithParam<BigInputCase> {};

TEST_P(BoundedResources, FinishInBoundedMemory) {
  const BigInputCase& bigCase = GetParam();
  TestContext context;
  TempDir dir;
  const long startKb = PeakRssKb();
  EXPECT_EQ(bigCase.run(context, kInputSize, dir.path()), "");
  const long peakKb = PeakRssKb();
  std::cout << "[ memory   ] " << bigCase.name << ": peak RSS " << peakKb / 1024 << " MB, "
            << (peakKb - startKb) / 1024 << " MB more than at the start\n";
  EXPECT_LT(peakKb - startKb, bigCase.allowedGrowthKb);
}

INSTANTIATE_TEST_SUITE_P(BigInputs, BoundedResources, testing::ValuesIn(BigInputCases()),
                         [](const testing::TestParamInfo<BigInputCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zeb::test
