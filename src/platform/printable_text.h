#pragma once
// Text for a terminal. File names may hold any byte but '/' and NUL: a name
// with an escape sequence or a line feed in it must not reach the terminal
// raw, where it could rewrite what the user sees.

#include <string>
#include <string_view>

namespace zeb {

// `text` with every control character (C0, DEL, and C1 written in UTF-8) and
// every byte that is not part of valid UTF-8 written as "\xHH", one escape
// per byte. Everything else, Japanese included, stays as it is.
std::string PrintableText(std::string_view text);
// The same appended to `out`, which keeps its room from one line to the next.
void AppendPrintable(std::string& out, std::string_view text);

}  // namespace zeb
