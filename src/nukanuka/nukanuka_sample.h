#pragma once
// The built-in NukaNuka sample problem that the output preview lays out, held
// in a version-2 collection so that the real writer reads it.

#include <cstdint>
#include <vector>

#include "nukanuka/nukanuka_problem.h"

namespace zeb {

// A 10x6 problem with numbers, walls of both kinds, dots and a blank last row.
const NukaNukaProblem& SampleNukaNukaProblem();

// A complete version-2 collection whose slot 0 holds the sample and whose
// other slots are empty.
const std::vector<std::uint8_t>& NukaNukaSampleCollection();

}  // namespace zeb
