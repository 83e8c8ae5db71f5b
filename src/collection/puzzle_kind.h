#pragma once
#include <cstdint>

namespace zeb {

// The puzzle kind as the data pane's type list gives it. Every consumer treats
// kZolmar as ZOLMAR and any other value as NukaNuka.
enum PuzzleKind : std::int16_t { kKindNeither = 0, kKindZolmar = 1, kKindNukaNuka = 2 };

}  // namespace zeb
