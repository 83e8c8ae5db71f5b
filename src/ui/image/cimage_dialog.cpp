#include "ui/image/cimage_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <span>

#include "dialogs/dialog_template.h"
#include "nukanuka/nukanuka_text_flags.h"
#include "settings/settings.h"
#include "ui/image/image_preview.h"
#include "ui/image/image_template.h"
#include "zolmar/zolmar_text_flags.h"

namespace zeb {

namespace {

// Captions that depend on the layout come as {half-width, full-width}.
struct Caption {
  const char* halfWidth;
  const char* fullWidth;
  constexpr Caption(const char* both) : halfWidth(both), fullWidth(both) {}
  constexpr Caption(const char* half, const char* full) : halfWidth(half), fullWidth(full) {}
  const char* For(bool hankaku) const { return hankaku ? halfWidth : fullWidth; }
};

// One radio pair: the first button stands for the bit set, the second for it
// clear. A pair with `dependsOn` is enabled only while that bit is as given.
struct OptionGroup {
  SettingKey key;
  unsigned bit;
  const char* label;
  Caption set;
  Caption clear;
  unsigned dependsOn = 0;
  bool enabledWhenSet = false;
};

constexpr int kOkId = 1;
constexpr int kCancelId = 2;
static_assert(CImageDialog::kGroupCount == kOptionGroupCount);

// The bit that picks between the half-width and full-width captions; the
// same in both kinds' flag words.
constexpr unsigned kHankakuBit = ZOLTEXT_HANKAKU;
static_assert(ZOLTEXT_HANKAKU == NUKTEXT_HANKAKU && ZOLTEXT_KUUHAKU == NUKTEXT_KUUHAKU);

}  // namespace

// The groups in use for a kind, in group order (which is also the order in
// which their keys are stored).
struct KindOptions {
  std::span<const OptionGroup> groups;
};

namespace {

constexpr OptionGroup BlankGroup(const SettingKey& key) {
  return {key, ZOLTEXT_KUUHAKU, "空白出力:", {"' '出力", "'　'出力"}, {"'0'出力", "'０'出力"}};
}

constexpr OptionGroup kZolmarGroups[] = {
    {setting::kZolmarOutHankaku, ZOLTEXT_HANKAKU, "形式:", "半角", "全角"},
    {setting::kZolmarOutKeisen, ZOLTEXT_KEISEN, "罫線:", "あり", "なし"},
    BlankGroup(setting::kZolmarOutKuuhaku),
    // A '0' before each cell exists only in the half-width layout.
    {setting::kZolmarOutZero, ZOLTEXT_ZERO, "'0'挿入:", "挿入する", "挿入しない", ZOLTEXT_HANKAKU,
     true},
    {setting::kZolmarOutMondai, ZOLTEXT_MONDAI, "問題出力:", "問題のみ出力", "全て出力"},
    // Non-given digits are not written with the problem only.
    {setting::kZolmarOutSuuji, ZOLTEXT_SUUJI, "数字区別:", "区別する", "区別しない", ZOLTEXT_MONDAI,
     false},
};

constexpr OptionGroup kNukaNukaGroups[] = {
    {setting::kNukaNukaOutHankaku, NUKTEXT_HANKAKU, "形式:", "半角", "全角"},
    {setting::kNukaNukaOutKeisen, NUKTEXT_KEISEN, "罫線:", "あり", "なし"},
    BlankGroup(setting::kNukaNukaOutKuuhaku),
    {setting::kNukaNukaOutMondai, NUKTEXT_MONDAI, "問題出力:", "問題のみ出力", "全て出力"},
    // Walls and dots are not written with the problem only.
    {setting::kNukaNukaOutKabe, NUKTEXT_KABE, "ｶﾍﾞ/点出力:", {"'#/.'出力", "'■/・'出力"},
     {"'0'出力", "'０'出力"}, NUKTEXT_MONDAI, false},
};

const KindOptions kZolmarOptions{kZolmarGroups};
const KindOptions kNukaNukaOptions{kNukaNukaGroups};

const KindOptions& OptionsFor(PuzzleKind kind) {
  return kind == kKindZolmar ? kZolmarOptions : kNukaNukaOptions;
}

}  // namespace

CImageDialog::CImageDialog(QWidget* parent, PuzzleKind kind, std::string& settingsPath)
    : QDialog(parent), kind_(kind), settingsPath_(settingsPath), options_(OptionsFor(kind)) {
  TakeControls();
  for (const GroupControls& group : groups_) {
    for (QRadioButton* button : {group.set, group.clear})
      connect(button, &QAbstractButton::clicked, this, &CImageDialog::OnOptionClicked);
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
  for (const OptionGroup& group : options_.groups) {
    if (ReadSetting(group.key, settingsPath_) != 0) bits_ |= group.bit;
  }

  CaptionGroups();
  CheckPairs();
  const size_t inUse = options_.groups.size();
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
  for (size_t g = 0; g < options_.groups.size(); ++g) {
    if (groups_[g].set->isChecked()) bits_ |= options_.groups[g].bit;
  }
  // The captions that name the blank, wall and dot characters follow the layout.
  CaptionGroups();
  ApplyEnabling();
  FillPreview(preview_, kind_, bits_);
}

void CImageDialog::OnOK() {
  // A settings file deleted while the program ran comes back with every
  // default before the kind's own keys are stored into it.
  EnsureSettingsFile(settingsPath_);
  for (const OptionGroup& group : options_.groups) {
    WriteSetting(group.key, (bits_ & group.bit) ? 1 : 0, settingsPath_);
  }
  done(1);
}

void CImageDialog::OnCancel() { done(0); }

void CImageDialog::CaptionGroups() {
  const bool hankaku = bits_ & kHankakuBit;
  for (size_t g = 0; g < options_.groups.size(); ++g) {
    const OptionGroup& group = options_.groups[g];
    groups_[g].label->setText(QString::fromUtf8(group.label));
    groups_[g].set->setText(QString::fromUtf8(group.set.For(hankaku)));
    groups_[g].clear->setText(QString::fromUtf8(group.clear.For(hankaku)));
  }
}

void CImageDialog::CheckPairs() {
  for (size_t g = 0; g < options_.groups.size(); ++g) {
    const bool set = bits_ & options_.groups[g].bit;
    // The checked one first: an exclusive pair never lets its check go.
    (set ? groups_[g].set : groups_[g].clear)->setChecked(true);
    (set ? groups_[g].clear : groups_[g].set)->setChecked(false);
  }
}

void CImageDialog::ApplyEnabling() {
  // Only the buttons are greyed; a greyed pair keeps its check and its bit.
  for (size_t g = 0; g < options_.groups.size(); ++g) {
    const OptionGroup& group = options_.groups[g];
    if (group.dependsOn == 0) continue;
    const bool enabled = ((bits_ & group.dependsOn) != 0) == group.enabledWhenSet;
    groups_[g].set->setEnabled(enabled);
    groups_[g].clear->setEnabled(enabled);
  }
}

}  // namespace zeb
