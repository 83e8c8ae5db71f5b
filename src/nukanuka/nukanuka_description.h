#pragma once
// The description of the NukaNuka kind that the layers above the kinds work
// with (collection/kind_description.h).

#include "collection/kind_description.h"

namespace zeb {

const KindDescription& NukaNukaDescription();

}  // namespace zeb
