#pragma once
// The built-in sample problems that the output preview lays out, each held in a
// version-2 collection of its kind so that the real writers can read it.

#include <cstdint>
#include <vector>

#include "collection/puzzle_kind.h"
#include "nukanuka/nukanuka_problem.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

// A 9x9 problem that shows every kind of cell: blanks, given digits, and
// non-given digits of both kinds.
const ZolmarProblem& SampleZolmarProblem();

// A 10x6 problem with numbers, walls of both kinds, dots and a blank last row.
const NukaNukaProblem& SampleNukaNukaProblem();

// A complete version-2 collection of `kind` (kKindZolmar, anything else
// NukaNuka) whose slot 0 holds the sample and whose other slots are empty.
const std::vector<std::uint8_t>& SampleCollection(PuzzleKind kind);

}  // namespace zeb
