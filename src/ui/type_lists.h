#pragma once
// The pane's type lists: 105 chooses the puzzle kind and the pattern of the
// data pane, 110 the pattern of the text pane.

#include <string>

#include "collection/puzzle_kind.h"

class QComboBox;
class QWidget;

namespace zeb {

// The entries of type list 105 (index 0 and 1) and 110 (index 0 to 2), UTF-8.
inline constexpr const char* kZolmarType = "ZOLMAR    (*.zol)";
inline constexpr const char* kNukaNukaType = "ぬかぬか  (*.nuk)";
inline constexpr const char* kTextTypes[] = {"全て (*.*)", "ﾃｷｽﾄ (*.txt)", "ﾃｷｽﾄ (*.doc)"};

// Empties the type list and inserts the entries of its pane at fixed
// positions, the first one selected.
void FillDataTypeList(QComboBox& list);
void FillTextTypeList(QComboBox& list);

// The puzzle kind of the selected entry of type list `listId` of `dialog`
// (1 ZOLMAR, 2 NukaNuka, 0 neither). With `pattern`, also the text between the
// entry's first "(" and the next ")" (the whole rest without a ")").
PuzzleKind GetSelectedFileType(const QWidget& dialog, int listId, std::string* pattern = nullptr);

// The kind that the data pane's type list 105 shows.
PuzzleKind SelectedKind(const QWidget& dialog);

}  // namespace zeb
