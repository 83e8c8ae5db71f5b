#pragma once
// The real puzzle texts of the tests, for the seed corpora of the readers.

#include <vector>

#include "fuzz_target.h"

namespace zeb::fuzz {

// Every text file in tests/data/real.
std::vector<Bytes> RealTexts();

}  // namespace zeb::fuzz
