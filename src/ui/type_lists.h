#pragma once
// The pane's type lists: 105 chooses the puzzle kind and the pattern of the
// data pane, 110 the pattern of the text pane.

#include <string>
#include <string_view>

#include "collection/puzzle_kind.h"

class QComboBox;

namespace zeb {

// The entries of type list 110 (index 0 to 2), UTF-8. Those of 105 are the
// kinds' own (KindDescription::typeListEntry), in the order of AllKinds.
// Shown through KindText, which lists them for the translation.
inline constexpr const char* kTextTypes[] = {"全て (*.*)", "ﾃｷｽﾄ (*.txt)", "ﾃｷｽﾄ (*.doc)"};

// Empties the type list and inserts the entries of its pane at fixed
// positions, the first one selected. An entry of 105 carries its puzzle kind
// as its item data; the entries of 110 carry kKindNeither.
void FillDataTypeList(QComboBox& list);
void FillTextTypeList(QComboBox& list);

// The puzzle kind of the selected entry of `list` (kKindNeither for an entry
// that carries none). With `pattern`, also the text between the entry's first "(" and
// the next ")" (the whole rest without a ")").
PuzzleKind GetSelectedFileType(const QComboBox& list, std::string* pattern = nullptr);

// The kind whose collections are named like `name`: its last extension is
// ".zol" or ".nuk" (any case). kKindNeither for any other name.
PuzzleKind KindOfCollectionName(std::string_view name);

// Selects the entry of `list` that carries `kind`; false when none does.
bool SelectFileType(QComboBox& list, PuzzleKind kind);

}  // namespace zeb
