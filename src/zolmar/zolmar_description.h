#pragma once
// The description of the ZOLMAR kind that the layers above the kinds work
// with (collection/kind_description.h).

#include "collection/kind_description.h"

namespace zeb {

// The kind's PuzzleKind: what its entry of the data pane's type list carries.
inline constexpr PuzzleKind kKindZolmar{1};

const KindDescription& ZolmarDescription();

}  // namespace zeb
