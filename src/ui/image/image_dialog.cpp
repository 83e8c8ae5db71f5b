#include "ui/image/image_dialog.h"

#include "ui/image/cimage_dialog.h"

namespace zeb {

bool RunOutputImageDialog(QWidget* parent, PuzzleKind kind, std::string& settingsPath) {
  CImageDialog dialog(parent, kind, settingsPath);
  return dialog.exec() == 1;
}

}  // namespace zeb
