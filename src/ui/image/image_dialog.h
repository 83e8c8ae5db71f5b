#pragma once
// The output options dialog (template IMAGE) with its live preview.

#include <string>

#include "collection/puzzle_kind.h"
#include "platform/file_system.h"

class QWidget;

namespace zeb {

// Opens the dialog modally for the kind that DescriptionOf(kind) describes, over
// `parent`. On OK the options are stored in the settings file (which is created
// first when missing, so `settingsPath` may be completed); Cancel stores nothing.
// Returns true when the user confirmed with OK.
bool RunOutputImageDialog(QWidget* parent, FileSystem& files, PuzzleKind kind,
                          std::string& settingsPath);

}  // namespace zeb
