#pragma once
// Every puzzle kind's description, and finding one by what names it.

#include <span>
#include <string_view>

#include "collection/kind_format.h"

namespace zeb {

// Both kinds, in the order of the data pane's type list.
std::span<const KindFormat* const> AllKinds();

// The description of `kind`: a value that names no kind is taken as NukaNuka,
// as every consumer of a PuzzleKind always has.
const KindFormat& FormatOf(PuzzleKind kind);

// The kind whose --kind word is `name`, or nullptr.
const KindFormat* FindKindNamed(std::string_view name);

// The kind whose extension is `extension` (".zol"; any case), or nullptr.
const KindFormat* FindKindOfExtension(std::string_view extension);

}  // namespace zeb
