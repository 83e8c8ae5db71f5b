#pragma once
// Small NukaNuka collections with every kind of cell, and their text in the
// layouts the writer makes, for the seed corpora.

#include "fuzz_target.h"

namespace zeb::fuzz {

// A version-2 NukaNuka collection of 50 records: the width-4 example, a row of
// every cell value, a 100 x 3 grid, a 1 x 1 grid and empty slots between.
Bytes SampleNukaNukaCollection();

// What the to-text run appends for `collection` with `flags`: CR LF, then
// every slot's text.
Bytes NukaNukaTextOf(const Bytes& collection, unsigned flags);

}  // namespace zeb::fuzz
