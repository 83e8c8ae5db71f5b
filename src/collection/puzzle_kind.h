#pragma once
#include <cstdint>

namespace zeb {

// The puzzle kind as the data pane's type list gives it. Everything about a
// kind is in its description (kind_description.h); DescriptionOf in kinds/kinds.h finds
// it, and takes any value but kKindZolmar as NukaNuka.
enum PuzzleKind : std::int16_t { kKindNeither = 0, kKindZolmar = 1, kKindNukaNuka = 2 };

}  // namespace zeb
