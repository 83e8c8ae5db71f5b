#pragma once
// The template MAIN of the main window and its control ids. The directory
// records 104 and 109 of the panes are members of the window, not controls.

#include <QtGlobal>

#include "dialogs/dialog_template.h"

namespace zeb {

// The data pane (collection files, left).
inline constexpr int IDC_DATA_NAME = 101;     // file-name field
inline constexpr int IDC_DATA_LIST = 102;     // directory list
inline constexpr int IDC_DATA_LABEL = 103;    // directory shown to the user
inline constexpr int IDC_DATA_TYPE = 105;     // type list
// The text pane (text files, right).
inline constexpr int IDC_TEXT_NAME = 106;
inline constexpr int IDC_TEXT_LIST = 107;
inline constexpr int IDC_TEXT_LABEL = 108;
inline constexpr int IDC_TEXT_TYPE = 110;
// The commands between the panes.
inline constexpr int IDC_TO_DATA = 111;
inline constexpr int IDC_RECOGNIZE = 112;
inline constexpr int IDC_TO_TEXT = 113;
inline constexpr int IDC_SUMMARY_FIRST = 114;  // 114-120: the option summary
inline constexpr int IDC_SUMMARY_LAST = 120;
inline constexpr int IDC_OUTPUT_IMAGE = 121;
inline constexpr int IDC_SAME_DIRECTORY = 122;
inline constexpr int IDC_EXIT = 123;
inline constexpr int IDC_PRINT = 124;
inline constexpr int IDC_HELP = 125;
// The frames around the panes and the commands. Nothing of the commands
// refers to them; the window's layout does, when it is resized.
inline constexpr int IDC_DATA_FRAME = 131;
inline constexpr int IDC_TEXT_FRAME = 132;
inline constexpr int IDC_TO_DATA_FRAME = 133;
inline constexpr int IDC_TO_TEXT_FRAME = 134;

inline constexpr int kSummaryLabelCount = IDC_SUMMARY_LAST - IDC_SUMMARY_FIRST + 1;

// The caption; the single-instance marker is this without its last character
// (as written, whatever the language the window is shown in).
inline constexpr const char* kMainCaption = QT_TRANSLATE_NOOP("MAIN", "ぜぶ テキストファイルコンバータ");

const DialogTemplate& MainTemplate();

}  // namespace zeb
