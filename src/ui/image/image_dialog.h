#pragma once
// The output options dialog (template IMAGE) with its live preview.

#include <string>

#include "collection/puzzle_kind.h"

class QWidget;

namespace zeb {

// Opens the dialog modally for the kind that FormatOf(kind) describes, over
// `parent`. On OK the options are stored in the settings file (which is created
// first when missing, so `settingsPath` may be completed); Cancel stores nothing.
// Returns true when the user confirmed with OK.
bool RunOutputImageDialog(QWidget* parent, PuzzleKind kind, std::string& settingsPath);

}  // namespace zeb
