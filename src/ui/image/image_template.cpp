/*
 * Describes the output options dialog as constant data: preview lines on the left, seven option
 * groups in two columns on the right, and the two closing buttons. The dialog is built from this
 * table and then finds its controls by id.
 */
#include "ui/image/image_template.h"

#include <QtGlobal>

namespace zeb {
namespace {

// One-letter names keep each control of the table on one line.
constexpr ControlKind S = ControlKind::kStatic;
constexpr ControlKind R = ControlKind::kRadioButton;
constexpr ControlKind P = ControlKind::kPushButton;
constexpr unsigned G = kStyleGroup;
constexpr unsigned T = kStyleTabStop;

// Every group label starts a group, so each pair of radio buttons after it is
// exclusive on its own. The preview placeholders are always replaced.
constexpr const char* kRule = "+-+-+-+-+-+-+-+-+-+";

// A row gives id, control kind, text, x, y, width, height and styles. The ids must agree with the
// formulas in image_template.h: group 3 has label 166, set button 175 and clear button 176.
// Swapping the buttons of a pair would swap the meaning of its bit. Preview lines stand 10 units
// apart, from y 16 for id 151 to y 136 for id 163.
constexpr ControlTemplate kImageControls[] = {
    {-1, S, QT_TRANSLATE_NOOP("IMAGE", "これは、 ﾃﾞｰﾀﾌｧｲﾙ から ﾃｷｽﾄﾌｧｲﾙ へ変換する際の出力イメージです。"), 2, 2, 295, 8, kStyleNone},
    {151, S, kRule, 2, 16, 170, 8, kStyleNone},
    {152, S, kRule, 2, 26, 170, 8, kStyleNone},
    {153, S, kRule, 2, 36, 170, 8, kStyleNone},
    {154, S, kRule, 2, 46, 170, 8, kStyleNone},
    {155, S, kRule, 2, 56, 170, 8, kStyleNone},
    {156, S, kRule, 2, 66, 170, 8, kStyleNone},
    {157, S, kRule, 2, 76, 170, 8, kStyleNone},
    {158, S, kRule, 2, 86, 170, 8, kStyleNone},
    {159, S, kRule, 2, 96, 170, 8, kStyleNone},
    {160, S, kRule, 2, 106, 170, 8, kStyleNone},
    {161, S, kRule, 2, 116, 170, 8, kStyleNone},
    {162, S, kRule, 2, 126, 170, 8, kStyleNone},
    {163, S, kRule, 2, 136, 170, 8, kStyleNone},
    {164, S, "形式1:", 176, 16, 44, 8, G},
    {171, R, "形式1-1", 180, 25, 54, 10, T},
    {172, R, "形式1-2", 180, 36, 54, 10, T},
    {165, S, "形式2:", 238, 16, 44, 8, G},
    {173, R, "形式2-1", 242, 25, 54, 10, T},
    {174, R, "形式2-2", 242, 36, 54, 10, T},
    {166, S, "形式3:", 176, 48, 44, 8, G},
    {175, R, "形式3-1", 180, 57, 54, 10, T},
    {176, R, "形式3-2", 180, 68, 54, 10, T},
    {167, S, "形式4:", 238, 48, 44, 8, G},
    {177, R, "形式4-1", 242, 57, 54, 10, T},
    {178, R, "形式4-2", 242, 68, 54, 10, T},
    {168, S, "形式5:", 176, 80, 44, 8, G},
    {179, R, "形式5-1", 180, 89, 54, 10, T},
    {180, R, "形式5-2", 180, 100, 54, 10, T},
    {169, S, "形式6:", 238, 80, 44, 8, G},
    {181, R, "形式6-1", 242, 89, 54, 10, T},
    {182, R, "形式6-2", 242, 100, 54, 10, T},
    {170, S, "形式7:", 176, 112, 44, 8, G},
    {183, R, "形式7-1", 180, 121, 54, 10, T},
    {184, R, "形式7-2", 180, 132, 54, 10, T},
    // Enter confirms wherever the focus is but on Cancel, as in the dialogs
    // users know.
    {1, P, QT_TRANSLATE_NOOP("IMAGE", "了 解(&O)"), 256, 114, 40, 14, G | T | kStyleDefaultButton},
    {2, P, QT_TRANSLATE_NOOP("IMAGE", "取 消(&C)"), 256, 132, 40, 14, T},
};

// The last preview line ends at 136 + 8 = 144, inside the height of 151.
constexpr DialogTemplate kImage{"IMAGE", QT_TRANSLATE_NOOP("IMAGE", "テキスト出力イメージ"), 300, 151, kImageControls};

}  // namespace

const DialogTemplate& ImageTemplate() { return kImage; }

}  // namespace zeb
