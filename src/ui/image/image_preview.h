#pragma once
// The 13 preview lines of the output options dialog (ids 151-163).

#include "collection/puzzle_kind.h"

class QWidget;

namespace zeb {

// Gives the preview lines of `dialog` a fixed-pitch Japanese font, sized so the
// widest line fits its field, in which a full-width character is exactly two
// half-width ones wide: the columns of the layout line up as in a text editor.
void SetPreviewFont(QWidget& dialog);

// Sets all 13 preview lines of `dialog` to the sample problem of `kind` laid
// out with the option bits `bits`; the lines past the grid become empty.
void FillPreview(QWidget& dialog, PuzzleKind kind, unsigned bits);

}  // namespace zeb
