#include "ui/image/cimage_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/dialog_template.h"
#include "kinds/kinds.h"
#include "kinds/kinds_settings.h"
#include "settings/settings.h"
#include "ui/image/image_preview.h"
#include "ui/image/image_template.h"
#include "ui/kind_texts.h"

namespace zeb {
namespace {

constexpr int kOkId = 1;
constexpr int kCancelId = 2;
// groups_ is sized by the class but filled by the template's ids, so the two counts must agree.
static_assert(CImageDialog::kGroupCount == kOptionGroupCount);

}  // namespace

CImageDialog::CImageDialog(QWidget* parent, FileSystem& files, PuzzleKind kind,
                           std::string& settingsPath)
    : QDialog(parent), files_(files), settingsPath_(settingsPath), kind_(DescriptionOf(kind)) {
  TakeControls();
  for (const GroupControls& group : groups_) {
    for (QRadioButton* button : {group.set, group.clear})
      connect(button, &QAbstractButton::toggled, this, &CImageDialog::OnOptionClicked);
  }
  // OK and Cancel go the way Enter, Escape and closing the window go.
  connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
  OnInitDialog();
}

void CImageDialog::TakeControls() {
  const DialogControls controls = BuildDialog(*this, ImageTemplate());
  for (int k = 0; k < kPreviewLineCount; ++k) {
    preview_[static_cast<size_t>(k)] =
        controls.Take<QLabel>(IDC_PREVIEW_FIRST + k, QStringLiteral("preview%1").arg(k + 1));
  }
  // Groups count from 1 in ids and names but from 0 in the array: g = 3 takes label 166 and
  // buttons 175 and 176 into groups_[2].
  for (int g = 1; g <= kGroupCount; ++g) {
    const QString name = QStringLiteral("group%1").arg(g);
    groups_[static_cast<size_t>(g - 1)] = {
        controls.Take<QLabel>(GroupLabelId(g), name + QStringLiteral("Label")),
        controls.Take<QRadioButton>(SetButtonId(g), name + QStringLiteral("Set")),
        controls.Take<QRadioButton>(ClearButtonId(g), name + QStringLiteral("Clear"))};
  }
  ok_ = controls.Take<QPushButton>(kOkId, QStringLiteral("ok"));
  cancel_ = controls.Take<QPushButton>(kCancelId, QStringLiteral("cancel"));
}

bool CImageDialog::OnInitDialog() {
  SetPreviewFont(preview_);

  bits_ = 0;
  for (const OutputOption& group : kind_.outputOptions) {
    if (ReadSetting(files_, SettingOverrides{}, group.key, settingsPath_) != 0) bits_ |= group.flag;
  }

  CaptionGroups();
  CheckPairs();
  const size_t inUse = kind_.outputOptions.size();
  for (size_t g = 0; g < inUse; ++g) {
    groups_[g].set->show();
    groups_[g].clear->show();
  }
  ApplyEnabling();
  for (size_t g = inUse; g < groups_.size(); ++g) {
    groups_[g].label->clear();
    for (QRadioButton* button : {groups_[g].set, groups_[g].clear}) {
      button->setText(QString());
      button->hide();
    }
  }
  FillPreview(preview_, kind_, bits_);
  return true;
}

void CImageDialog::OnOptionClicked() {
  bits_ = 0;
  for (size_t g = 0; g < kind_.outputOptions.size(); ++g) {
    if (groups_[g].set->isChecked()) bits_ |= kind_.outputOptions[g].flag;
  }
  // The captions that name the blank, wall and dot characters follow the layout.
  CaptionGroups();
  ApplyEnabling();
  FillPreview(preview_, kind_, bits_);
}

void CImageDialog::OnOK() {
  // A settings file deleted while the program ran comes back with every
  // default before the kind's own keys are stored into it.
  EnsureSettingsFile(files_, settingsPath_, AllSettings());
  for (const OutputOption& group : kind_.outputOptions) {
    WriteSetting(files_, group.key, (bits_ & group.flag) ? 1 : 0, settingsPath_);
  }
  done(1);
}

void CImageDialog::OnCancel() { done(0); }

void CImageDialog::CaptionGroups() {
  const bool hankaku = bits_ & kHankakuFlag;
  for (size_t g = 0; g < kind_.outputOptions.size(); ++g) {
    const OutputOption& group = kind_.outputOptions[g];
    groups_[g].label->setText(KindText(group.label));
    groups_[g].set->setText(KindText(group.set.For(hankaku)));
    groups_[g].clear->setText(KindText(group.clear.For(hankaku)));
  }
}

void CImageDialog::CheckPairs() {
  for (size_t g = 0; g < kind_.outputOptions.size(); ++g) {
    const bool set = bits_ & kind_.outputOptions[g].flag;
    // Checking the stored pairs is no choice of the user's.
    const QSignalBlocker blockSet(groups_[g].set);
    const QSignalBlocker blockClear(groups_[g].clear);
    // The checked one first: an exclusive pair never lets its check go.
    (set ? groups_[g].set : groups_[g].clear)->setChecked(true);
    (set ? groups_[g].clear : groups_[g].set)->setChecked(false);
  }
}

void CImageDialog::ApplyEnabling() {
  // Only the buttons are greyed; a greyed pair keeps its check and its bit.
  for (size_t g = 0; g < kind_.outputOptions.size(); ++g) {
    const OutputOption& group = kind_.outputOptions[g];
    if (group.dependsOn == 0) continue;
    const bool enabled = ((bits_ & group.dependsOn) != 0) == group.enabledWhenSet;
    groups_[g].set->setEnabled(enabled);
    groups_[g].clear->setEnabled(enabled);
  }
}

}  // namespace zeb
