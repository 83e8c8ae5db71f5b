#pragma once
// The description of the NukaNuka kind that the layers above the kinds work
// with (collection/kind_format.h).

#include "collection/kind_format.h"

namespace zeb {

const KindFormat& NukaNukaFormat();

}  // namespace zeb
