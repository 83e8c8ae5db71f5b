#include "ui/kind_texts.h"

#include <QCoreApplication>

namespace zeb {
namespace {

// Every text of the kinds' descriptions (zolmar/, nukanuka/, collection/) and
// of the text type list, listed where the translation tools find them. A text
// missing here shows untranslated, which the window's language tests catch.
[[maybe_unused]] constexpr const char* kKindTexts[] = {
    QT_TRANSLATE_NOOP("Kinds", "ぬかぬか  (*.nuk)"),
    QT_TRANSLATE_NOOP("Kinds", "全て (*.*)"),
    QT_TRANSLATE_NOOP("Kinds", "ﾃｷｽﾄ (*.txt)"),
    QT_TRANSLATE_NOOP("Kinds", "ﾃｷｽﾄ (*.doc)"),
    QT_TRANSLATE_NOOP("Kinds", "'0'を認識する"),
    QT_TRANSLATE_NOOP("Kinds", "罫線を認識する"),
    // The output options: label, then the captions of the set and the clear button.
    QT_TRANSLATE_NOOP("Kinds", "形式:"),
    QT_TRANSLATE_NOOP("Kinds", "半角"),
    QT_TRANSLATE_NOOP("Kinds", "全角"),
    QT_TRANSLATE_NOOP("Kinds", "罫線:"),
    QT_TRANSLATE_NOOP("Kinds", "あり"),
    QT_TRANSLATE_NOOP("Kinds", "なし"),
    QT_TRANSLATE_NOOP("Kinds", "空白出力:"),
    QT_TRANSLATE_NOOP("Kinds", "' '出力"),
    QT_TRANSLATE_NOOP("Kinds", "'　'出力"),
    QT_TRANSLATE_NOOP("Kinds", "'0'出力"),
    QT_TRANSLATE_NOOP("Kinds", "'０'出力"),
    QT_TRANSLATE_NOOP("Kinds", "'0'挿入:"),
    QT_TRANSLATE_NOOP("Kinds", "挿入する"),
    QT_TRANSLATE_NOOP("Kinds", "挿入しない"),
    QT_TRANSLATE_NOOP("Kinds", "問題出力:"),
    QT_TRANSLATE_NOOP("Kinds", "問題のみ出力"),
    QT_TRANSLATE_NOOP("Kinds", "全て出力"),
    QT_TRANSLATE_NOOP("Kinds", "数字区別:"),
    QT_TRANSLATE_NOOP("Kinds", "区別する"),
    QT_TRANSLATE_NOOP("Kinds", "区別しない"),
    QT_TRANSLATE_NOOP("Kinds", "ｶﾍﾞ/点出力:"),
    QT_TRANSLATE_NOOP("Kinds", "'#/.'出力"),
    QT_TRANSLATE_NOOP("Kinds", "'■/・'出力"),
    // The option summary.
    QT_TRANSLATE_NOOP("Kinds", "半角出力"),
    QT_TRANSLATE_NOOP("Kinds", "全角出力"),
    QT_TRANSLATE_NOOP("Kinds", "罫線あり"),
    QT_TRANSLATE_NOOP("Kinds", "罫線なし"),
    QT_TRANSLATE_NOOP("Kinds", "空白 ' '"),
    QT_TRANSLATE_NOOP("Kinds", "空白 '0'"),
    QT_TRANSLATE_NOOP("Kinds", "空白 '　'"),
    QT_TRANSLATE_NOOP("Kinds", "空白 '０'"),
    QT_TRANSLATE_NOOP("Kinds", "'0'挿入する"),
    QT_TRANSLATE_NOOP("Kinds", "'0'挿入しない"),
    QT_TRANSLATE_NOOP("Kinds", "数字区別あり"),
    QT_TRANSLATE_NOOP("Kinds", "数字区別なし"),
    QT_TRANSLATE_NOOP("Kinds", "ｶﾍﾞ/点 '#/.'"),
    QT_TRANSLATE_NOOP("Kinds", "ｶﾍﾞ/点 '■/・'"),
    QT_TRANSLATE_NOOP("Kinds", "ｶﾍﾞ/点 '0/0'"),
    QT_TRANSLATE_NOOP("Kinds", "ｶﾍﾞ/点 '０/０'"),
};

}  // namespace

QString KindText(const char* utf8) {
  if (!utf8 || !*utf8) return {};
  return QCoreApplication::translate("Kinds", utf8);
}

}  // namespace zeb
