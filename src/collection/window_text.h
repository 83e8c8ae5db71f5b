#pragma once
// A text that the window shows, marked where it is written (a kind's
// description, its options) so that the translation tools find it under its
// context: translations/update.sh takes WindowText as QT_TRANSLATE_NOOP.
// There is no Qt below the window, so the mark is the text itself; the window
// translates it in `context` when it shows it.

namespace zeb {

constexpr const char* WindowText(const char* /*context*/, const char* text) { return text; }

}  // namespace zeb
