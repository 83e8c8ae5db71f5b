#pragma once
// The description of the NukaNuka kind that the layers above the kinds work
// with (collection/kind_description.h).

#include "collection/kind_description.h"

namespace zeb {

// The kind's PuzzleKind: what its entry of the data pane's type list carries.
inline constexpr PuzzleKind kKindNukaNuka{2};

const KindDescription& NukaNukaDescription();

}  // namespace zeb
