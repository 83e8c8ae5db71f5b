#pragma once
// The template IMAGE of the output options dialog and its control ids.

#include "dialogs/dialog_template.h"

namespace zeb {

// The 13 preview lines, top to bottom.
inline constexpr int IDC_PREVIEW_FIRST = 151;
inline constexpr int IDC_PREVIEW_LAST = 163;
// The labels of the seven option groups, and the two radio buttons of each:
// group g (1-7) has the label 163 + g and the buttons 169 + 2g (bit set) and
// 170 + 2g (bit clear).
inline constexpr int IDC_GROUP_LABEL_FIRST = 164;
inline constexpr int IDC_OPTION_FIRST = 171;
inline constexpr int IDC_OPTION_LAST = 184;
inline constexpr int kOptionGroupCount = 7;


constexpr int GroupLabelId(int group) { return IDC_GROUP_LABEL_FIRST + group - 1; }
constexpr int SetButtonId(int group) { return IDC_OPTION_FIRST + 2 * (group - 1); }
constexpr int ClearButtonId(int group) { return SetButtonId(group) + 1; }

const DialogTemplate& ImageTemplate();

}  // namespace zeb
