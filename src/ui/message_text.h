#pragma once
// The texts of the window's messages, in the user's language and as the user
// services take them (Shift-JIS).

#include <initializer_list>
#include <string>
#include <string_view>

namespace zeb {

// `utf8`, marked for the translation in the context "Messages"
// (QT_TRANSLATE_NOOP("Messages", ...)), as the installed translators have it,
// in Shift-JIS; each "%1" to "%9" in it is replaced by the argument of that
// number, which is Shift-JIS already (a name as NameForMessage gives it).
// Arguments are put in after the conversion, never read for numbers again.
std::string MessageText(const char* utf8, std::initializer_list<std::string_view> sjisArguments = {});

}  // namespace zeb
