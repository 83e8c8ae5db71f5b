/*
 * Fills the two type lists of a pane and reads the choice back from them. Fill stores each entry's
 * kind as item data beside its translated text; GetSelectedFileType and SelectFileType work from
 * that data, so the kind does not depend on the language shown. Only the file pattern is cut out
 * of the text itself.
 */
#include "ui/type_lists.h"

#include <QComboBox>
#include <span>
#include <vector>

#include "kinds/kinds.h"
#include "ui/kind_texts.h"


namespace zeb {
namespace {

struct TypeEntry {
  const char* text;
  PuzzleKind kind;
};

void Fill(QComboBox& list, std::span<const TypeEntry> entries) {
  // Clearing and inserting would emit index changes for half-filled lists; callers therefore get
  // no signal from a fill and must refresh what depends on the choice themselves.
  const QSignalBlocker blocker(list);
  list.setUpdatesEnabled(false);
  list.clear();
  int index = 0;
  for (const TypeEntry& entry : entries)
    list.insertItem(index++, KindText(entry.text), static_cast<int>(entry.kind));
  list.setCurrentIndex(0);
  list.setUpdatesEnabled(true);
}

}  // namespace

void FillDataTypeList(QComboBox& list) {
  std::vector<TypeEntry> entries;
  for (const KindDescription* kind : AllKinds()) entries.push_back({kind->typeListEntry, kind->kind});
  Fill(list, entries);
}

void FillTextTypeList(QComboBox& list) {
  TypeEntry entries[std::size(kTextTypes)];
  for (size_t i = 0; i < std::size(kTextTypes); ++i) entries[i] = {kTextTypes[i], kKindNeither};
  Fill(list, entries);
}

PuzzleKind GetSelectedFileType(const QComboBox& list, std::string* pattern) {
  if (pattern) {
    const std::string text = list.currentText().toStdString();
    pattern->clear();
    // A shown text "全て (*.*)" gives "*.*"; without a "(" the pattern stays empty. A translation
    // must therefore keep the brackets.
    const size_t open = text.find('(');
    if (open != std::string::npos) {
      const size_t close = text.find(')', open + 1);
      *pattern = text.substr(open + 1, close == std::string::npos ? std::string::npos
                                                                   : close - open - 1);
    }
  }
  const int data = list.currentData().toInt();
  // The number is matched against the known kinds instead of being cast, so any other value ends
  // as kKindNeither.
  for (const KindDescription* kind : AllKinds()) {
    if (kind->kind == data) return kind->kind;
  }
  return kKindNeither;
}

PuzzleKind KindOfCollectionName(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return kKindNeither;
  // The dot stays in the extension: "a.b.zol" is looked up as ".zol".
  const std::string_view extension = name.substr(dot);
  if (const KindDescription* kind = FindKindOfExtension(extension)) return kind->kind;
  return kKindNeither;
}

bool SelectFileType(QComboBox& list, PuzzleKind kind) {
  const int index = list.findData(static_cast<int>(kind));
  if (index < 0) return false;
  list.setCurrentIndex(index);
  return true;
}

}  // namespace zeb
