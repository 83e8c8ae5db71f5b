#include "ui/type_lists.h"

#include <QComboBox>

#include "dialogs/dialog_template.h"
#include "ui/main_template.h"

namespace zeb {
namespace {

template <typename Texts>
void Fill(QComboBox& list, const Texts& texts) {
  const QSignalBlocker blocker(list);
  list.setUpdatesEnabled(false);
  list.clear();
  int index = 0;
  for (const char* text : texts) list.insertItem(index++, QString::fromUtf8(text));
  list.setCurrentIndex(0);
  list.setUpdatesEnabled(true);
}

}  // namespace

void FillDataTypeList(QComboBox& list) {
  const char* const texts[] = {kZolmarType, kNukaNukaType};
  Fill(list, texts);
}

void FillTextTypeList(QComboBox& list) { Fill(list, kTextTypes); }

PuzzleKind GetSelectedFileType(const QWidget& dialog, int listId, std::string* pattern) {
  const auto* list = DialogItemAs<QComboBox>(dialog, listId);
  const std::string text = list ? list->currentText().toStdString() : std::string();
  if (pattern) {
    pattern->clear();
    const size_t open = text.find('(');
    if (open != std::string::npos) {
      const size_t close = text.find(')', open + 1);
      *pattern = text.substr(open + 1, close == std::string::npos ? std::string::npos
                                                                   : close - open - 1);
    }
  }
  if (text == kZolmarType) return kKindZolmar;
  if (text == kNukaNukaType) return kKindNukaNuka;
  return kKindNeither;
}

PuzzleKind SelectedKind(const QWidget& dialog) { return GetSelectedFileType(dialog, IDC_DATA_TYPE); }

}  // namespace zeb
