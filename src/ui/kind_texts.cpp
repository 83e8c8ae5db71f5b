#include "ui/kind_texts.h"

#include <QCoreApplication>

namespace zeb {
namespace {

// The text pane's type list (ui/type_lists.h), listed where the translation
// tools find them. The kinds' own texts are marked where each kind writes them
// (WindowText, collection/window_text.h). A text missing is shown
// untranslated, which the window's language tests catch.
[[maybe_unused]] constexpr const char* kTextTypeTexts[] = {
    QT_TRANSLATE_NOOP("Kinds", "全て (*.*)"),
    QT_TRANSLATE_NOOP("Kinds", "ﾃｷｽﾄ (*.txt)"),
    QT_TRANSLATE_NOOP("Kinds", "ﾃｷｽﾄ (*.doc)"),
};

}  // namespace

QString KindText(const char* utf8) {
  if (!utf8 || !*utf8) return {};
  return QCoreApplication::translate("Kinds", utf8);
}

}  // namespace zeb
