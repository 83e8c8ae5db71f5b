/*
 * Runs the options dialog modally; only the result 1, given by OK, counts as confirmed.
 */
#include "ui/image/image_dialog.h"

#include "ui/image/cimage_dialog.h"

namespace zeb {

bool RunOutputImageDialog(QWidget* parent, FileSystem& files, PuzzleKind kind,
                          std::string& settingsPath) {
  CImageDialog dialog(parent, files, kind, settingsPath);
  return dialog.exec() == 1;
}

}  // namespace zeb
