#include "ui/image/cimage_dialog.h"

#include <QAbstractButton>
#include <QLabel>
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

QAbstractButton* Button(const QWidget& dialog, int id) {
  return DialogItemAs<QAbstractButton>(dialog, id);
}

void SetText(const QWidget& dialog, int id, const char* utf8) {
  const QString text = QString::fromUtf8(utf8);
  if (auto* label = DialogItemAs<QLabel>(dialog, id)) label->setText(text);
  if (auto* button = Button(dialog, id)) button->setText(text);
}

}  // namespace

CImageDialog::CImageDialog(QWidget* parent, PuzzleKind kind, std::string& settingsPath)
    : QDialog(parent), kind_(kind), settingsPath_(settingsPath), options_(OptionsFor(kind)) {
  BuildDialog(*this, ImageTemplate());
  for (int id = IDC_OPTION_FIRST; id <= IDC_OPTION_LAST; ++id) {
    if (QAbstractButton* button = Button(*this, id)) {
      connect(button, &QAbstractButton::clicked, this, [this] { OnOptionClicked(); });
    }
  }
  // OK and Cancel go the way Enter, Escape and closing the window go.
  if (QAbstractButton* ok = Button(*this, kOkId)) {
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
  }
  if (QAbstractButton* cancel = Button(*this, kCancelId)) {
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
  }
  OnInitDialog();
}

bool CImageDialog::OnInitDialog() {
  SetPreviewFont(*this);

  bits_ = 0;
  for (const OptionGroup& group : options_.groups) {
    if (ReadSetting(group.key, settingsPath_) != 0) bits_ |= group.bit;
  }

  CaptionGroups();
  CheckPairs();
  const int inUse = static_cast<int>(options_.groups.size());
  for (int id = IDC_OPTION_FIRST; id <= ClearButtonId(inUse); ++id) {
    if (QAbstractButton* button = Button(*this, id)) button->show();
  }
  ApplyEnabling();
  for (int g = inUse + 1; g <= kOptionGroupCount; ++g) {
    SetText(*this, GroupLabelId(g), "");
    for (int id : {SetButtonId(g), ClearButtonId(g)}) {
      SetText(*this, id, "");
      if (QAbstractButton* button = Button(*this, id)) button->hide();
    }
  }
  FillPreview(*this, kind_, bits_);
  return true;
}

void CImageDialog::OnOptionClicked() {
  bits_ = 0;
  for (size_t g = 0; g < options_.groups.size(); ++g) {
    const QAbstractButton* set = Button(*this, SetButtonId(static_cast<int>(g) + 1));
    if (set && set->isChecked()) bits_ |= options_.groups[g].bit;
  }
  // The captions that name the blank, wall and dot characters follow the layout.
  CaptionGroups();
  ApplyEnabling();
  FillPreview(*this, kind_, bits_);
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
    const int number = static_cast<int>(g) + 1;
    SetText(*this, GroupLabelId(number), group.label);
    SetText(*this, SetButtonId(number), group.set.For(hankaku));
    SetText(*this, ClearButtonId(number), group.clear.For(hankaku));
  }
}

void CImageDialog::CheckPairs() {
  for (size_t g = 0; g < options_.groups.size(); ++g) {
    const int number = static_cast<int>(g) + 1;
    const bool set = bits_ & options_.groups[g].bit;
    QAbstractButton* on = Button(*this, set ? SetButtonId(number) : ClearButtonId(number));
    QAbstractButton* off = Button(*this, set ? ClearButtonId(number) : SetButtonId(number));
    // The checked one first: an exclusive pair never lets its check go.
    if (on) on->setChecked(true);
    if (off) off->setChecked(false);
  }
}

void CImageDialog::ApplyEnabling() {
  // Only the buttons are greyed; a greyed pair keeps its check and its bit.
  for (size_t g = 0; g < options_.groups.size(); ++g) {
    const OptionGroup& group = options_.groups[g];
    if (group.dependsOn == 0) continue;
    const bool enabled = ((bits_ & group.dependsOn) != 0) == group.enabledWhenSet;
    const int number = static_cast<int>(g) + 1;
    for (int id : {SetButtonId(number), ClearButtonId(number)}) {
      if (QAbstractButton* button = Button(*this, id)) button->setEnabled(enabled);
    }
  }
}

}  // namespace zeb
