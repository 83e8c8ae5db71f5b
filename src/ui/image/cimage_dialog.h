#pragma once
// CImageDialog: the output options of one puzzle kind as pairs of radio
// buttons, with a preview that follows every click. OK stores the options in
// the kind's output section of the settings file; Cancel stores nothing.

#include <QDialog>
#include <array>
#include <string>

#include "collection/puzzle_kind.h"
#include "platform/file_system.h"
#include "preview/preview_lines.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace zeb {

struct KindDescription;

class CImageDialog : public QDialog {
  Q_OBJECT

 public:
  // `settingsPath` stays the caller's: storing may complete it to a full path.
  CImageDialog(QWidget* parent, FileSystem& files, PuzzleKind kind, std::string& settingsPath);

  // The options the dialog shows (the bits of the kind's text flag word).
  unsigned optionBits() const { return bits_; }

  // The controls are named for tests: "preview1"-"preview13" (the lines, top to
  // bottom), "group1Label"-"group7Label", "group1Set"/"group1Clear" ... (the
  // button of each pair that stands for the bit set and clear), "ok", "cancel".
  static constexpr int kGroupCount = 7;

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
  // One option group of the template: its label and its two radio buttons.
  struct GroupControls {
    QLabel* label;
    QRadioButton* set;    // the bit set
    QRadioButton* clear;  // the bit clear
  };

  void TakeControls();
  void CaptionGroups();
  void CheckPairs();
  void ApplyEnabling();

  std::array<QLabel*, kPreviewLineCount> preview_{};
  std::array<GroupControls, kGroupCount> groups_{};
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;

  FileSystem& files_;
  std::string& settingsPath_;
  const KindDescription& kind_;
  unsigned bits_ = 0;  // only the low byte is used
};

}  // namespace zeb
