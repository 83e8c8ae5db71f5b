#pragma once
// The built-in ZOLMAR sample problem that the output preview lays out, held in
// a version-2 collection so that the real writer reads it.

#include <cstdint>
#include <vector>

#include "zolmar/zolmar_problem.h"

namespace zeb {

// A 9x9 problem that shows every kind of cell: blanks, given digits, and
// non-given digits of both kinds.
const ZolmarProblem& SampleZolmarProblem();

// A complete version-2 collection whose slot 0 holds the sample and whose
// other slots are empty.
const std::vector<std::uint8_t>& ZolmarSampleCollection();

}  // namespace zeb
