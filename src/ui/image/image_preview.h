#pragma once
// The 13 preview lines of the output options dialog (ids 151-163).

#include <span>

#include "collection/kind_description.h"
#include "preview/preview_lines.h"

class QLabel;

namespace zeb {

using PreviewFields = std::span<QLabel* const, kPreviewLineCount>;

// Gives the preview lines a fixed-pitch Japanese font, sized so the widest
// line fits its field, in which a full-width character is exactly two
// half-width ones wide: the columns of the layout line up as in a text editor.
void SetPreviewFont(PreviewFields fields);

// Sets all 13 preview lines to the sample problem of `kind` laid out with the
// option bits `bits`; the lines past the grid become empty.
void FillPreview(PreviewFields fields, const KindDescription& kind, unsigned bits);

}  // namespace zeb
