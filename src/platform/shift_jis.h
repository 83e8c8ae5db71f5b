#pragma once
// Shift-JIS (code page 932) helpers. File contents stay Shift-JIS bytes; only
// what is shown on a terminal or in a window is converted.

#include <string>
#include <string_view>

namespace zeb {

// A lead byte (0x81-0x9F, 0xE0-0xFC) forms one character with the byte after it.
constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Lower-cases the single-byte letters "A"-"Z"; double-byte characters are left
// whole (their second byte is never touched).
std::string LowerSingleByteLetters(std::string_view sjis);

// Converts code page 932 text to UTF-8; bytes that do not convert become U+FFFD.
std::string SjisToUtf8(std::string_view sjis);

// Converts UTF-8 text to code page 932; characters that do not convert become "?".
std::string Utf8ToSjis(std::string_view utf8);

}  // namespace zeb
