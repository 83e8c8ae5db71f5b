#pragma once
// The output preview: the sample problem of a kind laid out by that kind's
// text writer with the given options, as the lines a text file would get.

#include <array>
#include <string>

#include "collection/kind_description.h"

namespace zeb {

inline constexpr int kPreviewLineCount = 13;

// Shift-JIS lines without line ends; lines past the end of the grid are empty.
using PreviewText = std::array<std::string, kPreviewLineCount>;

// The first 13 grid lines of the sample problem of `kind` with `bits` read as
// that kind's flag word, without the empty line and the header.
PreviewText PreviewLines(const KindDescription& kind, unsigned bits);

}  // namespace zeb
