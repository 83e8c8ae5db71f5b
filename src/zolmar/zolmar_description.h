#pragma once
// The description of the ZOLMAR kind that the layers above the kinds work
// with (collection/kind_description.h).

#include "collection/kind_description.h"

namespace zeb {

const KindDescription& ZolmarDescription();

}  // namespace zeb
