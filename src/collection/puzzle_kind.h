#pragma once
#include <cstdint>

namespace zeb {

// The puzzle kind as the data pane's type list gives it. Each kind defines
// its own value beside its description (zolmar/zolmar_description.h, ...);
// kKindNeither is none, as an entry of the text pane's list carries.
// Everything about a kind is in its description (kind_description.h);
// DescriptionOf in kinds/kinds.h finds it, and takes a value that names no
// kind as NukaNuka, as every consumer always has.
enum PuzzleKind : std::int16_t { kKindNeither = 0 };

}  // namespace zeb
