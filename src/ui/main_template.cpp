/*
 * Describes the main window as constant data: a table of controls and a dialog record that ties it
 * to a name, caption and size. Callers reach both through MainTemplate(). QT_TRANSLATE_NOOP only
 * marks a text and leaves it in Japanese here, so the translation has to be looked up later in the
 * context "MAIN".
 */
#include "ui/main_template.h"

namespace zeb {
namespace {

constexpr ControlKind kGroup = ControlKind::kGroupBox;
constexpr ControlKind kEdit = ControlKind::kEdit;
constexpr ControlKind kList = ControlKind::kListBox;
constexpr ControlKind kDrop = ControlKind::kDropDown;
constexpr ControlKind kText = ControlKind::kStatic;
constexpr ControlKind kButton = ControlKind::kPushButton;
constexpr ControlKind kCheck = ControlKind::kCheckBox;
constexpr unsigned T = kStyleTabStop;

// The directory labels hold placeholders until the first listing.
constexpr const char* kDataPlaceholder = "a:\\abcdefgh.ijk\\lmnopqrstuv";
constexpr const char* kTextPlaceholder = "1:\\23456789\\012\\34567890";

// The two panes share one layout, 219 units apart: x 5 on the left is x 224 on the right, so a
// change to one needs the same change to the other. Rows 114 to 120 spell out IDC_SUMMARY_FIRST to
// IDC_SUMMARY_LAST and must keep to that range.
constexpr ControlTemplate kMainControls[] = {
    {IDC_DATA_FRAME, kGroup, QT_TRANSLATE_NOOP("MAIN", "データファイル"), 2, 2, 92, 154, kStyleNone},
    {IDC_DATA_NAME, kEdit, "", 5, 22, 86, 12, T},
    {IDC_DATA_LIST, kList, nullptr, 5, 36, 86, 104, T | kStyleSorted},
    {IDC_DATA_LABEL, kText, kDataPlaceholder, 5, 12, 86, 8, kStyleNone},
    {IDC_DATA_TYPE, kDrop, nullptr, 5, 142, 86, 52, T | kStyleSorted},
    {IDC_TEXT_FRAME, kGroup, QT_TRANSLATE_NOOP("MAIN", "テキスト(一般)ﾌｧｲﾙ"), 221, 2, 92, 154, kStyleNone},
    {IDC_TEXT_NAME, kEdit, "", 224, 22, 86, 12, T},
    {IDC_TEXT_LIST, kList, nullptr, 224, 36, 86, 104, T | kStyleSorted},
    {IDC_TEXT_LABEL, kText, kTextPlaceholder, 224, 12, 86, 8, kStyleNone},
    {IDC_TEXT_TYPE, kDrop, nullptr, 224, 142, 86, 52, T | kStyleSorted},
    {IDC_TO_DATA_FRAME, kGroup, QT_TRANSLATE_NOOP("MAIN", "データファイルへ変換"), 97, 2, 121, 42, kStyleNone},
    {IDC_TO_DATA, kButton, QT_TRANSLATE_NOOP("MAIN", "<< データﾌｧｲﾙへ変換(&D)"), 107, 14, 102, 14, T},
    {IDC_RECOGNIZE, kCheck, QT_TRANSLATE_NOOP("MAIN", "罫線を認識する"), 109, 31, 76, 10, T},
    {IDC_TO_TEXT_FRAME, kGroup, QT_TRANSLATE_NOOP("MAIN", "テキストファイルへ変換／印刷"), 97, 46, 121, 82, kStyleNone},
    {IDC_TO_TEXT, kButton, QT_TRANSLATE_NOOP("MAIN", "ﾃｷｽﾄﾌｧｲﾙへ変換(&T) >>"), 99, 58, 83, 14, T},
    {114, kText, "形式1", 100, 76, 56, 8, kStyleNone},
    {115, kText, "形式2", 159, 76, 56, 8, kStyleNone},
    {116, kText, "形式3", 100, 88, 56, 8, kStyleNone},
    {117, kText, "形式4", 159, 88, 56, 8, kStyleNone},
    {118, kText, "形式5", 100, 100, 56, 8, kStyleNone},
    {119, kText, "形式6", 159, 100, 56, 8, kStyleNone},
    {120, kText, "形式7", 100, 112, 56, 8, kStyleNone},
    {IDC_OUTPUT_IMAGE, kButton, QT_TRANSLATE_NOOP("MAIN", "出力イメージ"), 159, 111, 56, 14, T},
    {IDC_SAME_DIRECTORY, kCheck, QT_TRANSLATE_NOOP("MAIN", "同一ディレクトリ (フォルダ)"), 98, 130, 120, 10, T},
    {IDC_EXIT, kButton, QT_TRANSLATE_NOOP("MAIN", "終 了(&E)"), 97, 142, 58, 14, T | kStyleGroup},
    {IDC_PRINT, kButton, QT_TRANSLATE_NOOP("MAIN", "印刷(&P)"), 183, 58, 33, 14, T},
    {IDC_HELP, kButton, QT_TRANSLATE_NOOP("MAIN", "ヘルプ(&H)"), 160, 142, 58, 14, T},
};

// The right frame ends at 221 + 92 = 313 and the pane frames at 2 + 154 = 156, which leaves the
// same margin of 2 units as at the left and top.
constexpr DialogTemplate kMain{"MAIN", kMainCaption, 315, 158, kMainControls};

}  // namespace

const DialogTemplate& MainTemplate() { return kMain; }

}  // namespace zeb
