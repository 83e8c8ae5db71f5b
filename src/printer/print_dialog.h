#pragma once
// The modeless "印 刷" dialog of a running print job: its one button "中止(&C)"
// (also Enter and Escape) cancels the job. It cannot be closed otherwise.

#include <QDialog>

#include "dialogs/dialog_template.h"

namespace zeb {

// The template PRINT.
extern const DialogTemplate kPrintDialogTemplate;
inline constexpr int kPrintCancelButtonId = 2;

class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  // Owned by `owner` (the main window), which the job disables meanwhile.
  explicit PrintDialog(QWidget* owner);

  // Shows the dialog centred on the screen.
  void ShowCentred();

  // Escape, as the cancel button.
  void reject() override;

 protected:
  // The dialog has no Close command: the job ends it.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Sets PrintAbortFlag, gives the owner back its input and takes the dialog
  // away; the page output stops at its next look at the flag.
  void Cancel();
};

}  // namespace zeb
