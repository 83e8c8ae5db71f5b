#pragma once
// The collection window's print dialog: the layout (drawn grids or the text
// layout of the output options), for the grids the problems per page, the
// paper, its orientation, the solutions and the booklet, and where the pages
// go (a printer of the system or a PDF file). Its preview button shows the
// real pages before anything is printed. Controls are named for tests:
// "layout", "perPage", "paper", "landscape", "solutions", "booklet",
// "destination", "pdfPath", "browse", "preview", "print", "cancel".

#include <QDialog>
#include <string>

#include "draw/grid_document.h"
#include "printer/print_destination.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zeb::viewer {

struct PrintChoice {
  bool grid = true;  // the drawn layout; false: the text layout
  draw::GridOptions options;
  PrintDestination destination;
};

class PrintChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  // `suggestedPdf`: the PDF file proposed when no printer is chosen.
  PrintChoiceDialog(const std::string& suggestedPdf, QWidget* parent = nullptr);

  PrintChoice choice() const;

 signals:
  void PreviewRequested();

 private:
  void Follow();  // what applies to the layout and the destination chosen
  void Browse();

  QComboBox* layout_;
  QComboBox* perPage_;
  QComboBox* paper_;
  QCheckBox* landscape_;
  QCheckBox* solutions_;
  QCheckBox* booklet_;
  QComboBox* destination_;
  QLineEdit* pdfPath_;
  QPushButton* browse_;
};

}  // namespace zeb::viewer
