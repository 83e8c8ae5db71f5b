#pragma once
// The collection window's dialog for saving images: of the selected problem
// or of all, as PNG (at a resolution) or SVG, with or without the solutions,
// into a folder. The images are those of the export command. Controls are
// named for tests: "imageFormat", "dpi", "allProblems", "solutions",
// "folder", "browse".

#include <QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace zeb::viewer {

struct ImageChoice {
  std::string extension = "png";  // "png", "svg"
  int dpi = 150;
  bool all = false;
  bool solutions = false;
  std::string folder;
};

class ImageChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  // `folder`: the folder proposed.
  ImageChoiceDialog(const std::string& folder, QWidget* parent = nullptr);
  ImageChoice choice() const;

 private:
  QComboBox* format_;
  QSpinBox* dpi_;
  QCheckBox* all_;
  QCheckBox* solutions_;
  QLineEdit* folder_;
};

}  // namespace zeb::viewer
