#pragma once
// Small ZOLMAR collections with every kind of cell, old and new, and their
// text in the layouts the writers make, for the seed corpora.

#include "fuzz_target.h"

namespace zeb::fuzz {

// A version-2 collection of 100 slots: problems with given digits, both kinds
// of other digits, the values 10 to 15 that only an upgrade brings, empty
// slots between them, and one status other than 7.
Bytes SampleZolmarCollection();

// An old-layout file of 100 records of 47 bytes, empty ones among them.
Bytes SampleOldZolmarFile();

// What the to-text run appends for `collection` with `flags`: CR LF, then
// every slot's text.
Bytes ZolmarTextOf(const Bytes& collection, unsigned flags);

}  // namespace zeb::fuzz
