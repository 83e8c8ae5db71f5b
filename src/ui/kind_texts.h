#pragma once
// The texts that the kinds' descriptions, which know nothing of Qt, give the
// window: the type list's entries, the input option's caption, the output
// options and their summary. Shown through KindText, in the user's language.

#include <QString>

namespace zeb {

// `utf8`, one of those texts, as the installed translators have it (the
// context "Kinds"); as written when none has it.
QString KindText(const char* utf8);

}  // namespace zeb
