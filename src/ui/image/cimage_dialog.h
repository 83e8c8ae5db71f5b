#pragma once
// CImageDialog: the output options of one puzzle kind as pairs of radio
// buttons, with a preview that follows every click. OK stores the options in
// the kind's output section of the settings file; Cancel stores nothing.

#include <QDialog>
#include <string>

#include "collection/puzzle_kind.h"

namespace zeb {

struct KindOptions;

class CImageDialog : public QDialog {
  Q_OBJECT

 public:
  // `settingsPath` stays the caller's: storing may complete it to a full path.
  CImageDialog(QWidget* parent, PuzzleKind kind, std::string& settingsPath);

  // The options the dialog shows (the bits of the kind's text flag word).
  unsigned optionBits() const { return bits_; }

  // Every way of closing ends here: the OK button and Enter (accept), Cancel,
  // Escape and the window's close button (reject).
  void accept() override { OnOK(); }
  void reject() override { OnCancel(); }

 protected:
  bool OnInitDialog();
  void OnOptionClicked();
  void OnOK();
  void OnCancel();

 private:
  void CaptionGroups();
  void CheckPairs();
  void ApplyEnabling();

  PuzzleKind kind_;
  std::string& settingsPath_;
  const KindOptions& options_;
  unsigned bits_ = 0;  // only the low byte is used
};

}  // namespace zeb
